/*
 * Locks a rival, sends a homing projectile after it and keeps a ring on whichever of the two
 * matters. The target lock comes from the base class or a tap, and Start passes it to the
 * projectile, which from then on holds its own target. Update reads both to place the ring. An
 * impact applies the blast, leaves a foam burst behind and finishes the shot; the burst stays in
 * mBurst until the next impact or Clear.
 */
#include "battle/orchestration/PenguinFamily.h"

#include "battle/match/BattleSignals.h"
#include "battle/match/Battlefield.h"
#include "battle/match/InputGates.h"
#include "battle/orchestration/ShotLedger.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Object.h"
#include "presentation/PrototypeVisuals.h"
#include "presentation/WaterSurfaceView.h"
#include "weapons/PenguinArtwork.h"
#include "weapons/PettyPenguinBlast.h"
#include "weapons/PettyPenguinFlightVisual.h"
#include "weapons/PettyPenguinProjectile.h"

namespace Brindax::Gameplay {
namespace {

// The x part is mirrored by the facing: with a facing of -1 the penguin starts at (-0.2, 0.65)
// from its owner.
constexpr Vec2 LAUNCH_OFFSET{0.2f, 0.65f};
/// How near a tap must come to a fighter's hit area to lock it.
constexpr float TAP_REACH = 0.7f;
constexpr float MARKER_RADIUS = 0.85f;
constexpr int MARKER_POINTS = 32;
constexpr Color MARKER_COLOR{1.0f, 0.55f, 0.1f, 0.95f};
constexpr float MARKER_WIDTH = 0.045f;
constexpr int MARKER_ORDER = 8;

Vec2 hitAreaCenter(const SlugController& fighter) {
    return fighter.ProjectileHitCollider().Bounds().Center();
}

} // namespace

// The order goes unused, as the flight is given a target instead of an angle and a power.
bool PenguinFamily::Start(const LaunchOrder& /*order*/) {
    // Tested again at the moment of firing, because a locked fighter may have died since, and the
    // target is dereferenced below.
    if (!isValidTarget(mTarget.Get())) return false;
    PenguinArtwork& art = PenguinArtwork::Get(mContext.Visuals);
    // beginShot comes last because it starts the shot in the turn rules; missing artwork must
    // refuse before that.
    if (art.Poses().empty() || art.Foam().empty() || !beginShot()) return false;

    SlugController& owner = *mContext.CurrentMatch.ActiveCombatant();
    const auto facing = static_cast<float>(owner.FacingDirection());
    owner.PlayLaunch(facing);
    Object& object = mContext.Root.CreateChild("Petty Penguin");
    mPenguin = &object.Add<PettyPenguinProjectile>();
    object.Add<PettyPenguinFlightVisual>().Initialize(*mPenguin, art, mContext.Visuals.SharedMaterial());
    const Flight flight{.Position = owner.Position() + Vec2(LAUNCH_OFFSET.x * facing, LAUNCH_OFFSET.y),
                        .Owner = &owner,
                        .KillHeight = GeneratedWorld::KillHeight,
                        .Water = &mContext.Field.Water()};
    mPenguin->Launch(
        flight, *mTarget, [this](Vec2 point, SlugController* directHit) { onImpact(point, directHit); },
        [this] { finish(); });
    return true;
}

// Drops the lock as well, so Start refuses until Equip or a tap sets a new target.
void PenguinFamily::Clear() {
    if (PettyPenguinProjectile* penguin = std::exchange(mPenguin, nullptr).Get()) penguin->Cancel();
    Discard(mBurst);
    mTarget = nullptr;
    Discard(mMarker);
    // Looked up with Find and not Get, and skipped when the artwork isn't there.
    if (auto* art = mContext.Visuals.GetObject().Find<PenguinArtwork>()) art->StopImpact();
}

void PenguinFamily::Update(float /*deltaTime*/) {
    // Decides whether the ring shows the lock before a shot: the weapon is selected, input is
    // accepted and the target can be fired at.
    const bool valid = mContext.Shots.SelectedWeapon() == PrototypeWeapon::PettyPenguin &&
                       mContext.Gates.CanAcceptBattleInput() && isValidTarget(mTarget.Get());
    const PettyPenguinProjectile* penguin = mPenguin.Get();
    // A penguin in flight takes the ring to its own target, whatever the lock says. Once it is
    // impacting, or its target has died, the ring falls back to the lock, or is hidden if that
    // isn't valid.
    SlugController* chased = penguin && !penguin->IsImpacting() ? penguin->Target() : nullptr;
    if (chased && !chased->IsAlive()) chased = nullptr;
    if ((chased || valid) && !mMarker) {
        mMarker = &mContext.Root.CreateChild("Penguin target lock")
                       .Add<LineRenderer>(MARKER_COLOR, MARKER_WIDTH, MARKER_ORDER, LineRenderer::Space::Local);
        mMarker->SetMaterial(mContext.Visuals.SharedMaterial());
        mMarker->SetRing(Vec2(0.0f), MARKER_RADIUS, MARKER_POINTS);
    }
    if (!mMarker) return;
    mMarker->GetObject().SetActive(chased || valid);
    // The conditional is safe to dereference: without a chased fighter, `valid` must hold, and
    // that includes a non-null mTarget.
    if (chased || valid) mMarker->GetObject().SetPosition(hitAreaCenter(chased ? *chased : *mTarget));
}

bool PenguinFamily::SelectTargetAt(Vec2 position) {
    // A tap away from every rival clears the lock.
    mTarget = nearestFighter(position, TAP_REACH, [this](auto* fighter) { return isValidTarget(fighter); });
    return bool(mTarget);
}

std::optional<Framing> PenguinFamily::CameraFraming() const {
    if (!mPenguin) return std::nullopt;
    return Framing{.Center = mPenguin->GetObject().Position()};
}

std::optional<std::string> PenguinFamily::Status() const {
    if (!mPenguin) return std::nullopt;
    return "Petty Penguin chasing";
}

bool PenguinFamily::isValidTarget(const SlugController* target) const {
    return target && target->IsAlive() && target != mContext.CurrentMatch.ActiveCombatant();
}

void PenguinFamily::onImpact(Vec2 point, SlugController* directHit) {
    // Read first, because finish empties mPenguin.
    const Vec2 velocity = mPenguin->ImpactVelocity();
    PettyPenguinBlast::Apply(mContext.Field.Terrain(), mContext.CurrentMatch.Targets(), point, directHit, velocity);
    mContext.LogImpact();
    mContext.View.FocusImpactCamera(point, true);
    // Only one burst is kept, so one left from an earlier shot goes before the new one is made.
    Discard(mBurst);
    Object& burst = mContext.Root.CreateChild("Petty Penguin foam burst");
    burst.SetPosition(point);
    mBurst = &burst.Add<PettyPenguinBurst>();
    mBurst->Initialize(PenguinArtwork::Get(mContext.Visuals), mContext.Visuals.SharedMaterial(), velocity.x);
    finish();
}

void PenguinFamily::finish() {
    mPenguin = nullptr;
    mContext.Shots.FinishShot();
}

} // namespace Brindax::Gameplay
