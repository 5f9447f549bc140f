#pragma once

#include "weapons/Projectile.h"

#include <array>

namespace Brindax::Gameplay {

/// A homing penguin on a rocket. It rises for a moment, then steers at its target at a steady speed with a limited
/// turn, over the top of any ground in the way, until its engine stops and it falls. At a contact it holds still for a
/// moment before it reports, with the fighter that it struck.
class PettyPenguinProjectile final : public Projectile {
public:
    using PenguinImpactCallback = std::function<void(Vec2 point, SlugController* directHit)>;

    static constexpr float RADIUS = 0.22f;
    static constexpr float SPEED = 12.0f;
    /// Degrees per second.
    static constexpr float TURN_SPEED = 360.0f;
    static constexpr float LAUNCH_SECONDS = 0.6f;
    /// The clearance of a detour's level leg, its height above penguin and target, and the distance at which a
    /// waypoint counts as reached.
    static constexpr float TURN_CLEARANCE = 2.5f;
    static constexpr float MAX_ROUTE_CLIMB = 30.0f;
    static constexpr float POWERED_SECONDS = 6.0f;
    static constexpr float LIFETIME = 10.0f;
    static constexpr float IMPACT_HOLD_SECONDS = 0.12f;

    /// The flight's velocity is not used: the penguin always rises straight up. Exactly one of the callbacks runs:
    /// `expired` when it sinks, is lost or grows too old.
    void Launch(const Flight& flight, SlugController& target, PenguinImpactCallback impact, Callback expired);

    SlugController* Target() const { return mTarget.Get(); }
    /// Seconds since launch, up to the lifetime.
    float Elapsed() const { return mElapsed; }
    bool IsImpacting() const { return mbImpacting; }
    /// At the moment of contact; zero before it.
    Vec2 ImpactVelocity() const { return mImpactVelocity; }
    /// The engine runs: no gravity, and steering.
    bool Powered() const { return IsActive() && !mbImpacting && mElapsed < POWERED_SECONDS; }
    /// The detour's waypoints still to fly to.
    int RemainingWaypoints() const { return mRouteCount - mRouteIndex; }

private:
    void Advance(float deltaTime) override;

    void advance(float deltaTime, bool powered);
    Vec2 guidancePoint(Vec2 target);
    void planOverheadRoute(Vec2 target);
    bool clearTurningArc(Vec2 target) const;
    bool clearTerrain(Vec2 from, Vec2 to, float radius) const;

    Ref<SlugController> mTarget;
    Ref<SlugController> mHitActor;
    std::array<Vec2, 2> mRoute{};
    Vec2 mRouteTarget{0.0f};
    int mRouteIndex = 0;
    int mRouteCount = 0;
    Vec2 mImpactPoint{0.0f};
    Vec2 mImpactVelocity{0.0f};
    float mImpactElapsed = 0.0f;
    float mElapsed = 0.0f;
    bool mbImpacting = false;
};

} // namespace Brindax::Gameplay
