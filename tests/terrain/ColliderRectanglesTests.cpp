/*
 * Tests the two steps between a terrain mask and its collider paths. The mesher turns solid pixels
 * into rectangles, checked on small drawn masks and on a noisy one. The path cache then assigns
 * rectangles to numbered slots, so that those already in the collider need no second write; its
 * tests feed it one list after another and look at which slots had to be written.
 */
#include "terrain/RectanglePathCache.h"
#include "terrain/SolidRectangleMesher.h"
#include "terrain/TerrainMask.h"

#include <gmock/gmock.h>

#include <random>

namespace Brindax::Gameplay {
namespace {

/// A mask drawn as rows of text from the top down, '#' for solid.
TerrainMask maskOf(std::vector<std::string_view> rows) {
    // The first row sets the width, so there must be at least one row and all must be equally
    // long.
    const int width = static_cast<int>(rows.front().size());
    const int height = static_cast<int>(rows.size());
    std::vector<std::uint8_t> pixels;
    // Row 0 of a mask is the bottom one, so the text is read from its last row up.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        for (const char pixel : *row) pixels.push_back(pixel == '#');
    }
    return TerrainMask(width, height, 16.0f, Vec2(0.0f), pixels);
}

std::vector<RectInt> rectanglesOf(const TerrainMask& mask) {
    SolidRectangleMesher mesher;
    mesher.Rebuild(mask);
    return {mesher.Rectangles().begin(), mesher.Rectangles().end()};
}

// In the third case the two lower rows hold the same run and become one rectangle two high; the
// wider run on top starts its own, although it covers them. In the fourth, the full row in the
// middle keeps the equal runs below and above it apart.
TEST(SolidRectangleMesher, StacksOnlyRunsThatMatchTheOneBelow) {
    const struct {
        std::vector<std::string_view> Rows;
        std::vector<RectInt> Rectangles;
    } cases[] = {
        {{".###.", ".###."}, {{1, 0, 3, 2}}},
        {{".###.", "#####"}, {{0, 0, 5, 1}, {1, 1, 3, 1}}},
        {{"####", "##..", "##.."}, {{0, 0, 2, 2}, {0, 2, 4, 1}}},
        {{"#.##", "####", "#.##"}, {{0, 0, 1, 1}, {2, 0, 2, 1}, {0, 1, 4, 1}, {0, 2, 1, 1}, {2, 2, 2, 1}}},
        {{"....", "...."}, {}},
    };
    for (const auto& test : cases) EXPECT_EQ(rectanglesOf(maskOf(test.Rows)), test.Rectangles) << test.Rows.front();
}

TEST(SolidRectangleMesher, CoversAWholeMapWithOneRectangle) {
    const TerrainMask full(1080, 640, 16.0f, Vec2(0.0f), std::vector<std::uint8_t>(1080 * 640, 1));
    EXPECT_THAT(rectanglesOf(full), testing::ElementsAre(RectInt{0, 0, 1080, 640}));
}

TEST(SolidRectangleMesher, CoversExactlyTheSolidPixelsOfANoisyMask) {
    constexpr int WIDTH = 61;
    constexpr int HEIGHT = 37;
    // A fixed seed gives the same mask in each run.
    std::mt19937 dice(5);
    std::vector<std::uint8_t> pixels(WIDTH * HEIGHT);
    // Mostly long runs that often repeat, as craters leave them, and some noise.
    for (int y = 0; y < HEIGHT; ++y) {
        // Blocks of 7 by 5 pixels, of which every third along a row is empty, leave solid runs up
        // to 14 long that repeat for five rows. The dice then clear about one solid pixel in
        // eleven.
        for (int x = 0; x < WIDTH; ++x) pixels[x + y * WIDTH] = (x / 7 + y / 5) % 3 != 0 && dice() % 11 != 0;
    }
    const TerrainMask mask(WIDTH, HEIGHT, 16.0f, Vec2(0.0f), pixels);

    std::vector<int> covered(pixels.size());
    // Row -1 sorts before any rectangle of the mask, so the first one passes the order check too.
    RectInt previous{0, -1, 0, 0};
    for (const RectInt& rectangle : rectanglesOf(mask)) {
        EXPECT_TRUE(std::tie(previous.Y, previous.X) < std::tie(rectangle.Y, rectangle.X)) << "out of order";
        previous = rectangle;
        for (int y = rectangle.Y; y < rectangle.Y + rectangle.Height; ++y) {
            for (int x = rectangle.X; x < rectangle.X + rectangle.Width; ++x) ++covered[x + y * WIDTH];
        }
        // A rectangle is a stack of whole runs.
        for (int y = rectangle.Y; y < rectangle.Y + rectangle.Height; ++y) {
            EXPECT_FALSE(mask.IsSolid(rectangle.X - 1, y) || mask.IsSolid(rectangle.X + rectangle.Width, y));
        }
    }
    // The counts are compared with 0 and 1, so a pixel covered twice fails just as a missed one
    // does.
    for (std::size_t i = 0; i < pixels.size(); ++i) ASSERT_EQ(covered[i], pixels[i]) << "pixel " << i;
}

class PathCache : public testing::Test {
protected:
    static constexpr RectInt A{0, 0, 4, 1};
    static constexpr RectInt B{5, 0, 2, 1};
    static constexpr RectInt C{0, 1, 3, 2};
    static constexpr RectInt D{6, 1, 1, 1};

    /// Plans, and commits like the terrain: which slots had to be written.
    std::vector<int> apply(std::vector<RectInt> rectangles) {
        // `pathCount` stands for the number of paths the collider holds, which the cache compares
        // with what it last committed.
        cache.Plan(rectangles, pathCount);
        std::vector<int> written;
        for (int slot = 0; slot < std::ssize(rectangles); ++slot) {
            if (!cache[slot].Retained) written.push_back(slot);
        }
        cache.Commit();
        pathCount = static_cast<int>(rectangles.size());
        return written;
    }

    std::vector<RectInt> planned(int count) const {
        std::vector<RectInt> slots;
        slots.reserve(static_cast<std::size_t>(count));
        for (int slot = 0; slot < count; ++slot) slots.push_back(cache[slot].Rectangle);
        return slots;
    }

    RectanglePathCache cache;
    int pathCount = 0;
};

// B leaves slot 1 and D fills it, while C stays in slot 2 although it is now second in the list.
// One write is enough.
TEST_F(PathCache, KeepsSurvivorsInTheirSlotsAndFillsTheGaps) {
    EXPECT_THAT(apply({A, B, C}), testing::ElementsAre(0, 1, 2));
    EXPECT_THAT(apply({A, C, D}), testing::ElementsAre(1));
    EXPECT_THAT(planned(3), testing::ElementsAre(A, D, C));
    EXPECT_EQ(cache.RetainedCount(), 2);
    EXPECT_EQ(cache.MovedCount(), 0);
}

// With two rectangles left there is no slot 2, so C goes to slot 1, which B left free. It counts
// as moved and must be written; A alone is retained.
TEST_F(PathCache, MovesASurvivorWhoseSlotIsGone) {
    apply({A, B, C});
    EXPECT_THAT(apply({A, C}), testing::ElementsAre(1));
    EXPECT_THAT(planned(2), testing::ElementsAre(A, C));
    EXPECT_EQ(cache.RetainedCount(), 1);
    EXPECT_EQ(cache.MovedCount(), 1);
}

TEST_F(PathCache, WritesNothingTwice) {
    apply({A, B, C, D});
    EXPECT_THAT(apply({A, B, C, D}), testing::IsEmpty());
    EXPECT_EQ(cache.RetainedCount(), 4);
    EXPECT_THAT(apply({}), testing::IsEmpty());
    // The empty list before it made the cache forget B, which is written anew.
    EXPECT_THAT(apply({B}), testing::ElementsAre(0));
}

TEST_F(PathCache, KeepsNothingForAColliderThatHoldsSomethingElse) {
    apply({A, B, C});
    // As a fresh collider, with its one default path, would.
    pathCount = 1;
    EXPECT_THAT(apply({A, B, C}), testing::ElementsAre(0, 1, 2));
    // Brings cache and collider into agreement again, so that the rewrite below can come from
    // `Invalidate` alone.
    apply({A, B, C});
    cache.Invalidate();
    EXPECT_THAT(apply({A, B, C}), testing::ElementsAre(0, 1, 2));
    EXPECT_EQ(cache.RetainedCount(), 0);
}

} // namespace
} // namespace Brindax::Gameplay
