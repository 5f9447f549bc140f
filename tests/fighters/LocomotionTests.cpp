#include "support/FighterArena.h"

#include <gtest/gtest.h>

namespace Brindax::Gameplay {
namespace {

/// A staircase of pixels that rises by `slope` pixels a column through the middle of the mask, between two plateaus.
/// Mirrored, it rises to the left.
class Ramp : public FighterArena {
public:
    static constexpr Vec2i SIZE{640, 480};
    static constexpr Vec2 MIDDLE{20.0f, 15.0f};

    Ramp(float slope, bool mirrored = false) {
        SetGround(SIZE, [=](int x, int y) {
            const int column = mirrored ? SIZE.x - 1 - x : x;
            const int fromMiddle = column - SIZE.x / 2;
            const int top = std::clamp(int(std::floor(slope * float(fromMiddle))) + SIZE.y / 2, 96, 464);
            return y < top;
        });
    }
};

/// Flat ground at height 2 with a wall that stands from x = 22 up to height 10.
class Walled : public FighterArena {
public:
    static constexpr float FLOOR = 6.0f;
    static constexpr float WALL = 22.0f;

    Walled() {
        SetGround({480, 240},
                  [](int x, int y) { return float(y) * PIXEL < (float(x) * PIXEL < WALL ? FLOOR : 14.0f); });
    }
};

float climbedAlongPath(FighterArena& arena, SlugController& fighter, float seconds) {
    const Vec2 start = fighter.Position();
    arena.RunSeconds(seconds);
    return Distance(start, fighter.Position()) *
           SignOf((fighter.Position().x - start.x) * float(fighter.FacingDirection()));
}

/// How high the body rises in a jump from where it stands, once it is down again.
float jumpHeight(FighterArena& arena, SlugController& fighter) {
    const float start = fighter.Position().y;
    float top = start;
    if (!fighter.RequestJump()) return 0.0f;
    arena.RunUntil(
        [&] {
            top = std::max(top, fighter.Position().y);
            return fighter.IsGrounded();
        },
        3.0);
    return top - start;
}

// Up and down pixel stairs of each grade, to the right and to the left: the slope is built rising to the right, or
// mirrored. The speeds are along the path, after half a second to get going, in two halves to show that they hold.
TEST(Crawl, KeepsItsPaceUpToGradeOneCreepsUpGradeTwoAndStopsAtThree) {
    struct Case {
        float Slope;
        float LeastSpeed;
        float MostSpeed;
    };
    constexpr float FULL = FighterArena::WALKING_SPEED;
    const Case uphill[] = {{0.0f, 0.95f * FULL, FULL}, {0.5f, 0.9f * FULL, FULL}, {1.0f, 0.88f * FULL, FULL},
                           {1.5f, 0.3f * FULL, FULL},  {2.0f, 0.2f * FULL, FULL}, {3.0f, 0.0f, 0.05f}};
    for (const auto& [slope, leastSpeed, mostSpeed] : uphill) {
        for (const bool mirrored : {false, true}) {
            SCOPED_TRACE(testing::Message() << "slope " << slope << (mirrored ? ", rising to the left" : ""));
            Ramp ramp(slope, mirrored);
            SlugController& fighter = ramp.Land(Ramp::MIDDLE + Vec2(0.0f, 1.0f));
            ASSERT_TRUE(fighter.IsGrounded());
            fighter.SetMoveInput(mirrored ? -1.0f : 1.0f, 0.0f);
            ramp.RunSeconds(0.5);
            for (int half = 0; half < 2; ++half) {
                const float speed = climbedAlongPath(ramp, fighter, 1.0f);
                EXPECT_GE(speed, leastSpeed);
                EXPECT_LE(speed, mostSpeed * 1.02f);
            }
        }
    }
    for (const float slope : {0.5f, 1.0f}) {
        for (const bool mirrored : {false, true}) {
            SCOPED_TRACE(testing::Message() << "down slope " << slope << (mirrored ? ", falling to the right" : ""));
            Ramp ramp(slope, mirrored);
            SlugController& fighter = ramp.Land(Ramp::MIDDLE + Vec2(0.0f, 1.0f));
            fighter.SetMoveInput(mirrored ? 1.0f : -1.0f, 0.0f);
            ramp.RunSeconds(0.5);
            const float speed = climbedAlongPath(ramp, fighter, 2.0f) / 2.0f;
            EXPECT_GE(speed, 0.9f * FULL);
            EXPECT_TRUE(fighter.IsGrounded());
        }
    }
}

TEST(Crawl, BesideAWallStandsAndCanWalkAwayAndJump) {
    Walled arena;
    SlugController& fighter = arena.Land({Walled::WALL - 2.0f, Walled::FLOOR + 0.5f});
    fighter.SetMoveInput(1.0f, 0.0f);
    arena.RunSeconds(1.5);
    EXPECT_NEAR(fighter.Position().x, Walled::WALL - 0.475f, 0.05f);
    EXPECT_TRUE(fighter.IsGrounded());

    fighter.SetMoveInput(0.0f, 0.0f);
    arena.RunSeconds(0.5);
    EXPECT_TRUE(fighter.IsSettled());

    // Friction with the wall takes a little of a jump into it.
    EXPECT_GT(jumpHeight(arena, fighter), 1.0f);

    fighter.SetMoveInput(1.0f, 0.0f);
    arena.RunSeconds(0.5);
    fighter.SetMoveInput(-1.0f, 0.0f);
    arena.RunSeconds(1.0);
    EXPECT_LT(fighter.Position().x, Walled::WALL - 3.0f);
    EXPECT_TRUE(fighter.IsGrounded());
}

TEST(Crawl, ABackflipLandsBehindItsTakeOff) {
    for (const int facing : {1, -1}) {
        Walled arena;
        SlugController& fighter = arena.Land({10.0f, Walled::FLOOR + 0.5f});
        fighter.SetMoveInput(float(facing), 0.0f);
        arena.RunSeconds(0.3);
        fighter.SetMoveInput(0.0f, 0.0f);
        const Vec2 takeOff = fighter.Position();
        ASSERT_TRUE(fighter.RequestJump());
        arena.RunSeconds(0.2);
        ASSERT_TRUE(fighter.RequestJump());
        EXPECT_TRUE(fighter.IsBackflipping());
        // The stick cannot turn a fighter in mid-flip.
        fighter.SetMoveInput(float(-facing) * 0.5f, 0.0f);
        fighter.SetMoveInput(0.0f, 0.0f);
        ASSERT_TRUE(arena.RunUntil([&] { return fighter.IsGrounded(); }, 3.0));
        EXPECT_NEAR(fighter.Position().x, takeOff.x - 0.8f * float(facing), 0.1f);
        EXPECT_EQ(fighter.FacingDirection(), facing);
    }
}

TEST(Crawl, AJumpKeepsAFasterRunAndOnlyAYoungRisingJumpFlips) {
    Walled arena;
    SlugController& fighter = arena.Land({10.0f, Walled::FLOOR + 0.5f});
    ASSERT_TRUE(fighter.RequestJump());
    EXPECT_EQ(fighter.Velocity(), Vec2(3.0f, 6.0f));
    arena.RunSeconds(0.3);
    EXPECT_FALSE(fighter.RequestJump());
    ASSERT_TRUE(arena.RunUntil([&] { return fighter.IsGrounded(); }, 2.0));
    EXPECT_FALSE(fighter.IsBackflipping());

    arena.RunSeconds(0.5);
    fighter.GetBody().SetVelocity({-4.0f, 0.0f});
    fighter.SetMoveInput(-1.0f, 0.0f);
    ASSERT_TRUE(fighter.RequestJump());
    EXPECT_EQ(fighter.Velocity(), Vec2(-4.0f, 6.0f));
    fighter.CancelJumpCombo();
    arena.RunSeconds(0.1);
    EXPECT_FALSE(fighter.RequestJump());
}

} // namespace
} // namespace Brindax::Gameplay
