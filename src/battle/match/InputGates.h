#pragma once

#include "battle/match/BattleClock.h"
#include "battle/match/Match.h"

namespace Brindax::Gameplay {

/// Tells every touch and key whether it may act now.
class InputGates {
public:
    InputGates(const BattleClock& clock, const Match& match) : mClock(clock), mMatch(match) {}

    bool IsIntroRunning() const { return mbIntroRunning; }
    void SetIntroRunning(bool running) { mbIntroRunning = running; }
    bool IsToolsOpen() const { return mbToolsOpen; }
    void SetToolsOpen(bool open) { mbToolsOpen = open; }
    bool IsMatchMenuOpen() const { return mbMatchMenuOpen; }
    void SetMatchMenuOpen(bool open) { mbMatchMenuOpen = open; }
    bool IsMatchResultVisible() const { return mbMatchResultVisible; }
    void SetMatchResultVisible(bool visible) { mbMatchResultVisible = visible; }

    /// A living fighter is aiming, in a running battle, with neither the intro nor a delivery on show.
    bool CanOpenWeaponPicker() const { return isRunning() && IsAimingTime() && mMatch.ActiveCombatant()->IsAlive(); }
    bool CanChooseWeapon() const { return CanOpenWeaponPicker() && !mbToolsOpen; }
    bool CanAcceptBattleInput() const { return CanOpenWeaponPicker() && IsUnobstructed(); }

    /// The battle runs and no panel is open, which is all that steering a shot in flight needs.
    bool IsUnobstructed() const { return isRunning() && !mbToolsOpen && !mbMatchMenuOpen; }
    bool IsAimingTime() const {
        return mMatch.TurnState() == ETurnState::Aiming && !mbIntroRunning && !mMatch.IsSupplyPresenting();
    }

private:
    bool isRunning() const { return mClock.IsBattleEnabled() && !mClock.IsPaused(); }

    const BattleClock& mClock;
    const Match& mMatch;
    bool mbIntroRunning = false;
    bool mbToolsOpen = false;
    bool mbMatchMenuOpen = false;
    bool mbMatchResultVisible = false;
};

} // namespace Brindax::Gameplay
