/*
 * Checks the overlay canvas and the fonts by drawing small scenes and reading the pixels back.
 * Paint fills mFrame, and the checks inherited from DrawingTest then read that frame, so they
 * speak of the latest Paint. The canvas counts y downwards while the frame counts it upwards:
 * Shows converts its points, but an InkedBox stays in frame coordinates. The Fonts tests at the
 * end measure text without drawing it.
 */
#include "DrawingTest.h"
#include "engine/render/Canvas.h"

namespace Brindax::Gameplay {
namespace {

class CanvasDrawing : public DrawingTest {
protected:
    void Paint(const std::function<void(Canvas&)>& paint) {
        // The world is drawn first, so the overlay lies on a fresh black screen and nothing is
        // left over from an earlier Paint.
        mEngine.GetRuntime().Draw();
        GetRenderer().DrawOverlay(paint);
        mFrame = GetRenderer().ReadBack();
    }

    /// From the top left.
    testing::AssertionResult Shows(int x, int y, Color expected) const { return PixelIs({x, 99 - y}, expected); }
};

TEST_F(CanvasDrawing, BoxHasItsCornersBorderAndGradient) {
    Paint([](Canvas& canvas) { canvas.DrawBox({10, 10, 100, 60}, {{.TopRight = 20}, RED, BLUE, 3.0f, GREEN}); });
    // The box ends 70 pixels below the top, which is row 100 - 70 = 30 from the bottom.
    EXPECT_EQ(InkedBox(), (RectInt{10, 30, 100, 60}));
    EXPECT_TRUE(Shows(10, 10, GREEN));
    EXPECT_TRUE(Shows(109, 69, GREEN));
    // The top right corner is rounded about (90, 30) with radius 20. The centre of this pixel lies
    // 16.5 from it both ways, about 23.3 in all, so it stays black.
    EXPECT_TRUE(Shows(106, 13, BLACK));
    EXPECT_TRUE(Shows(12, 40, GREEN));
    // The border takes columns 10 to 12, so column 13 is the first of the fill. The gradient runs
    // over the full height: row 40 is 30.5 / 60 down, about half, and row 16 is 6.5 / 60, about a
    // tenth.
    EXPECT_TRUE(Shows(13, 40, {0.5f, 0.0f, 0.5f}));
    EXPECT_TRUE(Shows(60, 16, {0.9f, 0.0f, 0.1f}));
}

TEST_F(CanvasDrawing, SmoothShapesCoverTheirTrueArea) {
    Paint([](Canvas& canvas) { canvas.DrawBox({10.3f, 10.6f, 100, 40}, {CornerRadii::All(999)}); });
    // The huge radius is cut to half the height, 20, which leaves a 60 by 40 middle and two half
    // circles.
    EXPECT_NEAR(InkedArea(), 60 * 40 + PI * 20 * 20, 15.0f);
    Paint([](Canvas& canvas) { canvas.DrawCircle({50, 50}, 9.0f, 2.2f, WHITE); });
    EXPECT_NEAR(InkedArea(), 2 * PI * 9 * 2.2f, 4.0f);
    Paint([](Canvas& canvas) { canvas.DrawPolyline(std::vector<Vec2>{{10, 10}, {50, 40}, {10, 10}}, 6.0f, WHITE); });
    // The path runs 50 pixels out and the same way back, and its area counts once, with a half
    // circle of radius 3 at either end.
    EXPECT_NEAR(InkedArea(), 50 * 6 + PI * 9, 35.0f);
}

TEST_F(CanvasDrawing, ImageShowsItsSourceUprightWithinNestedClips) {
    Image image = Image::Filled({2, 2}, {0, 0, 255, 255});
    image.At(1, 0) = {255, 0, 0, 255};
    image.At(1, 1) = {0, 255, 0, 255};
    const TexturePtr texture = Texture::FromImage("Picture", image, TextureFilter::Point);
    Paint([&](Canvas& canvas) {
        canvas.PushClip({0, 0, 60, 100});
        // Clips intersect: this one is wider than the first but lower, so what remains is 60 by
        // 70. The image drawn after both pops must reach the far corner again.
        canvas.PushClip({0, 0, 200, 70});
        canvas.DrawImage({0, 0, 100, 100}, texture, {1, 0, 1, 2}, WHITE, CornerRadii::All(20));
        canvas.PopClip();
        canvas.PopClip();
        canvas.DrawImage({100, 0, 100, 100}, texture, {1, 0, 1, 2}, GREY);
    });
    EXPECT_TRUE(Shows(2, 2, BLACK));
    EXPECT_TRUE(Shows(59, 10, GREEN));
    EXPECT_TRUE(Shows(59, 69, RED));
    EXPECT_TRUE(Shows(60, 69, BLACK));
    EXPECT_TRUE(Shows(59, 70, BLACK));
    EXPECT_TRUE(Shows(199, 0, {0.0f, 0.5f, 0.0f}));
}

TEST_F(CanvasDrawing, TextStandsOnItsBaselineAndGrowsByOutlineAndShadow) {
    TextPaint paint{.Size = 40.0f};
    const auto text = [&](Canvas& canvas) { canvas.DrawText("HEH", {20, 10}, paint); };
    Paint(text);
    const RectInt plain = InkedBox();
    Fonts& fonts = GetRenderer().GetFonts();
    // Capitals have no descenders, so the lowest inked row sits on the baseline, one ascent below
    // the y given to DrawText.
    EXPECT_NEAR(100 - plain.Y, 10.0f + fonts.Metrics(40.0f).Ascent, 1.0f);
    EXPECT_NEAR(plain.X + 0.5f * plain.Width, 20.0f + 0.5f * fonts.Width("HEH", 40.0f), 1.0f);

    paint.OutlineWidth = 3.0f;
    paint.ShadowOffset = {0.0f, 4.0f};
    paint.ShadowColor = RED;
    Paint(text);
    // The outline adds 3 on all sides, and the shadow, outlined too, falls 4 lower: 7 more below,
    // and 3 + 3 + 4 = 10 in height.
    EXPECT_EQ(InkedBox(), (RectInt{plain.X - 3, plain.Y - 7, plain.Width + 6, plain.Height + 10}));
}

TEST_F(CanvasDrawing, TextSurvivesTheAtlasFillingUpInMidFrame) {
    const auto text = [](Canvas& canvas) { canvas.DrawText("Slug", {20, 10}, {.Size = 30.0f}); };
    Paint(text);
    const Image expected = mFrame;
    const auto flood = [](Canvas& canvas) {
        // Ten large sizes need new glyphs each. The leading spaces push their ink off the right
        // edge, so the frame can be compared pixel by pixel with the one without them.
        for (float size = 200.0f; size < 210.0f; ++size)
            canvas.DrawText("  ABCDEFGHIJKLMNOP", {190, 0}, {.Size = size});
    };
    Paint([&](Canvas& canvas) { text(canvas), flood(canvas); });
    EXPECT_TRUE(mFrame.Pixels == expected.Pixels);
    Paint(text);
    EXPECT_TRUE(mFrame.Pixels == expected.Pixels);
}

TEST(Fonts, WrapBreaksAtNewlinesThenWordsThenLetters) {
    struct Case {
        std::string_view Text;
        std::string_view WidestThatFits;
        std::vector<std::string_view> Lines;
    };
    TestEngine engine;
    Fonts& fonts = engine.GetRuntime().GetRenderer().GetFonts();
    // Empty text still gives one line, and so does a newline at the end. Spaces at a break are
    // dropped, and a width of zero still places one letter on each line, or wrapping could not
    // end.
    for (const Case& test : {Case{"", "a", {""}}, Case{"odd sock", "odd sock", {"odd sock"}},
                             Case{"odd sock  on\n\nit\n", "odd sock", {"odd sock", "on", "", "it", ""}},
                             Case{"a ←←←←←", "←←", {"a", "←←", "←←", "←"}}, Case{"ab", "", {"a", "b"}}}) {
        std::vector<std::string_view> lines;
        const float width = fonts.Width(test.WidestThatFits, 17.0f, 1.0f);
        for (const TextLine& line : fonts.Wrap(test.Text, 17.0f, width, 1.0f)) lines.push_back(line.Text);
        EXPECT_EQ(lines, test.Lines);
    }
}

TEST(Fonts, MeasuresScaleExactlyAndTheSecondFaceHasTheArrows) {
    TestEngine engine;
    Fonts& fonts = engine.GetRuntime().GetRenderer().GetFonts();
    EXPECT_EQ(fonts.Measure("Team 1 • Slug\nready", 13.0f) * 4.0f, fonts.Measure("Team 1 • Slug\nready", 52.0f));
    // A face that lacked the arrows would give the same placeholder for both, so differing
    // coverage shows that real glyphs were found.
    EXPECT_NE(fonts.Rasterize(U'←', 20.0f, 0.0f, 0.0f).Coverage, fonts.Rasterize(U'→', 20.0f, 0.0f, 0.0f).Coverage);
}

} // namespace
} // namespace Brindax::Gameplay
