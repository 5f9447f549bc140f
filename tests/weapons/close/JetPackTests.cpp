/*
 * Puts the first fighter in the air before a test's own steps begin, then checks how the pack
 * steers, hovers, pauses and runs dry. SetUp chooses the pack, fires it and requires that it
 * flies. From there the tests drive the stick, the keys or the pause key, let game time pass and
 * read velocity, position and remaining seconds back from the fighter.
 */
#include "CloseRangeBattle.h"

#include "assertions/IsNear.h"

namespace Brindax::Gameplay {
namespace {

/// The first fighter takes off from its own ground.
class JetPack : public CloseRangeBattle {
protected:
    void SetUp() override {
        CloseRangeBattle::SetUp();
        if (HasFatalFailure()) return;
        choose(PrototypeWeapon::JetPack);
        EXPECT_EQ(TextOf("touch-fire"), "Fly");
        fire();
        ASSERT_TRUE(owner().IsJetPacking());
    }
    /// Game time is what the pack counts.
    double flown() { return 10.0 - owner().JetPackSecondsRemaining(); }
};

constexpr float JET_PACK_SPEED = 6.0f;

TEST_F(JetPack, SteersByTheStickAndHovers) {
    holdStick(Normalized(Vec2(1.0f, 1.0f)));
    RunSeconds(0.5);
    EXPECT_TRUE(IsNear(owner().Velocity(), Normalized(Vec2(1.0f, 1.0f)) * JET_PACK_SPEED, 0.05f));
    EXPECT_EQ(owner().FacingDirection(), 1);
    releaseStick();
    // The released stick needs a step to take effect; a hover point read sooner would count the
    // last of the motion as drift.
    RunSteps(1);
    const Vec2 hover = owner().Position();
    RunSeconds(1.0);
    EXPECT_TRUE(IsNear(owner().Position(), hover, 1e-3f)) << "no gravity while it flies";
    // Half a second of steering and a little over one of hovering leave just under 8.5 of the 10
    // seconds, shown rounded up.
    EXPECT_EQ(battle().Rack().Status(), "Jet Pack • 9s");
}

TEST_F(JetPack, SteersByTheKeys) {
    // Up first, clear of the ground.
    const std::tuple<Key, Vec2, double> keys[] = {{Key::W, {0.0f, 1.0f}, 0.5},
                                                  {Key::D, {1.0f, 0.0f}, 0.2},
                                                  {Key::S, {0.0f, -1.0f}, 0.2},
                                                  {Key::A, {-1.0f, 0.0f}, 0.2}};
    for (const auto& [key, direction, seconds] : keys) {
        HoldKey(key);
        RunSeconds(seconds);
        EXPECT_TRUE(IsNear(owner().Velocity(), direction * JET_PACK_SPEED, 0.05f));
        ReleaseKey(key);
    }
}

TEST_F(JetPack, RunsOutAfterTenSecondsOfGameTimeWithoutCountingAPause) {
    holdStick({0.0f, 1.0f});
    RunSeconds(0.5);
    releaseStick();
    RunSeconds(3.5);
    PressKey(Key::Escape);
    ASSERT_TRUE(battle().IsPaused());
    const double before = flown();
    // About 4 seconds are used by now, so 8 more would empty the pack if the pause counted.
    RunSeconds(8.0);
    EXPECT_EQ(flown(), before);
    PressKey(Key::Escape);
    ASSERT_FALSE(battle().IsPaused());

    ASSERT_TRUE(RunUntil([this] { return flown() >= 9.9; }, 7.0));
    EXPECT_TRUE(owner().IsJetPacking());
    EXPECT_EQ(battle().GetMatch().TurnState(), ETurnState::ProjectileFlight);
    ASSERT_TRUE(RunUntil([this] { return !owner().IsJetPacking(); }, 0.5));
    const float height = owner().Position().y;
    RunSeconds(0.3);
    EXPECT_LT(owner().Position().y, height - 0.1f) << "it falls once the fuel is out";
    expectTurnPassesOnce();
}

} // namespace
} // namespace Brindax::Gameplay
