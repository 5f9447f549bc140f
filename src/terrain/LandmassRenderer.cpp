/*
 * Scans the ground coverage once at construction, turns it into a row of upright rectangles, and
 * afterwards only draws those. Each strip spans from the lowest to the highest ground in or near
 * its columns, so air between the two is drawn as well. Strips are kept in world units; drawing
 * skips those out of view and scales the rest to the matching part of the picture.
 */
#include "terrain/LandmassRenderer.h"

#include "engine/render/Batch.h"
#include "engine/render/WorldPass.h"
#include "engine/scene/Object.h"
#include "terrain/EdgeField.h"
#include "terrain/TerrainMask.h"

namespace Brindax::Gameplay {
namespace {

/// Columns of the mask per strip.
constexpr int STRIP_WIDTH = 16;
/// The smooth edge and its ink reach this far out of the ground, in mask pixels.
constexpr int EDGE_REACH = static_cast<int>(EdgeField::DISTANCE_RANGE / 2.0f) + 1;

} // namespace

LandmassRenderer::LandmassRenderer(TexturePtr texture, const TerrainMask& mask,
                                   std::span<const std::uint8_t> groundCoverage, int order)
    : Drawable(order), mTexture(std::move(texture)),
      mTexelsPerUnit(Vec2(mTexture->Size()) / Vec2(mask.Width(), mask.Height()) * mask.PixelsPerUnit()) {
    // The lowest and the highest row of ground in each column, or an empty range.
    std::vector<int> lowest(static_cast<std::size_t>(mask.Width()), mask.Height());
    // With these starting values a column without ground never wins the minimum or maximum taken
    // below.
    std::vector<int> highest(static_cast<std::size_t>(mask.Width()), -1);
    for (int y = 0; y < mask.Height(); ++y) {
        for (int x = 0; x < mask.Width(); ++x) {
            if (groundCoverage[mask.IndexOf(x, y)] == 0) continue;
            const auto column = static_cast<std::size_t>(x);
            lowest[column] = std::min(lowest[column], y);
            // Rows are visited upwards, so the last write is the highest.
            highest[column] = y;
        }
    }

    for (int left = 0; left < mask.Width(); left += STRIP_WIDTH) {
        // Ground in a neighbouring strip can spread its edge into this one, so the search is
        // widened by 8 columns each way: the strip at 16 looks at columns 8 to 39.
        const auto from = static_cast<std::ptrdiff_t>(std::max(0, left - EDGE_REACH));
        const auto to = static_cast<std::ptrdiff_t>(std::min(mask.Width(), left + STRIP_WIDTH + EDGE_REACH));
        const int bottom = *std::min_element(lowest.begin() + from, lowest.begin() + to);
        const int top = *std::max_element(highest.begin() + from, highest.begin() + to);
        if (top < 0) continue;

        const Vec2 min(left, std::max(0, bottom - EDGE_REACH));
        // `top` is the last row with ground, so 1 is added to take in that whole row before the
        // margin.
        const Vec2 max(std::min(mask.Width(), left + STRIP_WIDTH), std::min(mask.Height(), top + 1 + EDGE_REACH));
        mStrips.push_back(Rect::Between(min / mask.PixelsPerUnit(), max / mask.PixelsPerUnit()));
    }
}

void LandmassRenderer::draw(const WorldPass& pass) const {
    const Transform toWorld = GetObject().LocalToWorld();
    pass.Triangles.Use(GetMaterial().get(), mTexture);
    for (const Rect& strip : mStrips) {
        if (!Rect::Between(toWorld.Apply(strip.Min()), toWorld.Apply(strip.Max())).Overlaps(pass.View)) continue;
        // One scale for all strips keeps the picture continuous where they meet.
        const Rect texels = Rect::Between(strip.Min() * mTexelsPerUnit, strip.Max() * mTexelsPerUnit);
        pass.Triangles.AddRect(toWorld, strip, texels, Premultiplied::From(Color{}));
    }
}

} // namespace Brindax::Gameplay
