/*
 * Runs a bombing run as a timed sequence: a carried approach, a slow sink at constant speed, then
 * free fall. `Launch` starts a `Flight` one approach distance left of the drop position; `Advance`
 * spends each step phase by phase, handing what is left to the next. `sweep` moves the released
 * bomb and ends the airdrop on contact. Position and velocity live in the `Flight`, the phase
 * clocks here, and `PlanePosition` reads the same elapsed time.
 */
#include "weapons/FatChanceAirdrop.h"

#include "engine/core/Errors.h"
#include "engine/physics/Body.h"
#include "engine/scene/Object.h"
#include "presentation/WaterSurfaceView.h"

namespace Brindax::Gameplay {
namespace {

/// A phase whose time is left to within this is over: the sum of whole steps may fall short of it by a rounding.
constexpr float PHASE_TOLERANCE = 1e-5f;

} // namespace

void FatChanceAirdrop::Launch(Vec2 dropPoint, float dropHeight, float killHeight, WaterSurfaceView* water,
                              ImpactCallback impact, const Callback& finished) {
    // Checked before anything is assigned, so a rejected call leaves the state untouched. The y of
    // `dropPoint` is not checked because it is not read.
    if (!std::isfinite(dropPoint.x) || !std::isfinite(dropHeight) || !std::isfinite(killHeight))
        throw ArgumentError("Fat Chance requires finite drop coordinates.");
    mDropPosition = {dropPoint.x, dropHeight};
    mElapsed = mApproachElapsed = mChuteElapsed = 0.0f;
    mPhase = DropPhase::Approach;
    // The bomb spares nobody, its sender included.
    const Flight flight{.Position = mDropPosition - Vec2(APPROACH_DISTANCE, 0.0f),
                        .Lifetime = LIFETIME,
                        .KillHeight = killHeight,
                        .Water = water,
                        .HasClearedOwner = true};
    StartFlight(
        flight,
        [impact = std::move(impact), finished](Vec2 point) {
            if (impact) impact(point);
            if (finished) finished();
        },
        finished);
}

Vec2 FatChanceAirdrop::PlanePosition() const {
    constexpr float PLANE_SPEED = APPROACH_DISTANCE / APPROACH_SECONDS;
    return {mDropPosition.x - APPROACH_DISTANCE + mElapsed * PLANE_SPEED, mDropPosition.y + PLANE_ABOVE_DROP};
}

void FatChanceAirdrop::Advance(float deltaTime) {
    Flight& flight = GetFlight();
    // The lifetime counts from the launch, approach included: of 20 seconds, 1.2 go to the
    // approach and up to 2 to the parachute, which leaves 16.8 for the fall.
    if (mElapsed + deltaTime >= LIFETIME || flight.IsLost()) return Finish();

    // The step is cut at the release and where the parachute goes, so that both happen on time.
    if (mPhase == DropPhase::Approach) {
        const float remaining = APPROACH_SECONDS - mApproachElapsed;
        // With 0.01 seconds of approach left, a step of 0.02 spends 0.01 here and passes the other
        // 0.01 on to the parachute.
        const float approach = std::min(deltaTime, remaining);
        mElapsed += approach;
        // Snapping to the full time makes the comparison below succeed and puts the bomb exactly
        // on the drop position.
        mApproachElapsed = remaining - approach <= PHASE_TOLERANCE ? APPROACH_SECONDS : mApproachElapsed + approach;
        flight.Position = mDropPosition - Vec2(APPROACH_DISTANCE * (1.0f - mApproachElapsed / APPROACH_SECONDS), 0.0f);
        deltaTime -= approach;
        if (mApproachElapsed >= APPROACH_SECONDS) {
            mPhase = DropPhase::Parachute;
            flight.Velocity = {0.0f, -CHUTE_SPEED};
        }
    }
    if (mPhase == DropPhase::Parachute && deltaTime > 0.0f) {
        const float remaining = CHUTE_SECONDS - mChuteElapsed;
        const float chute = std::min(deltaTime, remaining);
        mChuteElapsed = remaining - chute <= PHASE_TOLERANCE ? CHUTE_SECONDS : mChuteElapsed + chute;
        mElapsed += chute;
        // No gravity here, so the sinking speed stays at 3 and a full parachute phase covers 6
        // units. The free fall then starts from that speed.
        if (!sweep(chute, 0.0f)) return;
        deltaTime -= chute;
        if (mChuteElapsed >= CHUTE_SECONDS) mPhase = DropPhase::Freefall;
    }
    if (mPhase == DropPhase::Freefall && deltaTime > 0.0f) {
        mElapsed += deltaTime;
        if (!sweep(deltaTime, 1.0f)) return;
    }
    Follow(FlightContact::None);
}

bool FatChanceAirdrop::sweep(float deltaTime, float gravityScale) {
    const SweepResult result =
        GetFlight().Sweep(GetPhysics(), deltaTime, {.Radius = RADIUS, .GravityScale = gravityScale});
    if (result.Contact == FlightContact::None) return true;
    // The object is placed before the contact is handled. It stands at the circle's centre, while
    // the explosion takes the point touched.
    GetObject().SetPosition(GetFlight().Position);
    Follow(result.Contact);
    if (result.Contact == FlightContact::Solid) Explode(result.Impact);
    return false;
}

} // namespace Brindax::Gameplay
