/*
 * Moves a missile one step at a time: ageing, sweep, follow, then a turn or a blast.
 */
#include "weapons/RocketProjectile.h"

#include "engine/physics/Body.h"

namespace Brindax::Gameplay {

SweepResult RocketProjectile::SweepStep(const Physics& physics, Flight& flight, float deltaTime) {
    return flight.Sweep(physics, deltaTime, {RADIUS});
}

void RocketProjectile::Launch(const Flight& flight, ImpactCallback impact, Callback expired) {
    StartFlight(flight, std::move(impact), std::move(expired));
}

void RocketProjectile::Advance(float deltaTime) {
    // A failed Age has already finished the weapon, so nothing after it may run.
    if (!Age(deltaTime)) return;
    const SweepResult result = SweepStep(GetPhysics(), GetFlight(), deltaTime);
    Follow(result.Contact);
    if (result.Contact == FlightContact::None) GetBody().TurnTo(DegreesOf(Velocity()));
    if (result.Contact == FlightContact::Solid) Explode(result.Impact);
}

} // namespace Brindax::Gameplay
