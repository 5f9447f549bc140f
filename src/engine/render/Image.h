#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

#include <future>
#include <optional>
#include <string>
#include <vector>

namespace Brindax::Engine {

/// Pixels in memory, not premultiplied, row 0 at the bottom.
struct Image {
    Vec2i Size{0};
    std::vector<Color32> Pixels;

    static Image Filled(Vec2i size, Color32 color = {});
    /// None when the file cannot be read.
    static std::optional<Image> FromPng(const std::string& file);
    /// The same, decoded on a thread of its own.
    static std::future<std::optional<Image>> FromPngInBackground(std::string file);
    /// The size alone, without decoding. None unless the file begins and ends as a PNG file does.
    static std::optional<Vec2i> SizeOfPng(const std::string& file);

    Color32& At(int x, int y) { return Pixels[indexOf(x, y)]; }
    const Color32& At(int x, int y) const { return Pixels[indexOf(x, y)]; }

    /// Throws `InvalidOperationError` when the file cannot be written.
    void SavePng(const std::string& file) const;

private:
    std::size_t indexOf(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(Size.x) + static_cast<std::size_t>(x);
    }
};

} // namespace Brindax::Engine
