/*
 * Keeps a weapon choice and a queue of owed bonus shots for each team, and starts and ends shots
 * through the turn controller. GrantAmmo adds to the back of a queue and BeginWeaponShot takes
 * from the front, so the oldest goes first. While mBonusWeapon is set it overrides the team's own
 * choice without erasing it.
 */
#include "battle/orchestration/ShotLedger.h"

#include "battle/match/BattleSignals.h"
#include "battle/match/TeamAim.h"
#include "battle/orchestration/WeaponTraits.h"
#include "engine/core/SeededRandom.h"

#include <fmt/core.h>

namespace Brindax::Gameplay {

PrototypeWeapon ShotLedger::SelectAmmoWeapon(int seed) {
    return BONUS_WEAPONS[SeededRandom(seed).Next(BONUS_WEAPONS.size())];
}

void ShotLedger::Reset() {
    mTeamWeapons.fill(PrototypeWeapon::Rocket);
    for (auto& queue : mBonusAmmo) queue.clear();
    mBonusWeapon.reset();
}

PrototypeWeapon ShotLedger::SelectedWeapon() const {
    return mBonusWeapon.value_or(mTeamWeapons[mAim.SelectedTeam()]);
}

void ShotLedger::ChooseWeapon(PrototypeWeapon weapon) {
    mTeamWeapons[mAim.SelectedTeam()] = weapon;
}

bool ShotLedger::BeginWeaponShot(PrototypeWeapon weapon) {
    const bool bonus = mMatch.BonusShotReady();
    // The weapon is compared before BeginShot, so a wrong one leaves the turn untouched.
    if ((bonus && mBonusWeapon != weapon) || !mMatch.Turns()->BeginShot(bonus)) return false;
    // Spent only once the turn has accepted the shot. A ready bonus shot must have its entry here,
    // as pop_front on an empty deque is undefined.
    if (bonus) mBonusAmmo[mMatch.ActiveCombatant()->Team()].pop_front();
    mSignals.AimInvalidated.Raise();
    return true;
}

void ShotLedger::FinishShot() {
    if (TurnController* turns = mMatch.Turns()) turns->BeginSettling();
}

void ShotLedger::GrantAmmo(const SlugController& actor, PrototypeWeapon weapon) {
    if (!actor.IsAlive() || !isCombatant(actor) || mMatch.TurnState() == ETurnState::GameOver) return;
    if (std::ranges::find(BONUS_WEAPONS, weapon) == BONUS_WEAPONS.end()) return;
    mBonusAmmo[actor.Team()].push_back(weapon);
    mSignals.ShowBattleBanner.Raise(
        fmt::format("{} picked up ammo\n+1 {} bonus shot", mMatch.FighterLabel(actor), WeaponName(weapon)), false);
}

int ShotLedger::GetBonusAmmo(const SlugController& actor, PrototypeWeapon weapon) const {
    // Repeats count: a queue of Rocket, SplodeToad, Rocket gives 2 for Rocket.
    return isCombatant(actor) ? static_cast<int>(std::ranges::count(mBonusAmmo[actor.Team()], weapon)) : 0;
}

bool ShotLedger::isCombatant(const SlugController& actor) const {
    return std::ranges::any_of(mMatch.Combatants(), [&](const auto& fighter) { return fighter.Get() == &actor; });
}

} // namespace Brindax::Gameplay
