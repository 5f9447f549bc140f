#pragma once

#include "engine/core/Math.h"

namespace Brindax::Engine {

/// An axis-aligned rectangle, from its corner with the smallest coordinates.
struct Rect {
    float X = 0.0f;
    float Y = 0.0f;
    float Width = 0.0f;
    float Height = 0.0f;

    static Rect Between(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    static Rect Around(Vec2 center, Vec2 size) { return Between(center - size * 0.5f, center + size * 0.5f); }

    Vec2 Min() const { return {X, Y}; }
    Vec2 Max() const { return {X + Width, Y + Height}; }
    Vec2 Size() const { return {Width, Height}; }
    Vec2 Center() const { return Min() + Size() * 0.5f; }

    /// The far edges are outside.
    bool Contains(Vec2 point) const {
        return point.x >= X && point.y >= Y && point.x < X + Width && point.y < Y + Height;
    }

    /// Touching is not enough.
    bool Overlaps(const Rect& other) const {
        return X < other.X + other.Width && other.X < X + Width && Y < other.Y + other.Height && other.Y < Y + Height;
    }

    /// Moves every edge outward, or inward for a negative `margin`.
    Rect Grown(float margin) const { return Between(Min() - margin, Max() + margin); }

    /// Without area when the two do not overlap.
    Rect Intersection(const Rect& other) const {
        const Vec2 min(std::max(X, other.X), std::max(Y, other.Y));
        return Between(min, {std::max(min.x, std::min(Max().x, other.Max().x)),
                             std::max(min.y, std::min(Max().y, other.Max().y))});
    }

    bool operator==(const Rect&) const = default;
};

/// Columns X to X + Width − 1 of rows Y to Y + Height − 1.
struct RectInt {
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;

    bool IsEmpty() const { return Width <= 0 || Height <= 0; }

    /// The smallest rectangle that holds both. An empty rectangle holds nothing.
    RectInt Union(const RectInt& other) const {
        if (IsEmpty()) return other;
        if (other.IsEmpty()) return *this;
        const int x = std::min(X, other.X);
        const int y = std::min(Y, other.Y);
        return {x, y, std::max(X + Width, other.X + other.Width) - x, std::max(Y + Height, other.Y + other.Height) - y};
    }

    bool operator==(const RectInt&) const = default;
};

} // namespace Brindax::Engine
