/*
 * Generates whole maps from fixed seeds and checks them in two ways: against recorded totals and
 * digests, which pin the exact output, and against rules that maps have to keep, such as ground
 * bounds, colours, object spacing and layer order. The tests share one loaded library, and those
 * that need a different one change a copy. The recorded values depend on the order in which the
 * generator draws its random numbers, so an extra draw or a changed order shows up as a different
 * map. One list of seeds, one for each of the ten shape families, drives the rule checks over
 * every family.
 */
#include "app/WorldLibraryLoader.h"
#include "assertions/IsNear.h"
#include "engine/core/SeededRandom.h"
#include "engine/resources/Resources.h"
#include "support/TestEngine.h"
#include "worldgen/RandomWorldGenerator.h"

#include <gmock/gmock.h>

#include <map>
#include <numeric>
#include <set>

namespace Brindax::Gameplay {
namespace {

using Map = GeneratedWorld;
using enum WorldLayerRole;

/// The first seed of each family, from 1 up.
constexpr int SEEDS_OF_EACH_FAMILY[] = {11, 1, 5, 12, 2, 6, 3, 10, 7, 4};

class Generator : public testing::Test {
protected:
    static const RandomWorldLibrary& shipped() {
        // The engine is declared before the library because function statics are destroyed in
        // reverse order, so the library goes while the engine that loaded it still exists.
        static TestEngine engine;
        static const RandomWorldLibrary library = LoadWorldLibrary(engine.GetRuntime().GetResources());
        return library;
    }

    static int family(const GeneratedWorld& world) { return RandomWorldGenerator::FamilyIndexOf(world); }

    /// The rows of a column that hold landmass.
    static std::vector<int> groundRows(const GeneratedWorld& world, int x) {
        // Rows are collected upwards from 0, so front() is the lowest ground in the column and
        // back() the highest.
        std::vector<int> rows;
        for (int y = 0; y < Map::Height; ++y) {
            if (world.IsGround(x, y)) rows.push_back(y);
        }
        return rows;
    }
};

// Totals tell more than a digest when a map changes: they show whether the family, the amount of
// ground, the surface or the number of objects moved. The seeds include a negative one and the
// largest int.
TEST_F(Generator, MakesTheReferenceMaps) {
    const struct {
        int Seed, Family, Ground, Heights;
        std::size_t Objects;
    } cases[] = {
        {1123, 3, 142668, 252613, 15},
        {-7, 8, 146141, 292756, 17},
        {2147483647, 8, 154381, 303268, 24},
    };
    for (const auto& test : cases) {
        const GeneratedWorld world = RandomWorldGenerator::Generate(shipped(), test.Seed);
        EXPECT_EQ(world.Seed, test.Seed);
        EXPECT_EQ(family(world), test.Family) << test.Seed;
        EXPECT_EQ(world.ShapeFamily, RandomWorldGenerator::SHAPE_FAMILIES[static_cast<std::size_t>(test.Family)]);
        EXPECT_EQ(std::ranges::count(world.GroundSolidity, 1), test.Ground) << test.Seed;
        EXPECT_EQ(std::reduce(world.SurfaceHeights.begin(), world.SurfaceHeights.end()), test.Heights) << test.Seed;
        EXPECT_EQ(world.Objects.size(), test.Objects) << test.Seed;
    }
}

/// FNV-1a over everything that a map holds.
class Digest {
public:
    // Adds the elements only, not their number, so the split between two neighbouring lists of the
    // same type does not affect the digest. Each element goes through the overload for its own
    // type, which is how the objects reach the one below.
    template <typename T>
    void Add(const std::vector<T>& values) {
        for (const T& value : values) Add(value);
    }
    void Add(const std::string& text) { addBytes(text.data(), text.size()); }
    template <typename T>
    requires std::is_trivially_copyable_v<T>
    void Add(const T& value) { addBytes(&value, sizeof value); }
    // Goes field by field because the Id is a string, whose own bytes hold a pointer rather than
    // the text. A new field of the placement has to be added here by hand, or the digest will not
    // notice it.
    void Add(const WorldObjectPlacement& object) {
        Add(object.Id);
        for (const int number : {object.Bounds.X, object.Bounds.Y, object.Bounds.Width, object.Bounds.Height,
                                 object.Size.x, object.Size.y, object.EmbedPixels, int{object.IsGiant}}) {
            Add(number);
        }
        for (const float number :
             {object.Pivot.x, object.Pivot.y, object.LandingContact.x, object.LandingContact.y, object.ContactOffset.x,
              object.ContactOffset.y, object.RotationDegrees, object.Scale}) {
            Add(number);
        }
    }

    std::uint64_t Value() const { return mValue; }

private:
    void addBytes(const void* data, std::size_t size) {
        for (std::size_t i = 0; i < size; ++i) {
            // FNV-1a mixes the byte in first and multiplies afterwards, and the product wraps at
            // 64 bits by design. Numbers are fed in as they lie in memory, so the recorded digests
            // hold only for machines with the same byte order.
            mValue = (mValue ^ static_cast<const std::uint8_t*>(data)[i]) * 0x100000001b3;
        }
    }

    std::uint64_t mValue = 0xcbf29ce484222325;
};

/// Every byte of a map follows from its seed: a faster generator must still make the maps that players have seen.
TEST_F(Generator, MakesEveryFamilyExactlyAsBefore) {
    // The first ten seeds are those of SEEDS_OF_EACH_FAMILY in the same order. The last is the
    // smallest int, written as a subtraction because 2147483648 does not fit an int literal.
    const struct {
        int Seed;
        std::uint64_t Digest;
    } cases[] = {
        {11, 0x4d538bc4783e9547},   {1, 0x8e2bf54711a00803},
        {5, 0x4ac81959e163454d},    {12, 0xeb5850e886a72b99},
        {2, 0x1c0072769cb4333b},    {6, 0x9dfb4072d0504464},
        {3, 0x9c65a4d920582813},    {10, 0x38a65677078a4710},
        {7, 0xacaa842ccdb33fbf},    {4, 0x2402b62d5a616ea6},
        {14, 0x08e3cf310e8ce6e2},   {1125, 0x3d6c5ec9d63d4cc9},
        {1149, 0x6c4363794974ead2}, {-2147483647 - 1, 0x78b927df9509b6db},
    };
    for (const auto& test : cases) {
        const GeneratedWorld world = RandomWorldGenerator::Generate(shipped(), test.Seed);
        // The order of the calls below is part of the recorded values, so moving one changes every
        // digest although the maps stay the same.
        Digest digest;
        digest.Add(world.ShapeFamily);
        digest.Add(world.LandmassTexture ? world.LandmassTexture->Id : "");
        digest.Add(world.SurfaceHeights);
        digest.Add(world.Solidity);
        digest.Add(world.GroundSolidity);
        digest.Add(world.GroundColors);
        digest.Add(world.Colors);
        digest.Add(world.Objects);
        for (const WorldLayerArt& layer : world.Layers) digest.Add(layer.Id);
        EXPECT_EQ(digest.Value(), test.Digest) << test.Seed;
    }
}

TEST_F(Generator, GivesTheSameMapForTheSameSeed) {
    for (const int seed : {SEEDS_OF_EACH_FAMILY[2], SEEDS_OF_EACH_FAMILY[9]}) {
        const GeneratedWorld first = RandomWorldGenerator::Generate(shipped(), seed);
        const GeneratedWorld second = RandomWorldGenerator::Generate(shipped(), seed);
        EXPECT_EQ(first.Objects, second.Objects);
        EXPECT_EQ(first.Solidity, second.Solidity);
        EXPECT_EQ(first.Colors, second.Colors);
        EXPECT_EQ(first.Layers[1].Id, second.Layers[1].Id);
    }
}

TEST_F(Generator, ShapesEachFamilyWithinItsBounds) {
    for (const int seed : SEEDS_OF_EACH_FAMILY) {
        const GeneratedWorld world = RandomWorldGenerator::Generate(shipped(), seed);
        SCOPED_TRACE(world.ShapeFamily);
        // Families 0 to 4 are plain height profiles and must be filled from bottom to surface. The
        // others may have holes or overhangs, so only their extent is checked.
        const bool isProfile = family(world) < 5;
        for (int x = 0; x < Map::Width; ++x) {
            const std::vector<int> rows = groundRows(world, x);
            // The first and last columns of the ground range must be empty too, so landmass can
            // only start at GROUND_LEFT + 1 and end at GROUND_RIGHT - 2.
            if (x < Map::GROUND_LEFT || x >= Map::GROUND_RIGHT || x == Map::GROUND_LEFT || x == Map::GROUND_RIGHT - 1) {
                ASSERT_THAT(rows, testing::IsEmpty()) << "column " << x;
                continue;
            }
            if (rows.empty()) {
                // Near the shores the ground may not reach the first row yet.
                EXPECT_EQ(world.SurfaceAt(x), Map::BottomVoidHeight) << "column " << x;
                continue;
            }
            EXPECT_EQ(rows.front(), Map::BottomVoidHeight);
            // The surface is the first free row above the highest ground: with the top ground row
            // at 199, SurfaceAt gives 200.
            EXPECT_EQ(world.SurfaceAt(x), rows.back() + 1) << "column " << x;
            const bool inMiddle = x >= 224 && x <= 855;
            if (isProfile) {
                // Solid from the bottom up to the surface, without a hole.
                ASSERT_EQ(std::ssize(rows), world.SurfaceAt(x) - Map::BottomVoidHeight) << "column " << x;
                if (inMiddle) {
                    EXPECT_THAT(world.SurfaceAt(x), testing::AllOf(testing::Ge(112), testing::Le(380)));
                }
            } else if (family(world) < 9) {
                // Families 5 to 8 may rise to row 454 in the middle but only to row 134 towards
                // the sides. Family 9 has no height limit here.
                EXPECT_LT(rows.back(), inMiddle ? 455 : 135) << "column " << x;
            }
        }
    }
}

TEST_F(Generator, PaintsTheLandmassWithOneSoilUnderALighterCrust) {
    for (const int seed : {SEEDS_OF_EACH_FAMILY[0], SEEDS_OF_EACH_FAMILY[6]}) {
        const GeneratedWorld world = RandomWorldGenerator::Generate(shipped(), seed);
        // Alpha is dropped and red ends up in the top byte, which is why the shift by 16 below
        // gives the red value back.
        const auto packed = [](Color32 color) {
            return std::uint32_t{color.R} << 16 | std::uint32_t{color.G} << 8 | color.B;
        };
        std::set<std::uint32_t> crusts;
        std::set<std::uint32_t> soils;
        int darkestSoil = 255;
        for (int x = Map::GROUND_LEFT + 1; x < Map::GROUND_RIGHT - 1; ++x) {
            for (int y = 0; y < Map::Height; ++y) {
                const Color32 color = world.GroundColors[Map::IndexOf(x, y)];
                ASSERT_EQ(color.A, world.IsGround(x, y) ? 255 : 0);
                if (!world.IsGround(x, y)) continue;
                // The crust is the top three rows of a column: with a surface at 200, rows 197 to
                // 199. Ground below that counts as soil, even where it lies under a hole.
                const bool isCrust = y >= world.SurfaceAt(x) - 3;
                (isCrust ? crusts : soils).insert(packed(color));
                if (!isCrust) darkestSoil = std::min<int>(darkestSoil, color.R);
                // Placing objects must not carve anything out of the landmass.
                ASSERT_EQ(world.Solidity[Map::IndexOf(x, y)], 1);
            }
        }
        // The grain of the soil shades it by -4 to 4.
        EXPECT_EQ(crusts.size(), 1u);
        EXPECT_EQ(soils.size(), 9u);
        // The darkest soil lies 4 below the middle shade, so a difference of 44 means that the
        // crust is 40 lighter than the soil without its grain.
        EXPECT_EQ(static_cast<int>(*crusts.begin() >> 16) - darkestSoil, 44);
    }
}

TEST_F(Generator, PlacesObjectsThatFitTogether) {
    for (const int seed : SEEDS_OF_EACH_FAMILY) {
        const GeneratedWorld world = RandomWorldGenerator::Generate(shipped(), seed);
        SCOPED_TRACE(world.ShapeFamily);
        EXPECT_THAT(world.Objects.size(), testing::AllOf(testing::Ge(15u), testing::Le(25u)));
        std::map<std::string, int> copies;
        std::vector<std::uint8_t> covered(Map::CELL_COUNT);
        for (const WorldObjectPlacement& object : world.Objects) {
            ++copies[object.Id];
            const RectInt& box = object.Bounds;
            EXPECT_GE(box.X, Map::GROUND_LEFT);
            EXPECT_LE(box.X + box.Width, Map::GROUND_RIGHT);
            EXPECT_GE(box.Y, Map::BottomVoidHeight);
            EXPECT_LE(box.Y + box.Height, Map::Height);
            // The pivot follows from the landing: the contact offset is turned by the object's
            // tilt and taken away from the point where it touches the ground.
            EXPECT_TRUE(IsNear(object.Pivot,
                               object.LandingContact - Rotated(object.ContactOffset, object.RotationDegrees), 1e-3f));
            const int buried = object.IsGiant ? 70 : 15;
            // The buried share is rounded up, and at least one pixel is buried. At 15 percent a
            // height of 24 gives (360 + 99) / 100 = 4, and a giant of height 52 at 70 percent
            // gives (3640 + 99) / 100 = 37.
            EXPECT_EQ(object.EmbedPixels, std::max(1, (object.Size.y * buried + 99) / 100));
            if (object.IsGiant) {
                EXPECT_GE(object.Size.x, 96);
                EXPECT_THAT(object.Size.y, testing::AllOf(testing::Ge(52), testing::Le(180)));
            }
            for (int y = box.Y; y < box.Y + box.Height; ++y) {
                for (int x = box.X; x < box.X + box.Width; ++x) {
                    // The increment returns the old count, so the second object to claim a cell
                    // fails. Whole bounding boxes are compared, which means that even their
                    // transparent corners may not overlap.
                    ASSERT_EQ(covered[Map::IndexOf(x, y)]++, 0) << object.Id << " overlaps another object";
                }
            }
        }
        EXPECT_LE(std::ranges::count(world.Objects, true, &WorldObjectPlacement::IsGiant), 2);
        for (const auto& [id, count] : copies) EXPECT_LE(count, 3) << id;
        // Objects add ground only where they stand.
        for (std::size_t cell = 0; cell < Map::CELL_COUNT; ++cell) {
            if (!covered[cell]) {
                ASSERT_EQ(world.Solidity[cell], world.GroundSolidity[cell]) << "cell " << cell;
            }
            // Inside a box an object may turn empty cells solid, but it may not clear a cell of
            // the landmass.
            ASSERT_GE(world.Solidity[cell], world.GroundSolidity[cell]);
        }
    }
}

TEST_F(Generator, DrawsTheFamilyFirstWithoutLandmassTextures) {
    // A copy, because the shipped library is shared by all the tests and must keep its textures.
    RandomWorldLibrary library = shipped();
    library.LandmassTextures.clear();
    for (const int seed : {3, 1123, -99}) {
        const GeneratedWorld world = RandomWorldGenerator::Generate(library, seed);
        EXPECT_FALSE(world.LandmassTexture);
        // With no textures to choose from, the generator must not draw a number for them, so the
        // very first draw picks the family.
        EXPECT_EQ(family(world), SeededRandom(seed).Next(10)) << seed;

        SeededRandom random(seed);
        // With textures, the first draw picks the texture and the second the family. This
        // generator repeats both draws in that order, so the second Next call below has to come
        // after this one.
        const int texture = random.Next(static_cast<int>(shipped().LandmassTextures.size()));
        const GeneratedWorld textured = RandomWorldGenerator::Generate(shipped(), seed);
        EXPECT_EQ(textured.LandmassTexture->Id, shipped().LandmassTextures[static_cast<std::size_t>(texture)].Id);
        EXPECT_EQ(family(textured), random.Next(10)) << seed;
    }
}

TEST_F(Generator, ChoosesLayersInTheOrderOfTheirRoles) {
    RandomWorldLibrary library = shipped();
    EXPECT_THAT(RandomWorldGenerator::Generate(library, 1).Layers,
                testing::ElementsAre(testing::Field(&WorldLayerArt::Role, Background),
                                     testing::Field(&WorldLayerArt::Role, Weather)));

    // The sprite is copied out first, since inserting at the front moves the layers and would
    // leave a reference to the first one pointing at something else.
    const SpritePtr sprite = library.Layers.front().Sprite;
    // One new layer goes to the front of the library and one to the end, so keeping the library's
    // own order would not pass the check for sorting by role.
    library.Layers.insert(library.Layers.begin(), {"reeds", sprite, Foreground2});
    library.Layers.push_back({"lilies", sprite, Foreground1});
    std::set<std::size_t> counts;
    for (int seed = 1; seed <= 30; ++seed) {
        const std::vector<WorldLayerArt> layers = RandomWorldGenerator::Generate(library, seed).Layers;
        counts.insert(layers.size());
        EXPECT_TRUE(std::ranges::is_sorted(layers, {}, &WorldLayerArt::Role)) << seed;
        EXPECT_EQ(std::ranges::count(layers, Weather, &WorldLayerArt::Role), 1) << seed;
        EXPECT_EQ(std::ranges::count(layers, Background, &WorldLayerArt::Role), 1) << seed;
    }
    // Background and weather appear once in every map, and either foreground may be left out,
    // which gives two to four layers. Thirty seeds have to produce all three counts.
    EXPECT_THAT(counts, testing::ElementsAre(2u, 3u, 4u));
}

} // namespace
} // namespace Brindax::Gameplay
