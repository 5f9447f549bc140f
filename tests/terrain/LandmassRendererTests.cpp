/*
 * Hands a small mask to a LandmassRenderer and checks which pixel centres its strips cover. Two
 * rules pull against each other: a pixel within EDGE of solid ground must be covered, yet the
 * covered pixels must stay under half the map, so neither a missing strip nor one strip over
 * everything can pass. The mask, the renderer and the test's own distance check all work from the
 * same ground pixels.
 */
#include "engine/scene/Object.h"
#include "support/TestEngine.h"
#include "terrain/LandmassRenderer.h"
#include "terrain/TerrainMask.h"

#include <gtest/gtest.h>

namespace Brindax::Gameplay {
namespace {

constexpr int WIDTH = 64;
constexpr int HEIGHT = 48;
constexpr float PIXELS_PER_UNIT = 16.0f;
/// How far out of the ground its smooth edge may still show, in mask pixels.
constexpr int EDGE = 7;

/// A hill on the left and a floating island on the right, with open sky between and above them.
std::vector<std::uint8_t> hillAndIsland() {
    std::vector<std::uint8_t> ground(WIDTH * HEIGHT);
    for (int y = 0; y < HEIGHT; ++y) {
        for (int x = 0; x < WIDTH; ++x) {
            // Integer division makes the slope a staircase with steps four columns wide: column 0
            // is solid up to row 10, column 20 up to row 5.
            const bool hill = x <= 20 && y <= 10 - x / 4;
            const bool island = x >= 44 && x <= 50 && y >= 28 && y <= 32;
            ground[static_cast<std::size_t>(x + y * WIDTH)] = hill || island;
        }
    }
    return ground;
}

TEST(LandmassRenderer, DrawsEveryEdgeOfTheGroundAndLittleOfTheSky) {
    TestEngine engine;
    const std::vector<std::uint8_t> ground = hillAndIsland();
    const TerrainMask mask(WIDTH, HEIGHT, PIXELS_PER_UNIT, Vec2(0.0f), ground);
    const auto& renderer = engine.CreateObject("Landmass").Add<LandmassRenderer>(Texture::White(), mask, ground, 0);
    const auto drawn = [&](int x, int y) {
        const Vec2 centre = mask.PixelCenterToWorld(x, y);
        return std::ranges::any_of(renderer.Strips(), [&](const Rect& strip) { return strip.Contains(centre); });
    };
    const auto nearGround = [&](int x, int y) {
        for (int dy = -EDGE; dy <= EDGE; ++dy) {
            for (int dx = -EDGE; dx <= EDGE; ++dx) {
                const int nx = x + dx;
                const int ny = y + dy;
                if (nx >= 0 && ny >= 0 && nx < WIDTH && ny < HEIGHT && ground[mask.IndexOf(nx, ny)]) return true;
            }
        }
        return false;
    };

    int drawnPixels = 0;
    for (int y = 0; y < HEIGHT; ++y) {
        for (int x = 0; x < WIDTH; ++x) {
            EXPECT_TRUE(!nearGround(x, y) || drawn(x, y)) << x << ", " << y;
            drawnPixels += drawn(x, y);
        }
    }
    EXPECT_FALSE(drawn(10, 40)) << "the sky over the hill";
    EXPECT_FALSE(drawn(47, 5)) << "the gap under the island";
    // The limit is 1536 of 3072 pixels; hill and island together hold 186 + 35 = 221.
    EXPECT_LT(drawnPixels, WIDTH * HEIGHT / 2);
}

} // namespace
} // namespace Brindax::Gameplay
