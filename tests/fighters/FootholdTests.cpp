#include "support/FighterArena.h"

#include <gtest/gtest.h>

#include <optional>

namespace Brindax::Gameplay {
namespace {

constexpr Vec2i SIZE{640, 240};
constexpr int FLOOR_ROW = 96;
constexpr int MIDDLE_COLUMN = 320;
constexpr float PIXEL = FighterArena::PIXEL;
constexpr float FLOOR = FighterArena::FLOOR;
/// How far short of a step a fighter starts: standing against it, or a little way off.
constexpr float STEP_GAPS[] = {0.0f, 0.05f, 0.15f, 0.3f, 0.6f};

/// Level ground with a step `height` pixels high in the middle, rising toward `rising` (1 right, -1 left), perhaps
/// under a flat ceiling whose underside is `ceiling` pixels above the lower floor.
class Step : public FighterArena {
public:
    static constexpr float EDGE = float(MIDDLE_COLUMN) * PIXEL;

    Step(int height, int rising, std::optional<int> ceiling = {}) : mHeight(height), mRising(rising) {
        SetGround(SIZE, [=](int x, int y) {
            const bool beyond = rising > 0 ? x >= MIDDLE_COLUMN : x < MIDDLE_COLUMN;
            return y < FLOOR_ROW + (beyond ? height : 0) || (ceiling && y >= FLOOR_ROW + *ceiling);
        });
    }

    /// A fighter that stood at rest `gap` short of the step and then crawled toward it, until it got on top or for a
    /// second and a half.
    SlugController& CrawlFrom(float gap) {
        const float start = EDGE - float(mRising) * (0.475f + gap + 0.01f);
        SlugController& fighter = Land({start, FLOOR + 0.3f});
        EXPECT_TRUE(fighter.IsGrounded());
        RunSeconds(0.5);
        EXPECT_NEAR(fighter.Position().x, start, 0.01f);

        fighter.SetMoveInput(float(mRising), 0.0f);
        RunUntil([&] { return IsOnTop(fighter); }, 1.5);
        return fighter;
    }

    bool IsOnTop(const SlugController& fighter) const {
        return (fighter.Position().x - EDGE) * float(mRising) > 0.3f && fighter.IsGrounded() &&
               fighter.Position().y > FLOOR + float(mHeight) * PIXEL;
    }

private:
    int mHeight;
    int mRising;
};

/// Level ground with a dip in the middle, 32 pixels deep, with a flat bottom `bottom` pixels wide and sides of `grade`.
class Dip : public FighterArena {
public:
    static constexpr int DEPTH = 32;

    Dip(float grade, int bottom) {
        SetGround(SIZE, [=](int x, int y) {
            const float out = std::abs(float(x) + 0.5f - float(MIDDLE_COLUMN)) - float(bottom) * 0.5f;
            return y < FLOOR_ROW - DEPTH + std::min(DEPTH, int(std::floor(std::max(0.0f, out) * grade)));
        });
    }
};

/// Level ground cut by a slot with walls of grade 4 that narrows to 4 pixels, too narrow to fall through.
class Slot : public FighterArena {
public:
    Slot() {
        SetGround(SIZE, [](int x, int y) {
            const int halfWidth = 2 + std::max(0, y - (FLOOR_ROW - 40)) / 4;
            return y < FLOOR_ROW && std::abs(x - MIDDLE_COLUMN) >= halfWidth;
        });
    }
};

// Steps of one to four pixels, crawled onto from a stand against them or a little way off; the crawl only has a
// second and a half to get going and onto the top.
TEST(Foothold, FromRestCrawlsOverEveryLowStepBothWays) {
    for (int height = 1; height <= 4; ++height) {
        for (const int rising : {1, -1}) {
            for (const float gap : STEP_GAPS) {
                SCOPED_TRACE(testing::Message() << height << " pixels up to the " << (rising > 0 ? "right" : "left")
                                                << ", starting " << gap << " away");
                Step step(height, rising);
                EXPECT_TRUE(step.IsOnTop(step.CrawlFrom(gap)));
            }
        }
    }
}

// The highest step under ceilings from the lowest that leaves room for the fighter on top to well above its reach;
// under a lower one it stays at the foot of the step, standing as against a wall.
TEST(Foothold, FromRestCrawlsOverAFourPixelStepUnderACeilingWhereItFitsBothWays) {
    for (int ceiling = 10; ceiling <= 40; ceiling += ceiling < 26 ? 1 : 7) {
        for (const int rising : {1, -1}) {
            for (const float gap : STEP_GAPS) {
                SCOPED_TRACE(testing::Message() << "ceiling " << ceiling << " pixels up, rising to the "
                                                << (rising > 0 ? "right" : "left") << ", starting " << gap << " away");
                Step step(4, rising, ceiling);
                const SlugController& fighter = step.CrawlFrom(gap);
                if (ceiling >= 13) {
                    EXPECT_TRUE(step.IsOnTop(fighter));
                    continue;
                }
                EXPECT_NEAR(fighter.Position().x, Step::EDGE - float(rising) * 0.48f, 0.01f);
                EXPECT_NEAR(fighter.Position().y, FLOOR + 0.255f, 0.005f);
                EXPECT_TRUE(fighter.IsGrounded());
            }
        }
    }
}

// A fighter dropped into the dip stands at its bottom and does not creep; then it crawls out either way.
TEST(Foothold, CrawlsOutOfDipsOfEveryWidth) {
    for (const float grade : {0.5f, 1.0f, 1.25f, 1.5f}) {
        for (const int bottom : {0, 1, 2, 3, 4, 5, 8, 16}) {
            for (const int direction : {1, -1}) {
                for (const float offset : {0.0f, 0.05f, 0.08f}) {
                    SCOPED_TRACE(testing::Message() << "grade " << grade << ", bottom " << bottom << " pixels, to the "
                                                    << (direction > 0 ? "right" : "left") << ", offset " << offset);
                    Dip dip(grade, bottom);
                    SlugController& fighter = dip.Land({Step::EDGE + offset, FLOOR});
                    ASSERT_TRUE(fighter.IsGrounded());
                    const Vec2 rest = fighter.Position();
                    dip.RunSeconds(1.0);
                    EXPECT_LT(Distance(fighter.Position(), rest), 0.01f);

                    fighter.SetMoveInput(float(direction), 0.0f);
                    EXPECT_TRUE(dip.RunUntil([&] { return fighter.Position().y > FLOOR; }, 3.0));
                }
            }
        }
    }
}

TEST(Foothold, HeldUpBetweenTwoSteepWallsItStandsAndCanJumpOut) {
    Slot slot;
    SlugController& fighter = slot.Spawn({Step::EDGE, FLOOR + 0.5f});
    ASSERT_TRUE(slot.RunUntil([&] { return fighter.IsSettled(); }, 5.0));
    ASSERT_LT(fighter.Position().y, FLOOR - 0.5f);
    EXPECT_TRUE(fighter.IsGrounded());

    const float bottom = fighter.Position().y;
    ASSERT_TRUE(fighter.RequestJump());
    EXPECT_TRUE(slot.RunUntil([&] { return fighter.Position().y > bottom + 1.0f; }, 1.0));
}

} // namespace
} // namespace Brindax::Gameplay
