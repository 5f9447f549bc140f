#include "support/FighterArena.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

namespace Brindax::Gameplay {
namespace {

constexpr float PIXEL = FighterArena::PIXEL;
constexpr Vec2i SIZE{640, 320};
constexpr int FLOOR_ROW = 160;
constexpr int MIDDLE_COLUMN = 320;
constexpr float FLOOR = float(FLOOR_ROW) * PIXEL;
/// Time enough to slide to wherever it goes and come to rest there.
constexpr double SETTLING = 3.0;

/// At rest, a fighter either stands, and so can jump and crawl, or it is still on its way.
void expectStandsWhereItRests(FighterArena& arena, SlugController& fighter, const std::string& where) {
    bool restedStandingNowhere = false;
    arena.RunUntil(
        [&] {
            restedStandingNowhere = restedStandingNowhere || (fighter.IsSettled() && !fighter.IsGrounded());
            return false;
        },
        SETTLING);
    const std::string at = fmt::format("{} at ({}, {})", where, fighter.Position().x, fighter.Position().y);
    EXPECT_TRUE(fighter.IsSettled()) << at;
    EXPECT_TRUE(fighter.IsGrounded()) << at;
    EXPECT_FALSE(restedStandingNowhere) << at;
}

/// Level ground under a low roof with a crack in its underside: the crack's left side rises straight and its right
/// side leans in, so that the crack narrows as it goes up, to nothing.
class CrackInTheRoof : public FighterArena {
public:
    static constexpr int ROOF_ROW = FLOOR_ROW + 24;

    explicit CrackInTheRoof(float narrowing) {
        SetGround(SIZE, [=](int x, int y) {
            if (y < FLOOR_ROW) return true;
            if (y < ROOF_ROW) return false;
            const float open = 28.0f - narrowing * float(y - ROOF_ROW);
            return float(x - MIDDLE_COLUMN) >= open || x < MIDDLE_COLUMN;
        });
    }
};

TEST(Wedged, AFighterFlungUpIntoACrackThatNarrowsUpwardFallsBackOut) {
    for (const float narrowing : {0.25f, 0.42f, 0.6f}) {
        for (const float speed : {6.0f, 9.0f, 12.0f}) {
            CrackInTheRoof crack(narrowing);
            SlugController& fighter = crack.Land({float(MIDDLE_COLUMN) * PIXEL + 0.6f, FLOOR + 0.3f});
            ASSERT_TRUE(fighter.IsGrounded());
            fighter.ReceiveExplosion(0.0f, {0.0f, speed});
            expectStandsWhereItRests(crack, fighter, fmt::format("narrowing {}, flung at {}", narrowing, speed));
            EXPECT_LT(fighter.Position().y, FLOOR + 0.5f) << narrowing << " " << speed;
        }
    }
}

} // namespace
} // namespace Brindax::Gameplay
