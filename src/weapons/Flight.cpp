/*
 * Moves a circle through the world one step at a time and reports the first thing it meets.
 * `Sweep` applies gravity, finds the nearest obstacle and the water crossing, and stops at
 * whichever comes first. It leaves the velocity as it was on contact, so that `BounceOff` can
 * reflect it afterwards.
 */
#include "weapons/Flight.h"

#include "engine/physics/Physics.h"
#include "fighters/SlugController.h"
#include "presentation/WaterSurfaceView.h"
#include "terrain/PhysicsLayers.h"

#include <array>

namespace Brindax::Gameplay {
namespace {

constexpr std::size_t MAX_HITS = 32;
constexpr float OWNER_CLEARANCE = 0.02f;
constexpr float BOUNCE_SKIN = 0.02f;

struct Obstacle {
    CastHit Hit;
    SlugController* Fighter;
};

// An owner that is gone or dead counts as cleared.
bool isClearOfOwner(const Flight& flight, float radius) {
    const SlugController* owner = flight.Owner.Get();
    return !owner || !owner->IsAlive() || owner->DistanceToHitArea(flight.Position) > radius + OWNER_CLEARANCE;
}

// Triggers that belong to no fighter are flown through, and so are dead fighters.
bool stops(const Flight& flight, const Obstacle& obstacle) {
    if (!obstacle.Fighter) return !obstacle.Hit.Other->IsTrigger();
    return obstacle.Fighter->IsAlive() && (flight.HasClearedOwner || obstacle.Fighter != flight.Owner.Get());
}

std::optional<Obstacle> firstObstacle(const Physics& physics, const Flight& flight, Vec2 step,
                                      const SweepRules& rules) {
    std::array<CastHit, MAX_HITS> buffer;
    std::optional<Obstacle> first;
    for (const CastHit& hit : physics.CastAll(Shape::Circle(rules.Radius), flight.Position, step, Length(step),
                                              TERRAIN_AND_FIGHTER_MASK, buffer)) {
        const Obstacle obstacle{hit, SlugController::ActorForCollider(*hit.Other)};
        if (!stops(flight, obstacle)) continue;
        // Relies on hits arriving nearest first. Whatever is in `first` is ground, since a fighter
        // returns at once. With a margin of 0.1 and ground at 2.0, a fighter at 2.05 is hit
        // instead, but one at 2.15 ends the search.
        if (first && hit.Distance - first->Hit.Distance >= rules.FighterMargin) break;
        if (obstacle.Fighter) return obstacle;
        if (!first) first = obstacle;
    }
    return first;
}

/// The fraction of `step` after which the circle touches the water.
std::optional<float> waterCrossing(const Flight& flight, Vec2 step, float radius) {
    if (!flight.Water) return std::nullopt;
    const float line = flight.Water->SurfaceHeight() + radius;
    if (flight.Position.y <= line) return 0.0f;
    if (flight.Position.y + step.y > line) return std::nullopt;
    // The tests above leave only a downward step, so the divisor is not zero. From height 5 with a
    // step of -2 and the line at 4, the result is 0.5.
    return (line - flight.Position.y) / step.y;
}

} // namespace

bool Flight::Age(float deltaTime) {
    Lifetime -= deltaTime;
    return Lifetime > 0.0f && !IsLost();
}

bool Flight::IsLost() const {
    return !Water && Position.y < KillHeight;
}

SweepResult Flight::Sweep(const Physics& physics, float deltaTime, const SweepRules& rules) {
    // Once set, this stays set, so a shot that comes back can hit its owner. It is judged from
    // where the step starts.
    HasClearedOwner = HasClearedOwner || isClearOfOwner(*this, rules.Radius);
    // The velocity changes before the position, so the path depends on the step length; a copy
    // flown ahead needs equal steps to match.
    Velocity += Physics::GRAVITY * (deltaTime * rules.GravityScale);
    const Vec2 step = Velocity * deltaTime;

    const auto obstacle = firstObstacle(physics, *this, step, rules);
    const auto crossing = waterCrossing(*this, step, rules.Radius);
    // The crossing is a fraction of the step and the hit a distance, hence the multiplication.
    if (crossing && (!obstacle || *crossing * Length(step) <= obstacle->Hit.Distance)) {
        Position += step * *crossing;
        return {FlightContact::Water, Position};
    }
    if (obstacle) {
        Position = obstacle->Hit.Centroid;
        return {FlightContact::Solid, obstacle->Hit.Point, obstacle->Hit.Normal, obstacle->Fighter};
    }
    Position += step;
    return {FlightContact::None, Position};
}

void Flight::BounceOff(Vec2 normal, const Bounce& bounce) {
    const Vec2 reflected = (Velocity - 2.0f * Dot(Velocity, normal) * normal) * bounce.Restitution;
    const float away = Dot(reflected, normal);
    // Only the speed along the normal is limited. A velocity of (3, -4) on level ground with a
    // restitution of 0.5 reflects to (1.5, 2); a slowest speed of 3 makes it (1.5, 3).
    Velocity = reflected + normal * (std::clamp(away, bounce.Slowest, bounce.Fastest) - away);
    Position += normal * BOUNCE_SKIN;
}

} // namespace Brindax::Gameplay
