/*
 * Carries an airstrike from the chosen point to the end of the shot. While the player aims,
 * SelectTargetAt stores a point on the ground, and Update keeps it and its ring in step with the
 * terrain. Start uses up that point and launches the airdrop, which reports its impact and its end
 * through two callbacks. An impact applies the blast and raises a cloud, whose end then finishes
 * the shot; a drop that ends without a cloud finishes it directly. The camera follows plane, bomb
 * and cloud in turn, and the default zoom is restored afterwards.
 */
#include "battle/orchestration/FatChanceFamily.h"

#include "battle/match/BattleSignals.h"
#include "battle/match/Battlefield.h"
#include "battle/match/InputGates.h"
#include "battle/orchestration/ShotLedger.h"
#include "engine/Runtime.h"
#include "engine/physics/Physics.h"
#include "engine/render/LineRenderer.h"
#include "presentation/WaterSurfaceView.h"
#include "terrain/DestructibleTerrain.h"
#include "terrain/PhysicsLayers.h"
#include "weapons/ExplosionResolver.h"
#include "weapons/FatChanceAirdrop.h"
#include "weapons/FatChanceArtwork.h"
#include "weapons/FatChanceCloud.h"
#include "weapons/FatChanceVisual.h"

namespace Brindax::Gameplay {
namespace {

// Cast down from DROP_HEIGHT, 56, so it reaches height 4. Ground below that counts as none.
constexpr float SURFACE_RAY = 52.0f;
constexpr float MARKER_RADIUS = 0.55f;
constexpr int MARKER_POINTS = 32;
constexpr float MARKER_WIDTH = 0.08f;
constexpr Color MARKER_COLOR{1.0f, 0.83f, 0.12f, 1.0f};
constexpr int MARKER_ORDER = 20;
/// How much of the cloud's height, with the crater's radius, the camera shows.
constexpr float CLOUD_VIEW_SHARE = 0.55f;
// Half of a width. Divided by the aspect it becomes a half height: at an aspect of 0.5 the cloud
// view is at least 16 high from its centre.
constexpr float NARROWEST_CLOUD_VIEW = 8.0f;
constexpr float CLOSEST_BOMB_VIEW = 10.0f;
constexpr float NARROWEST_BOMB_VIEW = 5.0f;
constexpr float ABOVE_BOMB = 2.0f;

} // namespace

bool FatChanceFamily::Start(const LaunchOrder& /*order*/) {
    // Needs a chosen point, and allows one strike at a time, from the launch until the cloud is
    // gone.
    if (!mTarget || mAirdrop || mCloud) return false;
    const FatChanceArtwork& art = FatChanceArtwork::Get(mContext.Visuals);
    if (!art.IsComplete() || !mContext.CurrentMatch.Turns()->BeginShot(false)) return false;
    // Taken only once the shot has begun, so a refused start keeps the player's point. Emptying it
    // also hides the ring at the next Update.
    const Vec2 dropPoint = *std::exchange(mTarget, std::nullopt);
    mContext.Signals.CancelTouchInput.Raise();
    mContext.Signals.AimInvalidated.Raise();
    mContext.View.SetMeleeTarget(nullptr);
    mContext.View.ClearImpactCameraFeedback();
    mContext.View.SetFollowActiveSlug(true);

    // The fighters are listed at launch and the list moves into the impact callback, so the blast
    // works on this list and not on a fresh one.
    FighterList targets = mContext.CurrentMatch.Targets();
    mAirdrop = &mContext.Root.CreateChild("Fat Chance airdrop").Add<FatChanceAirdrop>();
    mVisual = &mContext.Root.CreateChild("Fat Chance flight visuals").Add<FatChanceVisual>();
    mVisual->Initialize(*mAirdrop, art, mContext.Visuals.SharedMaterial());
    mAirdrop->Launch(
        dropPoint, DROP_HEIGHT, GeneratedWorld::KillHeight, &mContext.Field.Water(),
        [this, targets = std::move(targets)](Vec2 point) { onImpact(targets, point); }, [this] { onDropFinished(); });
    return true;
}

void FatChanceFamily::Clear() {
    // Must come before the references are emptied. With no strike running, the zoom is left alone.
    if (mAirdrop || mCloud) restoreZoom();
    if (FatChanceAirdrop* airdrop = std::exchange(mAirdrop, nullptr).Get()) airdrop->Cancel();
    if (FatChanceVisual* visual = std::exchange(mVisual, nullptr).Get()) visual->Cancel();
    if (FatChanceCloud* cloud = std::exchange(mCloud, nullptr).Get()) cloud->Cancel();
    mTarget.reset();
    Discard(mMarker);
}

bool FatChanceFamily::Interrupt() {
    // A point that is merely chosen does not count as a running shot, though Clear drops it too.
    const bool running = mAirdrop || mCloud;
    Clear();
    return running;
}

void FatChanceFamily::Update(float /*deltaTime*/) {
    if (mContext.Shots.SelectedWeapon() != PrototypeWeapon::FatChance) {
        if (mMarker) mMarker->SetEnabled(false);
        return;
    }
    const bool shown = mContext.Gates.CanAcceptBattleInput() && mTarget;
    if (shown) {
        const int revision = mContext.Field.Terrain().Mask().Revision();
        // The ray is cast again only when the terrain mask has changed. The point keeps its x and
        // takes the new height of the ground.
        if (revision != mTargetRevision) {
            mTarget = surfaceBelow(mTarget->x);
            mTargetRevision = revision;
        }
        if (!mMarker) {
            mMarker = &mContext.Root.CreateChild("Fat Chance target")
                           .Add<LineRenderer>(MARKER_COLOR, MARKER_WIDTH, MARKER_ORDER);
            mMarker->SetMaterial(mContext.Visuals.SharedMaterial());
        }
        mMarker->SetRing(*mTarget, MARKER_RADIUS, MARKER_POINTS);
    }
    if (mMarker) mMarker->SetEnabled(shown);
}

bool FatChanceFamily::SelectTargetAt(Vec2 position) {
    // A refused position leaves the earlier target in place.
    if (!IsFinite(position) || position.x < 0.0f || position.x > GeneratedWorld::SIZE.x) return false;
    // Only x counts, so a tap in the sky or deep in the ground picks the surface of that column.
    mTarget = surfaceBelow(position.x);
    mTargetRevision = mContext.Field.Terrain().Mask().Revision();
    return true;
}

std::optional<Framing> FatChanceFamily::CameraFraming() const {
    const float aspect = mContext.View.GetCamera().Aspect();
    // The cloud is asked first, because it appears while the airdrop may still be set: onImpact
    // creates it and onDropFinished empties mAirdrop.
    if (const FatChanceCloud* cloud = mCloud.Get()) {
        return Framing{.Center = cloud->CameraCenter(),
                       .HalfHeight = std::max((cloud->Height() + FatChanceAirdrop::BLAST.Radius) * CLOUD_VIEW_SHARE,
                                              NARROWEST_CLOUD_VIEW / aspect)};
    }
    const FatChanceAirdrop* airdrop = mAirdrop.Get();
    if (!airdrop) return std::nullopt;
    const bool approaching = airdrop->Phase() == FatChanceAirdrop::DropPhase::Approach;
    return Framing{.Center = approaching ? airdrop->PlanePosition() : airdrop->Position() + Vec2(0.0f, ABOVE_BOMB),
                   .HalfHeight = std::max(CLOSEST_BOMB_VIEW, NARROWEST_BOMB_VIEW / aspect)};
}

std::optional<std::string> FatChanceFamily::Status() const {
    if (mCloud) return "Fat Chance • impact!";
    const FatChanceAirdrop* airdrop = mAirdrop.Get();
    if (!airdrop) return std::nullopt;
    switch (airdrop->Phase()) {
    case FatChanceAirdrop::DropPhase::Approach: return "Bomber incoming";
    case FatChanceAirdrop::DropPhase::Parachute: return "Tiny parachute • huge problem";
    default: return "Fat Chance falling";
    }
}

Vec2 FatChanceFamily::surfaceBelow(float x) const {
    const Physics& physics = mContext.Root.GetRuntime().GetPhysics();
    const auto hit = physics.CastRay({x, DROP_HEIGHT}, {0.0f, -1.0f}, SURFACE_RAY, TERRAIN_MASK);
    return hit ? hit->Point : Vec2(x, GeneratedWorld::WaterSurfaceHeight);
}

void FatChanceFamily::onImpact(const FighterList& targets, Vec2 point) {
    ExplosionResolver::Apply(mContext.Field.Terrain(), targets, point, FatChanceAirdrop::BLAST);
    mContext.LogImpact();
    mContext.View.FocusImpactCamera(point, true);
    Object& cloud = mContext.Root.CreateChild("Fat Chance mushroom cloud");
    cloud.SetPosition(point);
    // Tells onDropFinished that the shot has to wait for the cloud. Without it the shot would
    // finish as soon as the drop ended.
    mCloud = &cloud.Add<FatChanceCloud>();
    mCloud->Initialize(FatChanceArtwork::Get(mContext.Visuals).Cloud(), mContext.Visuals.SharedMaterial(),
                       [this] { onCloudFinished(); });
}

void FatChanceFamily::onDropFinished() {
    mAirdrop = nullptr;
    if (FatChanceVisual* visual = std::exchange(mVisual, nullptr).Get()) visual->Cancel();
    // After an impact the cloud owns the rest of the shot, and onCloudFinished closes it. Going on
    // here would finish the shot twice.
    if (mCloud) return;
    restoreZoom();
    mContext.Shots.FinishShot();
}

void FatChanceFamily::onCloudFinished() {
    mCloud = nullptr;
    restoreZoom();
    mContext.Shots.FinishShot();
}

// CameraFraming asks for its own half height during the strike, so each way out of a strike puts
// the default back.
void FatChanceFamily::restoreZoom() const {
    mContext.View.GetCamera().SetHalfHeight(BattleCamera::DEFAULT_CAMERA_SIZE);
}

} // namespace Brindax::Gameplay
