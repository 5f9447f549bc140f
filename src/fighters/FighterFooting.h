#pragma once

#include "Gameplay.h"
#include "engine/core/Ref.h"

#include <optional>

namespace Brindax::Engine {
class Collider;
class Physics;
class ShapeCollider;
} // namespace Brindax::Engine

namespace Brindax::Gameplay {

/// What a fighter can tell about the ground under it and ahead of it. Nothing here allocates.
class FighterFooting {
public:
    /// The least upward part of the normal of a surface to stand on.
    static constexpr float STANDING_NORMAL = 0.45f;
    /// A grade above this (rise over run) takes an effort to climb, and one above the steepest cannot be climbed.
    static constexpr float STEEP_GRADE = 1.1f;
    static constexpr float STEEPEST_GRADE = 2.25f;

    FighterFooting(const Physics& physics, const ShapeCollider& capsule) : mPhysics(physics), mCapsule(capsule) {}

    /// Looks just under the capsule for something that is level enough to stand on, and remembers it. Failing that, it
    /// goes by what the capsule touches, which may be two steep surfaces that hold it up between them.
    bool Probe();
    /// Of the last surface that a probe found.
    Vec2 Normal() const { return mNormal; }
    /// Along that surface, to the right.
    Vec2 Tangent() const { return {mNormal.y, -mNormal.x}; }

    /// The overall direction of the terrain just ahead, as a unit vector that points right. None unless the fighter
    /// stands on terrain, and it goes on without a step, leaves room under any ceiling, can be climbed, and leads up
    /// (or down, when `downhill`).
    std::optional<Vec2> SampleGrade(int direction, bool downhill) const;

    /// Where the capsule may go to get on in `direction` over the corner of terrain that blocks it: up above the
    /// corner and a little on. None unless a corner blocks the way that is low enough, with room above it.
    std::optional<Vec2> StepOverCorner(int direction) const;

    /// How far the middle of the capsule's underside hangs above the terrain that it stands on.
    float GapToTerrain() const;
    /// Whether the last step left the capsule touching anything from above, however steep.
    bool HasGroundContact() const;

private:
    bool standsOnTerrain() const;
    bool probeContacts();
    /// How far the capsule, put at `origin`, can go in `direction` before it meets terrain or a fighter.
    float clearance(Vec2 origin, Vec2 direction, float distance) const;
    /// Where a ray that falls from `origin` for `reach`, or from just under any ceiling below `origin` to the same
    /// depth, meets the support level enough to stand on, with room for the capsule under that ceiling.
    std::optional<Vec2> surfaceBelow(Vec2 origin, float reach) const;

    const Physics& mPhysics;
    const ShapeCollider& mCapsule;
    Ref<Collider> mSupport;
    Vec2 mNormal{0.0f, 1.0f};
};

} // namespace Brindax::Gameplay
