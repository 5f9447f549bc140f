#pragma once

#include "fighters/FighterList.h"
#include "fighters/LocalBattleRoster.h"
#include "fighters/SlugController.h"
#include "turns/TurnController.h"

namespace Brindax::Gameplay {

class Battlefield;
class HealthDropController;

/// The fighters, turns and supply drops of the match on the battlefield, and the test fighter of the field tools.
class Match : public Tracked {
public:
    static constexpr int TEAM_COUNT = LocalBattleRoster::TEAM_COUNT;

    /// The teams start with the kinds that the roster holds now.
    Match(Object& root, PrototypeVisuals& visuals, const Camera& camera, Battlefield& battlefield);

    /// Spawns the fighters, with new turns and new supply drops.
    void Begin();
    void ClearHealthDrops();
    /// Removes the fighters, the test fighter too, and ends the turns.
    void ClearCombatants();

    /// By team; empty between matches.
    const FighterList& Combatants() const { return mCombatants; }
    /// What a blast or a blow can reach: the combatants, then the test fighter.
    FighterList Targets() const;
    // These four may be none.
    TurnController* Turns() { return mTurns ? &*mTurns : nullptr; }
    SlugController* ActiveCombatant() const { return mTurns ? &mTurns->ActiveSlug() : nullptr; }
    SlugController* TestSlug() const { return mTestSlug.Get(); }
    HealthDropController* HealthDrops() const { return mHealthDrops.Get(); }

    ETurnState TurnState() const { return mTurns ? mTurns->State() : ETurnState::Settling; }
    int WinningTeam() const { return mTurns ? mTurns->WinningTeam() : TurnController::NO_TEAM; }
    bool BonusShotReady() const { return mTurns && mTurns->BonusShotReady(); }
    bool IsSupplyPresenting() const;
    /// What every text calls a fighter.
    std::string FighterLabel(const SlugController& fighter) const;

    /// Changes the active fighter's kind, for this battle's later matches too. False when the fighter refuses.
    bool ChangeCharacterType(CharacterType characterType);
    /// Replaces the test fighter, unless the place is off the map or in the ground.
    bool DropSlug(Vec2 position);

private:
    SlugController& spawn(std::string name, Vec2 position, int team, std::optional<CharacterType> type,
                          const Camera* camera);

    Object& mRoot;
    PrototypeVisuals& mVisuals;
    const Camera& mCamera;
    Battlefield& mBattlefield;
    std::array<CharacterType, TEAM_COUNT> mCharacterTypes{};
    FighterList mCombatants;
    Ref<SlugController> mTestSlug;
    std::optional<TurnController> mTurns;
    Ref<HealthDropController> mHealthDrops;
};

} // namespace Brindax::Gameplay
