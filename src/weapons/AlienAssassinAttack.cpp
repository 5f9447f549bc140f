/*
 * Finds a standing place beside a target and plays a timed strike from it. TryGetDeployment
 * searches both sides of the target, and Begin repeats that search before it accepts a place.
 * Advance then feeds each time step through the phases, and endPhase triggers the blow, the beam
 * and the finish as their phases run out. The beam's result stays in members for others to read.
 * Owner, target and terrain are looked up again through their references, since each may be gone
 * by the time it is needed.
 */
#include "weapons/AlienAssassinAttack.h"

#include "engine/Runtime.h"
#include "engine/core/Errors.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Object.h"
#include "fighters/SlugController.h"
#include "terrain/DestructibleTerrain.h"
#include "terrain/PhysicsLayers.h"

#include <array>

namespace Brindax::Gameplay {
namespace {

using enum AlienAssassinAttack::AssassinPhase;

// One entry per phase in the order of AssassinPhase, 3.55 seconds in total. Finished has no entry,
// so Duration gives it zero.
constexpr std::array DURATIONS{0.35f, 0.25f, 0.5f, 0.22f, 0.5f, 0.18f, 0.35f, 0.4f, 0.35f, 0.45f};
// Summed steps can fall just short of a duration. Within this margin the phase counts as over.
constexpr float PHASE_TOLERANCE = 1e-6f;

// The search for a place to stand: sideways from the target, then from high to low.
constexpr std::array OFFSETS{1.45f, 1.8f, 2.15f, 2.5f, 2.85f, 1.1f};
// Measured from the target's position, as is the limit on the rise of the feet.
constexpr std::array DROP_HEIGHTS{3.4f, 2.2f, 1.0f, -0.2f, -1.4f};
constexpr float DROP_DEPTH = 6.0f;
constexpr Vec2 FOOT_PROBE{0.8f, 0.05f};
// Walls and ceilings fail this. For a unit normal it admits slopes up to about 78 degrees.
constexpr float FLOOR_NORMAL = 0.2f;
/// The feet stand this far above the bottom of the probe where it came to rest.
constexpr float FOOT_LIFT = 0.035f;
constexpr float GREATEST_RISE = 2.4f;
constexpr Vec2 BODY_SIZE{0.8f, 1.6f};
constexpr float BODY_CENTER_HEIGHT = 0.85f;
/// Directly above or below, the owner's facing decides the side.
constexpr float SAME_COLUMN = 0.01f;
constexpr float SAME_DEPLOYMENT = 0.05f;

/// From the feet, facing right.
constexpr Vec2 BLADE{0.3f, 0.75f};
constexpr Vec2 MUZZLE{0.75f, 1.15f};
/// The gun fires this far forward and up when its target is not ahead of it.
constexpr Vec2 BLIND_SHOT{1.0f, 1.0f};
constexpr float AHEAD = 0.05f;
constexpr float RECOIL_DISTANCE = 0.7f;
constexpr float RECOIL_GAP = 0.02f;

Vec2 facingWay(Vec2 offset, int facing) {
    return {offset.x * float(facing), offset.y};
}

const Physics& physicsOf(const Component& component) {
    return component.GetRuntime().GetPhysics();
}

/// Reaches and sees the target from the blade.
bool bladeReaches(const Physics& physics, Vec2 blade, const SlugController& target) {
    const Vec2 closest = target.ProjectileHitCollider().ClosestPoint(blade);
    // Only terrain blocks the line, so a fighter standing between does not shield the target.
    return Distance(blade, closest) <= AlienAssassinAttack::BLADE_REACH &&
           !physics.CastLine(blade, closest, TERRAIN_MASK);
}

/// The highest drop at `x` that lands on a floor with room to stand and the blade in reach of the target.
std::optional<Vec2> standingPlace(const Physics& physics, const SlugController& target, float x, int facing) {
    const float targetY = target.Position().y;
    for (const float height : DROP_HEIGHTS) {
        const auto hit =
            physics.Cast(Shape::Box(FOOT_PROBE), {x, targetY + height}, {0.0f, -1.0f}, DROP_DEPTH, TERRAIN_MASK);
        // A hit at no distance means the probe began in contact with terrain, so it found no floor
        // below open space.
        if (!hit || hit->Normal.y < FLOOR_NORMAL || hit->Distance <= 0.0f) continue;
        const Vec2 feet(hit->Centroid.x, hit->Centroid.y - FOOT_PROBE.y / 2.0f + FOOT_LIFT);
        if (std::abs(feet.y - targetY) > GREATEST_RISE) continue;
        // The box spans 0.05 to 1.65 above the feet, which keeps it off a level floor it stands
        // on. Fighters block the place as well as terrain.
        if (physics.Overlaps(Shape::Box(BODY_SIZE), feet + Vec2(0.0f, BODY_CENTER_HEIGHT), TERRAIN_AND_FIGHTER_MASK))
            continue;
        if (!bladeReaches(physics, feet + facingWay(BLADE, facing), target)) continue;
        return feet;
    }
    return std::nullopt;
}

} // namespace

float AlienAssassinAttack::Duration(AssassinPhase phase) {
    const auto index = static_cast<std::size_t>(phase);
    return index < DURATIONS.size() ? DURATIONS[index] : 0.0f;
}

std::optional<AlienAssassinAttack::Deployment> AlienAssassinAttack::TryGetDeployment(const SlugController* owner,
                                                                                     const SlugController* target) {
    if (!owner || !target || owner == target || !owner->IsAlive() || !target->IsAlive() || target->IsWinchControlled())
        return std::nullopt;
    const Physics& physics = physicsOf(*target);
    const float gap = target->Position().x - owner->Position().x;
    // The first choice is the owner's side of the target. With the owner at x 2 and the target at
    // 5, the facing is 1 and the first try is at 5 - 1.45 = 3.55.
    const int preferred = std::abs(gap) < SAME_COLUMN ? owner->FacingDirection() : gap > 0.0f ? 1 : -1;
    // Every offset on the preferred side is tried before the alien may stand on the other side.
    for (const int facing : {preferred, -preferred}) {
        for (const float offset : OFFSETS) {
            const float x = target->Position().x - offset * float(facing);
            if (const auto feet = standingPlace(physics, *target, x, facing)) return Deployment{*feet, facing};
        }
    }
    return std::nullopt;
}

void AlienAssassinAttack::Begin(SlugController& owner, SlugController& target, const Deployment& deployment,
                                DestructibleTerrain* terrain, Callback finished) {
    // The world may have changed since the caller's search. The check comes before any member is
    // set, so a refusal leaves this attack as it was.
    const auto fresh = TryGetDeployment(&owner, &target);
    if (!IsFinite(deployment.Feet) || !fresh || Distance(fresh->Feet, deployment.Feet) > SAME_DEPLOYMENT ||
        fresh->Facing != deployment.Facing)
        throw ArgumentError("An assassin requires a living enemy and a clear grounded deployment beside it.");
    mOwner = &owner;
    mTarget = &target;
    mTerrain = terrain;
    mFacing = deployment.Facing;
    mDeployment = mPosition = deployment.Feet;
    GetObject().SetPosition(mPosition);
    mPhase = Marking;
    mPhaseElapsed = mElapsed = 0.0f;
    Start(std::move(finished));
}

void AlienAssassinAttack::Advance(float deltaTime) {
    const SlugController* owner = mOwner.Get();
    const SlugController* target = mTarget.Get();
    // The target matters only until the beam has fired, so the strike plays on if the beam kills
    // it. The owner must live to the end.
    if (!owner || !owner->IsAlive() || (!mbBeamFired && (!target || !target->IsAlive()))) return Finish();
    mElapsed += deltaTime;
    // A long step runs through several phases, each for its own time.
    while (deltaTime > 0.0f && IsActive()) {
        // A first step of 0.5 spends 0.35 on Marking and the remaining 0.15 on Decloaking.
        const float take = std::min(deltaTime, Duration(mPhase) - mPhaseElapsed);
        mPhaseElapsed += take;
        // Runs before the phase can end, so the last slice still brings the body to its full
        // recoil.
        if (mPhase == Recoiling) updateRecoil();
        if (mPhaseElapsed + PHASE_TOLERANCE >= Duration(mPhase)) {
            const AssassinPhase ended = mPhase;
            // The phase moves on before the effects of the ended one run. If those stop the
            // attack, the Finished set by OnStop is not overwritten.
            mPhase = static_cast<AssassinPhase>(static_cast<int>(mPhase) + 1);
            mPhaseElapsed = 0.0f;
            endPhase(ended);
        }
        deltaTime -= take;
    }
}

void AlienAssassinAttack::endPhase(AssassinPhase ended) {
    switch (ended) {
    // The blow lands when its phase ends, and the beam is fired as Charging ends, so its ends are
    // known throughout Firing.
    case Uppercut: return uppercut();
    case Charging: return fireBeam();
    case Eyes: return Finish();
    default: return;
    }
}

void AlienAssassinAttack::uppercut() {
    SlugController* target = mTarget.Get();
    if (!target || !target->IsAlive()) return;
    const Vec2 blade = mPosition + facingWay(BLADE, mFacing);
    // The target may have moved since the deployment was found, so side and reach are checked
    // again. A miss does not stop the strike.
    const bool inFront = (target->Position().x - mPosition.x) * float(mFacing) > 0.0f;
    if (!inFront || !bladeReaches(physicsOf(*this), blade, *target)) return;
    mbUppercutHit = true;
    target->ReceiveKnockback(UPPERCUT_DAMAGE, {0.0f, UPPERCUT_SPEED});
}

void AlienAssassinAttack::fireBeam() {
    const Physics& physics = physicsOf(*this);
    mbBeamFired = true;
    mBeamOrigin = mPosition + facingWay(MUZZLE, mFacing);
    const SlugController* target = mTarget.Get();
    Vec2 aim = facingWay(BLIND_SHOT, mFacing);
    if (target && target->IsAlive()) {
        const Vec2 toTarget = target->ProjectileHitCollider().Bounds().Center() - mBeamOrigin;
        // A target behind or level with the muzzle would turn the beam back through the alien, so
        // the diagonal blind shot is kept. At 0.03 ahead it is still used.
        if (float(mFacing) * toTarget.x >= AHEAD) aim = toTarget;
    }
    const Vec2 direction = Normalized(aim);
    mBeamEnd = mBeamOrigin + BEAM_RANGE * direction;

    std::optional<Vec2> hitPoint;
    // The muzzle may be inside a wall although the body is clear. The beam then starts and ends at
    // the wall's face, digs its crater there and hits no fighter.
    if (const auto buried = physics.CastLine({mPosition.x, mBeamOrigin.y}, mBeamOrigin, TERRAIN_MASK)) {
        mBeamOrigin = buried->Point;
        hitPoint = buried->Point;
    } else {
        std::array<CastHit, 32> hits;
        for (const CastHit& hit : physics.CastAll(Shape::Circle(BEAM_RADIUS), mBeamOrigin, direction, BEAM_RANGE,
                                                  TERRAIN_AND_FIGHTER_MASK, hits)) {
            SlugController* fighter = SlugController::ActorForCollider(*hit.Other);
            // Dead fighters and triggers that belong to no fighter let the beam through. A living
            // fighter stops it whatever its team, the owner included.
            if (fighter ? !fighter->IsAlive() : hit.Other->IsTrigger()) continue;
            hitPoint = hit.Point;
            // Empty when terrain stopped the beam.
            mBeamHit = fighter;
            break;
        }
    }
    if (!hitPoint) return;
    mBeamEnd = *hitPoint;
    // The crater is cut at the hit point even when a fighter was hit.
    if (DestructibleTerrain* terrain = mTerrain.Get()) terrain->RemoveCircle(mBeamEnd, CRATER_RADIUS);
    if (SlugController* victim = mBeamHit.Get(); victim && victim->IsAlive())
        victim->ReceiveKnockback(BEAM_DAMAGE, {LAUNCH_SPEED * float(mFacing), LAUNCH_SPEED});
}

void AlienAssassinAttack::updateRecoil() {
    // The distance eases in and out: halfway through the phase it is 0.7 * 0.25 * 2 = 0.35.
    const float t = Clamp01(mPhaseElapsed / Duration(Recoiling));
    float wanted = RECOIL_DISTANCE * t * t * (3.0f - 2.0f * t);
    // Cast from the deployment, not from the current position, so each call gives the whole
    // distance and nothing adds up between steps. A wall 0.3 behind stops the body at 0.28.
    const auto wall = physicsOf(*this).Cast(Shape::Box(BODY_SIZE), mDeployment + Vec2(0.0f, BODY_CENTER_HEIGHT),
                                            {-float(mFacing), 0.0f}, wanted, TERRAIN_MASK);
    if (wall) wanted = std::max(0.0f, wall->Distance - RECOIL_GAP);
    mPosition = {mDeployment.x - wanted * float(mFacing), mDeployment.y};
    GetObject().SetPosition(mPosition);
}

} // namespace Brindax::Gameplay
