#include "app/WorldLibraryLoader.h"
#include "support/TestEngine.h"
#include "terrain/EdgeField.h"
#include "terrain/TerrainMask.h"
#include "worldgen/RandomWorldGenerator.h"

#include <gtest/gtest.h>

namespace Brindax::Gameplay {
namespace {

// The field worked out the plain way, pixel by pixel, to hold the fast one to every byte.

constexpr int BOX = 7;
constexpr int REACH = BOX - 1;
constexpr int FULL = BOX * BOX * BOX * BOX;
constexpr int ON_EDGE = 128;
constexpr int HALF_PIXEL = 9;

/// A value for each pixel of a mask, row 0 at the bottom. Outside the mask every value is 0.
using Grid = std::vector<int>;

/// Two box filters of seven in a row along each axis: each neighbour within six pixels counts 7 minus its distance.
Grid blurred(const Grid& grid, int W, int H) {
    const int* const source = grid.data();
    Grid across(grid.size());
    Grid result(grid.size());
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            for (int d = -REACH; d <= REACH; ++d) {
                if (x + d >= 0 && x + d < W) across[y * W + x] += (BOX - std::abs(d)) * source[y * W + x + d];
            }
        }
    }
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            for (int d = -REACH; d <= REACH; ++d) {
                if (y + d >= 0 && y + d < H) result[y * W + x] += (BOX - std::abs(d)) * across[(y + d) * W + x];
            }
        }
    }
    return result;
}

/// Undoes the ramp that the blur makes across a straight edge.
std::uint8_t distanceOf(int blurred) {
    const float share = static_cast<float>(blurred) / FULL;
    const float fromEdge = BOX * (1.0f - std::sqrt(2.0f * std::min(share, 1.0f - share)));
    const float stored = 0.5f + std::copysign(fromEdge, share - 0.5f) / EdgeField::DISTANCE_RANGE;
    return static_cast<std::uint8_t>(RoundToInt(255.0f * Clamp01(stored)));
}

std::uint8_t keptOnSide(std::uint8_t distance, bool inside) {
    if (inside == (distance >= ON_EDGE)) return distance;
    const int error = std::clamp(std::abs(distance - ON_EDGE), 1, HALF_PIXEL);
    return static_cast<std::uint8_t>(inside ? ON_EDGE + error : ON_EDGE - error);
}

std::uint8_t storedBelow(float inside) {
    return static_cast<std::uint8_t>(255.0f * (0.5f + inside / EdgeField::DISTANCE_RANGE));
}

/// The pixels within three of a pixel, nearest first.
const auto NEARBY = [] {
    std::vector<Vec2i> nearby;
    for (int dy = -3; dy <= 3; ++dy) {
        for (int dx = -3; dx <= 3; ++dx) {
            if (dx * dx + dy * dy > 0 && dx * dx + dy * dy <= 9) nearby.emplace_back(dx, dy);
        }
    }
    std::ranges::stable_sort(nearby, {}, [](Vec2i offset) { return offset.x * offset.x + offset.y * offset.y; });
    return nearby;
}();

/// No pixel of `in` reads shallower than its distance to the nearest pixel outside, less one, looked for within three
/// pixels; no pixel outside reads farther out than its distance to the nearest pixel of `in` beside it.
std::uint8_t heldToPixels(std::uint8_t distance, const Grid& in, int x, int y, int W, int H) {
    const bool inside = in[y * W + x] != 0;
    for (const Vec2i offset : NEARBY) {
        const float apart = std::hypot(static_cast<float>(offset.x), static_cast<float>(offset.y));
        if (!inside && apart > std::sqrt(2.0f)) return distance;
        const int nx = x + offset.x;
        const int ny = y + offset.y;
        const bool there = nx >= 0 && ny >= 0 && nx < W && ny < H && in[ny * W + nx];
        if (there != inside) return std::max(distance, storedBelow(inside ? apart - 1.0f : -apart));
    }
    return std::max(distance, storedBelow(2.0f));
}

Image expectedField(const TerrainMask& mask, std::span<const std::uint8_t> coverage) {
    const int W = mask.Width();
    const int H = mask.Height();
    Grid ground(mask.PixelCount());
    Grid solid(mask.PixelCount());
    Grid wasSolid(mask.PixelCount());
    Grid covered(mask.PixelCount());
    Grid depth(mask.PixelCount());
    for (int y = H - 1; y >= 0; --y) {
        for (int x = 0; x < W; ++x) {
            const std::size_t i = mask.IndexOf(x, y);
            solid[i] = mask.Pixels()[i] != 0;
            wasSolid[i] = mask.InitialPixels()[i] != 0;
            covered[i] = coverage[i] != 0;
            ground[i] = solid[i] && covered[i];
            const int above = y + 1 < H ? depth[i + W] : 0;
            depth[i] = covered[i] ? std::min(above + 1, EdgeField::DEPTH_RANGE) : 0;
        }
    }
    const Grid groundBlur = blurred(ground, W, H);
    const Grid left = blurred(solid, W, H);
    const Grid initial = blurred(wasSolid, W, H);
    const Grid coverageBlur = blurred(covered, W, H);
    const Grid depthBlur = blurred(depth, W, H);

    Image field = Image::Filled({W, H});
    for (std::size_t i = 0; i < mask.PixelCount(); ++i) {
        const int spared = initial[i] == FULL || left[i] == 0 ? left[i] : left[i] * FULL / initial[i];
        const int x = static_cast<int>(i) % W;
        const int y = static_cast<int>(i) / W;
        Color32& texel = field.Pixels[i];
        texel.R = heldToPixels(keptOnSide(distanceOf(groundBlur[i]), ground[i]), ground, x, y, W, H);
        texel.G = heldToPixels(wasSolid[i] ? keptOnSide(distanceOf(spared), solid[i]) : distanceOf(spared), solid, x, y,
                               W, H);
        texel.B = coverageBlur[i] > 0
                      ? static_cast<std::uint8_t>(255 * depthBlur[i] / (EdgeField::DEPTH_RANGE * coverageBlur[i]))
                      : 0;
        texel.A = 255;
    }
    return field;
}

/// The number of pixels that differ, and the first of them.
int expectSame(const Image& actual, const Image& expected, std::string_view after) {
    int wrong = 0;
    for (int y = 0; y < actual.Size.y; ++y) {
        for (int x = 0; x < actual.Size.x; ++x) {
            if (actual.At(x, y) == expected.At(x, y) || wrong++ > 0) continue;
            const Color32 a = actual.At(x, y);
            const Color32 e = expected.At(x, y);
            ADD_FAILURE() << after << ": first at " << x << ", " << y << " (" << +a.R << " " << +a.G << " " << +a.B
                          << " " << +a.A << ") instead of (" << +e.R << " " << +e.G << " " << +e.B << " " << +e.A
                          << ")";
        }
    }
    return wrong;
}

TEST(EdgeField, HoldsWhatTheBlurGivesOnAMaskOfAnySize) {
    // On a mask that ends part of the way into a tile: ground that runs up to the right side, with a ragged top and an
    // object on it, two specks of object far from them, in the last columns and in the last rows, and ground a pixel
    // thin: a hair standing on it, a line and a slant over it, and a lone pixel, with a block seven pixels across.
    constexpr Vec2i SIZE{61, 85};
    std::vector<std::uint8_t> solid(SIZE.x * SIZE.y);
    std::vector<std::uint8_t> coverage(solid.size());
    for (int y = 0; y < SIZE.y; ++y) {
        for (int x = 0; x < SIZE.x; ++x) {
            const auto i = static_cast<std::size_t>(x + y * SIZE.x);
            const bool thin = (x == 45 && y < 70) || (y == 66 && x > 1 && x < 18) ||
                              (y == x + 40 && x > 29 && x < 36) || (x == 33 && y == 78) ||
                              (x > 1 && x < 9 && y > 71 && y < 79);
            coverage[i] = y < 56 + (x < 40 ? (x * 7) % 5 : 0) || thin;
            const bool object = x > 20 && x < 28 && y < 64;
            const bool speck = (x > 56 && y > 73 && y < 78) || (x > 9 && x < 14 && y > 81);
            solid[i] = coverage[i] || object || speck;
        }
    }
    TerrainMask mask(SIZE.x, SIZE.y, 16.0f, Vec2(0.0f), solid);
    EdgeField field(mask, coverage);
    EXPECT_EQ(expectSame(field.GetTexture()->Pixels(), expectedField(mask, coverage), "a new mask"), 0);

    field.Refresh(mask, mask.RemoveCircle(mask.PixelCenterToWorld(60, 75), 0.1f));
    field.Refresh(mask, mask.RemoveCircle(mask.PixelCenterToWorld(20, 56), 0.3f));
    field.Refresh(mask, mask.RemoveCircle(mask.PixelCenterToWorld(45, 62), 0.05f));
    // Boxes that reach up to thin ground on each side, which holds what lies beside it in them.
    for (const RectInt box :
         {RectInt{30, 60, 9, 5}, RectInt{52, 60, 3, 3}, RectInt{5, 50, 5, 10}, RectInt{5, 73, 5, 3}}) {
        field.Refresh(mask, box);
    }
    EXPECT_EQ(expectSame(field.GetTexture()->Pixels(), expectedField(mask, coverage), "craters"), 0);
    // A field may also be made for ground that has craters already.
    EXPECT_EQ(expectSame(EdgeField(mask, coverage).GetTexture()->Pixels(), expectedField(mask, coverage), "made late"),
              0);
}

const RandomWorldLibrary& shippedLibrary() {
    static TestEngine engine;
    static const RandomWorldLibrary library = LoadWorldLibrary(engine.GetRuntime().GetResources());
    return library;
}

class EdgeFieldOfMap : public testing::TestWithParam<int> {
protected:
    EdgeFieldOfMap()
        : world(RandomWorldGenerator::Generate(shippedLibrary(), GetParam())),
          mask(GeneratedWorld::Width, GeneratedWorld::Height, GeneratedWorld::PixelsPerUnit, Vec2(0.0f),
               world.Solidity),
          field(mask, world.GroundSolidity) {
        mask.Changed.Subscribe([this](RectInt dirty) { field.Refresh(mask, dirty); });
    }

    void expectAsWorkedOut(std::string_view after) {
        EXPECT_EQ(expectSame(field.GetTexture()->Pixels(), expectedField(mask, world.GroundSolidity), after), 0)
            << after << ": pixels wrong";
    }

    GeneratedWorld world;
    TerrainMask mask;
    EdgeField field;
};

TEST_P(EdgeFieldOfMap, HoldsWhatTheBlurGivesEveryPixel) {
    expectAsWorkedOut("a new map");

    // Craters at the corners and along the sides of the map, where the blur reaches past the mask, and on the ground.
    constexpr Vec2 SIZE = GeneratedWorld::SIZE;
    for (const Vec2 center : {Vec2(0.0f), SIZE, Vec2(SIZE.x, 0.0f), Vec2(0.0f, SIZE.y), Vec2(SIZE.x / 2.0f, 0.0f),
                              Vec2(0.1f, SIZE.y / 2.0f), Vec2(SIZE.x - 0.2f, 12.0f), Vec2(SIZE.x / 2.0f, SIZE.y)}) {
        mask.RemoveCircle(center, 3.3f);
    }
    for (int x = 101; x < GeneratedWorld::Width; x += 173) {
        int y = GeneratedWorld::Height - 1;
        while (y > 0 && !mask.IsSolid(x, y)) --y;
        mask.RemoveCircle(mask.PixelCenterToWorld(x, y), 1.5f + static_cast<float>(x % 5) * 0.4f);
    }
    // Boxes that begin and end anywhere on the tiles, which give the same again.
    for (const RectInt box :
         {RectInt{0, 0, 1, 1}, RectInt{1075, 633, 5, 7}, RectInt{3, 300, 1077, 13}, RectInt{517, 9, 31, 600}}) {
        field.Refresh(mask, box);
    }
    expectAsWorkedOut("craters");
}

// One map of each family, and seeds from both ends of the range.
INSTANTIATE_TEST_SUITE_P(Families, EdgeFieldOfMap,
                         testing::Values(11, 1, 15, 12, 2, 16, 13, 10, 17, 14, -2147483647 - 1, 2147483647));

} // namespace
} // namespace Brindax::Gameplay
