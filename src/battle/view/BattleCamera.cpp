/*
 * Each Update picks one source for the camera's position, a supply delivery before a weapon's shot
 * and a shot before the aftermath of a hit, and outside a delivery adds the impact kick on top.
 * The other methods mostly set state that a later Update reads: the follow flag, the hold and kick
 * timers and the melee target. Zooming and panning act at once and end in clampCamera, which reads
 * the current half-height, so a new zoom must be set before the position is clamped.
 */
#include "battle/view/BattleCamera.h"

#include "battle/match/Battlefield.h"
#include "battle/match/Match.h"
#include "engine/Runtime.h"
#include "engine/scene/Object.h"
#include "presentation/PresentationPreferences.h"
#include "supply/HealthDropController.h"

namespace Brindax::Gameplay {

namespace {

constexpr Color CLEAR_COLOR{0.06f, 0.05f, 0.1f};
constexpr float FARTHEST_ZOOM = 70.0f;
constexpr float SEA_BELOW_MAP = 1.0f;

// The least half-width and half-height of a view.
constexpr Vec2 WHOLE_MAP_VIEW{35.0f, 24.0f};
constexpr Vec2 DELIVERY_VIEW{3.5f, 6.0f};

constexpr float IMPACT_CAMERA_HOLD = 3.0f;
constexpr float IMPACT_CAMERA_KICK_DURATION = 0.2f;
constexpr float IMPACT_CAMERA_KICK_DISTANCE = 0.42f;
constexpr Vec2 BLAST_KICK_BIAS{0.0f, -0.6f};
constexpr Vec2 CONTACT_KICK_BIAS{0.0f, -0.35f};

// Gives the half-height at which both extents of the view fit. At aspect 0.5 the delivery view
// needs 3.5 / 0.5 = 7 for its width, which beats its 6 of height; at aspect 2 the 6 wins.
float halfHeightFor(Vec2 view, const Camera& camera) {
    return std::max(view.y, view.x / camera.Aspect());
}

} // namespace

Camera& BattleCamera::CreateCamera(Object& root) {
    auto& camera = root.CreateChild("Random map camera", Battlefield::CENTER).Add<Camera>();
    camera.SetClearColor(CLEAR_COLOR);
    return camera;
}

BattleCamera::BattleCamera(Camera& camera, const Match& match)
    : mCamera(camera), mMatch(match), mPreferences(camera.GetRuntime().Persistent<PresentationPreferences>()) {}

void BattleCamera::Update(float deltaTime, const std::optional<Framing>& shot) {
    if (mMatch.IsSupplyPresenting()) {
        mCamera.SetHalfHeight(halfHeightFor(DELIVERY_VIEW, mCamera));
        mCamera.SetPosition(mMatch.HealthDrops()->CameraTarget());
        // Returning here leaves the hold and kick timers standing still until the delivery ends.
        return;
    }
    if (shot) {
        mCamera.SetHalfHeight(shot->HalfHeight.value_or(mCamera.HalfHeight()));
        mCamera.SetPosition(shot->Center);
    } else {
        followAftermath(deltaTime);
    }
    // The kick has to come last, because the branches above overwrite the position.
    applyImpactCameraKick(deltaTime);
}

void BattleCamera::FocusActiveSlug() {
    // TrackActiveSlug reads the active combatant unchecked, so this guard must come first.
    if (!mMatch.ActiveCombatant()) return;
    mCamera.SetHalfHeight(DEFAULT_CAMERA_SIZE);
    TrackActiveSlug();
}

void BattleCamera::TrackActiveSlug() {
    mbFollowActiveSlug = true;
    mCamera.SetPosition(mMatch.ActiveCombatant()->GetObject().Position());
    if (!mbRoaming) clampCamera();
}

void BattleCamera::SetMeleeTarget(SlugController* fighter) {
    mMeleeCameraTarget = fighter;
}

void BattleCamera::Zoom(float factor) {
    mCamera.SetHalfHeight(std::clamp(mCamera.HalfHeight() * factor, CLOSEST_ZOOM, FARTHEST_ZOOM));
    clampCamera();
}

void BattleCamera::Pan(Vec2 offset) {
    mbFollowActiveSlug = false;
    mCamera.SetPosition(mCamera.Position() + offset);
    clampCamera();
}

void BattleCamera::Fit() {
    // With the flag off, Update no longer goes back to the active fighter; ShowWholeMap alone
    // leaves the flag as it was.
    mbFollowActiveSlug = false;
    ShowWholeMap();
}

void BattleCamera::ShowWholeMap() {
    mCamera.SetHalfHeight(halfHeightFor(WHOLE_MAP_VIEW, mCamera));
    mCamera.SetPosition(Battlefield::CENTER);
}

void BattleCamera::ReturnFromDelivery() {
    mCamera.SetHalfHeight(mBeforeDropZoom);
    mbFollowActiveSlug = true;
    trackLivingActiveSlug();
}

void BattleCamera::FocusImpactCamera(Vec2 position, bool kick) {
    // Read before the camera jumps, since the kick points from the blast to where the camera was.
    // From (10, 10) with a blast at (14, 10), the sum is (-4, -0.6), a jolt almost straight left.
    const Vec2 previous = mCamera.Position();
    ClearImpactCameraFeedback();
    mLastImpactPosition = position;
    mPreferences.PulseImpactHaptic();
    mImpactCameraHoldRemaining = IMPACT_CAMERA_HOLD;
    mImpactCameraPosition = position;
    mCamera.SetPosition(position);
    if (kick) startKick(previous - position + BLAST_KICK_BIAS);
}

void BattleCamera::PulseContactImpact(Vec2 position) {
    mLastImpactPosition = position;
    mPreferences.PulseImpactHaptic();
    startKick(mCamera.Position() - position + CONTACT_KICK_BIAS);
}

void BattleCamera::ClearImpactCameraFeedback() {
    mImpactCameraHoldRemaining = 0.0f;
    mImpactCameraKickRemaining = 0.0f;
    mImpactCameraKickOffset = Vec2(0.0f);
}

// The hold runs down only in its own branch, so it waits while a flung fighter is followed or a
// shot is framed.
void BattleCamera::followAftermath(float deltaTime) {
    const SlugController* active = mMatch.ActiveCombatant();
    if (mMeleeCameraTarget && mMeleeCameraTarget->IsAlive() && !mMeleeCameraTarget->IsSettled()) {
        mCamera.SetPosition(mMeleeCameraTarget->GetObject().Position());
    } else if (mImpactCameraHoldRemaining > 0.0f) {
        mImpactCameraHoldRemaining = std::max(mImpactCameraHoldRemaining - deltaTime, 0.0f);
        mCamera.SetPosition(mImpactCameraPosition);
    } else if (mbFollowActiveSlug && active && active->IsAlive()) {
        mMeleeCameraTarget = nullptr;
        TrackActiveSlug();
    }
}

void BattleCamera::trackLivingActiveSlug() {
    if (const SlugController* active = mMatch.ActiveCombatant(); active && active->IsAlive()) TrackActiveSlug();
}

// Centres an axis on which the view's half extent reaches the centre's coordinate, and clamps the
// others to the map. At half-height 14 the lowest y is 13, so the view may dip one unit below
// zero.
void BattleCamera::clampCamera() {
    const Vec2 half(mCamera.HalfHeight() * mCamera.Aspect(), mCamera.HalfHeight());
    const Vec2 lowest(half.x, std::max(half.y - SEA_BELOW_MAP, 0.0f));
    Vec2 position = Battlefield::CENTER;
    for (const int axis : {0, 1}) {
        if (half[axis] >= Battlefield::CENTER[axis]) continue;
        position[axis] = std::clamp(mCamera.Position()[axis], lowest[axis], Battlefield::SIZE[axis] - half[axis]);
    }
    mCamera.SetPosition(position);
}

void BattleCamera::startKick(Vec2 away) {
    if (mPreferences.ReducedMotion()) return;
    const Vec2 direction = Normalized(away);
    // With no direction to go on, the kick points straight down.
    mImpactCameraKickDirection = direction == Vec2(0.0f) ? Vec2(0.0f, -1.0f) : direction;
    mImpactCameraKickRemaining = IMPACT_CAMERA_KICK_DURATION;
}

void BattleCamera::applyImpactCameraKick(float deltaTime) {
    if (mPreferences.ReducedMotion()) mImpactCameraKickRemaining = 0.0f;
    // Squaring the strength makes the jolt die away fast: 0.42 units at first, 0.105 with half the
    // time left. The time is reduced only after the offset is taken, so the first frame gets the
    // full distance.
    const float strength = Clamp01(mImpactCameraKickRemaining / IMPACT_CAMERA_KICK_DURATION);
    mImpactCameraKickOffset = mImpactCameraKickDirection * (IMPACT_CAMERA_KICK_DISTANCE * strength * strength);
    mImpactCameraKickRemaining = std::max(mImpactCameraKickRemaining - deltaTime, 0.0f);
    mCamera.SetPosition(mCamera.Position() + mImpactCameraKickOffset);
}

} // namespace Brindax::Gameplay
