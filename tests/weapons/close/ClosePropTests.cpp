/*
 * Fires the bell, the jack, the lasso and the slap through the battle's own controls and checks
 * their effect on health, speed, status text and the turn. A test places owner and rival, calls
 * choose() and fire(), and reads the immediate effects before more time passes. Where the battle
 * goes on, expectTurnPassesOnce() then confirms that the shot ended. Looping tests reset the
 * battle and wait for input at the head of a pass, because the shot before it gave the turn to
 * team 1 or ended the match.
 */
#include "CloseRangeBattle.h"

#include "assertions/IsNear.h"
#include "engine/audio/AudioSource.h"
#include "weapons/PimpHandAttack.h"

namespace Brindax::Gameplay {
namespace {

// Flips only the horizontal part, so one table serves both facings: {-3, 0} stays behind the
// ringer, becoming {3, 0} when it faces left.
Vec2 mirrored(Vec2 offset, int facing) {
    return offset * Vec2(static_cast<float>(facing), 1.0f);
}

struct BellCase {
    std::string_view Name;
    /// From the ringer's body, for a ringer facing right.
    Vec2 Offset;
    bool Rung;
    /// Which way the rival is pushed, for a ringer facing right.
    int Away = 1;
};

// The reach counts its own limit: 4.5 units rings the rival and 4.51 does not. A rival right above
// has no side of its own, so it is pushed the way the ringer faces.
TEST_F(CloseRangeBattle, TheBellRingsWhoeverIsNearWithNoGroundBetween) {
    const BellCase cases[] = {
        {"at the edge of its reach", {4.5f, 0.0f}, true},
        {"just beyond it", {4.51f, 0.0f}, false},
        {"behind the ringer", {-3.0f, 0.0f}, true, -1},
        {"right above the ringer", {0.0f, 2.0f}, true},
    };
    for (const int facing : {1, -1}) {
        for (const BellCase& bell : cases) {
            SCOPED_TRACE(std::string(bell.Name) + (facing > 0 ? ", facing right" : ", facing left"));
            battle().ResetPreview();
            ASSERT_TRUE(awaitInput());
            place(owner(), SKY, facing);
            place(rival(), SKY + mirrored(bell.Offset, facing), 1);
            choose(PrototypeWeapon::DinnerDinger);
            fire();
            EXPECT_FLOAT_EQ(rival().Health(), bell.Rung ? 89.0f : 100.0f);
            // Away and facing multiply to the direction of the push. Behind a ringer facing left
            // the rival stands to the right, and 7 * (-1 * -1) sends it further right at 7.
            EXPECT_NEAR(rival().Velocity().x, bell.Rung ? 7.0f * static_cast<float>(bell.Away * facing) : 0.0f, 1e-3f);
            EXPECT_EQ(battle().Rack().Status(), "Dinner bell ringing");
            EXPECT_EQ(objectsNamed("Dinner Dinger"), 1);
            // The reference is read again after the swing's object has gone, so the chime has to
            // live on an object of its own.
            const AudioSource& chime = *GetScene().FindObject("Dinner Dinger chime")->Find<AudioSource>();
            EXPECT_TRUE(chime.IsPlaying());
            RunSeconds(0.8);
            EXPECT_EQ(objectsNamed("Dinner Dinger"), 0);
            EXPECT_TRUE(chime.IsPlaying()) << "the ring outlasts the swing";
            expectTurnPassesOnce();
        }
    }
}

TEST_F(CloseRangeBattle, TheBellIsMuffledByAHill) {
    // The pockets' centres are 2.8 apart, well within the 4.5 at which the bell still rings in
    // open sky, so only the 0.2 of wall can account for the untouched health.
    const auto [left, right] = carvePockets(0.2f);
    place(owner(), left);
    place(rival(), right);
    choose(PrototypeWeapon::DinnerDinger);
    fire();
    EXPECT_FLOAT_EQ(rival().Health(), 100.0f);
}

TEST_F(CloseRangeBattle, TheJackPunchesAndThrowsItsUserBackHitOrMiss) {
    for (const int facing : {1, -1}) {
        for (const bool hit : {true, false}) {
            battle().ResetPreview();
            ASSERT_TRUE(awaitInput());
            // Thrown back over the land, not into the sea.
            const Vec2 spot = groundAt(facing > 0 ? 40.0f : 28.0f);
            place(owner(), spot, facing);
            // The rival stands 1.5 units ahead for a hit and 5 for a miss, each time on the ground
            // at its own x, since the land is not level.
            place(rival(), groundAt(spot.x + (hit ? 1.5f : 5.0f) * static_cast<float>(facing)), -facing);
            choose(PrototypeWeapon::KickbackJack);
            fire();
            EXPECT_FLOAT_EQ(rival().Health(), hit ? 82.0f : 100.0f);
            // The recoil is expected with the same size whether or not the punch landed. The
            // tolerance covers the one physics step in which gravity has already taken about 0.2
            // off the upward 9.
            EXPECT_TRUE(IsNear(owner().Velocity(), {-9.0f * static_cast<float>(facing), 9.0f}, ONE_STEP_OF_GRAVITY));
            EXPECT_EQ(battle().Rack().Status(), "Kickback Jack recoil");
            expectTurnPassesOnce();
        }
    }
}

TEST_F(CloseRangeBattle, TheLassoYanksARivalOrLashesTheGround) {
    for (const int facing : {1, -1}) {
        battle().ResetPreview();
        ASSERT_TRUE(awaitInput());
        place(owner(), SKY, facing);
        place(rival(), SKY + mirrored({3.5f, 0.0f}, facing), -facing);
        choose(PrototypeWeapon::LintLasso);
        fire();
        EXPECT_FLOAT_EQ(rival().Health(), 88.0f);
        // The pull is against the facing, back toward the owner, with a small lift.
        EXPECT_TRUE(IsNear(rival().Velocity(), {-8.0f * static_cast<float>(facing), 3.0f}, ONE_STEP_OF_GRAVITY));
        EXPECT_EQ(battle().Rack().Status(), "Reeling in lint");
        expectTurnPassesOnce();
    }

    battle().ResetPreview();
    ASSERT_TRUE(awaitInput());
    const auto [left, right] = carvePockets(0.2f);
    place(owner(), left);
    place(rival(), right + Vec2(1.0f, 0.0f));
    // Copied before the shot, so that the length check below does not depend on where the owner is
    // afterwards.
    const Vec2 anchor = owner().MeleeAnchor();
    choose(PrototypeWeapon::LintLasso);
    fire();
    EXPECT_FLOAT_EQ(rival().Health(), 100.0f);
    const Object* lasso = GetScene().FindObject("Lint Lasso");
    ASSERT_TRUE(lasso);
    // The picture spans from the hand to the wall, well short of its full reach.
    const float span = lasso->LocalScale().x * 0.9f;
    EXPECT_GT(span, 0.3f);
    // The wall begins 1.3 (the pocket's radius) from the left pocket's centre and is 0.2 thick, so
    // 1.5 is its far side. A longer picture would reach through it.
    EXPECT_LT(span, Distance(anchor, left + Vec2(1.5f, 0.0f)));
}

// Call it only after fire(): both lookups are dereferenced unchecked. The reference is good only
// as long as the slap's object exists.
PimpHandAttack& runningSlap(Driver& driver) {
    return *driver.GetScene().FindObject("Pimp Hand slap")->Find<PimpHandAttack>();
}

TEST_F(CloseRangeBattle, TheSlapLaunchesItsTargetAtTheContactMoment) {
    for (const int facing : {1, -1}) {
        battle().ResetPreview();
        ASSERT_TRUE(awaitInput());
        place(owner(), SKY, facing);
        place(rival(), SKY + mirrored({2.0f, 0.0f}, facing), -facing);
        // Flying at the slapper, which the slap replaces.
        rival().GetBody().SetVelocity({-5.0f * static_cast<float>(facing), 0.0f});
        choose(PrototypeWeapon::PimpHand);
        fire();
        PimpHandAttack& slap = runningSlap(*this);
        // Turning away does not turn the slap.
        owner().PlayLaunch(static_cast<float>(-facing));
        ASSERT_TRUE(RunUntil([&] { return slap.Elapsed() >= PimpHandAttack::CONTACT_TIME; }, 1.0));
        EXPECT_EQ(slap.HitTarget(), &rival());
        // The launch replaces the old speed instead of adding to it: facing right, a sum would
        // give 20 - 5 = 15 sideways, not 20.
        EXPECT_TRUE(IsNear(rival().Velocity(), {20.0f * static_cast<float>(facing), 18.0f}, ONE_STEP_OF_GRAVITY));
        // The slap itself costs no health; the match ends below because of where the rival lands.
        EXPECT_FLOAT_EQ(rival().Health(), 100.0f);
        EXPECT_EQ(battle().Rack().Status(), "Pimp Hand slap");
        // It flies into the sea.
        EXPECT_TRUE(RunUntil([this] { return battle().GetMatch().TurnState() == ETurnState::GameOver; }, 20.0));
        EXPECT_EQ(objectsNamed("Pimp Hand slap"), 0);
    }
}

TEST_F(CloseRangeBattle, ASlapAtNobodyRunsItsCourse) {
    place(owner(), SKY);
    place(rival(), SKY + Vec2(6.0f, 0.0f));
    choose(PrototypeWeapon::PimpHand);
    fire();
    PimpHandAttack& slap = runningSlap(*this);
    RunSeconds(0.6);
    EXPECT_EQ(slap.HitTarget(), nullptr);
    // After 0.6 s without a target the shot still holds the turn, so a miss is not cut short.
    EXPECT_EQ(battle().GetMatch().TurnState(), ETurnState::ProjectileFlight);
    expectTurnPassesOnce();
}

TEST_F(CloseRangeBattle, ASlapperThatDiesBeforeTheContactStrikesNobody) {
    place(owner(), SKY);
    place(rival(), SKY + Vec2(1.5f, 0.0f));
    choose(PrototypeWeapon::PimpHand);
    fire();
    RunSeconds(0.1);
    owner().ReceiveHazardDamage(SlugController::MAX_HEALTH);
    RunSeconds(0.5);
    EXPECT_EQ(objectsNamed("Pimp Hand slap"), 0);
    // Only the sideways speed is compared, because the rival is falling and its vertical speed is
    // not zero.
    EXPECT_TRUE(IsNear(Vec2(rival().Velocity().x, 0.0f), Vec2(0.0f)));
    EXPECT_EQ(battle().GetMatch().TurnState(), ETurnState::GameOver);
}

} // namespace
} // namespace Brindax::Gameplay
