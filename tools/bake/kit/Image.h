#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

#include <cairo.h>

#include "presentation/SheetCuts.h"

namespace Brindax::Bake {

namespace Cuts = Gameplay::Cuts;

/// Pixels to draw on, transparent at first. Failures throw.
class Image {
public:
    explicit Image(Cuts::SheetSize size);
    static Image Load(const std::filesystem::path& png);
    void Save(const std::filesystem::path& png) const;

    Cuts::SheetSize Size() const;
    /// Premultiplied 0xAARRGGBB. Rows count from the bottom, as in the game.
    std::uint32_t Pixel(int x, int y) const { return row(y)[x]; }
    void SetPixel(int x, int y, std::uint32_t pixel) { row(y)[x] = pixel; }
    int Alpha(int x, int y) const { return int(Pixel(x, y) >> 24); }
    /// The box that the game would find in `area`; none when nothing there is opaque.
    std::optional<Cuts::OpaqueBox> OpaqueBoxIn(Cuts::Area area) const;

    cairo_surface_t* Surface() const { return mSurface.get(); }

private:
    explicit Image(cairo_surface_t* surface);
    std::uint32_t* row(int y) const;

    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> mSurface;
};

} // namespace Brindax::Bake
