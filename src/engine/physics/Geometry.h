#pragma once

#include "engine/physics/Shape.h"

#include <optional>

namespace Brindax::Engine {

/// How a point lies to a shape.
struct Separation {
    /// To the surface; negative inside.
    float Distance;
    /// The shortest way out, or further away.
    Vec2 Normal;
};

struct RayEntry {
    float Distance;
    Vec2 Normal;
};

/// The places of `probe`'s centre at which it meets `target`. This turns every question about two shapes into one
/// about a point and a shape.
inline PlacedShape GrownBy(const PlacedShape& target, Shape probe) {
    return {{target.Form.HalfCore + probe.HalfCore, target.Form.Radius + probe.Radius}, target.Center};
}

Separation SeparationOf(Vec2 point, const PlacedShape& shape);

/// The point of the shape's box, without the radius, that is closest to `point`.
Vec2 ClosestCorePoint(Vec2 point, const PlacedShape& shape);

/// Where a ray along the unit vector `direction` enters the shape. From within the shape that is at once, unless the
/// ray leads along the nearest surface or out through it.
std::optional<RayEntry> EnterShape(Vec2 origin, Vec2 direction, const PlacedShape& shape);

} // namespace Brindax::Engine
