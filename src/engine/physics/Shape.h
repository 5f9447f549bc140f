#pragma once

#include "engine/core/Rect.h"

namespace Brindax::Engine {

/// The form of every collider and query: an unrotated box, grown all round by a radius. The default is a point.
struct Shape {
    Vec2 HalfCore{0.0f};
    float Radius = 0.0f;

    static constexpr Shape Circle(float radius) { return {Vec2(0.0f), radius}; }
    static constexpr Shape Box(Vec2 size) { return {Vec2(size.x * 0.5f, size.y * 0.5f), 0.0f}; }
    /// Lies along the longer side of `size`.
    static constexpr Shape Capsule(Vec2 size) {
        const float radius = std::min(size.x, size.y) * 0.5f;
        return {Vec2(size.x * 0.5f - radius, size.y * 0.5f - radius), radius};
    }

    Vec2 Size() const { return (HalfCore + Radius) * 2.0f; }
};

/// A shape at a place in the world.
struct PlacedShape {
    Shape Form;
    Vec2 Center{0.0f};

    Rect Bounds() const { return Rect::Around(Center, Form.Size()); }
};

} // namespace Brindax::Engine
