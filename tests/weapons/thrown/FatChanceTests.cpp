/*
 * Calls an airdrop onto a chosen point and follows it from the approach to the cloud. The weapon
 * can't fire until a target is set, either by a tap through the view or directly with
 * SelectTargetAt(), which brings the point to the ground or the water at that x. The launch uses
 * up the target, and on land the falling bomb gives way to a cloud that holds the turn until it
 * fades.
 */
#include "ThrownBattle.h"

#include "battle/orchestration/FatChanceFamily.h"
#include "weapons/FatChanceAirdrop.h"
#include "weapons/FatChanceCloud.h"

namespace Brindax::Gameplay {
namespace {

using Phase = FatChanceAirdrop::DropPhase;

class FatChance : public ThrownBattle {
protected:
    FatChanceFamily& strikes() { return family<FatChanceFamily>(); }
};

TEST_F(FatChance, DropsOnTheTappedGroundAndEndsWithTheCloud) {
    start();
    choose(PrototypeWeapon::FatChance);
    EXPECT_FALSE(battle().Rack().CanFire());
    EXPECT_FALSE(battle().Rack().FireSelectedWeapon(0.0f, 20.0f));
    const Vec2 rival = fighter(1).Position();
    // A tap in the sky above the rival drops the point onto the ground below.
    battle().View().Pan(rival - battle().View().GetCamera().Position());
    RunFrames();
    tapWorld(rival + Vec2(0.0f, 4.0f));
    ASSERT_TRUE(strikes().Target());
    EXPECT_NEAR(strikes().Target()->y, rival.y, 1.5f);
    RunFrames();
    ASSERT_TRUE(GetScene().FindObject("Fat Chance target"));

    // The key fires within the frame, so that the steps below count from the launch.
    PressKey(Key::Space);
    const FatChanceAirdrop* airdrop = strikes().CurrentFatChance();
    ASSERT_TRUE(airdrop);
    EXPECT_FALSE(strikes().Target());
    EXPECT_EQ(strikes().Status(), "Bomber incoming");
    // The phase must change at step 60 and not before, when the drop is right above the target.
    RunSteps(59);
    EXPECT_EQ(airdrop->Phase(), Phase::Approach);
    RunSteps(1);
    EXPECT_EQ(airdrop->Phase(), Phase::Parachute);
    EXPECT_NEAR(airdrop->Position().x, rival.x, 1e-4f);
    // These 100 steps under the parachute bring it 6 units down, and the free fall has only just
    // begun.
    RunSteps(100);
    EXPECT_EQ(airdrop->Phase(), Phase::Freefall);
    EXPECT_NEAR(airdrop->Position().y, FatChanceFamily::DROP_HEIGHT - 6.0f, 1e-3f);

    ASSERT_TRUE(RunUntil([this] { return strikes().IsCloudActive(); }, 10.0));
    EXPECT_FALSE(strikes().CurrentFatChance());
    EXPECT_EQ(strikes().Status(), "Fat Chance • impact!");
    EXPECT_LT(fighter(1).Health(), 50.0f);
    EXPECT_EQ(impactLines(), 1u);
    EXPECT_EQ(turnState(), ETurnState::ProjectileFlight);
    // The cloud keeps the turn in flight for its lifetime; the extra 0.1 seconds reach past its
    // end.
    RunSeconds(FatChanceCloud::LIFETIME + 0.1);
    EXPECT_NE(turnState(), ETurnState::ProjectileFlight);
}

TEST_F(FatChance, ARingFollowsACraterDownAndAFreshChoiceForgetsIt) {
    start();
    choose(PrototypeWeapon::FatChance);
    const float x = fighter(1).Position().x + 3.0f;
    // A height of 2 is beneath the surface here, yet the target comes out on the ground above it.
    ASSERT_TRUE(battle().Rack().SelectTargetAt({x, 2.0f}));
    const float before = strikes().Target()->y;
    EXPECT_GT(before, 2.0f);
    // The crater is centred on the target and 1 unit deep, so the ring has to sink by more than
    // half a unit.
    battle().GetBattlefield().Terrain().RemoveCircle(*strikes().Target(), 1.0f);
    RunFrames();
    EXPECT_LT(strikes().Target()->y, before - 0.5f);
    EXPECT_FALSE(battle().Rack().SelectTargetAt({-1.0f, 10.0f}));
    choose(PrototypeWeapon::FatChance);
    EXPECT_FALSE(strikes().Target());
}

TEST_F(FatChance, ABombIntoTheSeaSinksWithoutACloud) {
    start();
    choose(PrototypeWeapon::FatChance);
    // No ground lies at this x, so the target rests on the water.
    ASSERT_TRUE(battle().Rack().SelectTargetAt({0.2f, 20.0f}));
    EXPECT_FLOAT_EQ(strikes().Target()->y, GeneratedWorld::WaterSurfaceHeight);
    Tap("touch-fire");
    ASSERT_TRUE(awaitSettling());
    EXPECT_FALSE(strikes().IsCloudActive());
    EXPECT_EQ(impactLines(), 0u);
    EXPECT_EQ(battle().View().GetCamera().HalfHeight(), BattleCamera::DEFAULT_CAMERA_SIZE);
}

TEST_F(FatChance, LeavesNothingBehindAtAnyPhase) {
    start();
    expectRestartsLeaveNothing({0.5, 2.5, 6.0}, [this](double seconds) {
        choose(PrototypeWeapon::FatChance);
        // Needed in every round, because choosing the weapon forgets the earlier target.
        ASSERT_TRUE(battle().Rack().SelectTargetAt(fighter(1).Position()));
        Tap("touch-fire");
        RunSeconds(seconds);
    });
}

} // namespace
} // namespace Brindax::Gameplay
