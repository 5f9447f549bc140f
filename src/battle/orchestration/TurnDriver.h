#pragma once

#include "battle/orchestration/WeaponFamily.h"
#include "fighters/CharacterType.h"

namespace Brindax::Gameplay {

class TeamAim;

/// Ticks the turn rules, and hands the controls, the camera and the supplies over when a turn passes.
class TurnDriver {
public:
    TurnDriver(const WeaponContext& context, TeamAim& aim) : mContext(context), mAim(aim) {}

    /// One fixed step of a running match. A turn cannot pass while `weaponsBusy`.
    void Tick(float deltaTime, bool weaponsBusy);

    /// Shows a team's controls. Only the team that is aiming is accepted.
    void SelectCombatant(int team);
    bool SelectCharacterType(CharacterType characterType);
    void JumpActiveCombatant();
    /// Passes the turn without a shot. No control offers this.
    void EndTurn();

private:
    void announceBonusShot();
    void announceTurn();
    void reportOverdueSettlement();

    WeaponContext mContext;
    TeamAim& mAim;
    bool mbSettlementReported = false;
};

} // namespace Brindax::Gameplay
