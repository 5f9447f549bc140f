#pragma once

#include "weapons/Blast.h"
#include "weapons/Projectile.h"

namespace Brindax::Gameplay {

/// A grenade that bounces twice and explodes at its third solid contact.
class PineappleGrenade final : public Projectile {
public:
    static constexpr float RADIUS = 0.16f;
    static constexpr Blast BLAST{.Radius = 3.4f, .Damage = 75.0f, .Impulse = 13.0f, .LiftFromBelow = true};

    /// Advances `flight` by one step, after `Flight::Age`; a bounce reads as no contact. The aiming aid replays this.
    static SweepResult SweepStep(const Physics& physics, Flight& flight, int& bounceCount, float deltaTime);

    /// Exactly one of the callbacks runs: `expired` when the grenade sinks, is lost or grows too old.
    void Launch(const Flight& flight, ImpactCallback impact, Callback expired);

    int BounceCount() const { return mBounceCount; }

private:
    void Advance(float deltaTime) override;

    int mBounceCount = 0;
};

} // namespace Brindax::Gameplay
