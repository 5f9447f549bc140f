#include "engine/Runtime.h"
#include "supply/LandingSites.h"
#include "supply/SupplyField.h"

namespace Brindax::Gameplay {
namespace {

class Landing : public SupplyField {
protected:
    LandingSites Sites() { return {GetRuntime().GetPhysics(), mWorld, mFighters}; }
    /// The flights that a controller starts at its first team changes, counted from 1.
    std::vector<int> HealthTurns(int seed) {
        HealthDropController& drops = Drops(seed);
        std::vector<int> turns;
        for (int turn = 1; turn <= 8; ++turn) {
            drops.TurnAdvanced();
            if (!drops.IsPresenting()) continue;
            turns.push_back(turn);
            EXPECT_TRUE(AwaitDelivery(drops));
        }
        drops.GetObject().Remove();
        return turns;
    }
};

TEST_F(Landing, OnlyDryLevelLandmassAwayFromFightersIsClear) {
    SlugController& dead = Spawn({55.0f, 12.0f});
    dead.ReceiveHazardDamage(100.0f);
    mTerrain->RemoveCircle({20.0f, GROUND}, 1.5f);
    mTerrain->RemoveCircle({28.0f, GROUND}, 6.0f);
    const std::pair<float, bool> sites[] = {
        {12.0f, true},   // level ground
        {20.0f, true},   // the floor of a crater is still landmass
        {28.0f, false},  // a crater that reaches below the dry line
        {41.0f, false},  // on a placed object
        {STEP_X, false}, // across a step
        {6.1f, false},   // one probe finds no ground
        {56.9f, false},  // a dead fighter's body is in the way
        {57.1f, true},
    };
    for (const auto& [x, clear] : sites) EXPECT_EQ(Sites().IsClearLandingSite(x), clear) << x;
}

TEST_F(Landing, TheAmmunitionGoesAsNearTheMiddleAsItMay) {
    EXPECT_FLOAT_EQ(Sites().FindAmmoLandingSite(), 540.5f / 16.0f);
    // Columns are tried outward, first left and then right: 508 is too near the fighter, 572 is not.
    Spawn({33.75f, GROUND + 1.0f});
    RunSteps(2);
    EXPECT_FLOAT_EQ(Sites().FindAmmoLandingSite(), 572.5f / 16.0f);
    // Without a clear site it takes the first dry column, and without one of those the middle of the map.
    mTerrain->RemoveCircle({33.75f, 0.0f}, 60.0f);
    EXPECT_FLOAT_EQ(Sites().FindAmmoLandingSite(), 33.75f);
}

TEST_F(Landing, HealthComesOnTwoTurnsOfTheFirstSix) {
    std::set<std::pair<int, int>> schedules;
    for (int seed = 0; seed < 30; ++seed) {
        const std::vector<int> turns = HealthTurns(seed);
        ASSERT_EQ(turns.size(), 2u) << seed;
        EXPECT_LT(turns[0], turns[1]) << seed;
        EXPECT_GE(turns[0], 1);
        EXPECT_LE(turns[1], 6);
        schedules.emplace(turns[0], turns[1]);
    }
    EXPECT_GT(schedules.size(), 8u);
}

TEST_F(Landing, ADueFlightWaitsForAClearSite) {
    // Dead fighters every 3.9 units leave no site clear.
    for (float x = 3.0f; x < 66.0f; x += 3.9f) Spawn({x, 13.0f}).ReceiveHazardDamage(100.0f);
    HealthDropController& drops = Drops();
    for (int turn = 0; turn < 6; ++turn) drops.TurnAdvanced();
    EXPECT_FALSE(drops.IsPresenting());
    EXPECT_EQ(drops.DroppedCount(), 0);

    for (auto& fighter : mFighters) fighter->GetObject().Remove();
    RunFrames();
    drops.TurnAdvanced();
    EXPECT_TRUE(drops.IsPresenting());
    EXPECT_EQ(drops.DroppedCount(), 1);
}

} // namespace
} // namespace Brindax::Gameplay
