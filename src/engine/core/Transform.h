#pragma once

#include "engine/core/Math.h"

namespace Brindax::Engine {

/// An affine map of the plane.
struct Transform {
    Vec2 AxisX{1.0f, 0.0f};
    Vec2 AxisY{0.0f, 1.0f};
    Vec2 Origin{0.0f};

    /// Scales, then turns, then moves.
    static Transform From(Vec2 position, float degrees, Vec2 scale) {
        const Vec2 axis = degrees == 0.0f ? Vec2(1.0f, 0.0f) : DirectionOf(degrees);
        return {axis * scale.x, Vec2(-axis.y, axis.x) * scale.y, position};
    }

    Vec2 ApplyToDirection(Vec2 v) const { return AxisX * v.x + AxisY * v.y; }
    Vec2 Apply(Vec2 point) const { return Origin + ApplyToDirection(point); }

    /// The point that `Apply` maps to `point`; zero when the map has collapsed the plane.
    Vec2 Unapply(Vec2 point) const {
        const float determinant = AxisX.x * AxisY.y - AxisX.y * AxisY.x;
        if (determinant == 0.0f) return Vec2(0.0f);
        const Vec2 offset = point - Origin;
        return Vec2(offset.x * AxisY.y - offset.y * AxisY.x, offset.y * AxisX.x - offset.x * AxisX.y) / determinant;
    }

    /// `inner` first, then this.
    Transform operator*(const Transform& inner) const {
        return {ApplyToDirection(inner.AxisX), ApplyToDirection(inner.AxisY), Apply(inner.Origin)};
    }
};

} // namespace Brindax::Engine
