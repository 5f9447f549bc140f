/*
 * Flies the grenade step by step and turns its first two solid contacts into bounces, so that only
 * the third reaches `Explode`.
 */
#include "weapons/PineappleGrenade.h"

#include <array>

namespace Brindax::Gameplay {
namespace {

constexpr std::array BOUNCES{Bounce{.Restitution = 0.48f, .Slowest = 2.8f, .Fastest = 7.0f},
                             Bounce{.Restitution = 0.18f, .Slowest = 0.85f, .Fastest = 1.6f}};

} // namespace

// The caller owns the count and the flight, so a replay with copies of both leaves the real
// grenade alone.
SweepResult PineappleGrenade::SweepStep(const Physics& physics, Flight& flight, int& bounceCount, float deltaTime) {
    SweepResult result = flight.Sweep(physics, deltaTime, {RADIUS});
    // Once both entries of `BOUNCES` are used, the contact stays solid.
    if (result.Contact == FlightContact::Solid && bounceCount < std::ssize(BOUNCES)) {
        flight.BounceOff(result.Normal, BOUNCES[bounceCount++]);
        result.Contact = FlightContact::None;
    }
    return result;
}

void PineappleGrenade::Launch(const Flight& flight, ImpactCallback impact, Callback expired) {
    StartFlight(flight, std::move(impact), std::move(expired));
}

void PineappleGrenade::Advance(float deltaTime) {
    if (!Age(deltaTime)) return;
    const SweepResult result = SweepStep(GetPhysics(), GetFlight(), mBounceCount, deltaTime);
    // Brings the body to the contact before the explosion ends the flight.
    Follow(result.Contact);
    if (result.Contact == FlightContact::Solid) Explode(result.Impact);
}

} // namespace Brindax::Gameplay
