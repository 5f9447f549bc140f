/*
 * Runs the grab as a state machine stepped by Advance: the claw descends to where the target
 * stood, lifts it, holds it briefly and lets go, after which landing and impact alternate with
 * rebounds until the fourth landing. Begin must run first, since it creates the claw, rope and
 * audio that the phases use. From capture until the end the winch controls the fighter, and OnStop
 * gives back control and gravity however the winch ends. Drawing happens after each frame and
 * moves only the claw, rope and the winch's own object.
 */
#include "weapons/WedgieWinch.h"

#include "engine/Runtime.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Errors.h"
#include "engine/physics/Physics.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Object.h"
#include "fighters/SlugController.h"
#include "terrain/PhysicsLayers.h"

#include <array>

namespace Brindax::Gameplay {
namespace {

// Indices into mCharacterFrames and, below, mClawFrames, so the order must match the sheets.
enum Pose { HANGING, DROPPING, SQUASHED, BOUNCING };
enum Claw { OPEN, CLOSED };

/// Where the claw starts, above the grab point.
constexpr float DESCENT = 34.0f;
// The anchor stays 34 + 10 = 44 units above the grab point, so after a full lift of 30 it is still
// about 14 above the claw.
constexpr float ROPE_ABOVE_CLAW = 10.0f;
constexpr float ARRIVED = 0.001f;
/// A fighter that has crawled farther than this from where it stood is missed.
constexpr float GRAB_REACH = 0.75f;
constexpr float HOLD_SECONDS = 0.35f;
constexpr float CEILING_PROBE_HEIGHT = 0.05f;
constexpr float SKY_PROBE_HEIGHT = 0.04f;
constexpr float CEILING_GAP = 0.02f;
/// Still rising faster than this, a fighter touching the ground has not landed.
constexpr float LANDING_RISE = 0.5f;
constexpr float THUD_FADE_PER_BOUNCE = 0.15f;
/// The first rebound; each later one is this much slower on both axes.
constexpr Vec2 FIRST_REBOUND{16.0f, 11.0f};
constexpr float REBOUND_LOSS = 2.0f;

constexpr int CLAW_ORDER = 9;
constexpr int ROPE_ORDER = 8;
constexpr float ROPE_WIDTH = 0.045f;
constexpr Color ROPE_COLOR{0.45f, 0.3f, 0.12f, 1.0f};
/// The rope ties on this far under the top of the claw's picture.
constexpr float ROPE_KNOT = 0.08f;

constexpr std::string_view DESCENT_SOUND = "Weapons/wedgie-winch-descent";
constexpr std::string_view GRAB_SOUND = "Weapons/wedgie-winch-grab";
constexpr std::string_view HOIST_SOUND = "Weapons/wedgie-winch-hoist";
constexpr std::string_view THUD_SOUND = "Weapons/wedgie-winch-thud";

const Physics& physicsOf(const SlugController& fighter) {
    return fighter.GetRuntime().GetPhysics();
}

} // namespace

bool WedgieWinch::CanTarget(const SlugController* target) {
    if (!target || !target->IsAlive() || target->IsWinchControlled()) return false;
    const Rect area = target->ProjectileHitCollider().Bounds();
    // The probe starts just above the head, so that only terrain over the fighter counts.
    const Vec2 probe(area.Center().x, area.Max().y + SKY_PROBE_HEIGHT);
    return !physicsOf(*target).Cast(Shape::Box({area.Width, SKY_PROBE_HEIGHT}), probe, {0.0f, 1.0f}, UNLIMITED,
                                    QueryFilter::WithoutTriggers(TERRAIN_MASK));
}

void WedgieWinch::Begin(SlugController& owner, SlugController& target, SpriteSheet characterFrames,
                        SpriteSheet clawFrames, const MaterialPtr& material, Callback finished) {
    // Checked before any field is set or component added, so a throw leaves the winch untouched.
    if (characterFrames.size() < 4 || clawFrames.size() < 2)
        throw ArgumentError("A winch requires an owner, target and complete artwork.");
    mOwner = &owner;
    mTarget = &target;
    mCharacterFrames = std::move(characterFrames);
    mClawFrames = std::move(clawFrames);
    const float gap = target.Position().x - owner.Position().x;
    // Rebounds lead away from the owner; when both share the same x, the owner's facing decides.
    mDirection = gap > 0.0f ? 1 : gap < 0.0f ? -1 : owner.FacingDirection();
    mGrabBodyPosition = target.Position();
    mClawPosition = mGrabBodyPosition + Vec2(0.0f, GRAB_HEIGHT + DESCENT);
    mRopeAnchor = mClawPosition + Vec2(0.0f, ROPE_ABOVE_CLAW);

    Object& object = GetObject();
    mClaw = &object.Add<SpriteRenderer>(nullptr, CLAW_ORDER);
    mClaw->SetMaterial(material);
    mRope = &object.Add<LineRenderer>(ROPE_COLOR, ROPE_WIDTH, ROPE_ORDER);
    mRope->SetMaterial(material);
    mAudio = &object.Add<AudioSource>();
    Resources& resources = GetRuntime().GetResources();
    mGrabSound = resources.LoadSound(GRAB_SOUND);
    mHoistSound = resources.LoadSound(HOIST_SOUND);
    mThudSound = resources.LoadSound(THUD_SOUND);
    mAudio->SetClip(resources.LoadSound(DESCENT_SOUND));
    mAudio->Play();
    Start(std::move(finished));
    draw();
}

void WedgieWinch::SetAudioPaused(bool paused) {
    if (mAudio) mAudio->SetPaused(paused);
}

Vec2 WedgieWinch::CameraTarget() const {
    const SlugController* target = mTarget.Get();
    return target ? target->GetObject().Position() : mClawPosition;
}

void WedgieWinch::Advance(float deltaTime) {
    SlugController* owner = mOwner.Get();
    SlugController* target = mTarget.Get();
    // A captured fighter that is no longer under winch control also ends the winch.
    if (!owner || !owner->IsAlive() || !target || !target->IsAlive() || (mbCaptured && !target->IsWinchControlled()))
        return Finish();
    mElapsed += deltaTime;
    mPhaseElapsed += deltaTime;
    // A backstop for a fighter that never lands; the descent takes 34 / 10 = 3.4 s and a full lift
    // 30 / 8 = 3.75 s.
    if (mElapsed >= MAX_SECONDS) return Finish();

    switch (mPhase) {
    case WinchPhase::Descending: return descend(*target, deltaTime);
    case WinchPhase::Lifting: return lift(*target, deltaTime);
    case WinchPhase::Holding:
        target->GetBody().SetVelocity(Vec2(0.0f));
        if (mPhaseElapsed >= HOLD_SECONDS) release(*target);
        return;
    case WinchPhase::Dropping:
    case WinchPhase::Bouncing: return checkLanding(*target);
    case WinchPhase::Impact:
        target->GetBody().SetVelocity(Vec2(0.0f));
        if (mPhaseElapsed >= IMPACT_SECONDS) rebound(*target);
        return;
    case WinchPhase::Finished: return;
    }
}

void WedgieWinch::OnStop() {
    setPhase(WinchPhase::Finished);
    SlugController* target = mTarget.Get();
    // Before the capture the fighter's gravity was not touched and must be left alone; the
    // exchange keeps control from being given back twice.
    if (!std::exchange(mbCaptured, false) || !target) return;
    target->GetBody().SetGravityScale(mOriginalGravity);
    target->EndWinchControl();
}

void WedgieWinch::OnAfterFrame(float /*deltaTime*/) {
    if (IsActive()) draw();
}

void WedgieWinch::descend(SlugController& target, float deltaTime) {
    const Vec2 grabPoint = mGrabBodyPosition + Vec2(0.0f, GRAB_HEIGHT);
    mClawPosition = MoveTowards(mClawPosition, grabPoint, CLAW_SPEED * deltaTime);
    if (Distance(mClawPosition, grabPoint) > ARRIVED) return;
    // Tested again because the fighter may have moved, been grabbed or been covered during the
    // descent. BeginWinchControl comes last, so control is requested only if the rest holds.
    if (Distance(target.Position(), mGrabBodyPosition) > GRAB_REACH || !CanTarget(&target) ||
        !target.BeginWinchControl())
        return Finish();

    mbCaptured = true;
    Body& body = target.GetBody();
    // Saved before it is zeroed; release and OnStop both restore this value.
    mOriginalGravity = body.GravityScale();
    body.SetGravityScale(0.0f);
    body.SetVelocity(Vec2(0.0f));
    mLiftTop = target.Position().y + LIFT_HEIGHT;
    target.SetWinchPose(mCharacterFrames[HANGING], 0.0f);
    setPhase(WinchPhase::Lifting);
    mAudio->SetClip(mGrabSound);
    mAudio->Play();
}

void WedgieWinch::lift(SlugController& target, float deltaTime) {
    const Vec2 position = target.Position();
    // The remaining height limits the last step, so the lift does not overshoot mLiftTop.
    float rise = std::min(LIFT_SPEED * deltaTime, mLiftTop - position.y);
    const Rect area = target.ProjectileHitCollider().Bounds();
    // The probe's upper edge is level with the head, so hit distances are the free space above it.
    const Vec2 probe(area.Center().x, area.Max().y - CEILING_PROBE_HEIGHT / 2.0f);
    std::array<CastHit, 8> hits;
    bool ceiling = false;
    for (const CastHit& hit :
         physicsOf(target).CastAll(Shape::Box({area.Width, CEILING_PROBE_HEIGHT}), probe, {0.0f, 1.0f},
                                   rise + CEILING_GAP, QueryFilter::WithoutTriggers(TERRAIN_MASK), hits)) {
        // Only surfaces that face down count; walls alongside and ground are passed over.
        if (hit.Normal.y >= 0.0f) continue;
        // With 0.1 free and a step of 0.16, the fighter rises 0.08 and stops 0.02 short of the
        // ceiling; if already nearer than that, it stays put.
        rise = std::min(rise, std::max(hit.Distance - CEILING_GAP, 0.0f));
        ceiling = true;
    }
    target.GetBody().MoveTo(position + Vec2(0.0f, rise));
    if (ceiling) return release(target);
    if (position.y + rise >= mLiftTop - CEILING_GAP) {
        target.GetBody().SetVelocity(Vec2(0.0f));
        setPhase(WinchPhase::Holding);
    } else if (!mAudio->IsPlaying()) {
        // The grab sound plays out first; after that the hoist sound is started again whenever it
        // has ended.
        mAudio->SetClip(mHoistSound);
        mAudio->Play();
    }
}

void WedgieWinch::release(SlugController& target) {
    target.GetBody().SetGravityScale(mOriginalGravity);
    target.GetBody().SetVelocity(Vec2(0.0f));
    target.InvalidateGrounding();
    target.SetWinchPose(mCharacterFrames[DROPPING], 0.0f);
    target.TrackForcedFlight();
    // A fighter let go while still on the ground has to leave it before a contact counts as a
    // landing.
    mbAirborne = !target.HasWinchGroundContact();
    setPhase(WinchPhase::Dropping);
}

void WedgieWinch::checkLanding(SlugController& target) {
    if (!target.HasWinchGroundContact()) {
        mbAirborne = true;
        return;
    }
    // Contact counts only after flight and not while rising, so the ground just left by a rebound
    // is no new landing.
    if (!mbAirborne || target.Velocity().y > LANDING_RISE) return;
    mbAirborne = false;
    // Three landings cost 4 each, 12 in all; the fourth merely ends the winch.
    if (mBounceCount == MAX_BOUNCES) return Finish();
    ++mBounceCount;
    target.ReceiveHazardDamage(DAMAGE_PER_BOUNCE);
    if (!target.IsAlive()) return Finish();
    target.GetBody().SetVelocity(Vec2(0.0f));
    target.SetWinchPose(mCharacterFrames[SQUASHED], 0.0f);
    mAudio->PlayOneShot(mThudSound, 1.0f - THUD_FADE_PER_BOUNCE * float(mBounceCount - 1));
    setPhase(WinchPhase::Impact);
}

void WedgieWinch::rebound(SlugController& target) {
    // The count is already 1 at the first rebound, so the speeds are (14, 9), (12, 7) and (10, 5).
    const float loss = REBOUND_LOSS * float(mBounceCount);
    target.ReceiveKnockback(0.0f, {(FIRST_REBOUND.x - loss) * float(mDirection), FIRST_REBOUND.y - loss});
    target.SetWinchPose(mCharacterFrames[BOUNCING], 0.0f);
    setPhase(WinchPhase::Bouncing);
}

void WedgieWinch::setPhase(WinchPhase phase) {
    // The grab sound may ring on; the last test keeps two null clips from counting as a match.
    if (mPhase == WinchPhase::Lifting && mAudio && mAudio->Clip() == mHoistSound && mHoistSound) mAudio->Stop();
    mPhase = phase;
    mPhaseElapsed = 0.0f;
}

void WedgieWinch::draw() {
    const bool holding = isHolding();
    if (holding && mTarget) mClawPosition = mTarget->GetObject().Position() + Vec2(0.0f, GRAB_HEIGHT);
    const bool shown = holding || mPhase == WinchPhase::Descending;
    mClaw->SetEnabled(shown);
    mRope->SetEnabled(shown);
    GetObject().SetPosition(mClawPosition);
    mClaw->SetSprite(mClawFrames[holding ? CLOSED : OPEN]);
    const float clawTop = mClawPosition.y + mClawFrames[holding ? CLOSED : OPEN]->Bounds().Max().y;
    mRope->SetPoints({mRopeAnchor, Vec2(mClawPosition.x, clawTop - ROPE_KNOT)});
}

} // namespace Brindax::Gameplay
