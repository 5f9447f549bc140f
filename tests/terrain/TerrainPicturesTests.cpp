/*
 * Checks what is drawn from a mask: the ground picture, the debug overlays and the artwork that
 * takes the place of the plain ground. The picture and overlay tests call Refresh themselves with
 * a chosen box and read the pixels or lines it leaves. The artwork tests go through a
 * DestructibleTerrain on an object in a test engine, because the artwork switches that terrain's
 * own renderer off and must hand it back when it is destroyed.
 */
#include "engine/core/Errors.h"
#include "engine/render/LineMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Object.h"
#include "support/TestEngine.h"
#include "terrain/DestructibleTerrain.h"
#include "terrain/TerrainArtwork.h"
#include "terrain/TerrainDebugView.h"

#include <gmock/gmock.h>

namespace Brindax::Gameplay {
namespace {

constexpr Color32 GRASS{154, 202, 95, 255};

// Green runs from 92 to 98 and starts again every seven rows, so row 7 looks like row 0.
Color32 soilAt(int row) {
    return {78, static_cast<std::uint8_t>(92 + row % 7), 90, 255};
}

/// A mask one pixel wide, solid in its lowest `solidRows` rows.
TerrainMask column(int height, int solidRows) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(height));
    // Row 0 is the lowest, so the first bytes are the bottom of the column. `solidRows` must not
    // exceed `height`, since fill_n does not check.
    std::fill_n(pixels.begin(), solidRows, 1);
    return TerrainMask(1, height, 16.0f, Vec2(0.0f), pixels);
}

TEST(MaskTexture, PaintsSoilUnderALineOfGrass) {
    TerrainMask mask = column(10, 9);
    // With no appearance given, the view picks its own colours: soil in rows 0 to 7, grass in row
    // 8, the highest solid one, and a clear pixel in row 9.
    MaskTexture view(mask, {});
    view.Refresh(mask, {0, 0, 1, 10});
    const Image& picture = view.GetTexture()->Pixels();
    EXPECT_EQ(picture.At(0, 0), soilAt(0));
    EXPECT_EQ(picture.At(0, 1), soilAt(1));
    EXPECT_EQ(picture.At(0, 7), soilAt(0));
    EXPECT_EQ(picture.At(0, 8), GRASS);
    EXPECT_EQ(picture.At(0, 9), Color32{});
}

TEST(MaskTexture, RefreshesTheRowBelowAChange) {
    TerrainMask mask = column(10, 3);
    MaskTexture view(mask, {});
    view.Refresh(mask, {0, 0, 1, 10});
    // Empties the record of the first refresh, so that the next box taken shows the second refresh
    // alone.
    view.GetTexture()->TakeEditedBox();

    const RectInt removed = mask.RemoveCircle(mask.PixelCenterToWorld(0, 2), 0.03f);
    view.Refresh(mask, removed);
    // Row 1 lies outside the removed box, but with row 2 gone it is the surface and must turn from
    // soil to grass.
    EXPECT_EQ(view.GetTexture()->Pixels().At(0, 1), GRASS);
    EXPECT_EQ(view.GetTexture()->Pixels().At(0, 2), Color32{});
    // Only the box and the row below it go to the device.
    EXPECT_EQ(view.GetTexture()->TakeEditedBox(), (RectInt{0, 1, 1, 2}));

    // The bottom row has none below it, so the box must not grow to row -1.
    view.Refresh(mask, {0, 0, 1, 1});
    EXPECT_EQ(view.GetTexture()->TakeEditedBox(), (RectInt{0, 0, 1, 1}));
}

TEST(MaskTexture, ShowsTheGivenColoursOpaque) {
    const TerrainMask mask = column(3, 2);
    // Alphas 0 and 128 must come out as 255, while row 2, opaque here but empty in the mask, stays
    // clear: the mask alone decides what shows.
    const std::vector<Color32> appearance{{10, 20, 30, 0}, {40, 50, 60, 128}, {70, 80, 90, 255}};
    MaskTexture view(mask, appearance);
    view.Refresh(mask, {0, 0, 1, 3});
    const Image& picture = view.GetTexture()->Pixels();
    EXPECT_EQ(picture.At(0, 0), (Color32{10, 20, 30, 255}));
    EXPECT_EQ(picture.At(0, 1), (Color32{40, 50, 60, 255}));
    EXPECT_EQ(picture.At(0, 2), Color32{});
    EXPECT_THAT([&] { MaskTexture(mask, std::span(appearance).first(2)); },
                testing::ThrowsMessage<ArgumentError>(testing::StrEq("Appearance must match mask dimensions.")));
}

class DebugView : public testing::Test, protected TestEngine {
protected:
    /// The lines of the three overlays after a refresh.
    std::array<std::vector<LineMeshRenderer::Line>, 3> linesOf(const TerrainMask& mask, const RectInt& dirty) {
        Object& parent = CreateObject("Terrain");
        TerrainDebugView view(parent);
        view.Refresh(mask, {}, dirty);
        std::array<std::vector<LineMeshRenderer::Line>, 3> lines;
        // The view is local, so the lines are copied out before it goes. The index follows the
        // order of the parent's children: the tests below find the outlines at 0 and the dirty box
        // at 2.
        for (std::size_t i = 0; i < 3; ++i) {
            const auto overlay = parent.Children()[i]->Find<LineMeshRenderer>()->Lines();
            lines[i].assign(overlay.begin(), overlay.end());
        }
        return lines;
    }

    static TerrainMask maskWith(const std::vector<Vec2i>& solid) {
        std::vector<std::uint8_t> pixels(8 * 6);
        for (const Vec2i pixel : solid)
            pixels[static_cast<std::size_t>(pixel.y) * 8 + static_cast<std::size_t>(pixel.x)] = 1;
        return TerrainMask(8, 6, 16.0f, Vec2(0.0f), pixels);
    }
};

TEST_F(DebugView, OutlinesEachSolidRegion) {
    const Vec2 low(3.0f / 16.0f, 2.0f / 16.0f);
    const Vec2 high(4.0f / 16.0f, 3.0f / 16.0f);
    EXPECT_THAT(linesOf(maskWith({{3, 2}}), {})[0],
                testing::ElementsAre(
                    LineMeshRenderer::Line{low, {low.x, high.y}}, LineMeshRenderer::Line{{high.x, low.y}, high},
                    LineMeshRenderer::Line{low, {high.x, low.y}}, LineMeshRenderer::Line{{low.x, high.y}, high}));
    // Two squares have eight sides. The one they share is dropped from both, which leaves six, as
    // sides in a line are not joined.
    EXPECT_EQ(linesOf(maskWith({{3, 2}, {4, 2}}), {})[0].size(), 6u);
}

TEST_F(DebugView, FramesTheDirtyBox) {
    // The box starts at (1, 2) and is 3 by 1, so its frame runs from 1 to 4 sixteenths across and
    // from 2 to 3 up, in a closed loop.
    const auto lines = linesOf(maskWith({}), {1, 2, 3, 1});
    EXPECT_THAT(lines[0], testing::IsEmpty());
    const float s = 1.0f / 16.0f;
    EXPECT_THAT(lines[2], testing::ElementsAre(LineMeshRenderer::Line{{s, 2 * s}, {4 * s, 2 * s}},
                                               LineMeshRenderer::Line{{4 * s, 2 * s}, {4 * s, 3 * s}},
                                               LineMeshRenderer::Line{{4 * s, 3 * s}, {s, 3 * s}},
                                               LineMeshRenderer::Line{{s, 3 * s}, {s, 2 * s}}));
    // An empty box still yields four lines, each of zero length at the origin.
    const auto empty = linesOf(maskWith({}), {});
    ASSERT_EQ(empty[2].size(), 4u);
    for (const auto& line : empty[2]) EXPECT_EQ(line, (LineMeshRenderer::Line{{0, 0}, {0, 0}}));
}

class Artwork : public testing::Test, protected TestEngine {
protected:
    Artwork() : object(CreateObject("Terrain")), terrain(object.Add<DestructibleTerrain>()) {
        terrain.Initialize(std::make_shared<TerrainMask>(8, 4, 16.0f, Vec2(0.0f), std::vector<std::uint8_t>(32, 1)));
    }

    static TerrainArtworkLayer layer(Rect crop) {
        // Texture and placement stay the same for each crop, so a refusal points to `crop`.
        return {.Texture = Texture::White(), .SourceUv = crop, .Bounds = {1, 1, 2, 2}, .Size = {2.0f, 2.0f}};
    }

    void initialize(std::span<const TerrainArtworkLayer> layers, const TexturePtr& landmass = nullptr,
                    const TexturePtr& fringe = nullptr) {
        object.Add<TerrainArtwork>().Initialize(terrain, std::vector<std::uint8_t>(32, 1), layers, shader, landmass,
                                                fringe);
    }

    Object& object;
    DestructibleTerrain& terrain;
    const ShaderPtr shader = GetRuntime().GetResources().LoadShader("MaskedArtwork");
};

TEST_F(Artwork, RefusesBadLayersBeforeBuildingAnything) {
    const auto invalid =
        testing::ThrowsMessage<ArgumentError>(testing::StrEq("Invalid artwork texture, crop or placement."));
    for (const Rect crop :
         {Rect{0.6f, 0.0f, 0.5f, 1.0f}, Rect{-0.1f, 0.0f, 0.5f, 1.0f}, Rect{0.0f, 0.0f, 0.0f, 1.0f}}) {
        // The valid layer comes first, so building layers one by one would leave its object behind
        // when the second is refused. The bad crops end at 1.1, start at -0.1 and have no width.
        const TerrainArtworkLayer layers[] = {layer({0.0f, 0.0f, 1.0f, 1.0f}), layer(crop)};
        EXPECT_THAT([&] { initialize(layers); }, invalid) << crop.X;
    }
    EXPECT_THAT(
        [&] { object.Add<TerrainArtwork>().Initialize(terrain, std::vector<std::uint8_t>(31), {}, shader); },
        testing::ThrowsMessage<ArgumentError>(testing::StrEq("Ground coverage must match terrain dimensions.")));
    EXPECT_TRUE(object.Children().size() == 3) << "only the debug overlays";
    EXPECT_TRUE(terrain.GroundRenderer().IsEnabled());
}

TEST_F(Artwork, DrawsEachLayerAndGivesTheGroundBackWhenDestroyed) {
    // Kept from before the artwork takes over, to compare with at the end.
    const MaterialPtr plain = terrain.GroundRenderer().GetMaterial();
    // A rounding overrun of the crop passes.
    const TerrainArtworkLayer layers[] = {layer({0.5f, 0.0f, 0.500009f, 1.0f})};
    initialize(layers, Texture::White());
    auto& artwork = *object.Find<TerrainArtwork>();
    EXPECT_THAT(
        [&] { artwork.Initialize(terrain, std::vector<std::uint8_t>(32, 1), {}, shader); },
        testing::ThrowsMessage<InvalidOperationError>(testing::StrEq("Initialize artwork once per terrain instance.")));
    // The layer and the landmass are counted together, but only the layer has an artwork renderer:
    // index 0 works and index 1 throws.
    EXPECT_EQ(artwork.LayerCount(), 2);
    EXPECT_FALSE(terrain.GroundRenderer().IsEnabled());
    const Material& objectMaterial = *artwork.GetArtworkRenderer(0).GetMaterial();
    EXPECT_EQ(objectMaterial.GetTexture("_TerrainMask"), terrain.TerrainTexture());
    EXPECT_EQ(objectMaterial.GetTexture("_CoverageTex"), Texture::White());
    EXPECT_THROW(artwork.GetArtworkRenderer(1), ArgumentOutOfRangeError);

    object.Find<TerrainArtwork>()->DestroyComponent();
    // The ground is looked at only after frames have run; it must then be visible again with the
    // very same material.
    RunFrames();
    EXPECT_TRUE(terrain.GroundRenderer().IsEnabled());
    EXPECT_EQ(terrain.GroundRenderer().GetMaterial(), plain);
}

} // namespace
} // namespace Brindax::Gameplay
