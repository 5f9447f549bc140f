#pragma once

#include "Gameplay.h"
#include "engine/render/Drawable.h"
#include "engine/render/Texture.h"

namespace Brindax::Gameplay {

class TerrainMask;

/// Lays a picture over the whole mask, as one sprite stretched across it would, but draws it only in strips that
/// hold ground: the sky above the landmass and the gaps between islands cost nothing. Craters only ever take ground
/// away, so the strips of the untouched map serve for good.
class LandmassRenderer final : public Drawable {
public:
    /// The object's units are the mask's world units. `groundCoverage` is non-zero where the mask has ground.
    LandmassRenderer(TexturePtr texture, const TerrainMask& mask, std::span<const std::uint8_t> groundCoverage,
                     int order);

    /// What is drawn, in the object's units.
    std::span<const Rect> Strips() const { return mStrips; }

private:
    void draw(const WorldPass& pass) const override;

    TexturePtr mTexture;
    Vec2 mTexelsPerUnit;
    std::vector<Rect> mStrips;
};

} // namespace Brindax::Gameplay
