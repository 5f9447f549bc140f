/*
 * Implements the circular cut-out and the finiteness checks that the mask shares.
 */
#include "terrain/TerrainShape.h"

#include "engine/core/Errors.h"

namespace Brindax::Gameplay {

CircleRemoval::CircleRemoval(Vec2 center, float radius)
    : mCenter(center), mRadiusSquared(double{radius} * radius),
      mBounds(Rect::Between(center - radius, center + radius)) {
    RequireFinite(center, "center");
    if (radius <= 0.0f || !std::isfinite(radius)) throw ArgumentOutOfRangeError("radius");
    // A finite centre and radius can still add up to an infinite edge, which this catches.
    ValidateShapeBounds(mBounds);
}

bool CircleRemoval::Contains(Vec2 worldPoint) const {
    const double dx = double{worldPoint.x} - mCenter.x;
    const double dy = double{worldPoint.y} - mCenter.y;
    // Comparing squares avoids a root, and doubles keep large values from overflowing: radius 5
    // accepts the offset (3, 4), as 25 <= 25.
    return dx * dx + dy * dy <= mRadiusSquared;
}

void RequireFinite(Vec2 value, const char* name) {
    if (!IsFinite(value)) throw ArgumentOutOfRangeError(name);
}

void ValidateShapeBounds(const Rect& bounds) {
    RequireFinite(bounds.Min(), "bounds");
    RequireFinite(bounds.Max(), "bounds");
    if (bounds.Width < 0.0f || bounds.Height < 0.0f) throw ArgumentOutOfRangeError("bounds");
}

} // namespace Brindax::Gameplay
