#include "assertions/IsNear.h"
#include "engine/core/Errors.h"
#include "worldgen/GeneratedWorld.h"
#include "worldgen/ObjectLanding.h"

#include <gmock/gmock.h>

namespace Brindax::Gameplay {
namespace {

/// Solid where `solid(x, y)` holds.
WorldObjectArt artOf(int width, int height, const std::function<bool(int, int)>& solid) {
    WorldObjectArt art{.Id = "thing", .Width = width, .Height = height};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) art.Pixels.push_back(solid(x, y) ? Color32{1, 2, 3, 255} : Color32{});
    }
    return art;
}

std::vector<int> surface(const std::function<int(int)>& heightAt) {
    std::vector<int> heights;
    heights.reserve(GeneratedWorld::Width);
    for (int x = 0; x < GeneratedWorld::Width; ++x) heights.push_back(heightAt(x));
    return heights;
}

TEST(ObjectLanding, BuriesAFifthOfAnObjectOrMostOfAGiant) {
    const struct {
        int Height;
        bool Giant;
        int Depth;
    } cases[] = {{24, false, 4}, {20, false, 3}, {1, false, 1}, {100, true, 70}, {52, true, 37}};
    for (const auto& test : cases) EXPECT_EQ(EmbeddingDepth({10, test.Height}, test.Giant), test.Depth) << test.Height;
}

TEST(ObjectLanding, StandsUprightOnFlatGround) {
    const WorldObjectArt block = artOf(4, 12, [](int, int) { return true; });
    const Landing landing =
        LandingProfile(block).CalculateLanding(surface([](int) { return 200; }), 500.0f, {8, 24}, false);
    EXPECT_EQ(landing.Contact, Vec2(500.0f, 196.0f));
    EXPECT_EQ(landing.ContactOffset, Vec2(0.0f));
    EXPECT_EQ(landing.TiltDegrees, 0.0f);
}

TEST(ObjectLanding, TouchesDownNearestItsMass) {
    // An L: a foot along the bottom, and a post on the right that holds most of the mass.
    const WorldObjectArt boot = artOf(4, 12, [](int x, int y) { return y == 0 || x >= 2; });
    const Landing landing =
        LandingProfile(boot).CalculateLanding(surface([](int) { return 200; }), 500.0f, {8, 24}, false);
    EXPECT_EQ(landing.Contact, Vec2(502.0f, 196.0f));
    EXPECT_TRUE(IsNear(landing.ContactOffset, {2.0f, 0.0f}));

    // Its middle column reaches lowest, so it touches there, though the ground stands higher under another column.
    const WorldObjectArt stilt = artOf(3, 12, [](int x, int y) { return x == 1 || y >= 6; });
    const Landing onStilt = LandingProfile(stilt).CalculateLanding(surface([](int x) { return x == 302 ? 211 : 200; }),
                                                                   300.0f, {6, 24}, false);
    EXPECT_EQ(onStilt.Contact, Vec2(300.0f, 196.0f));
    EXPECT_TRUE(IsNear(onStilt.ContactOffset, {0.0f, 0.0f}));
}

TEST(ObjectLanding, LeansUntilItMeetsTheGround) {
    const WorldObjectArt block = artOf(4, 12, [](int, int) { return true; });
    // A valley at column 499: the object rests on its highest column and tips left until it meets column 496.
    const std::vector<int> valley = surface([](int x) { return 100 + std::abs(x - 499); });
    const Landing landing = LandingProfile(block).CalculateLanding(valley, 500.0f, {8, 24}, false);
    EXPECT_EQ(landing.Contact, Vec2(504.0f, 101.0f));
    EXPECT_NEAR(landing.TiltDegrees, 14.036243f, 1e-4f);
}

TEST(ObjectLanding, NeedsASolidPixelOverTheGround) {
    // Only the art's leftmost column is solid, and the footprint's first column lands on its second.
    const WorldObjectArt sliver = artOf(8, 12, [](int x, int) { return x == 0; });
    EXPECT_THAT(
        [&] {
            LandingProfile(sliver).CalculateLanding(surface([](int) { return 200; }), 100.4f, {2, 12}, false);
        },
        testing::ThrowsMessage<InvalidOperationError>(testing::StrEq("Object thing has no opaque landing pixels.")));
}

TEST(ObjectLanding, BoundsEncloseTheTiltedObject) {
    const WorldObjectArt block = artOf(4, 12, [](int, int) { return true; });
    EXPECT_EQ(PosedObject(block, {100.0f, 50.0f}, {8, 24}, 0.0f).Bounds(), (RectInt{96, 50, 8, 24}));
    const RectInt turned = PosedObject(block, {100.0f, 50.0f}, {8, 24}, 90.0f).Bounds();
    EXPECT_EQ(turned, (RectInt{76, 46, 24, 8}));
}

} // namespace
} // namespace Brindax::Gameplay
