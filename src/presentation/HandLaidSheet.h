#pragma once

#include "presentation/SheetCutter.h"

namespace Brindax::Engine {
class Resources;
} // namespace Brindax::Engine

namespace Brindax::Gameplay {

/// A sheet whose poses lie anywhere in their cells, so that each pivot has to be found from the pixels. The game cannot
/// do without such a sheet: whatever is wrong with it is an `InvalidOperationError`.
class HandLaidSheet {
public:
    /// How error messages speak of the sheet.
    struct Wording {
        std::string_view Character;
        /// Stands between the sheet's name and a frame's number.
        std::string_view FrameSeparator;
    };

    /// Loads the picture and reads its pixels.
    HandLaidSheet(Resources& resources, const Cuts::Sheet& sheet, Wording wording,
                  std::optional<Cuts::SheetSize> requiredSize = {});

    /// Every frame; those that `cutouts` names come from a picture of their own.
    SpriteSheet Cut(std::span<const Cuts::Cutout> cutouts = {}) const;

private:
    SpritePtr cutInPlace(int frame) const;
    SpritePtr cutOut(const Cuts::Cutout& cutout) const;
    Cuts::FrameCut cellOf(int frame) const;
    Cuts::OpaqueBox opaqueBox(const Image& pixels, Cuts::Area area, int frame) const;
    std::string_view name() const;

    const Cuts::Sheet& mSheet;
    Wording mWording;
    TexturePtr mTexture;
    std::shared_ptr<const Image> mPixels;
};

} // namespace Brindax::Gameplay
