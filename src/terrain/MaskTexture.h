#pragma once

#include "Gameplay.h"
#include "engine/render/Sprite.h"

namespace Brindax::Gameplay {

class TerrainMask;

/// A mask as a picture, one texel per pixel: opaque where it is solid, transparent elsewhere.
class MaskTexture {
public:
    /// `appearance` has the colour of each pixel while it is solid; when it is empty, the ground is plain soil under a
    /// line of grass. Throws `ArgumentError` for any other length. The picture is blank until it is refreshed.
    MaskTexture(const TerrainMask& mask, std::span<const Color32> appearance);

    /// Catches up with a change of the mask inside `dirty`.
    void Refresh(const TerrainMask& mask, const RectInt& dirty);

    const TexturePtr& GetTexture() const { return mSprite->Source; }
    /// Covers the mask exactly when it stands on the mask's origin.
    const SpritePtr& GetSprite() const { return mSprite; }

private:
    /// The built-in colour of a solid pixel.
    static Color32 paletteAt(const TerrainMask& mask, int x, int y);

    std::vector<Color32> mAppearance;
    SpritePtr mSprite;
};

} // namespace Brindax::Gameplay
