/*
 * Pins down which arguments TerrainMask refuses, how it maps world points to pixels, and what a
 * removal or a reset returns and publishes. The fixture puts a solid block into an empty grid and
 * logs both events, so a test can check their order as well as the pixels. The tests expect one
 * cycle: arguments are checked, BeforeChange runs, pixels change, and only if one really changed
 * does Changed report the box and the revision go up by one.
 */
#include "engine/core/Errors.h"
#include "terrain/TerrainMask.h"

#include <gmock/gmock.h>

#include <limits>

namespace Brindax::Gameplay {
namespace {

constexpr float NOT_A_NUMBER = std::numeric_limits<float>::quiet_NaN();
constexpr float INFINITE = std::numeric_limits<float>::infinity();

/// Fails unless `call` throws an `ArgumentError` that names `parameter`.
template <typename Call>
testing::AssertionResult failsNaming(Call call, std::string_view parameter) {
    // An exception of another type is not caught here and reaches the calling test.
    try {
        call();
    } catch (const ArgumentError& error) {
        if (error.Parameter() == parameter) return testing::AssertionSuccess();
        return testing::AssertionFailure() << "named " << error.Parameter() << ": " << error.what();
    }
    return testing::AssertionFailure() << "did not throw";
}

/// A mask of the game's scale with a solid block, and a record of its events.
class Mask : public testing::Test, protected Tracked {
protected:
    static constexpr int WIDTH = 12;
    static constexpr int HEIGHT = 8;

    // `block` is static, so it can be called while the fixture is still being built. It fills
    // columns 2 to 7 of rows 1 to 4, 24 pixels of 96.
    explicit Mask() : mask(WIDTH, HEIGHT, 16.0f, Vec2(0.0f), block({2, 1, 6, 4})) {
        mask.BeforeChange.Subscribe(*this, [this] { events.push_back("before"); });
        mask.Changed.Subscribe(*this, [this](RectInt box) {
            events.push_back("changed");
            boxes.push_back(box);
        });
    }

    static std::vector<std::uint8_t> block(RectInt box) {
        std::vector<std::uint8_t> pixels(WIDTH * HEIGHT);
        for (int y = box.Y; y < box.Y + box.Height; ++y) {
            for (int x = box.X; x < box.X + box.Width; ++x)
                pixels[static_cast<std::size_t>(y) * WIDTH + static_cast<std::size_t>(x)] = 1;
        }
        return pixels;
    }

    TerrainMask mask;
    std::vector<std::string> events;
    std::vector<RectInt> boxes;
};

TEST(TerrainMaskConstruction, RefusesWhatCannotBeAGrid) {
    const std::vector<std::uint8_t> four(4);
    // Some rows break two rules: 2 by -1 and 65536 by 65536 also come with the wrong number of
    // bytes, yet must name the width, so the dimensions are checked before the length. 65536 by
    // 65536 is 2^32 pixels, more than a 32-bit int can count. At 1e-39 pixels per unit, two pixels
    // span 2e39 units, while a float ends near 3.4e38.
    const struct {
        int Width, Height;
        float PixelsPerUnit;
        Vec2 Origin;
        std::size_t Bytes;
        const char* Parameter;
    } cases[] = {
        {0, 2, 16, {0, 0}, 0, "width"},
        {2, -1, 16, {0, 0}, 4, "width"},
        {65536, 65536, 16, {0, 0}, 4, "width"},
        {2, 2, 0, {0, 0}, 4, "pixelsPerUnit"},
        {2, 2, INFINITE, {0, 0}, 4, "pixelsPerUnit"},
        {2, 2, NOT_A_NUMBER, {0, 0}, 4, "pixelsPerUnit"},
        {2, 2, 16, {NOT_A_NUMBER, 0}, 4, "origin"},
        {2, 2, 16, {0, -INFINITE}, 4, "origin"},
        // The far corner is beyond what a float holds.
        {2, 2, 1e-39f, {0, 0}, 4, "pixelsPerUnit"},
        {2, 2, 16, {0, 0}, 3, "initial"},
    };
    for (const auto& test : cases) {
        EXPECT_TRUE(failsNaming(
            [&] {
                TerrainMask(test.Width, test.Height, test.PixelsPerUnit, test.Origin,
                            std::span(four).first(std::min<std::size_t>(test.Bytes, 4)));
            },
            test.Parameter))
            << test.Width << " by " << test.Height << " naming " << test.Parameter;
    }
    EXPECT_THAT(
        [&] {
            TerrainMask(2, 2, 16, {0, 0}, std::span(four).first(3));
        },
        testing::ThrowsMessage<ArgumentError>(testing::StrEq("Initial mask must match dimensions.")));
}

TEST(TerrainMaskConstruction, KeepsACopyOfNonZeroBytesAsOnes) {
    std::vector<std::uint8_t> initial{0, 2, 255, 1};
    const TerrainMask mask(2, 2, 16, {0, 0}, initial);
    initial.assign(4, 0);
    EXPECT_THAT(mask.Pixels(), testing::ElementsAre(0, 1, 1, 1));
    EXPECT_THAT(mask.InitialPixels(), testing::ElementsAre(0, 1, 1, 1));
    EXPECT_EQ(mask.Revision(), 0);
}

TEST_F(Mask, ConvertsBetweenWorldAndPixels) {
    // At 16 pixels per unit, 0.0625 * 16 = 1 starts pixel 1. -0.01 * 16 = -0.16 must round down to
    // -1, as cutting towards zero would place it inside the map. Values too large for an int stop
    // at its limits.
    const struct {
        Vec2 World;
        Vec2i Pixel;
    } cases[] = {
        {{0.03125f, 0.0f}, {0, 0}},
        {{0.0625f, 0.0f}, {1, 0}},
        {{-0.01f, 0.0f}, {-1, 0}},
        {{-1e30f, 1e30f}, {std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}},
    };
    for (const auto& test : cases) EXPECT_EQ(mask.WorldToPixel(test.World), test.Pixel) << test.World.x;
    EXPECT_EQ(mask.PixelCenterToWorld(0, 0), Vec2(0.03125f));
    EXPECT_EQ(mask.PixelCenterToWorld(-1, 3), Vec2(-0.03125f, 0.21875f));
    for (const Vec2 point : {Vec2(NOT_A_NUMBER, 0.0f), Vec2(0.0f, INFINITE)}) {
        EXPECT_TRUE(failsNaming([&] { mask.WorldToPixel(point); }, "worldPoint"));
        EXPECT_TRUE(failsNaming([&] { mask.IsSolidWorld(point); }, "worldPoint"));
    }
}

TEST_F(Mask, ReadsEverythingOutsideAsEmpty) {
    EXPECT_TRUE(mask.IsSolid(2, 1));
    EXPECT_TRUE(mask.IsSolidWorld(mask.PixelCenterToWorld(7, 4)));
    EXPECT_FALSE(mask.IsSolid(8, 4));
    for (const Vec2i outside : {Vec2i(-1, 0), Vec2i(WIDTH, 0), Vec2i(0, HEIGHT), Vec2i(0, -1)}) {
        EXPECT_FALSE(mask.IsSolid(outside.x, outside.y));
    }
    // This mask is full; the fixture's border is empty, so a misplaced read there could pass by
    // luck.
    EXPECT_FALSE(TerrainMask(1, 1, 16, {0, 0}, std::vector<std::uint8_t>{1}).IsSolid(1, 0));
}

TEST_F(Mask, ATinyCircleClearsTheOnePixelUnderIt) {
    // The radius is just under half a pixel, 0.03125, and the next centres are 0.0625 away.
    EXPECT_EQ(mask.RemoveCircle(mask.PixelCenterToWorld(4, 2), 0.03f), (RectInt{4, 2, 1, 1}));
    EXPECT_FALSE(mask.IsSolid(4, 2));
    EXPECT_EQ(std::ranges::count(mask.Pixels(), 1), 6 * 4 - 1);
    EXPECT_EQ(mask.Revision(), 1);
    EXPECT_THAT(events, testing::ElementsAre("before", "changed"));
    EXPECT_THAT(boxes, testing::ElementsAre(RectInt{4, 2, 1, 1}));
}

TEST_F(Mask, ACircleClearsThePixelsOnItsRim) {
    // Pixel (4, 2)'s neighbours have their centres exactly one pixel, 0.0625 units, from its centre.
    EXPECT_EQ(mask.RemoveCircle(mask.PixelCenterToWorld(4, 2), 0.0625f), (RectInt{3, 1, 3, 3}));
    // Five pixels go although the box is 3 by 3: the diagonal centres are about 0.088 away and
    // stay. These coordinates are exact in binary, so the rim does not depend on rounding.
    for (const Vec2i gone : {Vec2i(4, 2), Vec2i(3, 2), Vec2i(5, 2), Vec2i(4, 1), Vec2i(4, 3)}) {
        EXPECT_FALSE(mask.IsSolid(gone.x, gone.y));
    }
    EXPECT_TRUE(mask.IsSolid(3, 1));
    EXPECT_TRUE(mask.IsSolid(5, 3));
}

TEST_F(Mask, ACircleThatRemovesNothingPublishesNothing) {
    // The first circle is off the map. The second reaches down to 0.37, above the block's top at
    // 0.3125. BeforeChange still runs for both, as it comes before the scan.
    for (const Vec2 center : {Vec2(-5.0f, -5.0f), Vec2(0.2f, 0.47f)}) {
        EXPECT_EQ(mask.RemoveCircle(center, 0.1f), RectInt{});
    }
    EXPECT_THAT(events, testing::ElementsAre("before", "before"));
    EXPECT_EQ(mask.Revision(), 0);
}

TEST_F(Mask, RefusesABadCircleBeforeAnyEvent) {
    for (const float radius : {0.0f, -1.0f, INFINITE, NOT_A_NUMBER}) {
        EXPECT_TRUE(failsNaming([&] { mask.RemoveCircle({0.2f, 0.2f}, radius); }, "radius")) << radius;
    }
    EXPECT_TRUE(failsNaming([&] { mask.RemoveCircle({NOT_A_NUMBER, 0.2f}, 1.0f); }, "center"));
    // 3e38 passes as a radius, but the circle's bounds would be 6e38 wide, which a float cannot
    // hold.
    EXPECT_TRUE(failsNaming([&] { mask.RemoveCircle({0.0f, 0.0f}, 3e38f); }, "bounds"));
    EXPECT_THAT(events, testing::IsEmpty());
}

/// Contains every point, until it has been asked `patience` times.
class Impatient final : public ITerrainShape {
public:
    explicit Impatient(int patience) : mPatience(patience) {}

    Rect Bounds() const override { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    bool Contains(Vec2) const override {
        // The counter is tested before it drops, so a patience of 7 answers seven times and throws
        // on the eighth call.
        if (mPatience-- == 0) throw std::runtime_error("Tired.");
        return true;
    }

private:
    mutable int mPatience;
};

TEST_F(Mask, ReportsWhatWasClearedBeforeAShapeFailed) {
    // The scan goes from the bottom row up, and left to right, and asks only about solid pixels: the failure comes
    // at (3, 2).
    EXPECT_THROW(mask.Remove(Impatient(7)), std::runtime_error);
    // Row 1 gives six pixels and (2, 2) the seventh, hence columns 2 to 7 of rows 1 and 2. The
    // caller gets the exception, but listeners must still hear of the cleared part, or what they
    // derive from the mask would go stale.
    EXPECT_THAT(boxes, testing::ElementsAre(RectInt{2, 1, 6, 2}));
    EXPECT_FALSE(mask.IsSolid(2, 2));
    EXPECT_TRUE(mask.IsSolid(3, 2));
    EXPECT_EQ(mask.Revision(), 1);
}

TEST_F(Mask, AFailingBeforeChangeStopsTheChange) {
    mask.BeforeChange.Subscribe(*this, [] { throw InvalidOperationError("Not now."); });
    // This circle would cover the whole block, so the full count below shows that the exception
    // came before the first write.
    EXPECT_THROW(mask.RemoveCircle({0.25f, 0.15f}, 1.0f), InvalidOperationError);
    EXPECT_THROW(mask.Reset(), InvalidOperationError);
    EXPECT_EQ(std::ranges::count(mask.Pixels(), 1), 6 * 4);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(Mask, ResetRestoresExactlyTheInitialPixels) {
    EXPECT_EQ(mask.Reset(), RectInt{});
    EXPECT_THAT(events, testing::ElementsAre("before"));

    mask.RemoveCircle(mask.PixelCenterToWorld(3, 4), 0.03f);
    mask.RemoveCircle(mask.PixelCenterToWorld(6, 2), 0.03f);
    events.clear();
    // The holes at (3, 4) and (6, 2) span columns 3 to 6 and rows 2 to 4.
    EXPECT_EQ(mask.Reset(), (RectInt{3, 2, 4, 3}));
    EXPECT_THAT(events, testing::ElementsAre("before", "changed"));
    EXPECT_TRUE(std::ranges::equal(mask.Pixels(), block({2, 1, 6, 4})));
    // Two removals and one reset; the first reset changed nothing and does not count.
    EXPECT_EQ(mask.Revision(), 3);
}

} // namespace
} // namespace Brindax::Gameplay
