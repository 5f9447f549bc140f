/*
 * Draws three line overlays on child objects of the terrain. Each refresh clears them and rebuilds
 * them from the mask, the collider outline and the dirty box. Coordinates are pixels divided by
 * the pixels per unit, without the mask's origin, because the lines are local to the parent.
 */
#include "terrain/TerrainDebugView.h"

#include "engine/render/LineMeshRenderer.h"
#include "engine/scene/Object.h"
#include "terrain/TerrainMask.h"

#include <array>

namespace Brindax::Gameplay {
namespace {

LineMeshRenderer* addOverlay(Object& parent, const char* name, Color color, int order) {
    return &parent.CreateChild(name).Add<LineMeshRenderer>(color, order);
}

void addLoop(LineMeshRenderer& lines, std::span<const Vec2> points) {
    // The modulo joins the last point to the first: three points give 0-1, 1-2 and 2-0. An empty
    // path adds nothing.
    for (std::size_t i = 0; i < points.size(); ++i) lines.AddLine(points[i], points[(i + 1) % points.size()]);
}

// Only the solid pixel of a pair draws their shared side, so no side is drawn twice. Neighbours
// outside the mask count as empty, so ground that touches the border is outlined there as well.
void addBoundaries(LineMeshRenderer& lines, const TerrainMask& mask, float pixelSize) {
    for (int y = 0; y < mask.Height(); ++y) {
        for (int x = 0; x < mask.Width(); ++x) {
            if (!mask.IsSolid(x, y)) continue;
            const Vec2 low = Vec2(x, y) * pixelSize;
            const Vec2 high = low + pixelSize;
            if (!mask.IsSolid(x - 1, y)) lines.AddLine(low, {low.x, high.y});
            if (!mask.IsSolid(x + 1, y)) lines.AddLine({high.x, low.y}, high);
            if (!mask.IsSolid(x, y - 1)) lines.AddLine(low, {high.x, low.y});
            if (!mask.IsSolid(x, y + 1)) lines.AddLine({low.x, high.y}, high);
        }
    }
}

} // namespace

TerrainDebugView::TerrainDebugView(Object& parent)
    : mBoundaries(addOverlay(parent, "Mask boundaries (yellow)", {1.0f, 0.92156863f, 0.015686275f}, 20)),
      mColliderPaths(addOverlay(parent, "Collider paths (cyan)", {0.0f, 1.0f, 1.0f}, 21)),
      mDirtyBounds(addOverlay(parent, "Dirty bounds (magenta)", {1.0f, 0.0f, 1.0f}, 22)) {}

void TerrainDebugView::SetVisible(bool visible) {
    for (const auto& overlay : {mBoundaries, mColliderPaths, mDirtyBounds}) overlay->GetObject().SetActive(visible);
}

void TerrainDebugView::Refresh(const TerrainMask& mask, const Outline& collider, const RectInt& dirty) {
    for (const auto& overlay : {mBoundaries, mColliderPaths, mDirtyBounds}) overlay->Clear();
    const float pixelSize = 1.0f / mask.PixelsPerUnit();

    addBoundaries(*mBoundaries, mask, pixelSize);
    for (const auto& path : collider) addLoop(*mColliderPaths, path);

    const Vec2 low = Vec2(dirty.X, dirty.Y) * pixelSize;
    // The far edge is exclusive: X 3 and width 2 cover pixels 3 and 4, and the line runs at 5.
    const Vec2 high = Vec2(dirty.X + dirty.Width, dirty.Y + dirty.Height) * pixelSize;
    addLoop(*mDirtyBounds, std::array{low, Vec2(high.x, low.y), high, Vec2(low.x, high.y)});
}

void TerrainDebugView::Dispose() {
    Discard(mBoundaries);
    Discard(mColliderPaths);
    Discard(mDirtyBounds);
}

} // namespace Brindax::Gameplay
