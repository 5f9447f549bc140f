/*
 * Flies the penguin through a straight rise, a steered stretch and a fall, all timed by
 * `mElapsed`. `Advance` cuts each step at the phase changes and hands the pieces to `advance`,
 * which steers toward the point that `guidancePoint` picks and then sweeps the flight. That point
 * is the target itself when the way is clear, or else a waypoint of a detour over the ground. A
 * solid contact freezes the flight for the hold, and only then does `Explode` report it.
 */
#include "weapons/PettyPenguinProjectile.h"

#include "engine/Runtime.h"
#include "engine/physics/Body.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Object.h"
#include "fighters/SlugController.h"
#include "terrain/PhysicsLayers.h"

namespace Brindax::Gameplay {
namespace {

// Steps added up in floats can fall a hair short of the hold time, which would cost one step more.
constexpr float HOLD_TOLERANCE = 1e-6f;
/// Closer than this, a point is already reached.
constexpr float SAME_POINT = 0.01f;
/// A target that has moved farther than this from where the detour was planned for gets a new one.
constexpr float REPLAN_DISTANCE = 2.0f;
constexpr float ARC_SECONDS = 1.0f;
constexpr float ARC_STEP = Clock::FIXED_STEP;
constexpr float UPRIGHT = 90.0f;

/// Turns `heading` toward `wanted` the short way, by at most `maxTurn` degrees.
float turnToward(float heading, float wanted, float maxTurn) {
    // Wraps the difference into -180 to 180. From 350 to 10 it is 20, not -340, so with a
    // `maxTurn` of 5 the heading becomes 355.
    float difference = Repeat(wanted - heading + 180.0f, 360.0f) - 180.0f;
    // A target straight behind could be reached either way round; this settles on the positive
    // turn.
    if (difference <= -180.0f) difference += 360.0f;
    return std::abs(difference) <= maxTurn ? wanted : heading + std::copysign(maxTurn, difference);
}

} // namespace

void PettyPenguinProjectile::Launch(const Flight& flight, SlugController& target, PenguinImpactCallback impact,
                                    Callback expired) {
    Flight rising = flight;
    rising.Velocity = {0.0f, SPEED};
    rising.HasClearedOwner = false;
    mTarget = &target;
    mElapsed = 0.0f;
    mRouteIndex = mRouteCount = 0;
    mImpactElapsed = 0.0f;
    mbImpacting = false;
    mImpactVelocity = Vec2(0.0f);
    StartFlight(
        rising,
        [this, impact = std::move(impact)](Vec2 point) {
            // Read when the hold ends, by which time the contact has filled in `mHitActor`.
            if (impact) impact(point, mHitActor.Get());
        },
        std::move(expired));
    GetBody().TurnTo(UPRIGHT);
    GetObject().SetLocalRotation(UPRIGHT);
}

void PettyPenguinProjectile::Advance(float deltaTime) {
    // Comes before the age check, so a contact just short of the lifetime still holds and explodes
    // instead of expiring.
    if (mbImpacting) {
        mImpactElapsed += deltaTime;
        if (mImpactElapsed + HOLD_TOLERANCE >= IMPACT_HOLD_SECONDS) Explode(mImpactPoint);
        return;
    }
    if (mElapsed >= LIFETIME || GetFlight().IsLost()) return Finish();

    // The step is cut where the engine's phases change, so that they change on time whatever its length.
    for (float remaining = std::min(deltaTime, LIFETIME - mElapsed); remaining > 0.0f && IsActive() && !mbImpacting;) {
        const float elapsed = mElapsed;
        // A step of 0.02 begun at 0.59 seconds becomes 0.01 of plain rise and 0.01 of steering.
        const float piece = elapsed < LAUNCH_SECONDS    ? std::min(remaining, LAUNCH_SECONDS - elapsed)
                            : elapsed < POWERED_SECONDS ? std::min(remaining, POWERED_SECONDS - elapsed)
                                                        : remaining;
        advance(piece, elapsed < POWERED_SECONDS);
        remaining -= piece;
        mElapsed = std::min(mElapsed + piece, LIFETIME);
    }
    if (IsActive() && !mbImpacting && mElapsed >= LIFETIME) Finish();
}

void PettyPenguinProjectile::advance(float deltaTime, bool powered) {
    Flight& flight = GetFlight();
    const SlugController* target = mTarget.Get();
    // Without a living target the powered penguin flies straight on with the heading it has.
    if (powered && mElapsed >= LAUNCH_SECONDS && target && target->IsAlive()) {
        const Vec2 aim = guidancePoint(target->ProjectileHitCollider().Bounds().Center());
        if (LengthSquared(aim - flight.Position) > SAME_POINT * SAME_POINT) {
            const float heading =
                turnToward(DegreesOf(flight.Velocity), DegreesOf(aim - flight.Position), TURN_SPEED * deltaTime);
            flight.Velocity = DirectionOf(heading) * SPEED;
        }
    }

    const SweepResult result =
        flight.Sweep(GetPhysics(), deltaTime, {.Radius = RADIUS, .GravityScale = powered ? 0.0f : 1.0f});
    switch (result.Contact) {
    case FlightContact::Solid:
        mHitActor = result.HitActor;
        mImpactPoint = result.Impact;
        // Has to be taken before the velocity is cleared below; the visual still needs the
        // direction during the hold.
        mImpactVelocity = flight.Velocity;
        mImpactElapsed = 0.0f;
        mbImpacting = true;
        flight.Velocity = Vec2(0.0f);
        Follow(result.Contact);
        break;
    // `Follow` finishes the flight here, which also ends the loop in `Advance`.
    case FlightContact::Water: Follow(result.Contact); break;
    case FlightContact::None:
        Follow(result.Contact);
        GetBody().TurnTo(DegreesOf(flight.Velocity));
        break;
    }
}

Vec2 PettyPenguinProjectile::guidancePoint(Vec2 target) {
    const Vec2 position = GetFlight().Position;
    // A clear line is not enough, because the penguin cannot turn on the spot: the curve that it
    // would really fly has to be clear too. Once both are, any detour is dropped.
    if (clearTerrain(position, target, RADIUS) && clearTurningArc(target)) {
        mRouteCount = 0;
        return target;
    }
    // A failed plan leaves the count at 0 and is tried again on the next call. A detour flown to
    // its end keeps its count of 2, so it is not planned anew until the target moves away.
    if (mRouteCount == 0 || Distance(target, mRouteTarget) > REPLAN_DISTANCE) planOverheadRoute(target);
    if (mRouteIndex < mRouteCount) {
        const Vec2 next = mRouteIndex + 1 < mRouteCount ? mRoute[mRouteIndex + 1] : target;
        // Being near is not enough to go on to the next leg: the line and the curve to it must be
        // clear, or the penguin keeps aiming at this waypoint. At full speed it turns in a circle
        // of about 1.9 units' radius, inside the 2.5 of `TURN_CLEARANCE`.
        if (Distance(position, mRoute[mRouteIndex]) < TURN_CLEARANCE && clearTerrain(position, next, RADIUS) &&
            clearTurningArc(next)) {
            ++mRouteIndex;
        }
        if (mRouteIndex < mRouteCount) return mRoute[mRouteIndex];
    }
    return target;
}

void PettyPenguinProjectile::planOverheadRoute(Vec2 target) {
    const Vec2 position = GetFlight().Position;
    mRouteIndex = 0;
    mRouteCount = 0;
    mRouteTarget = target;
    // From a height of 1 to a target at 3, the first level tried is 5.5, then 6.5 and so on up to
    // 35.5.
    const float base = std::max(position.y, target.y) + TURN_CLEARANCE;
    for (float climb = 0.0f; climb <= MAX_ROUTE_CLIMB; climb += 1.0f) {
        const Vec2 up(position.x, base + climb);
        const Vec2 across(target.x, base + climb);
        // The level leg is tested with the wide circle, to leave room for the turns at both ends;
        // the upright legs need only the penguin's own width. If no level passes, the route stays
        // empty and the penguin heads straight for the target.
        if (clearTerrain(position, up, RADIUS) && clearTerrain(up, across, TURN_CLEARANCE) &&
            clearTerrain(across, target, RADIUS)) {
            mRoute = {up, across};
            mRouteCount = 2;
            return;
        }
    }
}

// Flies one second ahead in small steps, with the turn limit of the real flight. Reaching the
// target or getting through the second unhindered counts as clear.
bool PettyPenguinProjectile::clearTurningArc(Vec2 target) const {
    Vec2 position = GetFlight().Position;
    float heading = DegreesOf(GetFlight().Velocity);
    for (float simulated = 0.0f; simulated < ARC_SECONDS;) {
        const float slice = std::min(ARC_STEP, ARC_SECONDS - simulated);
        // Within one step's travel the target counts as reached; otherwise the simulation could
        // overshoot and circle it.
        if (Distance(position, target) < SPEED * slice) return true;
        heading = turnToward(heading, DegreesOf(target - position), TURN_SPEED * slice);
        const Vec2 next = position + DirectionOf(heading) * (SPEED * slice);
        if (!clearTerrain(position, next, RADIUS)) return false;
        position = next;
        simulated += slice;
    }
    return true;
}

bool PettyPenguinProjectile::clearTerrain(Vec2 from, Vec2 to, float radius) const {
    // So short a way has no dependable direction to cast along.
    if (LengthSquared(to - from) < SAME_POINT * SAME_POINT) return true;
    return !GetPhysics().Cast(Shape::Circle(radius), from, to - from, Distance(from, to),
                              QueryFilter::WithoutTriggers(TERRAIN_MASK));
}

} // namespace Brindax::Gameplay
