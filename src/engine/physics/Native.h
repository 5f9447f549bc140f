#pragma once

// For the sources of this folder only: no other header may include it.

#include "engine/core/Math.h"

#include <box2d/box2d.h>

namespace Brindax::Engine {

class Collider;

inline b2Vec2 ToNative(Vec2 v) {
    return {v.x, v.y};
}

inline Vec2 FromNative(b2Vec2 v) {
    return {v.x, v.y};
}

inline b2PolygonShape NativeBox(Vec2 center, Vec2 halfSize) {
    b2PolygonShape box;
    box.SetAsBox(halfSize.x, halfSize.y, ToNative(center), 0.0f);
    return box;
}

inline Collider& ColliderOf(b2Fixture& fixture) {
    // Box2D keeps what a fixture belongs to as an integer.
    return *reinterpret_cast<Collider*>(fixture.GetUserData().pointer); // NOLINT(performance-no-int-to-ptr)
}

} // namespace Brindax::Engine
