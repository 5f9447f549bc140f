#pragma once

#include "battle/match/Match.h"
#include "weapons/PrototypeWeapon.h"

#include <deque>

namespace Brindax::Gameplay {

class TeamAim;
struct BattleSignals;

/// Which weapon each team holds and which bonus shots it is owed, and the way every shot begins and ends.
class ShotLedger {
public:
    /// What an ammunition crate can hold.
    static constexpr std::array BONUS_WEAPONS{PrototypeWeapon::Rocket, PrototypeWeapon::AngryPineapple,
                                              PrototypeWeapon::SplodeToad, PrototypeWeapon::UnhappyMeal};

    static PrototypeWeapon SelectAmmoWeapon(int seed);

    ShotLedger(Match& match, const TeamAim& aim, BattleSignals& signals)
        : mMatch(match), mAim(aim), mSignals(signals) {}

    /// For a new match: rockets all round, and nothing owed.
    void Reset();

    /// The weapon of a bonus shot, or else the choice of the team whose controls are shown.
    PrototypeWeapon SelectedWeapon() const;
    void ChooseWeapon(PrototypeWeapon weapon);

    /// Starts the active fighter's shot. While a bonus shot is ready only its weapon starts, and spends it.
    bool BeginWeaponShot(PrototypeWeapon weapon);
    void FinishShot();

    /// Owes a living combatant a bonus shot, which it gets once its own next shot has settled.
    void GrantAmmo(const SlugController& actor, PrototypeWeapon weapon);
    int GetBonusAmmo(const SlugController& actor, PrototypeWeapon weapon) const;
    bool IsBonusShotOwed() const { return !mBonusAmmo[mMatch.ActiveCombatant()->Team()].empty(); }
    const std::optional<PrototypeWeapon>& BonusWeapon() const { return mBonusWeapon; }
    /// Makes the oldest shot that the active fighter is owed the selected weapon, until the turn passes.
    void ForceBonusWeapon() { mBonusWeapon = mBonusAmmo[mMatch.ActiveCombatant()->Team()].front(); }
    void ReleaseBonusWeapon() { mBonusWeapon.reset(); }

private:
    bool isCombatant(const SlugController& actor) const;

    Match& mMatch;
    const TeamAim& mAim;
    BattleSignals& mSignals;
    std::array<PrototypeWeapon, Match::TEAM_COUNT> mTeamWeapons{};
    std::array<std::deque<PrototypeWeapon>, Match::TEAM_COUNT> mBonusAmmo;
    std::optional<PrototypeWeapon> mBonusWeapon;
};

} // namespace Brindax::Gameplay
