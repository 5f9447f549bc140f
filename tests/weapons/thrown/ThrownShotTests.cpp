/*
 * Plays throws of the pineapple, toad and lunch box through a whole battle and checks what each
 * leaves in the match, the terrain and the scene. Most tests start a battle on a fixed seed, fire
 * through the touch controls, wait for the flight to end and then read craters, log lines, health
 * and the active team. The parameterized tests run once per thrown weapon, while the others cover
 * behaviour of one weapon or of a list. A shot can only be fired once the battle accepts input, so
 * tests that shoot repeatedly wait for that between shots.
 */
#include "ThrownBattle.h"

#include "battle/orchestration/GrenadeFamily.h"
#include "battle/orchestration/LunchBoxFamily.h"
#include "battle/orchestration/ToadFamily.h"
#include "battle/orchestration/WeaponTraits.h"
#include "engine/audio/AudioSource.h"
#include "weapons/ToadGoop.h"
#include "weapons/UnhappyMealProjectile.h"

namespace Brindax::Gameplay {
namespace {

// Object is the exact scene name by which the tests find the projectile, so it must change along
// with the name the weapon gives it. Name becomes the suffix of the generated test, where spaces
// are not allowed.
struct ThrownCase {
    PrototypeWeapon Weapon;
    const char* Object;
    const char* Name;
};

class ThrownShot : public ThrownBattle, public testing::WithParamInterface<ThrownCase> {};

INSTANTIATE_TEST_SUITE_P(Weapons, ThrownShot,
                         testing::Values(ThrownCase{PrototypeWeapon::AngryPineapple, "Angry Pineapple grenade",
                                                    "Pineapple"},
                                         ThrownCase{PrototypeWeapon::SplodeToad, "Splode Toad", "Toad"},
                                         ThrownCase{PrototypeWeapon::UnhappyMeal, "Unhappy Meal box", "Meal"}),
                         [](const auto& param) { return std::string(param.param.Name); });

// The default aim of -90 degrees sends the throw straight down, so the blast has to hurt the
// thrower on team 0 as well as dig a crater.
TEST_P(ThrownShot, BlastsAtTheThrowerAndPassesTheTurn) {
    start();
    std::vector<int> settlings;
    fire(GetParam().Weapon);
    EXPECT_TRUE(GetScene().FindObject(GetParam().Object));
    ASSERT_TRUE(awaitSettling());
    EXPECT_GT(craters(), 0);
    EXPECT_GE(impactLines(), 1u);
    EXPECT_LT(fighter(0).Health(), 100.0f);
    ASSERT_TRUE(awaitInput());
    EXPECT_EQ(activeTeam(), 1);
    EXPECT_FALSE(GetScene().FindObject(GetParam().Object));
}

// The log lines are never cleared between the two throws, so the zero in the second round also
// covers the first.
TEST_F(ThrownBattle, AThrowIntoTheSeaSinksWithoutABlast) {
    start();
    for (const PrototypeWeapon weapon : {PrototypeWeapon::AngryPineapple, PrototypeWeapon::UnhappyMeal}) {
        battle().ResetPreview();
        ASSERT_TRUE(awaitInput());
        fire(weapon, awayFromRival(), 100.0f);
        ASSERT_TRUE(awaitSettling());
        EXPECT_EQ(craters(), 0) << WeaponName(weapon);
        EXPECT_EQ(impactLines(), 0u);
        ASSERT_TRUE(awaitInput());
        EXPECT_EQ(activeTeam(), 1);
    }
}

// The projectile outlives its thrower here: three steps after the throw the thrower loses all 100
// health. The object must still disappear, and the match must end with the rival, team 1, as
// winner.
TEST_P(ThrownShot, EndsOnceWhenTheThrowerDiesOnTheWay) {
    start();
    fire(GetParam().Weapon, awayFromRival(), 30.0f);
    RunSteps(3);
    fighter(0).ReceiveHazardDamage(100.0f);
    EXPECT_TRUE(RunUntil([this] { return !GetScene().FindObject(GetParam().Object); }, 30.0));
    ASSERT_TRUE(RunUntil([this] { return turnState() == ETurnState::GameOver; }, 10.0));
    EXPECT_EQ(battle().GetMatch().WinningTeam(), 1);
}

TEST_P(ThrownShot, LeavesNothingBehindAtAnyPhase) {
    start();
    const auto replace = [this](bool newMap) {
        if (newMap) {
            battle().Generate(1123);
        } else {
            battle().RestartMatch();
        }
        // The count is taken one frame after the replacement and before the wait for input, so
        // every sample comes from the same moment of a new match. Unpausing comes after it, since
        // the battle may have been replaced while paused.
        RunFrames();
        const std::size_t objects = GetScene().Objects().size();
        battle().SetPaused(false);
        EXPECT_TRUE(awaitInput());
        return objects;
    };
    // The bool newMap serves as the index below: entry 0 is the count after a restart and entry 1
    // after a new map. Braced initializers run from left to right, so the restart is measured
    // first.
    const std::array<std::size_t, 2> untouched{replace(false), replace(true)};
    for (const double seconds : {0.0, 0.4, 1.5}) {
        for (const bool newMap : {false, true}) {
            fire(GetParam().Weapon, 60.0f, 40.0f);
            RunSeconds(seconds);
            // Only the 1.5 second case is paused, so a replacement is tried both from a running
            // battle and from a paused one.
            battle().SetPaused(seconds > 0.5);
            EXPECT_EQ(replace(newMap), untouched[newMap]) << seconds << (newMap ? " s, new map" : " s, restart");
            // The voice object is looked up and used without a check for every weapon, so it has
            // to exist even when no pineapple was thrown.
            EXPECT_FALSE(GetScene().FindObject("Angry Pineapple voice")->Find<AudioSource>()->IsPlaying());
        }
    }
}

TEST_F(ThrownBattle, EveryWeaponCanBeLeftInMidShot) {
    const PrototypeWeapon weapons[] = {PrototypeWeapon::AngryPineapple, PrototypeWeapon::SplodeToad,
                                       PrototypeWeapon::UnhappyMeal,    PrototypeWeapon::PettyPenguin,
                                       PrototypeWeapon::WedgieWinch,    PrototypeWeapon::AlienAssassin,
                                       PrototypeWeapon::FatChance};
    for (const PrototypeWeapon weapon : weapons) {
        for (const double seconds : {0.3, 2.5}) {
            // Each round ends in the home scene, so the battle has to be started again before the
            // next weapon can be chosen.
            start();
            choose(weapon);
            // Gives a target to the weapons that lock onto one. The result is not checked, because
            // the list also holds weapons that are simply aimed.
            battle().Rack().SelectTargetAt(fighter(1).Position());
            battle().Aim().SetAimAngle(60.0f);
            PressKey(Key::Space);
            RunSeconds(seconds);
            Start(HOME_SCENE);
            RunFrames(3);
            EXPECT_FALSE(GetScene().Find<RandomWorldPreview>()) << WeaponName(weapon);
        }
    }
}

TEST_F(ThrownBattle, AToadLeavesGoopThatStaysUntilTheNextMatch) {
    start();
    fire(PrototypeWeapon::SplodeToad);
    ASSERT_TRUE(awaitSettling());
    EXPECT_EQ(family<ToadFamily>().GoopFieldCount(), 1);
    EXPECT_TRUE(GetScene().FindObject("Splode Toad green goop"));
    battle().ResetPreview();
    RunFrames();
    EXPECT_EQ(family<ToadFamily>().GoopFieldCount(), 0);
}

TEST_F(ThrownBattle, GoopHurtsNobodyFromTheStepThatDecidesTheMatch) {
    start();
    fire(PrototypeWeapon::SplodeToad);
    ASSERT_TRUE(awaitSettling());
    ASSERT_EQ(family<ToadFamily>().GoopFieldCount(), 1);
    const ToadGoop& goop = *GetScene().FindObject("Splode Toad green goop")->Find<ToadGoop>();
    fighter(1).ReceiveHazardDamage(100.0f);
    // Goes one step at a time and stops at the very step that ends the match, so the check below
    // sees the goop before any later step could disable it. The limit of 600 keeps a match that
    // never ends from hanging the test.
    for (int step = 0; step < 600 && turnState() != ETurnState::GameOver; ++step) RunSteps();
    ASSERT_EQ(turnState(), ETurnState::GameOver);
    EXPECT_FALSE(goop.IsEnabled());
}

TEST_F(ThrownBattle, ASecondFireOpensTheLunchBoxInMidAir) {
    start();
    fire(PrototypeWeapon::UnhappyMeal, 80.0f, 60.0f);
    RunSeconds(0.3);
    const UnhappyMealProjectile& meal = *family<LunchBoxFamily>().CurrentMeal();
    ASSERT_TRUE(meal.IsBoxAirborne());
    // The same key that fires also opens the box in flight. The first press releases eight pieces,
    // and a further press must not release more.
    PressKey(Key::Space);
    EXPECT_TRUE(meal.HasReleased());
    EXPECT_EQ(meal.ActivePieceCount(), 8);
    EXPECT_TRUE(GetScene().FindObject("Unhappy Meal pop"));
    PressKey(Key::Space);
    EXPECT_EQ(meal.ActivePieceCount(), 8);
    ASSERT_TRUE(awaitSettling());
    EXPECT_GT(craters(), 0);
}

TEST_F(ThrownBattle, DisablingTheBattleClearsALunchBoxAndEndsItsShot) {
    start();
    fire(PrototypeWeapon::UnhappyMeal, 80.0f, 60.0f);
    RunSeconds(0.2);
    // Disabling takes effect at once: the meal is gone and the turn has moved on to settling
    // before another frame runs.
    battle().SetEnabled(false);
    EXPECT_FALSE(family<LunchBoxFamily>().CurrentMeal());
    EXPECT_EQ(turnState(), ETurnState::Settling);
    battle().SetEnabled(true);
    RunFrames();
    EXPECT_FALSE(GetScene().FindObject("Unhappy Meal box"));
}

TEST_F(ThrownBattle, WithoutThePineappleSheetTheBurstsAreInvisibleButTheShotsGoOn) {
    start();
    GetRuntime().GetResources().Hide("Weapons/angry-pineapple");
    for (const PrototypeWeapon weapon : {PrototypeWeapon::SplodeToad, PrototypeWeapon::UnhappyMeal}) {
        battle().Generate(1123);
        ASSERT_TRUE(awaitInput());
        fire(weapon);
        ASSERT_TRUE(awaitSettling());
        EXPECT_GT(craters(), 0);
        ASSERT_TRUE(awaitInput());
    }
    choose(PrototypeWeapon::AngryPineapple);
    // The pineapple itself cannot be fired without its sheet, whereas the toad and the lunch box
    // above still dig their craters.
    EXPECT_FALSE(battle().Rack().FireSelectedWeapon(-90.0f, 20.0f));
}

TEST_F(ThrownBattle, EveryThrownWeaponServesAsABonusShot) {
    start();
    for (const PrototypeWeapon weapon : ShotLedger::BONUS_WEAPONS) {
        battle().ResetPreview();
        ASSERT_TRUE(awaitInput());
        // The bonus is granted before the rocket, which is sent into the sea to use up the normal
        // shot. Team 0 then stays active with the bonus weapon already selected.
        battle().Shots().GrantAmmo(active(), weapon);
        fire(PrototypeWeapon::Rocket, awayFromRival(), 100.0f);
        ASSERT_TRUE(awaitInput());
        ASSERT_EQ(activeTeam(), 0);
        EXPECT_EQ(battle().Rack().SelectedWeapon(), weapon);
        // While the bonus shot is pending, the rack refuses a change to another weapon.
        EXPECT_EQ(battle().Rack().SelectWeapon(PrototypeWeapon::JetPack), false);
        battle().Aim().SetAimAngle(awayFromRival());
        PressKey(Key::Space);
        EXPECT_EQ(turnState(), ETurnState::ProjectileFlight) << WeaponName(weapon);
        EXPECT_EQ(battle().Shots().GetBonusAmmo(active(), weapon), 0);
        ASSERT_TRUE(awaitSettling());
    }
}

} // namespace
} // namespace Brindax::Gameplay
