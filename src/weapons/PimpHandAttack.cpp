/*
 * Plays one slap on a single clock, `mElapsed`, which drives the owner's melee pose, the hand's
 * frame and angle, and the moment of the strike. `Begin` fixes the facing and the candidates,
 * `Advance` moves the clock and strikes once, and `OnAfterFrame` puts the hand back on the owner's
 * anchor after the owner has moved. The target is searched for at the contact, not at the start,
 * so a fighter can still step in or out during the wind-up.
 */
#include "weapons/PimpHandAttack.h"

#include "engine/Runtime.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Object.h"
#include "fighters/SlugController.h"
#include "presentation/PrototypeVisuals.h"
#include "terrain/PhysicsLayers.h"
#include "weapons/Facing.h"

#include <array>

namespace Brindax::Gameplay {
namespace {

constexpr int SORTING_ORDER = 9;
/// Where the hand is, from the owner's body, facing right.
constexpr Vec2 HAND_OFFSET{0.35f, 0.4f};

/// The frame shown until each time.
constexpr std::array FRAME_ENDS{0.1f, 0.18f, 0.24f, 0.34f, 0.48f};

// The swing, in degrees: a wind-up, the strike, a hold and the recovery.
constexpr float WIND_UP_END = 0.18f;
constexpr float HOLD_END = 0.34f;
constexpr float RESTING_ANGLE = 20.0f;
constexpr float WOUND_UP_ANGLE = 35.0f;
constexpr float FOLLOW_THROUGH_ANGLE = -55.0f;

float swingAngle(float elapsed) {
    if (elapsed < WIND_UP_END) return Lerp(RESTING_ANGLE, WOUND_UP_ANGLE, Clamp01(elapsed / WIND_UP_END));
    if (elapsed < PimpHandAttack::CONTACT_TIME)
        return Lerp(WOUND_UP_ANGLE, FOLLOW_THROUGH_ANGLE,
                    Clamp01((elapsed - WIND_UP_END) / (PimpHandAttack::CONTACT_TIME - WIND_UP_END)));
    if (elapsed < HOLD_END) return FOLLOW_THROUGH_ANGLE;
    return Lerp(FOLLOW_THROUGH_ANGLE, 0.0f, Clamp01((elapsed - HOLD_END) / (PimpHandAttack::DURATION - HOLD_END)));
}

} // namespace

SlugController* PimpHandAttack::FindTarget(const Physics& physics, const SlugController& owner,
                                           const FighterList& targets, int facing, float reach) {
    const Vec2 body = owner.Position();
    const Vec2 hand = body + Facing(HAND_OFFSET, facing);
    float best = UNLIMITED;
    SlugController* result = nullptr;
    for (const auto& entry : targets) {
        SlugController* target = entry.Get();
        if (!target || target == &owner || target->Health() <= 0.0f) continue;
        // Ahead is measured from the body, not from the hand 0.35 farther on. A fighter 0.2 ahead
        // can be hit, one at the same x cannot.
        if ((target->Position().x - body.x) * static_cast<float>(facing) <= 0.0f) continue;
        // Reach is measured to the nearest edge of the collider, so a fighter whose centre is out
        // of reach can still be hit.
        const Vec2 closest = target->ProjectileHitCollider().ClosestPoint(hand);
        if (std::abs(closest.y - hand.y) > VERTICAL_REACH) continue;
        const float distanceSquared = LengthSquared(closest - hand);
        if (std::sqrt(distanceSquared) > reach) continue;
        // The line starts at the hand, so ground between body and hand does not stop the slap.
        if (physics.CastLine(hand, closest, TERRAIN_MASK)) continue;
        if (distanceSquared < best) {
            best = distanceSquared;
            result = target;
        }
    }
    return result;
}

void PimpHandAttack::Begin(SlugController& owner, FighterList targets, SpriteSheet frames,
                           const PrototypeVisuals& visuals, HitCallback hit, Callback finished) {
    mOwner = &owner;
    mTargets = std::move(targets);
    mFrames = std::move(frames);
    mHit = std::move(hit);
    mFacing = owner.FacingDirection();
    mRenderer = &visuals.AddSprite(GetObject(), nullptr, SORTING_ORDER);
    mRenderer->SetFlipX(mFacing < 0);
    Start(std::move(finished));
    owner.SetMeleePose(0.0f);
    // Places the hand at once, without waiting for the first `OnAfterFrame`.
    pose();
}

void PimpHandAttack::Advance(float deltaTime) {
    SlugController* owner = mOwner.Get();
    // An owner who dies before the contact strikes nobody.
    if (!owner || owner->Health() <= 0.0f) return Finish();
    mElapsed += deltaTime;
    owner->SetMeleePose(Clamp01(mElapsed / DURATION));
    // Tested before the end, so one long step past both times still strikes before it finishes.
    if (!mbResolved && mElapsed >= CONTACT_TIME) strike();
    if (mElapsed >= DURATION) Finish();
}

void PimpHandAttack::strike() {
    // A miss uses up the strike as well; the slap does not go on searching on later steps.
    mbResolved = true;
    SlugController* target = FindTarget(GetRuntime().GetPhysics(), *mOwner, mTargets, mFacing, REACH);
    mHitTarget = target;
    if (!target) return;
    target->ReceiveKnockback(0.0f, Facing(LAUNCH_VELOCITY, mFacing));
    if (mHit) mHit(*target);
}

void PimpHandAttack::OnAfterFrame(float /*deltaTime*/) {
    if (IsActive() && mOwner) pose();
}

void PimpHandAttack::pose() {
    // Counts the end times already reached: 0 before 0.1 seconds, 2 at 0.2, and 5 from 0.48 on.
    // With a shorter sheet the last sprite set stays.
    const auto frame = std::ranges::upper_bound(FRAME_ENDS, mElapsed) - FRAME_ENDS.begin();
    mFrameIndex = static_cast<int>(frame);
    if (static_cast<std::size_t>(mFrameIndex) < mFrames.size()) mRenderer->SetSprite(mFrames[mFrameIndex]);
    GetObject().SetPosition(mOwner->MeleeAnchor());
    GetObject().SetLocalRotation(swingAngle(mElapsed) * static_cast<float>(mFacing));
}

void PimpHandAttack::OnStop() {
    mHit = nullptr;
    // The slap itself uses 0 to 1; a negative value takes the owner out of the pose however the
    // slap ended.
    if (SlugController* owner = mOwner.Get()) owner->SetMeleePose(-1.0f);
}

} // namespace Brindax::Gameplay
