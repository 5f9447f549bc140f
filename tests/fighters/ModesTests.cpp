/*
 * Checks the states that take a fighter out of plain walking and when it counts as settled again:
 * grapple, winch, jet pack, climbing by an upright stick, and being thrown. The fixture builds
 * flat ground that runs into a slope, and one height function both shapes the ground and places
 * the fighters on it. Winch and jet pack exclude each other, and the winch hands back the gravity
 * it found when its hold ends. The timed tests run in sequence on one fighter, so each window
 * starts from the state that the one before it left.
 */
#include "engine/audio/AudioSource.h"
#include "engine/core/Clock.h"
#include "engine/physics/Body.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "presentation/PrototypeVisuals.h"
#include "support/FighterArena.h"

#include <gtest/gtest.h>

namespace Brindax::Gameplay {
namespace {

/// Flat ground at height 6 for x up to 20; beyond, a slope that rises by one pixel a column.
class Hillside : public FighterArena, public testing::Test {
protected:
    static constexpr float FLOOR = 6.0f;
    static constexpr float FOOT_OF_SLOPE = 20.0f;

    Hillside() {
        SetGround({640, 480}, [](int x, int y) { return float(y) * PIXEL < groundAt(float(x) * PIXEL); });
    }

    // The slope rises one unit per unit: the ground is at 6 up to x = 20, and at 9 for x = 23.
    static float groundAt(float x) { return FLOOR + std::max(0.0f, x - FOOT_OF_SLOPE); }

    SlugController& stand(float x = 10.0f) { return Land({x, groundAt(x) + 0.5f}); }
};

TEST_F(Hillside, SettledMeansStillAndStandingOnGroundOrAsleepOnAnotherFighter) {
    SlugController& below = stand();
    EXPECT_TRUE(below.IsSettled());
    // The speed limit for being settled lies between these two values. No frame runs after the
    // velocity is set, so friction cannot slow the body first.
    for (const auto& [speed, settled] : {std::pair(0.16f, false), std::pair(0.14f, true)}) {
        below.GetBody().SetVelocity({speed, 0.0f});
        EXPECT_EQ(below.IsSettled(), settled) << "at " << speed;
    }

    SlugController& above = Spawn({10.1f, FLOOR + 1.5f});
    ASSERT_TRUE(RunUntil([&] { return above.IsSettled() && above.GetBody().IsSleeping(); }, 5.0));
    // The upper fighter must rest on the other one and not have slid down beside it.
    EXPECT_GT(above.Position().y, below.Position().y + 0.4f);
    RunSeconds(5.0);
    EXPECT_TRUE(above.IsSettled());
    EXPECT_GT(above.Position().y, below.Position().y + 0.4f);
}

TEST_F(Hillside, ARopeAWinchOrAJetPackKeepsItUnsettledEvenAtRest) {
    SlugController& fighter = stand();
    fighter.SetGrappleControl(true);
    RunSeconds(0.2);
    EXPECT_FALSE(fighter.IsSettled());
    fighter.SetGrappleControl(false);
    RunSeconds(0.2);
    EXPECT_TRUE(fighter.IsSettled());

    const float gravity = fighter.GetBody().GravityScale();
    ASSERT_TRUE(fighter.BeginWinchControl());
    fighter.GetBody().SetGravityScale(0.0f);
    // Refused while the winch holds the fighter.
    fighter.BeginJetPack(nullptr, nullptr);
    EXPECT_FALSE(fighter.IsJetPacking());
    RunSeconds(0.2);
    EXPECT_FALSE(fighter.IsSettled());
    fighter.EndWinchControl();
    // Ending the hold brings back the scale from before it, not the 0 set in the meantime.
    EXPECT_EQ(fighter.GetBody().GravityScale(), gravity);
    // Without a hold there is no gravity to give back.
    fighter.GetBody().SetGravityScale(0.5f);
    fighter.EndWinchControl();
    EXPECT_EQ(fighter.GetBody().GravityScale(), 0.5f);
    fighter.GetBody().SetGravityScale(gravity);

    fighter.BeginJetPack(nullptr, nullptr);
    ASSERT_TRUE(fighter.IsJetPacking());
    EXPECT_FALSE(fighter.BeginWinchControl());
    EXPECT_FALSE(fighter.IsSettled());
}

TEST_F(Hillside, AJetPackFliesByTheStickForTenSecondsAndThenGravityReturns) {
    SlugController& fighter = stand();
    const Clock& clock = GetRuntime().GetClock();
    fighter.BeginJetPack(Visuals().JetPackSprite(), &Visuals());
    const double start = clock.FixedTime();
    // The pack is attached as the last child. This pointer is used only while the pack is worn.
    const Object* pack = fighter.VisualRoot().Children().back();
    ASSERT_EQ(pack->Name(), "Jet Pack");
    ASSERT_EQ(pack->Children().size(), 2u);
    EXPECT_EQ(pack->Children()[0]->Name(), "Strapped pack");
    EXPECT_NEAR(pack->Children()[0]->Find<SpriteRenderer>()->WorldBounds().Height, 0.9f, 1e-3f);
    EXPECT_EQ(pack->Children()[1]->Children().size(), 4u);

    fighter.SetMoveInput(1.0f, 1.0f);
    RunSeconds(1.0);
    // A stick pushed fully into the corner flies no faster than 6 in total: 6 times 0.7071 on each
    // axis is 4.2426.
    EXPECT_NEAR(fighter.Velocity().x, 4.2426f, 1e-3f);
    EXPECT_NEAR(fighter.Velocity().y, 4.2426f, 1e-3f);
    fighter.SetMoveInput(-0.5f, 0.0f);
    RunSeconds(1.0);
    EXPECT_EQ(fighter.FacingDirection(), -1);
    EXPECT_NEAR(fighter.JetPackSecondsRemaining(), float(10.0 - (clock.FixedTime() - start)), 1e-4f);
    EXPECT_FALSE(fighter.IsSettled());

    // Two of the ten seconds have gone by, so the pack has about eight left and the limit leaves
    // half a second to spare.
    ASSERT_TRUE(RunUntil([&] { return !fighter.IsJetPacking(); }, 8.5));
    EXPECT_NEAR(clock.FixedTime() - start, 10.0, 0.03);
    EXPECT_EQ(fighter.JetPackSecondsRemaining(), 0.0f);
    // With the pack gone, the sprite is the last child again.
    EXPECT_EQ(fighter.VisualRoot().Children().back()->Name(), "Animated Slug");
    RunSeconds(0.5);
    EXPECT_LT(fighter.Velocity().y, -1.0f);
}

TEST_F(Hillside, AnUprightStickClimbsWhicheverWayTheGroundRises) {
    SlugController& fighter = stand(FOOT_OF_SLOPE + 3.0f);
    // Turns it downhill first, so that the later turn to the right cannot be left over from how it
    // landed.
    fighter.SetMoveInput(-1.0f, 0.0f);
    RunFrames();
    ASSERT_EQ(fighter.FacingDirection(), -1);

    fighter.SetMoveInput(0.1f, 0.9f);
    const Vec2 start = fighter.Position();
    RunSeconds(1.0);
    EXPECT_EQ(fighter.FacingDirection(), 1);
    EXPECT_GT(fighter.Position().x - start.x, 1.0f);
    EXPECT_GT(fighter.Position().y - start.y, 1.0f);

    // Straight down has no sideways part, so the ground alone decides that down means left here.
    fighter.SetMoveInput(0.0f, -1.0f);
    RunSeconds(1.0);
    EXPECT_EQ(fighter.FacingDirection(), -1);
    EXPECT_LT(fighter.Position().x, start.x);

    // On the flat there is nothing to climb, and the fighter stops.
    SlugController& walker = stand();
    walker.SetMoveInput(1.0f, 0.0f);
    RunSeconds(0.5);
    walker.SetMoveInput(0.0f, 1.0f);
    // Lets the walk die out before the place is noted.
    RunSeconds(0.3);
    const float x = walker.Position().x;
    RunSeconds(1.0);
    EXPECT_NEAR(walker.Position().x, x, 0.01f);
}

TEST_F(Hillside, YelpsOnceWhenThrownFarOrOutOfSight) {
    Camera& camera = CreateObject("Camera").Add<Camera>();
    // A view this tall keeps the fighter in sight at the top of its flight, which leaves the
    // height as the reason for the yelp.
    camera.SetHalfHeight(30.0f);
    camera.SetPosition({10.0f, FLOOR});
    SlugController& fighter = Spawn({10.0f, FLOOR + 0.5f}, 0, {}, &camera);
    ASSERT_TRUE(RunUntil([&] { return fighter.IsSettled(); }, 1.0));
    const AudioSource& voice = *fighter.GetObject().Find<AudioSource>();
    ASSERT_NE(voice.Clip(), nullptr);

    // Eight units up, in plain view.
    fighter.ReceiveExplosion(0.0f, {0.0f, 14.0f});
    EXPECT_TRUE(RunUntil([&] { return voice.IsPlaying(); }, 1.0));
    EXPECT_GT(fighter.Position().y, FLOOR + 8.0f);
    // The second push must come after the sound has ended but before landing, to show that one
    // flight yelps only once.
    ASSERT_TRUE(RunUntil([&] { return !voice.IsPlaying(); }, 2.0));
    ASSERT_FALSE(fighter.IsGrounded());
    fighter.ReceiveExplosion(0.0f, {0.0f, 5.0f});
    EXPECT_FALSE(RunUntil([&] { return voice.IsPlaying(); }, 1.0));
    ASSERT_TRUE(RunUntil([&] { return fighter.IsSettled(); }, 3.0));
    // Once it has come to rest, the next throw can yelp again.
    RunSeconds(0.5);

    // Six units to the side, out of a close view.
    camera.SetHalfHeight(2.0f);
    camera.SetPosition(fighter.Position());
    fighter.ReceiveExplosion(0.0f, {8.0f, 4.0f});
    EXPECT_TRUE(RunUntil([&] { return voice.IsPlaying(); }, 1.0));
    // Less than eight units away when it yelps, so here it was leaving the view that set it off
    // and not the distance.
    EXPECT_LT(Distance(fighter.Position(), camera.Position()), 8.0f);

    // Without a camera there is no voice.
    EXPECT_EQ(Land({5.0f, FLOOR + 0.5f}).GetObject().Find<AudioSource>(), nullptr);
}

} // namespace
} // namespace Brindax::Gameplay
