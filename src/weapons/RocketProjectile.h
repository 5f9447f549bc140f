#pragma once

#include "weapons/Blast.h"
#include "weapons/Projectile.h"

namespace Brindax::Gameplay {

/// A missile that points where it flies and explodes at its first solid contact.
class RocketProjectile final : public Projectile {
public:
    static constexpr float RADIUS = 0.09f;
    static constexpr Blast BLAST{.Radius = 1.5f, .Damage = 40.0f, .Impulse = 7.0f, .LiftFromBelow = false};

    /// Advances `flight` by one step, after `Flight::Age`. The aiming aid replays this.
    static SweepResult SweepStep(const Physics& physics, Flight& flight, float deltaTime);

    /// Exactly one of the callbacks runs: `expired` when the missile sinks, is lost or grows too old.
    void Launch(const Flight& flight, ImpactCallback impact, Callback expired);

private:
    void Advance(float deltaTime) override;
};

} // namespace Brindax::Gameplay
