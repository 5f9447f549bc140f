/*
 * Checks how pictures become sprites: even grids, sheets with hand-set edges, whole pictures and
 * drawn ellipses. A test swaps or hides pictures in the runtime's resources, then asks the visuals
 * or an artwork class for sprites and compares regions, pivots and scale. Regions measure Y from
 * the bottom of the picture, while frames are numbered from the top left. A picture has to be in
 * place before the call that cuts it, because a successful cut is kept and returned by later
 * calls.
 */
#include "engine/core/Errors.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Object.h"
#include "presentation/MaggotArtwork.h"
#include "presentation/PrototypeVisuals.h"
#include "presentation/ZlarpArtwork.h"
#include "support/TestEngine.h"

#include <gmock/gmock.h>

namespace Brindax::Gameplay {
namespace {

constexpr Color32 CLEAR{0, 0, 0, 0};
constexpr Color32 INK{90, 30, 80, 255};

// TestEngine is the first base, so the engine exists before the constructor body creates objects
// in it. Each test has its own visuals, so nothing cut in one test is still kept in the next.
class SpriteLibrary : public TestEngine, public testing::Test {
protected:
    SpriteLibrary() {
        mVisuals = &CreateObject("Battle").Add<PrototypeVisuals>();
        mVisuals->Initialize();
    }

    PrototypeVisuals& visuals() { return *mVisuals; }

    /// From now on the path reads as this picture.
    void provide(std::string_view path, Image image) {
        GetRuntime().GetResources().ReplaceTexture(path, Texture::FromImage(std::string(path), std::move(image)));
    }
    void provide(std::string_view path, Vec2i size) { provide(path, Image::Filled(size, INK)); }
    void hide(std::string_view path) { GetRuntime().GetResources().Hide(path); }

private:
    Ref<PrototypeVisuals> mVisuals;
};

Rect regionOf(const SpriteSheet& sheet, std::size_t frame) {
    return sheet.at(frame)->Region;
}

TEST_F(SpriteLibrary, CutsEachSheetByItsRule) {
    provide("Characters/slug-animation", Vec2i(1234, 580));
    provide("Characters/grub-backflip", Vec2i(1001, 600));
    provide("Weapons/angry-pineapple", Vec2i(2172, 900));

    const SpriteSheet& slug = visuals().SlugFrames();
    ASSERT_EQ(slug.size(), 16u);
    // Four columns and four rows: 1234 / 4 = 308.5 wide, left unrounded, and 580 / 4 = 145 high.
    // Frame 6 is column 2 of the second row from the top, so X = 2 * 308.5 = 617 and Y = 2 * 145 =
    // 290.
    EXPECT_EQ(regionOf(slug, 0), (Rect{0, 435, 308.5f, 145}));
    EXPECT_EQ(regionOf(slug, 6), (Rect{617, 290, 308.5f, 145}));
    EXPECT_EQ(slug[7]->Pivot, Vec2(0.6f, 0.0f));
    EXPECT_EQ(slug[0]->PixelsPerUnit, 190.0f);

    const SpriteSheet& backflip = visuals().GrubBackflipFrames();
    ASSERT_EQ(backflip.size(), 8u);
    std::vector<float> edges;
    // Here the edges fall on whole pixels: 1001 * 3 / 4 = 750.75 is cut down to 750, and the last
    // column takes the remaining 251. The right edge of frame 7 is added to show that the row
    // reaches the end of the picture.
    for (std::size_t frame = 4; frame < 8; ++frame) edges.push_back(regionOf(backflip, frame).X);
    edges.push_back(regionOf(backflip, 7).X + regionOf(backflip, 7).Width);
    EXPECT_EQ(edges, (std::vector<float>{0, 250, 500, 750, 1001}));
    EXPECT_EQ(regionOf(backflip, 1), (Rect{250, 300, 250, 300}));

    const SpriteSheet& pineapple = visuals().PineappleFrames();
    ASSERT_EQ(pineapple.size(), 24u);
    // The bottom row has uneven edges and starts at frame 16. Each cell gives up one pixel on
    // every side, so burst 0 starts at X = 1 and is 232 - 0 - 2 = 230 wide and 300 - 2 = 298 high.
    const float burstEdges[] = {0, 232, 465, 733, 1007, 1297, 1605, 1890, 2172};
    for (std::size_t burst = 0; burst < 8; ++burst) {
        EXPECT_EQ(regionOf(pineapple, 16 + burst),
                  (Rect{burstEdges[burst] + 1, 1, burstEdges[burst + 1] - burstEdges[burst] - 2, 298}));
    }
    // The middle row is even. Column 1 runs from 271.5, cut down to 271, to 543; inside the margin
    // that leaves X = 272 and a width of 543 - 271 - 2 = 270.
    EXPECT_EQ(regionOf(pineapple, 9), (Rect{272, 301, 270, 298}));
}

TEST_F(SpriteLibrary, CutsEachWholePictureToItsWidthAndGrip) {
    using Getter = SpritePtr (PrototypeVisuals::*)();
    struct Case {
        Getter Get;
        Vec2 Pivot;
        // Width in world units. A sprite has a single PixelsPerUnit for both axes, so this settles
        // its height as well.
        float UnitsWide;
    };
    constexpr Vec2 GRIP{0.14f, 0.45f};
    const Case cases[] = {
        {&PrototypeVisuals::MissileSprite, {0.5f, 0.5f}, 0.9f},
        {&PrototypeVisuals::FleaSiphonSprite, GRIP, 1.5f},
        {&PrototypeVisuals::EgoPinSprite, GRIP, 1.5f},
        {&PrototypeVisuals::SnapTaxSprite, GRIP, 1.5f},
        {&PrototypeVisuals::ComebackCombSprite, GRIP, 1.5f},
        {&PrototypeVisuals::PieDividerSprite, GRIP, 1.5f},
        {&PrototypeVisuals::YardSardineSprite, GRIP, 1.5f},
        {&PrototypeVisuals::OddSockSprite, GRIP, 1.5f},
        {&PrototypeVisuals::CandyWhistleSprite, GRIP, 1.5f},
        {&PrototypeVisuals::JetPackSprite, {0.5f, 0.5f}, 1.5f},
        {&PrototypeVisuals::JellyJurySprite, GRIP, 1.5f},
        {&PrototypeVisuals::BounceCheckSprite, GRIP, 1.5f},
        {&PrototypeVisuals::SnackForkSprite, GRIP, 1.5f},
        {&PrototypeVisuals::PanicAccordionSprite, {0.5f, 0.45f}, 1.5f},
        {&PrototypeVisuals::GrapplingHookSprite, {0.9166667f, 0.8333333f}, 1.0f},
        {&PrototypeVisuals::LintLassoSprite, {0.1f, 0.5f}, 1.0f},
        {&PrototypeVisuals::DinnerDingerSprite, {0.5f, 0.12f}, 2.5f},
        {&PrototypeVisuals::KickbackJackSprite, {0.18f, 0.22f}, 2.5f},
    };
    for (const Case& test : cases) {
        const SpritePtr sprite = (visuals().*test.Get)();
        ASSERT_NE(sprite, nullptr);
        SCOPED_TRACE(sprite->Name);
        EXPECT_EQ(sprite->Region, (Rect{0, 0, float(sprite->Source->Width()), float(sprite->Source->Height())}));
        EXPECT_EQ(sprite->Pivot, test.Pivot);
        EXPECT_NEAR(sprite->Size().x, test.UnitsWide, 1e-4f);
        // The same pointer on the second call shows that the picture is cut once and then kept.
        EXPECT_EQ((visuals().*test.Get)(), sprite);
    }
}

TEST_F(SpriteLibrary, KeepsWhatItCutAndTriesAgainAfterAMissingPicture) {
    hide("Characters/grub-death");
    hide("Weapons/jet-pack");
    // A missing picture gives an empty sheet or a null sprite, not an exception. The empty result
    // must not be kept, or the call after Restore would still return it.
    EXPECT_TRUE(visuals().GrubDeathFrames().empty());
    EXPECT_EQ(visuals().JetPackSprite(), nullptr);

    GetRuntime().GetResources().Restore("Characters/grub-death");
    const SpriteSheet& death = visuals().GrubDeathFrames();
    ASSERT_EQ(death.size(), 4u);
    // The sprite pointer and the address of the sheet tell a kept sheet from one that was cut
    // again with equal contents.
    const SpritePtr first = death[0];
    EXPECT_EQ(visuals().GrubDeathFrames()[0], first);
    EXPECT_EQ(&visuals().GrubDeathFrames(), &death);
}

TEST_F(SpriteLibrary, DrawsEllipsesOfTheGivenSizeUnderTheirParent) {
    Object& parent = CreateObject("Parent", {3, 4});
    // The offset is relative to the parent and the size is the full width and height, not radii.
    // The centre is therefore at 3 + 0.5 = 3.5 and 4 + 0.25 = 4.25.
    Object& shape = visuals().Shape(parent, "Footless body", {0.5f, 0.25f}, {1.05f, 0.55f}, {1, 0, 0}, 7);
    EXPECT_EQ(shape.Parent(), &parent);
    const SpriteRenderer& renderer = *shape.Find<SpriteRenderer>();
    EXPECT_EQ(renderer.Order(), 7);
    EXPECT_EQ(renderer.GetMaterial(), visuals().SharedMaterial());
    const Rect bounds = renderer.WorldBounds();
    EXPECT_NEAR(bounds.Width, 1.05f, 1e-5f);
    EXPECT_NEAR(bounds.Height, 0.55f, 1e-5f);
    EXPECT_NEAR(bounds.Center().x, 3.5f, 1e-5f);
    EXPECT_NEAR(bounds.Center().y, 4.25f, 1e-5f);
}

// The right and top edges of the area are left out, so clearing one cell does not touch a
// neighbour that shares its edge.
void clear(Image& image, Rect area) {
    for (int y = int(area.Y); y < int(area.Y + area.Height); ++y) {
        for (int x = int(area.X); x < int(area.X + area.Width); ++x) image.At(x, y) = CLEAR;
    }
}

TEST_F(SpriteLibrary, AHandLaidSheetMustBeWholeAndKeepsNothingUntilEverySheetIsCut) {
    // One row short of 1254 by 1254. The edges are fixed pixel positions, so a sheet of another
    // size is refused and not scaled to fit.
    provide("Characters/maggot-animation", Vec2i(1254, 1253));
    EXPECT_THAT(
        [&] { MaggotArtwork::Get(visuals()); },
        testing::ThrowsMessage<InvalidOperationError>("Maggot sheet must retain its authored dimensions: animation"));

    Image holed = Image::Filled({1254, 1254}, INK);
    // With eight columns, frame 9 is column 1 of the second row from the top, which is X 164 to
    // 321 and Y 941 to 1098. A single transparent cell is enough to refuse the sheet.
    clear(holed, Rect::Between({164, 941}, {321, 1098}));
    provide("Characters/maggot-animation", std::move(holed));
    EXPECT_THAT([&] { MaggotArtwork::Get(visuals()); },
                testing::ThrowsMessage<InvalidOperationError>("Empty Maggot frame: animation-9"));

    // The animation is whole now, but a later sheet is missing: nothing is kept, and the next call tries again.
    provide("Characters/maggot-animation", Vec2i(1254, 1254));
    hide("Characters/maggot-idles");
    EXPECT_THAT([&] { MaggotArtwork::Get(visuals()); },
                testing::ThrowsMessage<InvalidOperationError>("Missing Maggot sheet: idles"));
    // The component stays on the visuals' object after a failed call, so Find returns it, but it
    // holds no frames.
    EXPECT_TRUE(visuals().GetObject().Find<MaggotArtwork>()->Animation().empty());
    GetRuntime().GetResources().Restore("Characters/maggot-idles");
    const MaggotArtwork& maggot = MaggotArtwork::Get(visuals());
    EXPECT_EQ(maggot.Animation().size(), 64u);
    EXPECT_EQ(maggot.Idles().size(), 32u);
    // The frames of the backflip turn about their middle; the others stand on their lowest pixel.
    EXPECT_EQ(maggot.Animation()[24]->Pivot, Vec2(81.5f / 164.0f, 78.0f / 157.0f));
    // The cells are fully inked, so pixel columns run from 0 to 163 with their middle at 81.5. In
    // frame 24 the rows run from 0 to 156, with 78 in the middle; here the lowest row, 0, is used
    // instead.
    EXPECT_EQ(maggot.Animation()[32]->Pivot, Vec2(81.5f / 164.0f, 0.0f));
    EXPECT_EQ(&MaggotArtwork::Get(visuals()), &maggot);

    // Cell 2 is the lower left quarter.
    Image death = Image::Filled({400, 400}, INK);
    clear(death, {0, 0, 200, 200});
    provide("Characters/tailspike-death", std::move(death));
    EXPECT_THAT([&] { ZlarpArtwork::Get(visuals()); },
                testing::ThrowsMessage<InvalidOperationError>("Empty Zlarp frame: death2"));
    EXPECT_TRUE(visuals().GetObject().Find<ZlarpArtwork>()->Animation().empty());
    // Restore undoes a replaced picture as well as a hidden one, so the cleared cell is filled
    // again.
    GetRuntime().GetResources().Restore("Characters/tailspike-death");
    EXPECT_EQ(ZlarpArtwork::Get(visuals()).Death().size(), 4u);
}

TEST_F(SpriteLibrary, FindsEachHandLaidFramesPivotFromItsOpaquePixels) {
    // Cell 0 of the Zlarp's death is the top-left quarter, rows 200 to 399. Alpha 31 does not count, 32 does.
    Image death = Image::Filled({400, 400}, INK);
    // If these faint pixels counted, they would span the cell and move the pivot to pixel (99.5,
    // 0).
    for (int y = 200; y < 400; ++y) {
        for (int x = 0; x < 200; ++x) death.At(x, y) = {90, 30, 80, 31};
    }
    death.At(40, 250) = {90, 30, 80, 32};
    death.At(120, 300) = INK;
    provide("Characters/tailspike-death", std::move(death));
    provide("Characters/tailspike-water-entry", Vec2i(887, 400));

    const ZlarpArtwork& zlarp = ZlarpArtwork::Get(visuals());
    EXPECT_EQ(zlarp.Death()[0]->Region, (Rect{0, 200, 200, 200}));
    // X is the middle of columns 40 and 120, which is 80. Y is the lowest counted row, 250, less
    // the cell's bottom at 200, which is 50.
    EXPECT_EQ(zlarp.Death()[0]->Pivot, Vec2(80.0f / 200.0f, 50.0f / 200.0f));
    EXPECT_EQ(zlarp.Death()[0]->PixelsPerUnit, 200 * 0.78f);
    EXPECT_EQ(zlarp.Death()[0]->Name, "tailspike-death-0");

    std::vector<float> lowerRow;
    for (std::size_t frame = 4; frame < 8; ++frame) lowerRow.push_back(zlarp.Water()[frame]->Region.X);
    lowerRow.push_back(zlarp.Water()[7]->Region.X + zlarp.Water()[7]->Region.Width);
    // Equal quarters of 887 would put the middle edge near 443, not at 431. The uneven frames
    // still join without gaps from one side to the other.
    EXPECT_EQ(lowerRow, (std::vector<float>{0, 222, 431, 650, 887}));

    const MaggotArtwork& maggot = MaggotArtwork::Get(visuals());
    EXPECT_EQ(maggot.Animation()[0]->Region, (Rect{0, 1098, 164, 156}));
    // Frame 56 opens the eighth row, hence Y = 0. Rows differ in height: the top one has 156
    // pixels, this one 157.
    EXPECT_EQ(maggot.Animation()[56]->Region, (Rect{0, 0, 164, 157}));
    EXPECT_EQ(maggot.Idles()[12]->Region, (Rect{0, 0, 257, 230}));
    // The water entry reuses sprites of the animation, so the pointers themselves are equal.
    EXPECT_EQ(maggot.Water().front(), maggot.Animation()[56]);
    EXPECT_EQ(maggot.Water().back(), maggot.Animation()[57]);
}

} // namespace
} // namespace Brindax::Gameplay
