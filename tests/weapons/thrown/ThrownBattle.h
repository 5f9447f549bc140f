#pragma once

#include "battle/RandomWorldPreview.h"
#include "engine/resources/Resources.h"
#include "presentation/SceneNames.h"
#include "support/Driver.h"
#include "terrain/DestructibleTerrain.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <map>

namespace Brindax::Gameplay {

/// A real battle, played through the keys, with the weapon chosen on the rack.
class ThrownBattle : public testing::Test, protected Driver {
protected:
    void start(int seed = 1123) {
        GetPlatform().SetUtcTicks(seed);
        Start(BATTLE_SCENE);
        ASSERT_TRUE(awaitInput());
    }
    RandomWorldPreview& battle() { return *GetScene().Find<RandomWorldPreview>(); }
    SlugController& fighter(int team) { return *battle().GetMatch().Combatants()[team]; }
    SlugController& active() { return *battle().GetMatch().ActiveCombatant(); }
    int activeTeam() { return active().Team(); }
    int craters() { return battle().GetBattlefield().Terrain().Mask().Revision(); }
    std::size_t impactLines() { return GetPlatform().LogLines().size(); }
    ETurnState turnState() { return battle().GetMatch().TurnState(); }

    /// And one frame more, in which the controls show it.
    bool awaitInput(double seconds = 40.0) {
        const bool ready = RunUntil([this] { return battle().Gates().CanAcceptBattleInput(); }, seconds);
        RunFrames();
        return ready;
    }
    bool awaitSettling(double seconds = 30.0) {
        return RunUntil([this] { return turnState() != ETurnState::ProjectileFlight; }, seconds);
    }
    /// Opens the weapon picker and taps the weapon's tile.
    void choose(PrototypeWeapon weapon) {
        static const std::map<PrototypeWeapon, std::string_view> TILES{
            {PrototypeWeapon::Rocket, "weapon-rocket"},
            {PrototypeWeapon::AngryPineapple, "weapon-pineapple"},
            {PrototypeWeapon::SplodeToad, "weapon-splode-toad"},
            {PrototypeWeapon::UnhappyMeal, "weapon-unhappy-meal"},
            {PrototypeWeapon::PettyPenguin, "weapon-petty-penguin"},
            {PrototypeWeapon::WedgieWinch, "weapon-wedgie-winch"},
            {PrototypeWeapon::AlienAssassin, "weapon-alien-assassin"},
            {PrototypeWeapon::FatChance, "weapon-fat-chance"}};
        Tap("change-weapon");
        Tap(TILES.at(weapon));
        ASSERT_EQ(battle().Rack().SelectedWeapon(), weapon);
    }
    /// Taps the battlefield where it shows that point of the world.
    void tapWorld(Vec2 point) { Tap(battle().View().GetCamera().WorldToScreen(point) / Document().Scale()); }
    /// Chooses the weapon, aims, and taps Fire.
    void fire(PrototypeWeapon weapon, float angle = -90.0f, float powerPercent = 50.0f) {
        choose(weapon);
        battle().Aim().SetAimAngle(angle);
        battle().Aim().SetPowerPercent(powerPercent);
        Tap("touch-fire");
        ASSERT_EQ(turnState(), ETurnState::ProjectileFlight);
    }
    /// Away from the rival, as hard as it goes: far off the map, into the sea.
    float awayFromRival() { return fighter(1).Position().x > active().Position().x ? 135.0f : 45.0f; }

    /// Restarts the match once after each of `waits`, each time with a shot that `fire` starts and keeps going for
    /// the wait: nothing of the shot may stay behind.
    void expectRestartsLeaveNothing(std::initializer_list<double> waits, const std::function<void(double)>& fire) {
        battle().RestartMatch();
        RunFrames();
        const std::size_t objects = GetScene().Objects().size();
        for (const double seconds : waits) {
            ASSERT_TRUE(awaitInput());
            fire(seconds);
            battle().RestartMatch();
            RunFrames();
            EXPECT_EQ(GetScene().Objects().size(), objects) << seconds;
        }
    }

    template <typename T>
    T& family() {
        return *battle().Rack().Family<T>();
    }
};

} // namespace Brindax::Gameplay
