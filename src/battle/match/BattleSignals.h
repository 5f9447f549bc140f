#pragma once

#include "Gameplay.h"
#include "engine/core/Event.h"

#include <string>

namespace Brindax::Gameplay {

/// All that the lower floors of the battle have to tell the interface above them.
struct BattleSignals {
    /// Whatever the fingers are holding must end, without effect.
    Event<> CancelTouchInput;
    /// The text, and whether Fire shows its ready cue.
    Event<const std::string&, bool> ShowBattleBanner;
    /// The selected weapon, or which weapons may be chosen, has changed.
    Event<> WeaponChoicesChanged;
    /// The controls have passed to the other team.
    Event<> TeamSelected;
    /// The player has chosen a weapon.
    Event<> WeaponSelected;
    /// The aiming aid no longer shows the coming shot.
    Event<> AimInvalidated;
    /// A restart or a new map is about to replace the match.
    Event<> MatchEnding;
    /// The player's own pause has begun (true) or ended. The pause card shows exactly while it holds.
    Event<bool> UserPauseChanged;
    // Escape, or the pause, asks the interface to close these.
    Event<> CloseConfirmation;
    Event<> CloseMatchMenu;
    Event<> CloseTools;
};

} // namespace Brindax::Gameplay
