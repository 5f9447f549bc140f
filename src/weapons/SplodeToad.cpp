/*
 * Simulates a hopping bomb: a sweep moves it, ground contacts become new velocities, and a fighter
 * or the end of the fuse becomes an explosion. SweepStep holds the motion and changes only the
 * flight and hop count passed to it, so it can run without a weapon object. Advance applies it to
 * the weapon's own flight, restarts the hop timing when the count rises, and then has the base
 * class move the object or end the weapon.
 */
#include "weapons/SplodeToad.h"

#include "engine/Runtime.h"
#include "engine/physics/Physics.h"
#include "fighters/SlugController.h"
#include "presentation/WaterSurfaceView.h"
#include "terrain/PhysicsLayers.h"

namespace Brindax::Gameplay {
namespace {

constexpr float HOP_SPEED = 4.5f;
constexpr float FORWARD_SPEED = 3.0f;
constexpr float CONTACT_SKIN = 0.025f;
constexpr float SHORTEST_HOP_SECONDS = 0.1f;
constexpr float FUSE_TOLERANCE = 1e-5f;
constexpr SweepRules RULES{.Radius = SplodeToad::RADIUS, .FighterMargin = 1e-4f};

constexpr float RELEASE_RAISE = 0.05f;
constexpr int MAX_RELEASE_RAISES = 40;

// A surface is told by the height of its normal.
constexpr float FLOOR_NORMAL = 0.25f;
constexpr float CEILING_NORMAL = -0.5f;
constexpr float CEILING_REBOUND = 0.3f;

// The probes that tell a low step from a wall, and the rises that count as a step.
constexpr float PROBE_HEIGHT = 1.5f;
constexpr float PROBE_AHEAD = 0.65f;
constexpr float PROBE_SIDE = 0.4f;
constexpr float PROBE_DEPTH = 4.0f;
constexpr float LOWEST_STEP = 0.1f;
constexpr float HIGHEST_STEP = 2.2f;

std::optional<float> floorHeightBelow(const Physics& physics, Vec2 origin) {
    const auto hit = physics.CastRay(origin, {0.0f, -1.0f}, PROBE_DEPTH, TERRAIN_MASK);
    if (!hit || hit->Distance <= 0.0f || hit->Normal.y < FLOOR_NORMAL) return std::nullopt;
    return hit->Point.y;
}

/// The surface's own normal, unless it is the face of a low step: that counts as a slope, so the toad hops up it.
Vec2 hopSurfaceNormal(const Physics& physics, Vec2 position, Vec2 normal, float facing) {
    if (std::abs(normal.y) > FLOOR_NORMAL) return normal;
    const Vec2 above = position + Vec2(0.0f, PROBE_HEIGHT);
    // Ground still ahead at 1.5 units up means a wall, too tall to hop.
    if (physics.CastRay(above, {facing, 0.0f}, PROBE_AHEAD, TERRAIN_MASK)) return normal;

    const auto left = floorHeightBelow(physics, above - Vec2(PROBE_SIDE, 0.0f));
    const auto right = floorHeightBelow(physics, above + Vec2(PROBE_SIDE, 0.0f));
    if (!left || !right) return normal;
    const float rise = *right - *left;
    if (rise * facing <= LOWEST_STEP || std::abs(rise) > HIGHEST_STEP) return normal;
    // The rise is spread over the 0.8 units between the probes: a rise of 0.6 to the right gives
    // (-0.6, 0.8), already of length 1.
    return Normalized({-rise, 2.0f * PROBE_SIDE});
}

/// Sends the toad on from the ground that it has met, and tells whether that begins a hop.
bool leaveGround(const Physics& physics, Flight& flight, Vec2 contactNormal) {
    const auto facing = static_cast<float>(SignOf(flight.Velocity.x));
    const Vec2 normal = hopSurfaceNormal(physics, flight.Position, contactNormal, facing);
    // Moves the toad off the surface, so that the next sweep does not begin right against it.
    flight.Position += normal * CONTACT_SKIN;

    // A ceiling turns the toad down and slows it: rising at 4 becomes falling at 1.2. That begins
    // no hop.
    if (normal.y < CEILING_NORMAL) {
        flight.Velocity = {FORWARD_SPEED * facing, -CEILING_REBOUND * std::abs(flight.Velocity.y)};
        return false;
    }
    if (normal.y > FLOOR_NORMAL) {
        // Climbing trades forward speed for height: the normal (-0.6, 0.8), met while moving
        // right, gives (3 * 0.8, 4.5 + 3 * 0.6) = (2.4, 6.3).
        const float uphill = std::max(0.0f, -normal.x * facing);
        flight.Velocity = {FORWARD_SPEED * facing * normal.y, HOP_SPEED + FORWARD_SPEED * uphill};
    } else {
        // A wall sends the toad to the side its normal points to, and keeps a rise that is already
        // faster than a hop.
        flight.Velocity = {SplodeToad::ReleaseVelocity(SignOf(normal.x)).x, std::max(flight.Velocity.y, HOP_SPEED)};
    }
    return true;
}

} // namespace

std::optional<Vec2> SplodeToad::TryGetReleasePosition(const SlugController& owner) {
    constexpr float ROOM = RADIUS + CONTACT_SKIN;
    const Rect body = owner.HitCollider().Bounds();
    const Rect hitArea = owner.ProjectileHitCollider().Bounds();
    const float x = owner.FacingDirection() > 0 ? std::max(body.Max().x, hitArea.Max().x) + ROOM
                                                : std::min(body.X, hitArea.X) - ROOM;

    const Physics& physics = owner.GetRuntime().GetPhysics();
    Vec2 position(x, body.Y + ROOM);
    // Tries the lowest spot and then 40 raises, up to 2 units; ROOM includes the skin, which
    // leaves a small gap to the ground.
    for (int raises = 0; raises <= MAX_RELEASE_RAISES; ++raises, position.y += RELEASE_RAISE) {
        if (!physics.Overlaps(Shape::Circle(ROOM), position, TERRAIN_MASK)) return position;
    }
    return std::nullopt;
}

Vec2 SplodeToad::ReleaseVelocity(int facing) {
    return {facing < 0 ? -FORWARD_SPEED : FORWARD_SPEED, HOP_SPEED};
}

std::optional<Flight> SplodeToad::ReleaseFlight(const SlugController& owner, float killHeight,
                                                WaterSurfaceView* water) {
    const auto position = TryGetReleasePosition(owner);
    if (!position) return std::nullopt;
    return Flight{.Position = *position,
                  .Velocity = ReleaseVelocity(owner.FacingDirection()),
                  .Lifetime = FUSE_SECONDS,
                  .KillHeight = killHeight,
                  .Water = water};
}

SweepResult SplodeToad::SweepStep(const Physics& physics, Flight& flight, int& hopCount, float deltaTime) {
    // The last step is cut to the fuse: with 0.01 seconds left, a step of 0.02 moves the toad for
    // only 0.01.
    deltaTime = std::min(deltaTime, flight.Lifetime);
    flight.Lifetime -= deltaTime;

    SweepResult result = flight.Sweep(physics, deltaTime, RULES);
    if (result.Contact == FlightContact::Solid && !result.HitActor) {
        if (leaveGround(physics, flight, result.Normal)) ++hopCount;
        // Meeting ground is no explosion, so the contact is cleared, and the fuse check below
        // still applies in this step.
        result.Contact = FlightContact::None;
    }
    if (result.Contact != FlightContact::None || flight.Lifetime > FUSE_TOLERANCE) return result;
    flight.Lifetime = 0.0f;
    return {FlightContact::Solid, flight.Position};
}

void SplodeToad::Release(const Flight& flight, ImpactCallback impact, Callback expired) {
    StartFlight(flight, std::move(impact), std::move(expired));
    beginHop();
}

void SplodeToad::Advance(float deltaTime) {
    const int hopsBefore = mHopCount;
    const SweepResult result = SweepStep(GetPhysics(), GetFlight(), mHopCount, deltaTime);
    mHopElapsed += deltaTime;
    if (mHopCount != hopsBefore) beginHop();

    Follow(result.Contact);
    if (result.Contact == FlightContact::Solid) Explode(result.Impact);
    if (result.Contact == FlightContact::None && GetFlight().IsLost()) Finish();
}

void SplodeToad::beginHop() {
    mHopElapsed = 0.0f;
    // Rising and falling back to the same height takes 2v / g; the minimum keeps HopPhase from
    // dividing by zero.
    mHopDuration = std::max(2.0f * Velocity().y / -Physics::GRAVITY.y, SHORTEST_HOP_SECONDS);
}

} // namespace Brindax::Gameplay
