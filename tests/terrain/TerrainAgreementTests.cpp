/*
 * Digs random craters into generated maps, resets them now and then, and checks that mask, ground
 * picture, artwork edges and physics still describe the same ground. The fixture keeps `expected`,
 * a separate pixel array changed by its own arithmetic, so an error in the mask cannot hide in the
 * comparison. A step changes the terrain and `expected` alike, then compares them around the dirty
 * region and drops rays on the result. The map parameter also seeds the dice, so a failing step
 * comes back on the next run.
 */
#include "app/WorldLibraryLoader.h"
#include "engine/physics/CompoundCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Object.h"
#include "support/TestEngine.h"
#include "terrain/DestructibleTerrain.h"
#include "terrain/PhysicsLayers.h"
#include "terrain/TerrainArtwork.h"
#include "worldgen/RandomWorldGenerator.h"

#include <gtest/gtest.h>

#include <random>

namespace Brindax::Gameplay {
namespace {

constexpr int ON_EDGE = 128;

/// A generated map dressed as the battle dresses it, and a plain copy of its pixels that the test cuts by itself.
class GeneratedGround : public testing::TestWithParam<int>, protected TestEngine {
protected:
    // Members are initialized in the order of their declarations: `world` needs `library`,
    // `expected` copies `world.Solidity`, and `terrain` is a component of `object`. Reordering the
    // declarations would read members that do not exist yet. The artwork comes last because it
    // takes the initialized terrain.
    GeneratedGround()
        : library(LoadWorldLibrary(GetRuntime().GetResources())),
          world(RandomWorldGenerator::Generate(library, GetParam())), expected(world.Solidity),
          object(CreateObject("Terrain")), terrain(object.Add<DestructibleTerrain>()) {
        terrain.Initialize(std::make_shared<TerrainMask>(GeneratedWorld::Width, GeneratedWorld::Height,
                                                         GeneratedWorld::PixelsPerUnit, Vec2(0.0f), world.Solidity),
                           world.GroundColors);
        const TerrainArtworkLayer wholeMap{.Texture = Texture::White(),
                                           .SourceUv = {0.0f, 0.0f, 1.0f, 1.0f},
                                           .Bounds = {0, 0, GeneratedWorld::Width, GeneratedWorld::Height},
                                           .Size = Vec2(GeneratedWorld::Width, GeneratedWorld::Height)};
        auto& artwork = object.Add<TerrainArtwork>();
        artwork.Initialize(terrain, world.GroundSolidity, std::span(&wholeMap, 1),
                           GetRuntime().GetResources().LoadShader("MaskedArtwork"), world.LandmassTexture->Texture,
                           library.GrassFringeTexture);
        // Fetched once, before the first crater, so the comparisons also require later updates to
        // land in this same texture.
        edges = artwork.GetArtworkRenderer(0).GetMaterial()->GetTexture("_EdgeField");
    }

    TerrainMask& mask() { return terrain.Mask(); }

    /// What the mask should hold after a crater, worked out pixel by pixel.
    void cutExpected(Vec2 center, float radius) {
        const double reach = double{radius} * radius;
        // Cuts towards zero, steps two pixels back and stops at the map's border; with the 4 added
        // for the exclusive end, the scan runs one pixel past the truncated one. The box only
        // limits the work: for a crater far to the left it still gives columns 0 to 3, and the
        // distance test rejects them.
        const auto first = [](float at) {
            return std::max(0, static_cast<int>(at * GeneratedWorld::PixelsPerUnit) - 2);
        };
        const int endX = std::min(GeneratedWorld::Width, first(center.x + radius) + 4);
        const int endY = std::min(GeneratedWorld::Height, first(center.y + radius) + 4);
        for (int y = first(center.y - radius); y < endY; ++y) {
            for (int x = first(center.x - radius); x < endX; ++x) {
                const Vec2 pixel = mask().PixelCenterToWorld(x, y);
                const double dx = double{pixel.x} - center.x;
                const double dy = double{pixel.y} - center.y;
                // A centre exactly on the rim counts as removed.
                if (dx * dx + dy * dy <= reach) expected[GeneratedWorld::IndexOf(x, y)] = 0;
            }
        }
    }

    Vec2 randomTarget(std::mt19937& dice) {
        std::uniform_int_distribution<int> columns(0, GeneratedWorld::Width - 1);
        if (dice() % 3 == 0) {
            // Anywhere, also beside the map or in the air.
            std::uniform_real_distribution<float> x(-5.0f, 72.0f);
            std::uniform_real_distribution<float> y(-5.0f, 45.0f);
            // The braces fix the order of the two draws, x before y, which the arguments of a
            // plain call would not.
            return {x(dice), y(dice)};
        }
        // Draws again when a column is empty, so it relies on some solid pixel being left in the
        // mask.
        for (;;) {
            const int x = columns(dice);
            for (int y = GeneratedWorld::Height - 1; y >= 0; --y) {
                if (mask().IsSolid(x, y)) return mask().PixelCenterToWorld(x, y);
            }
        }
    }

    /// Compares the mask with the test's own pixels, the ground's picture, the artwork's edges and the physics, over
    /// `box`.
    void expectAgreement(const RectInt& box) {
        // A failed ASSERT leaves only this function, so a caller that goes on afterwards wraps the
        // call in ASSERT_NO_FATAL_FAILURE.
        const Physics& physics = GetRuntime().GetPhysics();
        const Image& picture = terrain.TerrainTexture()->Pixels();
        const Image& edgePicture = edges->Pixels();
        for (int y = std::max(0, box.Y); y < std::min(GeneratedWorld::Height, box.Y + box.Height); ++y) {
            for (int x = std::max(0, box.X); x < std::min(GeneratedWorld::Width, box.X + box.Width); ++x) {
                const std::size_t cell = GeneratedWorld::IndexOf(x, y);
                const bool solid = mask().IsSolid(x, y);
                ASSERT_EQ(solid, expected[cell] != 0) << "mask at " << x << ", " << y;
                const Color32 texel = picture.At(x, y);
                ASSERT_EQ(texel.A, solid ? 255 : 0) << "picture at " << x << ", " << y;
                if (solid) {
                    const Color32 soil = world.GroundColors[cell];
                    ASSERT_EQ(Vec2i(texel.R, texel.G), Vec2i(soil.R, soil.G)) << "colour at " << x << ", " << y;
                }
                ASSERT_EQ(physics.Overlaps({}, mask().PixelCenterToWorld(x, y), TERRAIN_MASK), solid)
                    << "physics at " << x << ", " << y;
                const Color32 edge = edgePicture.At(x, y);
                // Red stands for the landmass alone: a solid pixel outside GroundSolidity must
                // stay below ON_EDGE, and so must ground that has been dug away.
                ASSERT_EQ(edge.R >= ON_EDGE, solid && world.GroundSolidity[cell] != 0)
                    << "landmass edge at " << x << ", " << y;
                // Green is compared only where the map began solid; pixels that began as sky are
                // left out.
                if (world.Solidity[cell]) {
                    ASSERT_EQ(edge.G >= ON_EDGE, solid) << "crater edge at " << x << ", " << y;
                }
            }
        }
    }

    /// A ray from the sky stops on the highest solid pixel of the column, or goes on when there is none.
    void expectRaysLandOnTop(std::mt19937& dice) {
        std::uniform_int_distribution<int> columns(0, GeneratedWorld::Width - 1);
        for (int i = 0; i < 20; ++i) {
            const int x = columns(dice);
            const float worldX = mask().PixelCenterToWorld(x, 0).x;
            const auto hit = GetRuntime().GetPhysics().CastRay({worldX, 45.0f}, {0.0f, -1.0f}, UNLIMITED, TERRAIN_MASK);
            int top = GeneratedWorld::Height - 1;
            while (top >= 0 && !mask().IsSolid(x, top)) --top;
            if (top < 0) {
                EXPECT_FALSE(hit) << "column " << x;
            } else {
                ASSERT_TRUE(hit) << "column " << x;
                // The ray stops on the upper side of the top pixel, not at its centre: for top =
                // 99 that is 100 / PixelsPerUnit.
                EXPECT_NEAR(hit->Point.y, (top + 1) / GeneratedWorld::PixelsPerUnit, 1e-3f) << "column " << x;
            }
        }
    }

    RandomWorldLibrary library;
    GeneratedWorld world;
    std::vector<std::uint8_t> expected;
    Object& object;
    DestructibleTerrain& terrain;
    TexturePtr edges;
};

TEST_P(GeneratedGround, AgreesWithTheMaskAfterAnyCratersAndResets) {
    std::mt19937 dice(static_cast<unsigned>(GetParam()));
    std::uniform_real_distribution<float> radii(0.2f, 7.0f);
    for (int step = 0; step < 40; ++step) {
        const int synchronizations = terrain.SynchronizationCount();
        // One roll in ten resets, two dig a pair of craters as one batch, and the other seven dig
        // a single crater.
        const unsigned roll = dice() % 10;
        if (roll == 0) {
            terrain.ResetTerrain();
            expected = world.Solidity;
        } else if (roll < 3) {
            const Vec2 center = randomTarget(dice);
            const std::array radius{radii(dice), radii(dice)};
            const CircleRemoval first(center, radius[0]);
            const CircleRemoval second(center + Vec2(1.0f, 0.5f), radius[1]);
            terrain.ApplyBatch(std::array<const ITerrainShape*, 2>{&first, &second});
            cutExpected(center, radius[0]);
            cutExpected(center + Vec2(1.0f, 0.5f), radius[1]);
        } else {
            const Vec2 center = randomTarget(dice);
            const float radius = radii(dice);
            const bool removed = terrain.RemoveCircle(center, radius);
            // A crater that removes nothing must return false and leave the count as it was.
            EXPECT_EQ(removed, terrain.SynchronizationCount() > synchronizations);
            cutExpected(center, radius);
        }
        // Holds for the batch too: its two craters may cost one synchronization, not two.
        ASSERT_LE(terrain.SynchronizationCount(), synchronizations + 1) << "step " << step;
        if (terrain.SynchronizationCount() > synchronizations) {
            const RectInt& dirty = terrain.LastDirtyRegion();
            // With the row below, whose grass may have become soil, and a margin.
            ASSERT_NO_FATAL_FAILURE(expectAgreement({dirty.X - 8, dirty.Y - 8, dirty.Width + 16, dirty.Height + 16}))
                << "step " << step;
        }
        ASSERT_NO_FATAL_FAILURE(expectRaysLandOnTop(dice)) << "step " << step;
    }
    // Covers what the steps left out: pixels beyond the margin, and changes made without a
    // synchronization.
    expectAgreement({0, 0, GeneratedWorld::Width, GeneratedWorld::Height});
    EXPECT_EQ(terrain.TerrainCollider().PathCount(), terrain.SourceRectangleCount());
}

// A map of hills, and the maze with its tunnels and overhangs.
INSTANTIATE_TEST_SUITE_P(Maps, GeneratedGround, testing::Values(1123, 4));

} // namespace
} // namespace Brindax::Gameplay
