/*
 * Straps a pack on the active fighter, who does the flying, and waits for the flight to end. Start
 * keeps the pilot in mPilot, Steer passes the stick on, and Tick notices when the pilot has
 * stopped flying and finishes the shot.
 */
#include "battle/orchestration/JetPackFamily.h"

#include "battle/match/BattleSignals.h"
#include "battle/match/Match.h"
#include "battle/orchestration/ShotLedger.h"
#include "presentation/PrototypeVisuals.h"

#include <fmt/core.h>

namespace Brindax::Gameplay {

bool JetPackFamily::Start(const LaunchOrder& /*order*/) {
    SpritePtr pack = mContext.Visuals.JetPackSprite();
    // The picture is checked first, so a missing one begins no shot.
    if (!pack || !mContext.CurrentMatch.Turns()->BeginShot(false)) return false;
    // The touches stay: a stick held at the press goes on steering.
    mContext.Signals.AimInvalidated.Raise();
    mContext.View.SetMeleeTarget(nullptr);
    mContext.View.SetFollowActiveSlug(true);
    SlugController& pilot = *mContext.CurrentMatch.ActiveCombatant();
    mPilot = &pilot;
    pilot.BeginJetPack(std::move(pack), &mContext.Visuals);
    return true;
}

void JetPackFamily::Clear() {
    // Emptying mPilot first means that the flight is ended once, however often Clear is called.
    if (SlugController* pilot = std::exchange(mPilot, nullptr).Get()) pilot->EndJetPack();
}

bool JetPackFamily::Interrupt() {
    const bool running = static_cast<bool>(mPilot);
    Clear();
    return running;
}

void JetPackFamily::Update(float /*deltaTime*/) {
    // Turns is tested before TurnState is read. The view is set on each call, so roaming also
    // switches off again when another weapon is selected or aiming resumes.
    const bool flying = mContext.Shots.SelectedWeapon() == PrototypeWeapon::JetPack && mContext.CurrentMatch.Turns() &&
                        mContext.CurrentMatch.TurnState() != ETurnState::Aiming;
    mContext.View.SetRoaming(flying);
}

bool JetPackFamily::Tick(float /*deltaTime*/) {
    // The end of the flight is polled here. Clear empties mPilot, so the next Tick does not finish
    // the shot a second time.
    if (mPilot && !mPilot->IsJetPacking()) {
        Clear();
        mContext.Signals.CancelTouchInput.Raise();
        mContext.Shots.FinishShot();
    }
    return false;
}

bool JetPackFamily::IsSteerable() const {
    return mPilot && mPilot->IsJetPacking();
}

void JetPackFamily::Steer(Vec2 stick) {
    if (SlugController* pilot = mPilot.Get()) pilot->SetMoveInput(stick.x, stick.y);
}

std::optional<std::string> JetPackFamily::Status() const {
    if (!mPilot) return std::nullopt;
    // Rounded up, so the last fraction of a second still shows as 1.
    return fmt::format("Jet Pack • {}s", CeilToInt(mPilot->JetPackSecondsRemaining()));
}

} // namespace Brindax::Gameplay
