/*
 * Plants a mine under the first fighter and checks what sets it off, what it does to its victim
 * and when it goes away. SetUp carves a hall, lets the planter come to rest and fires, after which
 * the turn is already settling. The tests then move a fighter onto or over the mine, or take its
 * ground away, and follow it through mine(), which turns null once it is gone.
 */
#include "CloseRangeBattle.h"

#include "assertions/IsNear.h"
#include "engine/audio/AudioSource.h"
#include "terrain/DestructibleTerrain.h"
#include "weapons/SilentButtDeadlyMine.h"

namespace Brindax::Gameplay {
namespace {

/// The first fighter plants a mine where it stands: on the flat floor of a hall, where a fighter of any kind that
/// stands on it touches it.
class Mine : public CloseRangeBattle {
protected:
    void SetUp() override {
        CloseRangeBattle::SetUp();
        if (HasFatalFailure()) return;
        place(owner(), floorBelow(carveHall({12.0f, 6.0f})));
        ASSERT_TRUE(RunUntil([this] { return owner().IsSettled(); }, 5.0));
        choose(PrototypeWeapon::SilentButtDeadly);
        EXPECT_EQ(TextOf("touch-fire"), "Plant");
        fire();
        ASSERT_TRUE(mine());
        EXPECT_EQ(battle().GetMatch().TurnState(), ETurnState::Settling) << "planting is the whole shot";
    }

    // Looks the mine up afresh at every call and counts a doomed one as gone, so loops on mine()
    // end with it and no stale pointer is kept.
    SilentButtDeadlyMine* mine() {
        Object* object = GetScene().FindObject("Silent Butt Deadly");
        return object && !object->IsDoomed() ? object->Find<SilentButtDeadlyMine>() : nullptr;
    }
    // Call this only while mine() is not null.
    Vec2 minePosition() { return mine()->GetObject().Position(); }
    /// Sets `fighter` down on the mine, at rest, facing `facing`. The planter stands aside, ahead of it, out of the way
    /// of the fling.
    void stepOn(SlugController& fighter, int facing) {
        // With facing 1 the planter goes 3 units to the right while the victim is flung to the
        // left, and the other way round for -1.
        place(owner(), groundAt(minePosition().x + 3.0f * static_cast<float>(facing)));
        place(fighter, minePosition() + Vec2(0.0f, 0.3f), facing);
    }
};

TEST_F(Mine, SparesItsPlanterUntilItHasSteppedOffAndOutlastsTurns) {
    const Vec2 planted = minePosition();
    expectTurnPassesOnce();
    ASSERT_TRUE(awaitInput());
    // The rival's turn is ended unplayed, which brings play back to the planter with the mine
    // still under it.
    battle().Turns().EndTurn();
    ASSERT_TRUE(RunUntil([this] { return battle().GetMatch().ActiveCombatant() == &owner(); }, 20.0));
    ASSERT_TRUE(awaitInput());
    ASSERT_TRUE(mine());
    EXPECT_FALSE(mine()->IsPinching());
    EXPECT_EQ(minePosition(), planted);

    // Off the mine, and back onto it.
    holdStick({1.0f, 0.0f});
    RunSeconds(0.8);
    releaseStick();
    holdStick({-1.0f, 0.0f});
    EXPECT_TRUE(RunUntil([this] { return mine() && mine()->IsPinching(); }, 3.0));
}

TEST_F(Mine, FlingsItsVictimBackwardAndHoldsTheTurnWhileItPinches) {
    for (const int facing : {1, -1}) {
        SCOPED_TRACE(facing > 0 ? "facing right" : "facing left");
        if (facing < 0) {
            // The first pass used up its mine, so the battle is reset and SetUp run again by hand
            // to plant another.
            battle().ResetPreview();
            ASSERT_TRUE(awaitInput());
            SetUp();
        }
        stepOn(rival(), facing);
        ASSERT_TRUE(RunUntil([this] { return mine()->IsPinching(); }, 2.0));
        const float health = rival().Health();
        bool flung = false;
        while (mine()) {
            EXPECT_EQ(battle().GetMatch().TurnState(), ETurnState::Settling);
            RunSteps(1);
            // Squared speed over 100 means faster than 10, and the fling gives 225 + 100 = 325.
            // Only the first such step is compared, before gravity bends the velocity further
            // away.
            if (!flung && LengthSquared(rival().Velocity()) > 100.0f) {
                flung = true;
                EXPECT_TRUE(
                    IsNear(rival().Velocity(), {-15.0f * static_cast<float>(facing), 10.0f}, ONE_STEP_OF_GRAVITY));
            }
        }
        EXPECT_TRUE(flung);
        EXPECT_EQ(rival().Health(), health);
        EXPECT_TRUE(RunUntil([this] { return battle().GetMatch().TurnState() != ETurnState::Settling; }, 20.0));
    }
}

TEST_F(Mine, ThePinchIsHeardOnceAndPausesWithTheBattle) {
    stepOn(rival(), 1);
    ASSERT_TRUE(RunUntil([this] { return mine()->IsPinching(); }, 2.0));
    // The sound has an object of its own, under another name than the mine, so this reference
    // still serves after the mine is gone.
    const AudioSource& fart = *GetScene().FindObject("Silent Butt Deadly pinch")->Find<AudioSource>();
    ASSERT_TRUE(RunUntil([&] { return fart.IsPlaying(); }, 0.3));
    PressKey(Key::Escape);
    EXPECT_FALSE(fart.IsPlaying());
    PressKey(Key::Escape);
    EXPECT_TRUE(fart.IsPlaying());
    ASSERT_TRUE(RunUntil([this] { return !mine(); }, 1.0));
    EXPECT_TRUE(fart.IsPlaying()) << "the sound outlasts the mine";
}

TEST_F(Mine, IsDisarmedWhenItsGroundIsBlastedAway) {
    battle().GetBattlefield().Terrain().RemoveCircle(minePosition(), 0.5f);
    RunSteps(2);
    EXPECT_FALSE(mine());
}

TEST_F(Mine, IgnoresAFighterPassingOverIt) {
    // The height is the one stepOn uses, but a fighter rising at 8 units a second leaves the mine
    // instead of settling on it.
    place(rival(), minePosition() + Vec2(0.0f, 0.3f));
    rival().GetBody().SetVelocity({0.0f, 8.0f});
    RunSteps(3);
    EXPECT_FALSE(mine()->IsPinching());
}

} // namespace
} // namespace Brindax::Gameplay
