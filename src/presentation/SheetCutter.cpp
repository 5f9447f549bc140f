/*
 * Turns a sheet's description into named sprites: CutSheet asks the sheet for each frame's cut at
 * the texture's actual size, then FrameName and CutFrame make the sprite.
 */
#include "presentation/SheetCutter.h"

#include <fmt/format.h>

namespace Brindax::Gameplay {

std::string FrameName(const Cuts::Sheet& sheet, int frame) {
    // Without a slash, rfind gives npos and adding one wraps to 0, so the whole path stays. Frame
    // 2 of "Weapons/petty-penguin" becomes "petty-penguin-2".
    const std::string_view file = sheet.Path.substr(sheet.Path.rfind('/') + 1);
    return sheet.FrameCount == 1 ? std::string(file) : fmt::format("{}-{}", file, frame);
}

SpritePtr CutFrame(TexturePtr texture, const Cuts::FrameCut& cut, std::string name) {
    return Sprite::Cut(std::move(texture), {cut.Rect.X, cut.Rect.Y, cut.Rect.Width, cut.Rect.Height},
                       {cut.Pivot.X, cut.Pivot.Y}, cut.PixelsPerUnit, std::move(name));
}

SpriteSheet CutSheet(const TexturePtr& texture, const Cuts::Sheet& sheet) {
    SpriteSheet frames;
    if (!texture) return frames;
    for (int frame = 0; frame < sheet.FrameCount; ++frame) {
        const Cuts::FrameCut cut = sheet.Cut({texture->Width(), texture->Height()}, frame);
        frames.push_back(CutFrame(texture, cut, FrameName(sheet, frame)));
    }
    return frames;
}

} // namespace Brindax::Gameplay
