/*
 * Carries one piece from launch to explosion. Each step ages it, sweeps its flight, lets a nugget
 * turn its first solid contact into a bounce, then spins it and hands the remaining contact to
 * Follow before any explosion.
 */
#include "weapons/UnhappyMealPiece.h"

#include "engine/physics/Body.h"

namespace Brindax::Gameplay {
namespace {

constexpr Bounce NUGGET_BOUNCE{.Restitution = 0.48f, .Slowest = 2.8f, .Fastest = 6.0f};
// Degrees per second.
constexpr float FRIES_SPIN = 160.0f;
constexpr float NUGGET_SPIN = -210.0f;

} // namespace

void UnhappyMealPiece::Launch(UnhappyMealPieceKind kind, Flight flight, ImpactCallback impact, Callback expired) {
    mKind = kind;
    flight.Lifetime = LIFETIME;
    GetBody().TurnTo(mRotation);
    StartFlight(flight, std::move(impact), std::move(expired));
}

void UnhappyMealPiece::Advance(float deltaTime) {
    if (!Age(deltaTime)) return;
    const bool isNugget = mKind == UnhappyMealPieceKind::Nugget;
    SweepResult result = GetFlight().Sweep(GetPhysics(), deltaTime, {RADIUS});
    if (result.Contact == FlightContact::Solid && isNugget && mBounceCount == 0) {
        GetFlight().BounceOff(result.Normal, NUGGET_BOUNCE);
        ++mBounceCount;
        // Clearing the contact keeps the code below from exploding the piece on its bounce; at the
        // next solid contact mBounceCount is 1 and it goes off.
        result.Contact = FlightContact::None;
    }

    mRotation += (isNugget ? NUGGET_SPIN : FRIES_SPIN) * deltaTime;
    GetBody().TurnTo(mRotation);
    Follow(result.Contact);
    if (result.Contact == FlightContact::Solid) Explode(result.Impact);
}

} // namespace Brindax::Gameplay
