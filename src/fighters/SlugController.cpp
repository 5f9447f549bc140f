/*
 * Runs one fighter: it builds the body, two colliders and the helpers for crawl, look, pack, winch
 * and voice, and decides which of them has control. In a fixed step a living fighter is tested
 * against the kill height, then driven by the first that applies of pack, grapple, winch and its
 * own crawl. A change of control clears the stick, the backflip and the grounding, so that the
 * next mode does not inherit them. Damage and healing pass through one clamp, and death switches
 * the body and colliders off until `ResetSlug`. `OnCreate` must come before `Initialize`, which
 * uses the helpers.
 */
#include "fighters/SlugController.h"

#include "engine/Runtime.h"
#include "engine/scene/Object.h"
#include "fighters/FighterJetPack.h"
#include "fighters/FighterLocomotion.h"
#include "fighters/FighterLook.h"
#include "fighters/FighterWinchHold.h"
#include "fighters/FlightVoice.h"
#include "presentation/WaterSurfaceView.h"
#include "terrain/PhysicsLayers.h"

namespace Brindax::Gameplay {
namespace {

// With its centre 0.375 up, the area reaches from -0.25 to 1.0 in height.
constexpr Vec2 HIT_AREA_SIZE{0.9f, 1.25f};
constexpr Vec2 HIT_AREA_OFFSET{0.0f, 0.375f};
/// On a fighter that faces right.
constexpr Vec2 MELEE_ANCHOR{0.35f, 0.3f};
constexpr float LEAST_REPORTED_CHANGE = 0.0001f;

} // namespace

SlugController::SlugController() = default;
SlugController::~SlugController() = default;

SlugController* SlugController::ActorForCollider(const Collider& collider) {
    const Body* body = collider.GetBody();
    return body ? body->GetObject().Find<SlugController>() : nullptr;
}

void SlugController::OnCreate() {
    Object& object = GetObject();
    object.SetLayer(FIGHTER_LAYER);
    mBody = &object.Add<Body>(BodyType::Dynamic);
    mCollider = &object.Add<ShapeCollider>(Shape::Capsule(BODY_SIZE));
    mLook = std::make_unique<FighterLook>(object);

    Object& hitArea = object.CreateChild("Character projectile hit area");
    hitArea.SetLayer(FIGHTER_LAYER);
    mProjectileCollider =
        &hitArea.Add<ShapeCollider>(Shape::Capsule(HIT_AREA_SIZE), ColliderRole::Trigger, HIT_AREA_OFFSET);

    // The constructor reads the capsule's body at once, so both must exist by now. The helpers
    // below keep references to them as well.
    mLocomotion = std::make_unique<FighterLocomotion>(*mCollider);
    mJetPack = std::make_unique<FighterJetPack>(*mBody, GetRuntime().GetClock());
    mWinchHold = std::make_unique<FighterWinchHold>(*mBody);
    mVoice = std::make_unique<FlightVoice>(*mProjectileCollider);
}

void SlugController::Initialize(int team, float speed, float killHeight, PrototypeVisuals& visuals,
                                WaterSurfaceView* water, std::optional<CharacterType> characterType,
                                const Camera* battleCamera) {
    if (battleCamera) mVoice->Prepare(*battleCamera);
    mWater = water;
    mTeam = team;
    mKillHeight = killHeight;
    mLocomotion->SetSpeed(speed);
    // The facing is set before `Build`, which flips the new sprite by it.
    mLocomotion->SetFacing(team == 1 ? -1 : 1);

    mType = characterType.value_or(team == 1 ? CharacterType::Grub : CharacterType::Slug);
    // Any other team without a chosen kind gets empty frames, and so the silhouette.
    const bool hasSheets = characterType || team == 0 || team == 1;
    mLook->Build(hasSheets ? CharacterFrames::Load(mType, visuals) : CharacterFrames(), visuals, team,
                 FacingDirection());
}

void SlugController::ResetSlug(Vec2 position) {
    mVoice->Stop();
    EndJetPack();
    EndWinchControl();
    mbGrappling = false;
    // Set directly, so `HealthChanged` is not raised. It has to precede the last
    // `InvalidateGrounding`, which wakes only a living body.
    mHealth = MAX_HEALTH;
    // The pack has ended by now; while it runs, the zero stick would go to it and the old walk
    // would remain.
    SetMoveInput(0.0f, 0.0f);
    mLocomotion->Reset();
    mLook->Animator().Reset();
    mLook->Root().SetActive(true);
    setPresent(true);
    mBody->SetPosition(position);
    mBody->SetVelocity(Vec2(0.0f));
    InvalidateGrounding();
}

int SlugController::FacingDirection() const {
    return mLocomotion->Facing();
}

float SlugController::DistanceToHitArea(Vec2 point) const {
    return std::min(mCollider->DistanceTo(point), mProjectileCollider->DistanceTo(point));
}

// ---- The steps

void SlugController::OnFixedStep(float deltaTime) {
    if (!IsAlive()) return;
    mVoice->Update();
    if (Position().y < mKillHeight) {
        dieAtKillHeight();
        return;
    }

    // Only a fighter on its own that stands nowhere slips when it comes to rest (see `moveFreely`).
    mBody->SetRestingFriction(RestingFriction::Grip);
    // The time is tested before the thrust, so a flight that has run out goes on to ordinary
    // movement in this same step.
    if (JetPackSecondsRemaining() <= 0.0f) EndJetPack();
    if (IsJetPacking()) {
        mJetPack->Thrust();
        return;
    }

    // Without a probe the fighter goes on counting as airborne, as `SetGrappleControl` left it.
    if (mbGrappling) return;
    if (IsWinchControlled()) {
        hangFromWinch();
    } else {
        moveFreely(deltaTime);
    }
}

void SlugController::hangFromWinch() {
    // Unlike the probe, this reports no landing, so touching down on the winch plays none.
    mLocomotion->JudgeGroundByContact();
    if (IsGrounded()) mVoice->EndFlight();
}

void SlugController::moveFreely(float deltaTime) {
    using enum FighterLocomotion::Landing;
    // Comes first, because the friction, the landing and the walk below depend on the grounding
    // that it finds.
    const FighterLocomotion::Landing landing = mLocomotion->ProbeGround();
    // Static friction is for standing still. Where the fighter stands on nothing, only friction can hold it still: on
    // ground too steep to stand on, or wedged between sides that face no way up. It slides on from there instead.
    mBody->SetRestingFriction(IsGrounded() ? RestingFriction::Grip : RestingFriction::Slip);
    if (!IsGrounded()) return;
    if (landing != None) mLook->Animator().PlayLanding(landing == FromBackflip);
    // A fighter that only skims the ground is still in the same flight.
    if (Length(Velocity()) <= mLocomotion->Speed()) mVoice->EndFlight();
    mLocomotion->Walk(deltaTime);
}

void SlugController::OnAfterFrame(float deltaTime) {
    mJetPack->UpdateVisual(FacingDirection());
    // `ShowHeldPose` needs a sprite, so a silhouette on the winch goes through `Update` instead.
    if (IsAlive() && IsWinchControlled() && mWinchHold->Pose() && HasAnimatedVisual()) {
        mLook->ShowHeldPose(mWinchHold->Pose(), mWinchHold->Rotation(), FacingDirection(), deltaTime);
    } else {
        mLook->Update(*mLocomotion, IsAlive(), deltaTime);
    }
}

// ---- Health

void SlugController::ReceiveExplosion(float damage, Vec2 impulse) {
    if (!IsAlive()) return;
    interruptJump();
    takeDamage(damage);
    // Also wakes the body, so that even a blast without a push makes the next steps judge the
    // ground afresh.
    InvalidateGrounding();
    // The damage may have killed the fighter, and its body is then switched off and takes no push.
    if (!IsAlive() || impulse == Vec2(0.0f)) return;
    mLocomotion->YieldToPush();
    TrackForcedFlight();
    mBody->AddImpulse(impulse);
}

void SlugController::ReceiveKnockback(float damage, Vec2 velocity) {
    // The impulse is mass times the change of speed, so the old motion does not add up: from 2 to
    // 5 it is 3 times the mass. If the two are equal, only the damage and the interruption remain.
    ReceiveExplosion(damage, (velocity - Velocity()) * Body::MASS);
}

void SlugController::ReceiveHazardDamage(float damage) {
    // Does not interrupt a jump or clear the footing, as an explosion does, unless it kills.
    if (damage > 0.0f && IsAlive()) takeDamage(damage);
}

void SlugController::RecoverHealth(float amount) {
    if (amount > 0.0f && IsAlive()) changeHealth(amount);
}

void SlugController::takeDamage(float damage) {
    changeHealth(-damage);
    // A blast may come with no damage, which should not look like a wound.
    if (damage > 0.0f) mLook->Animator().PlayHurt();
    if (!IsAlive()) die();
}

void SlugController::changeHealth(float delta) {
    // The change that took place is reported, not the one asked for: with 5 left, a damage of 20
    // raises -5. Healing at full health raises nothing.
    const float before = std::exchange(mHealth, std::clamp(mHealth + delta, 0.0f, MAX_HEALTH));
    if (std::abs(mHealth - before) > LEAST_REPORTED_CHANGE) HealthChanged.Raise(*this, mHealth - before);
}

void SlugController::dieAtKillHeight() {
    if (mWater) {
        // Straightens the sprite before it is handed to the water.
        stopBackflip();
        const Vec2 contact{Position().x, mKillHeight};
        mWater->PlaySink(GetObject(), contact, mLook->Sprite(), mLook->Animator().Frames().Water);
        mBody->SetPosition(contact);
    }
    // Takes off exactly what is left, so listeners hear of the loss, but no hurt animation plays
    // as in `takeDamage`.
    changeHealth(-mHealth);
    die();
    // `die` leaves an animated sprite visible for its dying frames; here the water shows the end
    // instead.
    if (mWater) mLook->Root().SetActive(false);
}

void SlugController::die() {
    // Gives the body its gravity back, and lets the zero stick below reach the locomotion instead
    // of the pack.
    EndJetPack();
    interruptJump();
    SetMoveInput(0.0f, 0.0f);
    mBody->SetVelocity(Vec2(0.0f));
    setPresent(false);
    // A silhouette has no dying animation to wait for, so it vanishes at once.
    if (!HasAnimatedVisual()) mLook->Root().SetActive(false);
}

void SlugController::setPresent(bool present) {
    mBody->SetSimulated(present);
    mCollider->SetEnabled(present);
    mProjectileCollider->SetEnabled(present);
}

// ---- Moving

bool SlugController::IsGrounded() const {
    return mLocomotion->IsGrounded();
}

bool SlugController::IsBackflipping() const {
    return mLocomotion->CurrentJump().BackflipProgress().has_value();
}

bool SlugController::IsSettled() const {
    // A fighter may hang motionless on a grapple, winch or pack, so being still is not enough. A
    // dead one counts as settled at once.
    return !IsAlive() || (!mbGrappling && !IsWinchControlled() && !IsJetPacking() && mLocomotion->IsAtRest());
}

void SlugController::SetMoveInput(float horizontal, float vertical) {
    if (!IsJetPacking()) {
        mLocomotion->SetMoveInput({horizontal, vertical});
        return;
    }
    mJetPack->Steer({horizontal, vertical});
    // A purely vertical stick keeps the last facing.
    if (std::abs(horizontal) > FighterLocomotion::DEAD_ZONE) mLocomotion->SetFacing(SignOf(horizontal));
}

bool SlugController::RequestJump() {
    // In the air the same request asks for a backflip, which is granted only while rising and
    // within 0.28 seconds of take-off.
    return IsGrounded() ? Jump() : mLocomotion->TryBackflip();
}

bool SlugController::Jump() {
    if (!IsAlive() || !IsGrounded() || IsJetPacking()) return false;
    stopBackflip();
    mVoice->EndFlight();
    mLocomotion->Jump();
    mLook->Animator().PlayTakeoff();
    return true;
}

void SlugController::CancelJumpCombo() {
    mLocomotion->CurrentJump().CancelCombo();
}

void SlugController::InvalidateGrounding() {
    mLocomotion->InvalidateGrounding();
    // A dead fighter's body is out of the simulation and is left alone.
    if (IsAlive()) mBody->Wake();
}

void SlugController::SetGrappleControl(bool attached) {
    // Letting go clears the controls just as taking hold does, so the fighter starts afresh either
    // way.
    mbGrappling = attached;
    giveUpControl();
}

void SlugController::stopBackflip() {
    mLocomotion->CurrentJump().StopBackflip();
    mLook->Animator().StopBackflipLanding();
    // Otherwise the sprite would keep the angle of the broken spin until the next pose is shown.
    mLook->Straighten();
}

void SlugController::interruptJump() {
    // The jump itself stays under way, so the next touchdown still counts as a landing, but as one
    // from a plain jump.
    CancelJumpCombo();
    stopBackflip();
}

void SlugController::giveUpControl() {
    SetMoveInput(0.0f, 0.0f);
    interruptJump();
    InvalidateGrounding();
}

// ---- Look

Object& SlugController::VisualRoot() const {
    return mLook->Root();
}

bool SlugController::HasAnimatedVisual() const {
    return mLook->Sprite() != nullptr;
}

Vec2 SlugController::MeleeAnchor() const {
    // Facing left, the anchor becomes (-0.35, 0.3). Going through the root makes it follow the
    // tilt and the sinking of the picture.
    return VisualRoot().LocalToWorld().Apply(MELEE_ANCHOR * Vec2(FacingDirection(), 1.0f));
}

bool SlugController::SetCharacterType(CharacterType characterType, PrototypeVisuals& visuals) {
    if (!IsAlive() || !IsGrounded() || !HasAnimatedVisual() || !IsDefined(characterType)) return false;
    CharacterFrames frames = CharacterFrames::Load(characterType, visuals);
    // Tested before anything changes, so a kind without frames leaves the fighter as it was.
    if (frames.Animation.empty()) return false;
    mType = characterType;
    mLook->ChangeFrames(std::move(frames));
    return true;
}

void SlugController::PlayLaunch(float directionX) {
    if (!IsAlive() || !HasAnimatedVisual()) return;
    interruptJump();
    mLocomotion->SetFacing(SignOf(directionX));
    mLook->Animator().PlayLaunch();
}

void SlugController::SetMeleePose(float progress) {
    mLook->Animator().SetSwing(progress);
    // Progress below 0 still reaches the animator but does not break off a backflip.
    if (progress >= 0.0f) interruptJump();
}

// ---- Jet pack

bool SlugController::IsJetPacking() const {
    return mJetPack->IsActive();
}

float SlugController::JetPackSecondsRemaining() const {
    return mJetPack->SecondsRemaining();
}

void SlugController::BeginJetPack(SpritePtr packSprite, const PrototypeVisuals* visuals) {
    // The pack and the winch each save the gravity scale. If they overlapped, the winch could save
    // the pack's zero and bring it back later.
    if (!IsAlive() || IsWinchControlled() || IsJetPacking()) return;
    // Has to come before `Begin`, after which the zero stick would go to the pack and the walk
    // input would survive the flight.
    giveUpControl();
    // Ends the jump altogether, so the first touch of ground after the flight plays no landing.
    mLocomotion->CurrentJump().End();
    mLook->Animator().StopLaunch();
    mVoice->EndFlight();
    mJetPack->Begin();
    if (packSprite && visuals) mJetPack->BuildVisual(VisualRoot(), std::move(packSprite), *visuals);
    // Puts the pack in its place at once instead of after the next frame.
    mJetPack->UpdateVisual(FacingDirection());
}

void SlugController::EndJetPack() {
    // Without this test, a call before any flight would set the body's gravity scale to the saved
    // value's initial 0.
    if (!IsJetPacking()) return;
    mJetPack->End();
    // Wakes the body, so that the gravity it has just regained can pull it down.
    InvalidateGrounding();
}

// ---- Winch

bool SlugController::IsWinchControlled() const {
    return mWinchHold->IsHeld();
}

bool SlugController::BeginWinchControl() {
    if (!IsAlive() || IsWinchControlled() || IsJetPacking()) return false;
    // Only records the scale, so it must run before anything on the winch's side changes it.
    mWinchHold->Begin();
    mVoice->EndFlight();
    mLook->Animator().StopActions();
    giveUpControl();
    return true;
}

void SlugController::SetWinchPose(SpritePtr pose, float rotation) {
    mWinchHold->SetPose(std::move(pose), rotation);
}

void SlugController::EndWinchControl() {
    // Works without a hold too, which `ResetSlug` relies on when it calls this for every fighter.
    mWinchHold->End();
    mLook->Straighten();
    InvalidateGrounding();
}

bool SlugController::HasWinchGroundContact() const {
    // Asks for the contact itself, so unlike `IsGrounded` it holds even while the fighter is being
    // pulled upwards.
    return IsAlive() && mLocomotion->Footing().HasGroundContact();
}

// ---- Voice

void SlugController::TrackForcedFlight() {
    mVoice->Track();
}

void SlugController::SetFlightVoicePaused(bool paused) {
    mVoice->SetPaused(paused);
}

} // namespace Brindax::Gameplay
