/*
 * Fires a hook, passes the player's input to it and finishes the shot when the hook reports its
 * end. mHook is set for as long as a hook is out, and status, camera and interruption all depend
 * on it. Steering and the second press of Fire are offered only once the hook is attached and the
 * battle allows control.
 */
#include "battle/orchestration/GrappleFamily.h"

#include "battle/match/BattleSignals.h"
#include "battle/match/Battlefield.h"
#include "battle/match/InputGates.h"
#include "battle/match/Match.h"
#include "battle/orchestration/ShotLedger.h"
#include "engine/scene/Object.h"
#include "weapons/GrapplingHook.h"

namespace Brindax::Gameplay {

bool GrappleFamily::GrappleAttached() const {
    return mHook && mHook->IsAttached();
}

bool GrappleFamily::CanControlGrapple() const {
    const SlugController* active = mContext.CurrentMatch.ActiveCombatant();
    return GrappleAttached() && mContext.Gates.IsUnobstructed() && active && active->IsAlive() &&
           mContext.CurrentMatch.TurnState() == ETurnState::ProjectileFlight;
}

bool GrappleFamily::Start(const LaunchOrder& order) {
    // The angle is tested first, so a bad one begins no shot.
    if (!std::isfinite(order.Angle) || !mContext.CurrentMatch.Turns()->BeginShot(false)) return false;
    mContext.Signals.CancelTouchInput.Raise();
    mContext.Signals.AimInvalidated.Raise();
    mContext.View.SetFollowActiveSlug(true);
    SlugController& actor = *mContext.CurrentMatch.ActiveCombatant();
    const Vec2 direction = DirectionOf(order.Angle);
    actor.PlayLaunch(direction.x);

    auto& hook = mContext.Root.CreateChild("Grappling Hook").Add<GrapplingHook>();
    // Set before Launch, whose end callback empties it. Set afterwards, it could bring back a hook
    // that had already ended.
    mHook = &hook;
    hook.Launch(
        actor, actor.Position() + MUZZLE, direction, mContext.Visuals,
        [this] {
            mHook = nullptr;
            mContext.View.SetMeleeTarget(mContext.CurrentMatch.ActiveCombatant());
            // Drops the touches that were steering the hook, so they do not carry over once the
            // swing is done.
            mContext.Signals.CancelTouchInput.Raise();
            mContext.Shots.FinishShot();
        },
        &mContext.Field.Water());
    return true;
}

void GrappleFamily::SecondFire() {
    // CanControlGrapple also proves that mHook is set.
    if (CanControlGrapple()) mHook->Release();
}

void GrappleFamily::Steer(Vec2 stick) {
    // Checks only that a hook exists. Callers ask IsSteerable first to learn whether the stick
    // should count.
    if (GrapplingHook* hook = mHook.Get()) hook->SetInput(stick.x, stick.y);
}

void GrappleFamily::Clear() {
    if (GrapplingHook* hook = std::exchange(mHook, nullptr).Get()) hook->Cancel();
}

bool GrappleFamily::Interrupt() {
    // Has to be read before Clear, which empties mHook.
    const bool running = static_cast<bool>(mHook);
    Clear();
    return running;
}

std::optional<Framing> GrappleFamily::CameraFraming() const {
    const SlugController* active = mContext.CurrentMatch.ActiveCombatant();
    if (!mHook || !active) return std::nullopt;
    return Framing{.Center = active->GetObject().Position()};
}

std::optional<std::string> GrappleFamily::Status() const {
    if (!mHook) return std::nullopt;
    return GrappleAttached() ? "Hook anchored" : "Hook in flight";
}

} // namespace Brindax::Gameplay
