/*
 * Checks what the world renderers put on screen: sprites, materials, lines, trails and text. Tests
 * add components to objects, call Draw and examine the frame it reads back. At the fixture's
 * default view a world unit is 10 pixels with the origin at the bottom left, which is how Shows
 * turns a world point into a pixel; tests that change the camera's height have to work in pixels
 * or conversions instead. Expected boxes and colours follow from that scale, so a change to the
 * fixture's camera or screen size would upset most of them.
 */
#include "DrawingTest.h"
#include "engine/render/LineMeshRenderer.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/render/TrailRenderer.h"

namespace Brindax::Gameplay {
namespace {

class WorldDrawing : public DrawingTest {
protected:
    /// Red and green below, blue and white above.
    static TexturePtr Quadrants() {
        const Image image{{2, 2}, {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 255}}};
        return Texture::FromImage("Quadrants", image, TextureFilter::Point);
    }

    /// Two units wide, from its bottom left corner.
    SpriteRenderer& AddSprite(Vec2 position, const TexturePtr& texture = Texture::White(), int order = 0) {
        // The pixels per unit are half the texture's width: 1 for the two-pixel Quadrants, so each
        // of its texels fills one unit, or 10 screen pixels.
        const SpritePtr sprite = Sprite::Whole(texture, Vec2(0.0f), 0.5f * static_cast<float>(texture->Width()));
        return mEngine.CreateObject("Sprite", position).Add<SpriteRenderer>(sprite, order);
    }

    static MaterialPtr MaterialOf(std::string_view source) {
        // The shader's name turns up in the log line that the broken shader test compares.
        return Material::Create("Test", std::make_shared<Shader>("Test shader", source));
    }

    testing::AssertionResult Shows(Vec2 point, Color expected) const { return PixelIs(Vec2i(point * 10.0f), expected); }
};

TEST_F(WorldDrawing, CameraConvertsBetweenPointerPixelsAndTheWorld) {
    EXPECT_EQ(mCamera.ViewRect(), (Rect{0.0f, 0.0f, 20.0f, 10.0f}));
    mCamera.SetHalfHeight(10.0f);
    // Doubling the half height shows 40 by 20 units around (10, 5), at 5 pixels each: x from -10
    // to 30, y from -5 to 15. Pointer y counts from the top, so (50, 0) gives x = -10 + 50 / 5 = 0
    // and y = 15.
    EXPECT_EQ(mCamera.ScreenToWorld({50.0f, 0.0f}), Vec2(0.0f, 15.0f));
    EXPECT_EQ(mCamera.WorldToScreen({20.0f, 0.0f}), Vec2(150.0f, 75.0f));
}

TEST_F(WorldDrawing, SpriteIsFlippedAndTurnedAboutItsPivot) {
    struct Case {
        bool FlipX;
        bool FlipY;
        float Degrees;
        Vec2 Green;
        Vec2 Blue;
        RectInt Pixels;
    };
    SpriteRenderer& sprite = AddSprite({10.0f, 5.0f}, Quadrants());
    // Flips come before the turn, which is counterclockwise. In the last case green starts 1.5
    // right and 0.5 up of the pivot, flips to 1.5 left and 0.5 up, and turns to 0.5 left and 1.5
    // down: (9.5, 3.5).
    for (const Case& test : {Case{false, false, 0.0f, {11.5f, 5.5f}, {10.5f, 6.5f}, {100, 50, 20, 20}},
                             Case{true, false, 0.0f, {8.5f, 5.5f}, {9.5f, 6.5f}, {80, 50, 20, 20}},
                             Case{false, true, 0.0f, {11.5f, 4.5f}, {10.5f, 3.5f}, {100, 30, 20, 20}},
                             Case{true, false, 90.0f, {9.5f, 3.5f}, {8.5f, 4.5f}, {80, 30, 20, 20}}}) {
        sprite.SetFlipX(test.FlipX);
        sprite.SetFlipY(test.FlipY);
        sprite.GetObject().SetLocalRotation(test.Degrees);
        Draw();
        EXPECT_TRUE(Shows(test.Green, GREEN));
        EXPECT_TRUE(Shows(test.Blue, BLUE));
        EXPECT_EQ(InkedBox(), test.Pixels);
        EXPECT_NEAR(sprite.WorldBounds().X * 10.0f, test.Pixels.X, 0.01f);
        EXPECT_NEAR(sprite.WorldBounds().Max().y * 10.0f, test.Pixels.Y + test.Pixels.Height, 0.01f);
    }
}

TEST_F(WorldDrawing, OrderThenAgeDecidesWhatIsOnTop) {
    SpriteRenderer& high = AddSprite({0.0f, 0.0f}, Texture::White(), 1);
    SpriteRenderer& older = AddSprite({0.0f, 0.0f});
    SpriteRenderer& newer = AddSprite({0.0f, 0.0f});
    high.SetTint(RED.WithAlpha(0.5f));
    older.SetTint(GREEN);
    newer.SetTint(BLUE);
    // Switching a sprite off and on must not make it the newest. If it did, the half-transparent
    // red would lie over green instead of blue.
    older.SetEnabled(false);
    older.SetEnabled(true);
    Draw();
    EXPECT_TRUE(Shows({1.0f, 1.0f}, {0.5f, 0.0f, 0.5f}));

    high.SetEnabled(false);
    newer.GetObject().SetActive(false);
    Draw();
    EXPECT_TRUE(Shows({1.0f, 1.0f}, GREEN));
}

TEST_F(WorldDrawing, TransparentTexelsDoNotColourTheirNeighbours) {
    mCamera.SetClearColor(BLUE);
    AddSprite({0.0f, 0.0f}, Texture::FromImage("Edge", {{2, 1}, {{255, 0, 0, 255}, {0, 255, 0, 0}}}));
    Draw();
    // The pixel's centre is 10.5 pixels in, 1.05 texels, so it takes 0.45 of the red texel and
    // 0.55 of the transparent one. The blue background fills that 0.55, and the green hidden under
    // zero alpha must not show.
    EXPECT_TRUE(PixelIs({10, 5}, {0.45f, 0.0f, 0.55f}));
}

TEST_F(WorldDrawing, TiledSpriteRepeatsItsRegionAndCutsTheLastTile) {
    SpriteRenderer& strip = AddSprite({10.0f, 5.0f});
    // A tile is 2 by 1 units, so 5 units hold two and a half: red, green, red, green, red. The
    // pivot at the middle of the top edge puts the strip at x 7.5 to 12.5 and y 4 to 5. The size
    // is set before the sprite and has to survive the change.
    strip.SetTiledSize(Vec2(5.0f, 1.0f));
    strip.SetSprite(Sprite::Cut(Quadrants(), {0.0f, 0.0f, 2.0f, 1.0f}, {0.5f, 1.0f}, 1.0f));
    Draw();
    EXPECT_EQ(InkedBox(), (RectInt{75, 40, 50, 10}));
    for (int cell = 0; cell < 5; ++cell) EXPECT_TRUE(PixelIs({83 + 10 * cell, 45}, cell % 2 == 0 ? RED : GREEN));
}

TEST_F(WorldDrawing, OnlyTheEditedBoxOfATextureIsSentAgain) {
    const TexturePtr texture = Quadrants();
    AddSprite({0.0f, 0.0f}, texture);
    Draw();
    Image& image = texture->Edit({1, 1, 1, 1});
    // Changes two texels although the edit named just the upper right one. The lower left one
    // staying red on screen shows that nothing outside the named box was sent.
    image.At(1, 1) = image.At(0, 0) = {};
    Draw();
    EXPECT_TRUE(Shows({1.5f, 1.5f}, BLACK));
    EXPECT_TRUE(Shows({0.5f, 0.5f}, RED));
}

TEST_F(WorldDrawing, MaterialFeedsItsShaderWhichMayPlaceItsOwnVertices) {
    // The uniform ahead of the first stage is shared by both stages. The vertex stage ignores the
    // sprite's place and covers the view, and _Unset is given no texture, so it has to read as
    // white or the product would darken.
    const MaterialPtr material = MaterialOf(R"(
        uniform float _Repeats;
        #stage vertex
        void main() { emit(_ViewRect.xy + aUv * _ViewRect.zw); }
        #stage fragment
        uniform sampler2D _Pattern, _Unset;
        uniform vec4 _Shade;
        void main() { fragColor = texture(_Pattern, vWorld * _Repeats) * texture(_Unset, vUv) * _Shade; })");
    material->SetTexture("_Pattern", Quadrants());
    // The pattern spans 2 units. It repeats sideways, so x = 19.5 falls on the right column again,
    // but is clamped upwards: at y = 8.5 the top row is held and gives white times grey, where
    // repeating would give green.
    material->SetSampling("_Pattern", {TextureFilter::Point, TextureWrap::Repeat, TextureWrap::Clamp});
    material->SetFloat("_Repeats", 0.5f);
    material->SetColor("_Shade", GREY.WithAlpha(0.0f));
    // The shade has zero alpha, so with blending the white background would show through
    // unchanged.
    material->SetOpaque(true);
    mCamera.SetClearColor(WHITE);
    AddSprite({10.0f, 5.0f}).SetMaterial(material);
    Draw();
    EXPECT_TRUE(Shows({0.5f, 0.5f}, {0.5f, 0.0f, 0.0f}));
    EXPECT_TRUE(Shows({19.5f, 0.5f}, {0.0f, 0.5f, 0.0f}));
    EXPECT_TRUE(Shows({19.5f, 8.5f}, GREY));
}

TEST_F(WorldDrawing, BrokenShaderIsReportedOnceWithItsLineAndHidesNothingElse) {
    AddSprite({0.0f, 0.0f})
        .SetMaterial(
            MaterialOf("#stage vertex\nvoid main() { emit(aWorld); }\n#stage fragment\nvoid main() { oops; }"));
    AddSprite({5.0f, 5.0f});
    Draw();
    // The second frame meets the broken shader again and must not add another line to the log.
    Draw();
    EXPECT_EQ(InkedBox(), (RectInt{50, 50, 20, 20}));
    const auto& log = mEngine.GetPlatform().LogLines();
    ASSERT_EQ(log.size(), 1u);
    // The 4 is the line within the source as it was written, stage markers included: "oops" stands
    // on its fourth line.
    EXPECT_TRUE(log[0].Text.starts_with("Cannot compile the shader Test shader: 0:4")) << log[0].Text;
    mEngine.GetPlatform().ClearLog();
}

TEST_F(WorldDrawing, LineHasItsWidthRoundEndsAndAnEvenColourAtJoins) {
    auto& line = mEngine.CreateObject("Line", {3.0f, 3.0f}).Add<LineRenderer>(WHITE.WithAlpha(0.5f), 1.0f);
    // The points are in world units and ignore the object's place at (3, 3). The repeated point
    // has no direction of its own and must not spoil the join.
    line.SetPoints({{2.0f, 2.0f}, {10.0f, 2.0f}, {10.0f, 2.0f}, {10.0f, 6.0f}, {14.0f, 6.0f}});
    Draw();
    EXPECT_EQ(InkedBox(), (RectInt{15, 15, 130, 50}));
    // The last three points lie at the bends, where segments overlap. Half-transparent white laid
    // down twice would come out at 0.75 instead of 0.5.
    for (const Vec2 point : {Vec2(5.0f, 2.0f), Vec2(9.8f, 2.2f), Vec2(10.2f, 1.8f), Vec2(10.2f, 5.8f)}) {
        EXPECT_TRUE(Shows(point, GREY));
    }
    // Both pixels sit in a corner of the line's square outline, about 6.4 pixels from the end
    // point or the bend, beyond the half width of 5. They stay black because ends and joins are
    // round.
    EXPECT_TRUE(PixelIs({15, 15}, BLACK));
    EXPECT_TRUE(PixelIs({104, 15}, BLACK));
}

TEST_F(WorldDrawing, RingFollowsItsObjectAndKeepsItsWeightWhenThinnerThanAPixel) {
    Object& object = mEngine.CreateObject("Ring", {10.0f, 5.0f});
    object.SetLocalScale(Vec2(2.0f));
    auto& ring = object.Add<LineRenderer>(WHITE, 1.0f, 0, LineRenderer::Space::Local);
    // The object's scale doubles the radius to 4 units, 40 pixels, but leaves the width as set. At
    // 0.4 pixels the ring has to become fainter rather than vanish or stay a full pixel wide, so
    // that its area remains 2 * PI * 40 * 0.4, about 100.
    ring.SetRing(Vec2(0.0f), 2.0f, 32);
    for (const float pixels : {4.0f, 0.4f}) {
        ring.SetWidth(0.1f * pixels);
        Draw();
        const float area = 2.0f * PI * 40.0f * pixels;
        EXPECT_NEAR(InkedArea(), area, 0.02f * area);
    }
}

TEST_F(WorldDrawing, LineMeshIsOnePixelWideAndMayBeHuge) {
    auto& mesh = mEngine.CreateObject("Mesh", {1.0f, 1.05f}).Add<LineMeshRenderer>(WHITE);
    for (int line = 0; line < 20000; ++line) mesh.AddLine(Vec2(0.0f), Vec2(0.0f));
    // Added after 20000 lines without length, which leave no ink, so it appears only if the whole
    // mesh gets through.
    mesh.AddLine({1.0f, 0.0f}, {5.0f, 0.0f});
    Draw();
    EXPECT_EQ(InkedBox(), (RectInt{20, 10, 40, 1}));
}

TEST_F(WorldDrawing, TrailTapersWithAgeAndDestroysItselfOnceFaded) {
    const Ref<Object> object = &mEngine.CreateObject("Trail", {0.0f, 5.0f});
    auto& trail = object->Add<TrailRenderer>(TrailStyle{1.0f, 2.0f, 0.0f, 0.1f, {{0.0f, RED}, {1.0f, BLUE}}});
    // The object ends at x = 18 after moving 0.2 a frame. The point x = 12 was passed 30 frames
    // earlier, half the trail's life: the half width has shrunk from 1 to 0.5 and the colour is
    // midway between red and blue. At x = 5.5 the trail is already gone.
    for (int frame = 1; frame <= 90; ++frame) {
        object->SetPosition({0.2f * static_cast<float>(frame), 5.0f});
        mEngine.RunFrames();
    }
    Draw();
    EXPECT_TRUE(Shows({18.0f, 5.8f}, RED));
    EXPECT_TRUE(Shows({12.0f, 5.3f}, {0.5f, 0.0f, 0.5f}));
    EXPECT_TRUE(Shows({12.0f, 5.6f}, BLACK));
    EXPECT_TRUE(Shows({5.5f, 5.0f}, BLACK));

    trail.FadeOutAndDestroy();
    // The jump back to the origin must not draw a new stretch while the trail fades. After 0.9 s
    // just the youngest part near x = 18 is left, and 0.15 s more take it past its life, which
    // destroys the object.
    object->SetPosition(Vec2(0.0f));
    mEngine.RunSeconds(0.9);
    Draw();
    EXPECT_GT(InkedBox().X, 160);
    mEngine.RunSeconds(0.15);
    EXPECT_FALSE(object);
}

TEST_F(WorldDrawing, TextIsUprightCentredAndAsLargeAsItsEmAtAnyZoom) {
    mEngine.CreateObject("Text", {10.0f, 5.0f}).Add<TextRenderer>("LL", 4.0f);
    for (const float pixelsPerUnit : {10.0f, 23.0f}) {
        // Half of the 100 pixel screen is 50 pixels, so this half height gives exactly the wanted
        // pixels per unit. Capitals then measure 28 pixels at 10 and about 64 at 23.
        mCamera.SetHalfHeight(50.0f / pixelsPerUnit);
        Draw();
        const RectInt box = InkedBox();
        constexpr float CAPITAL_HEIGHT = 0.7f;
        EXPECT_NEAR(box.Height, 4.0f * CAPITAL_HEIGHT * pixelsPerUnit, 3.0f);
        EXPECT_NEAR(box.X + 0.5f * box.Width, 100.0f, 0.3f * pixelsPerUnit);
        EXPECT_NEAR(box.Y + 0.5f * box.Height, 50.0f, 0.3f * pixelsPerUnit);
        // This pixel is in the foot of the last L, near the bottom right. Text upside down or
        // mirrored would leave it black.
        EXPECT_TRUE(PixelIs({box.X + box.Width - 5, box.Y + 2}, WHITE));
    }
}

} // namespace
} // namespace Brindax::Gameplay
