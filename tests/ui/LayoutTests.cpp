#include "engine/render/Renderer.h"
#include "engine/ui/Label.h"
#include "support/LayoutAudit.h"
#include "ui/UiTest.h"

#include <gmock/gmock.h>

namespace Brindax::Gameplay {
namespace {

using Layout = UiTest;

Rect boxOf(Element& root, std::string_view name) {
    return root.Find(name)->LayoutBox();
}

/// Builds `#box` with children `#a`, `#b` and `#c` under the sheet, and returns the boxes of the three.
class Flex : public Layout {
protected:
    std::array<Rect, 3> lay(std::string_view css) {
        Element& root = build(css);
        Element& box = root.Add({"box"});
        for (const std::string_view name : {"a", "b", "c"}) box.Add({name});
        RunFrames();
        return {boxOf(root, "a"), boxOf(root, "b"), boxOf(root, "c")};
    }
};

TEST_F(Flex, GrowsShrinksAndKeepsToItsLimits) {
    const struct {
        std::string_view Css;
        std::array<float, 3> Widths;
    } cases[] = {
        // The free 150 goes 1 : 2 : 0.
        {"#box { flex-direction: row; width: 300px; } #a, #b, #c { width: 50px; } #a { flex-grow: 1; } "
         "#b { flex-grow: 2; }",
         {100, 150, 50}},
        // A maximum hands its share to the others.
        {"#box { flex-direction: row; width: 300px; } #a, #b, #c { width: 50px; flex-grow: 1; } #a { max-width: 60px; "
         "}",
         {60, 120, 120}},
        // 60 too many, taken by shrink weight times size, but never below a minimum.
        {"#box { flex-direction: row; width: 200px; } #a, #b, #c { width: 80px; flex-shrink: 1; } "
         "#c { min-width: 75px; }",
         {62.5f, 62.5f, 75}},
        // Nothing shrinks unless told to.
        {"#box { flex-direction: row; width: 100px; } #a, #b, #c { width: 50px; }", {50, 50, 50}},
        // Percentages of the content box, inside the padding.
        {"#box { flex-direction: row; width: 220px; padding: 0 10px; } #a { width: 25%; } #b { width: 50%; } "
         "#c { width: 10%; min-width: 30px; }",
         {50, 100, 30}},
    };
    for (const auto& [css, widths] : cases) {
        const auto boxes = lay(css);
        for (std::size_t i = 0; i < boxes.size(); ++i) EXPECT_FLOAT_EQ(boxes[i].Width, widths[i]) << css << " #" << i;
        GetScene().Objects().front()->Destroy();
        RunFrames();
    }
}

TEST_F(Flex, AlignsWrapsAndPlacesAbsoluteChildren) {
    const struct {
        std::string_view Css;
        std::array<Rect, 3> Boxes;
    } cases[] = {
        {"#box { flex-direction: row; width: 400px; height: 100px; justify-content: center; align-items: center; "
         "gap: 10px; } #a, #b, #c { width: 50px; height: 20px; } #c { align-self: flex-end; }",
         {{{115, 40, 50, 20}, {175, 40, 50, 20}, {235, 80, 50, 20}}}},
        // What has no height of its own stretches across.
        {"#box { flex-direction: row; width: 400px; height: 60px; justify-content: space-between; } "
         "#a, #b, #c { width: 100px; } #b { height: 20px; }",
         {{{0, 0, 100, 60}, {150, 0, 100, 20}, {300, 0, 100, 60}}}},
        // Alone on its line, the last one grows to fill it.
        {"#box { flex-direction: row; flex-wrap: wrap; width: 250px; gap: 8px 10px; } "
         "#a, #b, #c { width: 120px; height: 30px; } #c { flex-grow: 1; }",
         {{{0, 0, 120, 30}, {130, 0, 120, 30}, {0, 38, 250, 30}}}},
        // The flow ignores the absolute ones, whose insets count from inside the border.
        {"#box { width: 300px; height: 200px; border: 5px #000; padding: 20px; } #a { height: 40px; } "
         "#b { position: absolute; right: 10px; bottom: 10%; width: 50px; height: 30px; } "
         "#c { position: absolute; inset: 0; }",
         {{{25, 25, 250, 40}, {235, 146, 50, 30}, {5, 5, 290, 190}}}},
    };
    for (const auto& [css, boxes] : cases) {
        EXPECT_EQ(lay(css), boxes) << css;
        GetScene().Objects().front()->Destroy();
        RunFrames();
    }
}

TEST_F(Layout, ALabelWrapsToItsWidthAndBreaksAtNewLines) {
    Element& root = build(".text { width: 120px; font-size: 16px; } .nowrap { white-space: nowrap; }");
    const std::string_view text = "Weather drifts across the battlefield and impacts kick";
    Label& wrapped = root.Add<Label>({.Classes = "text"}, text);
    Label& single = root.Add<Label>({.Classes = "text"}, "Short");
    Label& broken = root.Add<Label>({.Classes = "text"}, "One\nTwo");
    Label& unwrapped = root.Add<Label>({.Classes = "text nowrap"}, text);
    RunFrames();

    const float line = single.LayoutBox().Height;
    ASSERT_GT(line, 10.0f);
    EXPECT_GE(wrapped.LayoutBox().Height, 3.0f * line);
    EXPECT_FLOAT_EQ(std::fmod(wrapped.LayoutBox().Height, line), 0.0f);
    EXPECT_FLOAT_EQ(broken.LayoutBox().Height, 2.0f * line);
    EXPECT_FLOAT_EQ(unwrapped.LayoutBox().Height, line);
    Fonts& fonts = GetRuntime().GetRenderer().GetFonts();
    EXPECT_LE(wrapped.MeasureContent(fonts, 120.0f).x, 120.0f);
    EXPECT_GT(unwrapped.MeasureContent(fonts, 120.0f).x, 120.0f);

    // A new text is laid out again in the same frame.
    wrapped.SetText("Short");
    RunFrames();
    EXPECT_FLOAT_EQ(wrapped.LayoutBox().Height, line);
}

TEST_F(Layout, EveryMarkThatTheGameWritesHasAGlyph) {
    Element& root = build();
    root.Add<Label>({}, "Team 1 • Slug — 45° ← → 3–4 −2 didn’t");
    root.Add<Label>({"odd"}, "a\uE123b");
    RunFrames();
    EXPECT_THAT(AuditGlyphs(root), testing::ElementsAre("#odd has no glyph for \"\uE123\"."));
}

TEST_F(Layout, AFrameInWhichNothingChangedDoesNoStylingOrLayout) {
    Element& root = build(".row { flex-direction: row; gap: 4px; } .cell { flex: 1; height: 40px; } "
                          ".cell.lit { background: #ff0; }");
    std::vector<Element*> cells;
    for (int row = 0; row < 10; ++row) {
        Element& line = root.Add({.Classes = "row"});
        for (int cell = 0; cell < 10; ++cell) cells.push_back(&line.Add<Label>({.Classes = "cell"}, "cell"));
    }
    MoveTo({400.0f, 200.0f}, MOUSE_POINTER);
    RunFrames(3);
    UiDocument& document = Document();
    const UiDocument::Effort settled = document.GetEffort();
    RunFrames(10);
    EXPECT_EQ(document.GetEffort(), settled);

    // A change of paint restyles that one element and lays out nothing.
    cells[55]->SetClass("lit");
    RunFrames();
    EXPECT_EQ(document.GetEffort().Restyled, settled.Restyled + 1);
    EXPECT_EQ(document.GetEffort().Arranged, settled.Arranged);
    // A change of text lays out the way up to the root, not the other rows.
    const UiDocument::Effort lit = document.GetEffort();
    static_cast<Label*>(cells[55])->SetText("a much longer text");
    RunFrames();
    EXPECT_EQ(document.GetEffort().Restyled, lit.Restyled);
    EXPECT_LE(document.GetEffort().Arranged - lit.Arranged, 5);
}

} // namespace
} // namespace Brindax::Gameplay
