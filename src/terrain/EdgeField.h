#pragma once

#include "Gameplay.h"
#include "engine/render/Texture.h"

#include <array>

namespace Brindax::Gameplay {

class TerrainMask;

/// What the artwork's shader wants to know about the surroundings of each mask pixel, worked out ahead so that one
/// bilinear read gives it a smooth edge at any zoom.
///
///     red     the distance inside the edge of the landmass that is left
///     green   the distance inside the edge of the craters; an object's own silhouette is no edge here
///     blue    the depth below the untouched landmass's surface, over `DEPTH_RANGE`
///
/// A distance is stored as 0.5 + distance / `DISTANCE_RANGE`. However much an edge is smoothed, the centre of a pixel
/// that is or was solid stays on its true side, and no pixel reads more than half a pixel farther out than the pixels
/// around it allow, so what shows is what a fighter can stand on: ground a pixel thin shows, a little thinner.
class EdgeField {
public:
    // In mask pixels.
    static constexpr float DISTANCE_RANGE = 14.0f;
    static constexpr int DEPTH_RANGE = 40;

    /// `groundCoverage` is non-zero for those pixels of the mask that are landmass rather than object.
    EdgeField(const TerrainMask& mask, std::span<const std::uint8_t> groundCoverage);

    /// Catches up with a change of the mask inside `dirty`.
    void Refresh(const TerrainMask& mask, const RectInt& dirty);

    const TexturePtr& GetTexture() const { return mTexture; }

private:
    /// All four channels, as if the mask had not changed since it was made.
    void writeUntouched(const TerrainMask& mask);

    std::vector<std::uint8_t> mCoverage;
    /// The rows that a blur is working on.
    std::vector<std::uint64_t> mScratch;
    /// The pixels just inside each edge, while a box is refreshed.
    std::array<std::vector<Vec2i>, 2> mRims;
    TexturePtr mTexture;
};

} // namespace Brindax::Gameplay
