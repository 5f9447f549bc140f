/*
 * Paints a texture with one texel per mask pixel, from the given appearance or, without one, from
 * a two-colour palette. The constructor only checks and stores the colours and creates the image;
 * pixels of the mask reach it through `Refresh`, which rewrites the changed box.
 */
#include "terrain/MaskTexture.h"

#include "engine/core/Errors.h"
#include "terrain/TerrainMask.h"

namespace Brindax::Gameplay {
namespace {

constexpr Color32 GRASS{154, 202, 95, 255};
constexpr Color32 SOIL{78, 92, 90, 255};
/// The soil grows greener with each row of a band this high.
constexpr int SOIL_BAND_ROWS = 7;

} // namespace

MaskTexture::MaskTexture(const TerrainMask& mask, std::span<const Color32> appearance)
    : mAppearance(appearance.begin(), appearance.end()) {
    // An empty appearance is valid and selects the palette.
    if (!appearance.empty() && appearance.size() != mask.PixelCount()) {
        throw ArgumentError("Appearance must match mask dimensions.", "appearance");
    }
    for (Color32& color : mAppearance) color.A = 255;

    TexturePtr texture = Texture::FromImage("Runtime terrain mask view", Image::Filled({mask.Width(), mask.Height()}),
                                            TextureFilter::Point);
    mSprite = Sprite::Whole(std::move(texture), Vec2(0.0f), mask.PixelsPerUnit(), "Runtime terrain");
}

void MaskTexture::Refresh(const TerrainMask& mask, const RectInt& dirty) {
    // Soil in the row below may just have become surface, or ceased to be.
    const RectInt box = dirty.Y > 0 ? RectInt{dirty.X, dirty.Y - 1, dirty.Width, dirty.Height + 1} : dirty;
    // A change in rows 10 and 11 rewrites rows 9 to 11. The box is not clipped to the mask here,
    // so `dirty` must already lie inside it.
    Image& image = GetTexture()->Edit(box);
    const std::uint8_t* const solid = mask.Pixels().data();
    const Color32* const appearance = mAppearance.empty() ? nullptr : mAppearance.data();
    for (int y = box.Y; y < box.Y + box.Height; ++y) {
        Color32* const row = &image.At(0, y);
        for (int x = box.X; x < box.X + box.Width; ++x) {
            const std::size_t index = mask.IndexOf(x, y);
            if (solid[index] == 0) {
                row[x] = {};
            } else {
                row[x] = appearance ? appearance[index] : paletteAt(mask, x, y);
            }
        }
    }
}

inline Color32 MaskTexture::paletteAt(const TerrainMask& mask, int x, int y) {
    if (!mask.IsSolid(x, y + 1)) return GRASS;
    // The shade follows the row in the mask, not the depth below the surface, so digging does not
    // shift the bands. Green runs from 92 to 98: row 13 gives 98 and row 14 starts again at 92.
    return {SOIL.R, static_cast<std::uint8_t>(SOIL.G + y % SOIL_BAND_ROWS), SOIL.B, SOIL.A};
}

} // namespace Brindax::Gameplay
