#pragma once

#include "Gameplay.h"
#include "engine/core/Rect.h"

namespace Brindax::Gameplay {

/// An area of the world to cut out of the ground.
class ITerrainShape {
public:
    virtual ~ITerrainShape() = default;

    /// Encloses every point that the shape contains.
    virtual Rect Bounds() const = 0;
    virtual bool Contains(Vec2 worldPoint) const = 0;
};

/// A crater. Its rim belongs to it.
class CircleRemoval final : public ITerrainShape {
public:
    /// Throws `ArgumentOutOfRangeError` unless the circle is finite and the radius positive.
    CircleRemoval(Vec2 center, float radius);

    Rect Bounds() const override { return mBounds; }
    bool Contains(Vec2 worldPoint) const override;

private:
    Vec2 mCenter;
    double mRadiusSquared;
    Rect mBounds;
};

// Both throw `ArgumentOutOfRangeError`.
void RequireFinite(Vec2 value, const char* name);
void ValidateShapeBounds(const Rect& bounds);

} // namespace Brindax::Gameplay
