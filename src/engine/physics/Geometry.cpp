/*
 * Measures distances to and casts rays at rounded boxes, each a core rectangle widened by a
 * radius. `EnterShape` settles starts in contact through `SeparationOf`, then enters the box
 * around the whole shape, and turns to a corner's circle only where it meets that box beyond the
 * core on both axes. Directions need unit length for the results to be distances.
 */
#include "engine/physics/Geometry.h"

#include <glm/common.hpp>

#include <limits>

namespace Brindax::Engine {
namespace {

/// The cosine below which a direction counts as running along a surface.
constexpr float PARALLEL = 1e-5f;

Vec2 signsOf(Vec2 v) {
    return {SignOf(v.x), SignOf(v.y)};
}

/// For a box about (0, 0). The distance is 0 from within.
std::optional<RayEntry> enterBox(Vec2 origin, Vec2 direction, Vec2 halfSize) {
    RayEntry entry{0.0f, -direction};
    float exit = std::numeric_limits<float>::infinity();
    // The ray is inside between its last entry and its first exit over both axes. From (-3, 0)
    // along (1, 0), a half size of (1, 1) gives entry 2 and exit 4. A box behind the ray has a
    // negative exit and so misses.
    for (int axis = 0; axis < 2; ++axis) {
        if (direction[axis] == 0.0f) {
            if (std::abs(origin[axis]) > halfSize[axis]) return std::nullopt;
            continue;
        }
        const float side = -static_cast<float>(SignOf(direction[axis]));
        const float near = (side * halfSize[axis] - origin[axis]) / direction[axis];
        exit = std::min(exit, (-side * halfSize[axis] - origin[axis]) / direction[axis]);
        if (near > entry.Distance) {
            entry = {near, Vec2(0.0f)};
            entry.Normal[axis] = side;
        }
    }
    return entry.Distance <= exit ? std::optional(entry) : std::nullopt;
}

/// For a circle about (0, 0), from outside.
std::optional<RayEntry> enterCircle(Vec2 origin, Vec2 direction, float radius) {
    const float toClosest = -Dot(origin, direction);
    const float halfChordSquared = radius * radius - LengthSquared(origin + direction * toClosest);
    if (toClosest <= 0.0f || halfChordSquared < 0.0f) return std::nullopt;
    // Rounding can put a start on the circle slightly inside it, hence the floor of 0.
    const float distance = std::max(0.0f, toClosest - std::sqrt(halfChordSquared));
    return RayEntry{distance, Normalized(origin + direction * distance)};
}

} // namespace

Separation SeparationOf(Vec2 point, const PlacedShape& shape) {
    const Vec2 offset = point - shape.Center;
    const Vec2 signs = signsOf(offset);
    const Vec2 beyond = glm::abs(offset) - shape.Form.HalfCore;
    // Squaring tiny overhangs can underflow to a length of 0, which must not become a divisor.
    if (const float distance = Length(beyond); beyond.x > 0.0f && beyond.y > 0.0f && distance > 0.0f) {
        return {distance - shape.Form.Radius, signs * beyond / distance};
    }
    // Within the core both values are negative, and the larger one belongs to the nearest side.
    if (beyond.x > beyond.y) return {beyond.x - shape.Form.Radius, {signs.x, 0.0f}};
    return {beyond.y - shape.Form.Radius, {0.0f, signs.y}};
}

Vec2 ClosestCorePoint(Vec2 point, const PlacedShape& shape) {
    return glm::clamp(point, shape.Center - shape.Form.HalfCore, shape.Center + shape.Form.HalfCore);
}

std::optional<RayEntry> EnterShape(Vec2 origin, Vec2 direction, const PlacedShape& shape) {
    if (const Separation start = SeparationOf(origin, shape); start.Distance <= 0.0f) {
        // Leaving or sliding along the surface is no hit, so a touching cast can move away.
        if (Dot(start.Normal, direction) > -PARALLEL) return std::nullopt;
        return RayEntry{0.0f, start.Normal};
    }
    const auto [core, radius] = shape.Form;
    const auto box = enterBox(origin - shape.Center, direction, core + radius);
    if (!box) return std::nullopt;

    const Vec2 point = origin - shape.Center + direction * box->Distance;
    const bool atRoundCorner = radius > 0.0f && std::abs(point.x) > core.x && std::abs(point.y) > core.y;
    if (!atRoundCorner) return box;

    // A ray that misses this corner's arc has left the box before it could reach another side.
    auto arc = enterCircle(point - signsOf(point) * core, direction, radius);
    // The arc was measured from the box's edge. With core (1, 1) and radius 1, a ray from (-4,
    // 1.6) along (1, 0) enters the box after 2 and the arc 0.2 later, so 2.2 in all.
    if (arc) arc->Distance += box->Distance;
    return arc;
}

} // namespace Brindax::Engine
