/*
 * Tests the grappling hook from the shot to the release: catching, reeling, swinging, bouncing and
 * the ways of letting go. The fixture puts the fighter on the floor of a carved hall, aimed at the
 * ceiling, and attach() fires and waits for the catch. While the hook holds, the shot is still
 * running and the fighter has a different physics material; letting go must restore the material
 * and end the shot once. The last two tests use the plain battle fixture, because their hooks must
 * find no ground.
 */
#include "CloseRangeBattle.h"

#include "engine/physics/CompoundCollider.h"
#include "terrain/DestructibleTerrain.h"
#include "weapons/GrapplingHook.h"

namespace Brindax::Gameplay {
namespace {

/// A fighter on the floor of a hall in deep ground, with the hook chosen and aimed at the ceiling.
class Hook : public CloseRangeBattle {
protected:
    // Half the height is 3, so the ceiling is 3 units above the centre at its highest.
    static constexpr Vec2 HALL{12.0f, 6.0f};

    void SetUp() override {
        CloseRangeBattle::SetUp();
        // A failed ASSERT in the base SetUp() returns only from there, so without this check the
        // hall would be carved in a battle that is not ready.
        if (HasFatalFailure()) return;
        mHall = carveHall(HALL);
        // Two units left of the centre lies exactly under one of the circles that cut the hall, at
        // the bottom of a dip, so the fighter does not start on a slope.
        place(owner(), floorBelow(mHall + Vec2(-2.0f, 0.0f)));
        ASSERT_TRUE(RunUntil([this] { return owner().IsSettled(); }, 5.0));
        choose(PrototypeWeapon::GrapplingHook);
        aimAt(90.0f);
    }

    // Looks the hook up anew at each call and gives null once it is gone or about to go. Keep no
    // pointer across frames, and test for null while waiting.
    GrapplingHook* hook() {
        Object* object = GetScene().FindObject("Grappling Hook");
        return object && !object->IsDoomed() ? object->Find<GrapplingHook>() : nullptr;
    }
    void attach() {
        fire();
        ASSERT_TRUE(RunUntil([this] { return hook() && hook()->IsAttached(); }, 1.0));
    }
    /// Hangs the fighter off the floor.
    void hangFree() {
        attach();
        HoldKey(Key::Up);
        RunSeconds(0.8);
        ReleaseKey(Key::Up);
    }
    // The signed distance along x, positive to the right. It ends with the stick let go but the
    // fighter possibly still moving, so wait for it to settle before relying on its position.
    float crawlFor(double seconds) {
        const float start = owner().Position().x;
        holdStick({1.0f, 0.0f});
        RunSeconds(seconds);
        releaseStick();
        return owner().Position().x - start;
    }
    // Measured from the body's centre, not its edge, so it stays above zero for a fighter resting
    // against the ground.
    float clearance() { return battle().GetBattlefield().Terrain().TerrainCollider().DistanceTo(owner().Position()); }

    Vec2 mHall{0.0f};
};

TEST_F(Hook, CatchesTheCeilingAndMakesTheFighterSwingy) {
    attach();
    EXPECT_NEAR(hook()->Anchor().x, owner().Position().x, 0.05f);
    // The ceiling is 3 above the centre, so the hook has to catch at 2.5 or higher.
    EXPECT_GT(hook()->Anchor().y, mHall.y + HALL.y / 2 - 0.5f);
    EXPECT_EQ(battle().Rack().Status(), "Hook anchored");
    EXPECT_EQ(owner().HitCollider().Material(), GrapplingHook::SWING_MATERIAL);
    RunFrames();
    EXPECT_EQ(TextOf("touch-fire"), "Release");
    // The controls stay those of a hook for as long as it holds, whatever is opened over them.
    Tap("touch-tools");
    ASSERT_TRUE(Shows("preview-tools"));
    EXPECT_EQ(TextOf("touch-fire"), "Release");
    EXPECT_FALSE(Shows("touch-jump") || Shows("touch-aim"));
}

TEST_F(Hook, FireDoesNothingWhileTheHookFlies) {
    fire();
    ASSERT_TRUE(hook());
    ASSERT_FALSE(hook()->IsAttached());
    EXPECT_EQ(battle().Rack().Status(), "Hook in flight");
    PressKey(Key::Space);
    // Space fires too, yet the hook still flies on and catches: the second press neither cancels
    // it nor starts another.
    ASSERT_TRUE(RunUntil([this] { return hook() && hook()->IsAttached(); }, 1.0));
}

TEST_F(Hook, ReelsInAndPaysOutAtItsOwnPace) {
    attach();
    const float start = hook()->RopeLength();
    // The key and the stick together reel no faster than either alone.
    HoldKey(Key::Up);
    holdStick({0.0f, 1.0f});
    RunSeconds(0.4);
    ReleaseKey(Key::Up);
    releaseStick();
    const float reeled = hook()->RopeLength();
    EXPECT_LT(reeled, start - 0.5f);
    // Both controls are held for 0.4 s. If their speeds added up, the rope would lose 0.8 s' worth
    // of reeling, far over the 0.45 s allowed here; the extra 0.05 s and 0.1 units are slack.
    EXPECT_GT(reeled, start - 0.45f * GrapplingHook::REEL_SPEED - 0.1f);

    holdStick({0.0f, -1.0f});
    RunSeconds(0.25);
    releaseStick();
    // More than 1 unit in a quarter of a second, so paying out runs at over 4 units a second.
    EXPECT_GT(hook()->RopeLength(), reeled + 1.0f);
}

TEST_F(Hook, SwingsOnWithItsOwnMomentum) {
    hangFree();
    // The line straight below the anchor is the middle of the swing; the waits below measure from
    // it. Only the first has the stick held, so the way back and on again comes from momentum.
    const float anchor = hook()->Anchor().x;
    holdStick({1.0f, 0.0f});
    ASSERT_TRUE(RunUntil([&] { return owner().Position().x > anchor + 1.0f; }, 4.0)) << "pumping swings it";
    releaseStick();
    EXPECT_TRUE(RunUntil([&] { return owner().Position().x < anchor - 0.5f; }, 4.0)) << "and it swings back";
    EXPECT_TRUE(RunUntil([&] { return owner().Position().x > anchor; }, 4.0)) << "and on again";
}

TEST_F(Hook, BouncesOffAWall) {
    // Hooked to the wall ahead, and thrown at it.
    aimAt(0.0f);
    attach();
    // The hook sits on the wall's surface, so its anchor tells where the wall is.
    const float wall = hook()->Anchor().x;
    owner().GetBody().SetVelocity({9.0f, 2.0f});
    ASSERT_TRUE(RunUntil([this] { return owner().Velocity().x < -1.0f; }, 2.0));
    EXPECT_GT(owner().Position().x, wall - 1.0f) << "turned back at the wall";
}

TEST_F(Hook, ReelingHardIntoTheCeilingIsCalmAndLeavesTheFighterAsItWas) {
    // Taken before the hook is used, as the measure for the crawl at the end of the test.
    const float crawlBefore = crawlFor(0.5);
    ASSERT_TRUE(RunUntil([this] { return owner().IsSettled(); }, 5.0));
    attach();
    HoldKey(Key::Up);
    RunSeconds(3.0);
    float lowest = owner().Position().y;
    float highest = lowest;
    float tightest = clearance();
    // The key is still held during these 60 frames, so they measure the fighter pressed against
    // the ceiling by the full pull, after 3 s to get there.
    for (int frame = 0; frame < 60; ++frame) {
        RunFrames();
        lowest = std::min(lowest, owner().Position().y);
        highest = std::max(highest, owner().Position().y);
        tightest = std::min(tightest, clearance());
    }
    ReleaseKey(Key::Up);
    EXPECT_LT(highest - lowest, 0.02f) << "it does not jitter";
    EXPECT_GT(tightest, 0.2f) << "it is not pulled into the ground";
    EXPECT_GT(owner().Position().y, mHall.y + 1.0f) << "it is up under the ceiling";

    fire();
    EXPECT_FALSE(hook());
    EXPECT_EQ(owner().HitCollider().Material(), PhysicsMaterial{});
    expectTurnPassesOnce();
    // The rival lets its turn go, so that the fighter crawls again in its own.
    ASSERT_TRUE(awaitInput());
    // The rival ends its turn without a shot, as the quickest way to make the owner active again.
    battle().Turns().EndTurn();
    ASSERT_TRUE(RunUntil([this] { return battle().GetMatch().ActiveCombatant() == &owner(); }, 20.0));
    ASSERT_TRUE(awaitInput());
    // The crawl may differ by a quarter: a fighter that kept the swinging material would be likely
    // to move differently on the floor.
    EXPECT_NEAR(crawlFor(0.5), crawlBefore, 0.25f * crawlBefore);
    ASSERT_TRUE(RunUntil([this] { return owner().IsSettled(); }, 5.0));
    const Vec2 rest = owner().Position();
    RunSeconds(2.0);
    EXPECT_LT(Distance(owner().Position(), rest), 0.01f);
}

// The values index the names in nameOf(), so a new way needs its name at the same place there.
enum class LetGo { Fire, Space, GroundGone, Death };

std::string nameOf(const testing::TestParamInfo<LetGo>& way) {
    constexpr std::array<const char*, 4> NAMES{"ByFire", "BySpace", "WhenItsGroundGoes", "WhenItsFighterDies"};
    return NAMES[static_cast<std::size_t>(way.param)];
}

class HookLetsGo : public Hook, public testing::WithParamInterface<LetGo> {};

TEST_P(HookLetsGo, AndTheShotEndsOnce) {
    attach();
    switch (GetParam()) {
    case LetGo::Fire: fire(); break;
    case LetGo::Space: PressKey(Key::Space); break;
    case LetGo::GroundGone:
        // Cuts away the ground the hook holds on to; the two steps after it give the hook time to
        // notice.
        battle().GetBattlefield().Terrain().RemoveCircle(hook()->Anchor(), 1.0f);
        RunSteps(2);
        break;
    case LetGo::Death:
        owner().ReceiveHazardDamage(SlugController::MAX_HEALTH);
        RunSteps(2);
        break;
    }
    EXPECT_FALSE(hook());
    EXPECT_EQ(owner().HitCollider().Material(), PhysicsMaterial{});
    // With a fighter dead there is no next turn to wait for, so the match must end instead.
    if (GetParam() == LetGo::Death) {
        EXPECT_TRUE(RunUntil([this] { return battle().GetMatch().TurnState() == ETurnState::GameOver; }, 5.0));
    } else {
        expectTurnPassesOnce();
    }
}

INSTANTIATE_TEST_SUITE_P(Ways, HookLetsGo, testing::Values(LetGo::Fire, LetGo::Space, LetGo::GroundGone, LetGo::Death),
                         nameOf);

TEST_F(CloseRangeBattle, AHookIntoTheEmptySkyComesBackWithoutCatching) {
    place(owner(), SKY);
    choose(PrototypeWeapon::GrapplingHook);
    aimAt(90.0f);
    fire();
    ASSERT_TRUE(GetScene().FindObject("Grappling Hook"));
    RunSeconds(0.5);
    // The hook covers about 42 units a second, so at 0.5 s it is still out, and at 0.7 s it has
    // passed its full length and gone.
    EXPECT_EQ(objectsNamed("Grappling Hook"), 1) << "24 units take 0.57 s";
    RunSeconds(0.2);
    EXPECT_EQ(objectsNamed("Grappling Hook"), 0);
    expectTurnPassesOnce();
}

TEST_F(CloseRangeBattle, AHookIntoTheSeaStopsAtTheWaterLine) {
    // Over the open sea at the map's left end.
    place(owner(), {3.0f, 8.0f});
    choose(PrototypeWeapon::GrapplingHook);
    aimAt(-90.0f);
    fire();
    ASSERT_TRUE(GetScene().FindObject("Grappling Hook"));
    // Four units down to the water take a tenth of a second.
    RunSeconds(0.2);
    EXPECT_EQ(objectsNamed("Grappling Hook"), 0);
    // The shot must be over as soon as the hook meets the water, whatever state the turn has
    // reached by then.
    EXPECT_NE(battle().GetMatch().TurnState(), ETurnState::ProjectileFlight);
}

} // namespace
} // namespace Brindax::Gameplay
