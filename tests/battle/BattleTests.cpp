#include "battle/RandomWorldPreview.h"
#include "engine/resources/Resources.h"
#include "presentation/SceneNames.h"
#include "support/Driver.h"
#include "terrain/DestructibleTerrain.h"

#include <gmock/gmock.h>

namespace Brindax::Gameplay {
namespace {

class Battle : public testing::Test, protected Driver {
protected:
    void start() {
        GetPlatform().SetUtcTicks(1123);
        Start(BATTLE_SCENE);
    }
    RandomWorldPreview& battle() { return *GetScene().Find<RandomWorldPreview>(); }
    SlugController& fighter(int team) { return *battle().GetMatch().Combatants()[team]; }
    bool awaitInput() {
        return RunUntil([this] { return battle().Gates().CanAcceptBattleInput(); }, 40.0);
    }
    void fireAtOwnFeet() {
        battle().Aim().SetAimAngle(-90.0f);
        PressKey(Key::Space);
    }
};

TEST_F(Battle, ARocketCutsACraterAndPassesTheTurn) {
    start();
    ASSERT_TRUE(awaitInput());
    fireAtOwnFeet();
    ASSERT_TRUE(awaitInput());
    EXPECT_EQ(battle().GetBattlefield().Terrain().Mask().Revision(), 1);
    EXPECT_LT(fighter(0).Health(), 100.0f);
    EXPECT_EQ(battle().GetMatch().ActiveCombatant()->Team(), 1);
    ASSERT_EQ(GetPlatform().LogLines().size(), 1u);
    EXPECT_THAT(GetPlatform().LogLines()[0].Text, testing::StartsWith("BRDX-001 Android impact: worldSeed=1123 "));
}

TEST_F(Battle, EndsInAWinOrADraw) {
    start();
    for (const int winner : {1, TurnController::NO_TEAM}) {
        ASSERT_TRUE(awaitInput());
        fighter(0).ReceiveHazardDamage(99.0f);
        fireAtOwnFeet();
        if (winner != 1) fighter(1).ReceiveHazardDamage(100.0f);
        ASSERT_TRUE(RunUntil([this] { return battle().GetMatch().TurnState() == ETurnState::GameOver; }, 10.0));
        EXPECT_EQ(battle().GetMatch().WinningTeam(), winner);
        battle().RestartMatch();
    }
}

TEST_F(Battle, AmmunitionBuysOneMoreShot) {
    start();
    ASSERT_TRUE(awaitInput());
    battle().Shots().GrantAmmo(fighter(0), PrototypeWeapon::Rocket);
    for (const int nextTeam : {0, 1}) {
        fireAtOwnFeet();
        ASSERT_TRUE(awaitInput());
        EXPECT_EQ(battle().GetMatch().ActiveCombatant()->Team(), nextTeam);
    }
}

TEST_F(Battle, TimeRunsOnlyWhenNoPauseIsLeft) {
    start();
    const Clock& clock = GetRuntime().GetClock();
    const std::pair<InputEvent, float> steps[] = {
        {KeyInput{Key::Escape, true}, 0.0f}, {FocusChange{false}, 0.0f}, {KeyInput{Key::Escape, true}, 0.0f},
        {SystemPauseChange{true}, 0.0f},     {FocusChange{true}, 0.0f},  {SystemPauseChange{false}, 1.0f}};
    for (const auto& [event, timeScale] : steps) {
        GetPlatform().Send(event);
        RunFrames();
        EXPECT_EQ(clock.TimeScale(), timeScale);
    }
}

TEST_F(Battle, ANewMapInMidFlightLeavesNothingBehind) {
    start();
    const std::size_t objects = GetScene().Objects().size();
    ASSERT_TRUE(awaitInput());
    PressKey(Key::Space);
    ASSERT_TRUE(GetScene().FindObject("Preview missile"));
    battle().Generate(1123);
    RunFrames();
    EXPECT_EQ(GetScene().Objects().size(), objects);
}

TEST_F(Battle, AFailedNewMapDuringTheIntroSkipsTheDelivery) {
    start();
    for (const auto theme : Skyline::THEMES) GetRuntime().GetResources().Hide("Skylines/" + std::string(theme));
    EXPECT_THROW(battle().Generate(5), std::runtime_error);
    EXPECT_TRUE(awaitInput());
}

} // namespace
} // namespace Brindax::Gameplay
