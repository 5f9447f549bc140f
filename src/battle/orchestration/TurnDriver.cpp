/*
 * Runs one step of the turn rules, compares what was true before it with the state it leaves, and
 * announces the new turn or the bonus shot. Both announcements update the ledger first and then go
 * through SelectCombatant, so the banner names the weapon in force by then. Jumping, changing
 * character and ending a turn are tested against the gates or the turn state before they take
 * effect.
 */
#include "battle/orchestration/TurnDriver.h"

#include "battle/match/BattleSignals.h"
#include "battle/match/Diagnostics.h"
#include "battle/match/InputGates.h"
#include "battle/match/TeamAim.h"
#include "battle/orchestration/ShotLedger.h"
#include "battle/orchestration/WeaponTraits.h"
#include "engine/Runtime.h"
#include "engine/scene/Object.h"
#include "supply/HealthDropController.h"

#include <fmt/core.h>

namespace Brindax::Gameplay {

void TurnDriver::Tick(float deltaTime, bool weaponsBusy) {
    Match& match = mContext.CurrentMatch;
    TurnController& turns = *match.Turns();
    // The team and extraShot are read before the step, because turns.Tick may change the active
    // slug and leave Settling. Read afterwards, they could no longer show what has changed.
    const int team = turns.ActiveSlug().Team();
    const bool extraShot = turns.State() == ETurnState::Settling && mContext.Shots.IsBonusShotOwed();
    const bool canAdvance =
        !weaponsBusy && mContext.View.ImpactCameraHoldRemaining() <= 0.0f && !match.IsSupplyPresenting();
    turns.Tick(deltaTime, canAdvance, extraShot);

    reportOverdueSettlement();
    // If team 0 was active and the slug now belongs to team 1, the turn has passed. If it is still
    // team 0 and extraShot was set, the same side shoots again. An ordinary aiming step matches
    // neither and stays quiet.
    if (turns.State() != ETurnState::Aiming) return;
    if (turns.ActiveSlug().Team() != team) {
        announceTurn();
    } else if (extraShot) {
        announceBonusShot();
    }
}

void TurnDriver::SelectCombatant(int team) {
    const Match& match = mContext.CurrentMatch;
    if (match.TurnState() != ETurnState::Aiming || team != match.ActiveCombatant()->Team()) return;
    // Selecting the same team again raises nothing, which is why announceBonusShot raises
    // WeaponChoicesChanged itself.
    if (team != mAim.SelectedTeam()) {
        mAim.SelectTeam(team);
        mContext.Signals.TeamSelected.Raise();
        mContext.Signals.AimInvalidated.Raise();
        mContext.Signals.WeaponChoicesChanged.Raise();
    }
    mContext.View.TrackActiveSlug();
}

bool TurnDriver::SelectCharacterType(CharacterType characterType) {
    if (!mContext.Gates.IsAimingTime() || mContext.Gates.IsMatchMenuOpen()) return false;
    if (!mContext.CurrentMatch.ChangeCharacterType(characterType)) return false;
    mContext.Signals.CancelTouchInput.Raise();
    return true;
}

void TurnDriver::JumpActiveCombatant() {
    if (mContext.Gates.CanAcceptBattleInput() && mContext.CurrentMatch.ActiveCombatant()->RequestJump()) {
        mContext.View.SetFollowActiveSlug(true);
    }
}

void TurnDriver::EndTurn() {
    Match& match = mContext.CurrentMatch;
    // Raised even when the turn is then not ended. BeginSettling announces nobody: a later Tick
    // does that once the state is Aiming again.
    mContext.Signals.CancelTouchInput.Raise();
    if (match.TurnState() == ETurnState::Aiming && !match.BonusShotReady() && !match.IsSupplyPresenting()) {
        match.Turns()->BeginSettling();
    }
}

void TurnDriver::announceBonusShot() {
    const SlugController& active = *mContext.CurrentMatch.ActiveCombatant();
    mContext.Shots.ForceBonusWeapon();
    mContext.Signals.CancelTouchInput.Raise();
    SelectCombatant(active.Team());
    mContext.Signals.WeaponChoicesChanged.Raise();
    mContext.Signals.ShowBattleBanner.Raise(fmt::format("{} • Bonus shot\n{} ready",
                                                        mContext.CurrentMatch.FighterLabel(active),
                                                        WeaponName(mContext.Shots.SelectedWeapon())),
                                            true);
}

void TurnDriver::announceTurn() {
    const SlugController& active = *mContext.CurrentMatch.ActiveCombatant();
    mContext.Shots.ReleaseBonusWeapon();
    mContext.Signals.CancelTouchInput.Raise();
    SelectCombatant(active.Team());
    mContext.Signals.ShowBattleBanner.Raise(fmt::format("{}'s turn\n{} ready. Make it count.",
                                                        mContext.CurrentMatch.FighterLabel(active),
                                                        WeaponName(mContext.Shots.SelectedWeapon())),
                                            true);
    if (HealthDropController* drops = mContext.CurrentMatch.HealthDrops()) {
        mContext.View.RememberZoom();
        drops->TurnAdvanced();
    }
}

void TurnDriver::reportOverdueSettlement() {
    const bool overdue = mContext.CurrentMatch.Turns()->SettlementNeedsAttention();
    if (overdue && !mbSettlementReported) {
        mContext.Root.GetRuntime().GetLog().Warning(
            "BRDX-001 settlement needs attention: " +
            DescribeBattle(mContext.Field, mContext.CurrentMatch, mContext.View.ImpactCameraHoldRemaining()));
    }
    // The flag follows the condition, so a stall of 100 steps logs one warning, and a new stall
    // after a recovery logs another.
    mbSettlementReported = overdue;
}

} // namespace Brindax::Gameplay
