/*
 * Builds small element trees under inline style sheets and checks the style that each element ends
 * up with. The tests cover selector matching, element states, inheritance and variables,
 * transitions, error messages and media queries. Most change a class, a state or the screen, let
 * frames run and read the result again. `ResolvedStyle` gives the style that the rules lead to,
 * while `ShownPaint` gives what is painted at that moment, and the two differ during a transition.
 */
#include "engine/core/Errors.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "ui/UiTest.h"

#include <gmock/gmock.h>

namespace Brindax::Gameplay {
namespace {

using Styles = UiTest;

// These equal `#f00`, `#0f0`, `#00f` and `#fff` in the sheets, with channels from 0 to 1 and full
// opacity.
constexpr Color RED{1, 0, 0, 1};
constexpr Color GREEN{0, 1, 0, 1};
constexpr Color BLUE{0, 0, 1, 1};
constexpr Color WHITE{1, 1, 1, 1};

// Reads the resolved value, so a running transition does not affect it.
Color backgroundOf(const Element& element) {
    return element.ResolvedStyle().BackgroundTop;
}

TEST_F(Styles, SelectorsMatchByTypeClassNameCompoundAndDescendant) {
    Element& root = build(R"(
        button { background: #f00; }
        .primary { background: #0f0; }
        #named { background: #00f; }
        .card .primary { font-size: 30px; }
        button.primary.big { font-size: 40px; }
    )");
    Element& card = root.Add({.Classes = "card"});
    Element& plain = card.Add<Button>({}, "Plain");
    Element& primary = card.Add<Button>({.Classes = "primary"}, "Primary");
    // A name wins over a class, wherever its rule stands.
    Element& named = root.Add<Button>({"named", "primary"}, "Named");
    Element& big = root.Add<Button>({.Classes = "primary big"}, "Big");
    // The nameless element between card and label shows that a descendant rule reaches deeper than
    // direct children.
    Element& deep = card.Add().Add<Label>({.Classes = "primary"}, "Deep");
    RunFrames();

    EXPECT_EQ(backgroundOf(plain), RED);
    EXPECT_EQ(backgroundOf(primary), GREEN);
    EXPECT_EQ(backgroundOf(named), BLUE);
    EXPECT_FLOAT_EQ(primary.ResolvedStyle().FontSize, 30.0f);
    EXPECT_FLOAT_EQ(deep.ResolvedStyle().FontSize, 30.0f);
    // It has the class `primary` but stands outside the card, so it keeps the default size of 16.
    EXPECT_FLOAT_EQ(named.ResolvedStyle().FontSize, 16.0f);
    // All three parts of the compound selector have to match one element; the other primary
    // buttons lack `big`.
    EXPECT_FLOAT_EQ(big.ResolvedStyle().FontSize, 40.0f);

    // Moving out of the card loses what the descendant rule gave.
    primary.SetClass("primary", false);
    deep.SetClass("primary", false);
    RunFrames();
    // With the class gone, the plain `button` rule is the one left that sets a background.
    EXPECT_EQ(backgroundOf(primary), RED);
    EXPECT_FLOAT_EQ(deep.ResolvedStyle().FontSize, 16.0f);
}

TEST_F(Styles, FollowTheStatesOfTheirElements) {
    Element& root = build(R"(
        button { background: #f00; }
        button:hover { background: #0f0; }
        button:active { background: #00f; }
        button:focus { outline: 3px #fff; }
        button:disabled { opacity: 0.5; }
        .toggle-knob { background: #f00; }
        toggle:checked .toggle-knob { background: #0f0; }
        toggle { width: 100px; height: 50px; }
        button { width: 100px; height: 50px; }
    )");
    auto& button = root.Add<Button>({}, "Press");
    auto& toggle = root.Add<Toggle>({}, "Switch", false);
    RunFrames();
    // The toggle makes its knob itself, so the test finds it by class.
    const Element& knob = *toggle.FindAll([](Element& element) { return element.HasClass("toggle-knob"); }).front();
    EXPECT_EQ(backgroundOf(knob), RED);

    MoveTo(button.Bounds().Center(), MOUSE_POINTER);
    EXPECT_EQ(backgroundOf(button), GREEN);
    Press(button.Bounds().Center(), MOUSE_POINTER);
    // Hover and active both hold here with equal weight, so the later rule wins.
    EXPECT_EQ(backgroundOf(button), BLUE);
    Release(MOUSE_POINTER);
    MoveTo({700.0f, 400.0f}, MOUSE_POINTER);
    EXPECT_EQ(backgroundOf(button), RED);

    button.Focus();
    RunFrames();
    EXPECT_FLOAT_EQ(button.ResolvedStyle().OutlineWidth, 3.0f);
    button.SetEnabled(false);
    RunFrames();
    EXPECT_FLOAT_EQ(button.ResolvedStyle().Opacity, 0.5f);
    EXPECT_FLOAT_EQ(button.ResolvedStyle().OutlineWidth, 0.0f) << "a disabled element loses the focus";

    Tap(toggle.Bounds().Center());
    EXPECT_TRUE(toggle.Value());
    // The state belongs to the toggle, yet the rule paints its knob, so a change of state has to
    // restyle descendants too.
    EXPECT_EQ(backgroundOf(knob), GREEN);
}

TEST_F(Styles, InheritTextStylesAndResolveVariables) {
    Element& root = build(R"(
        :root { --ink: #00f; --big: 24px; }
        .panel { color: var(--ink); font-size: var(--big); background: #f00; letter-spacing: 2px; }
        .quiet { color: #fff; }
    )");
    Element& panel = root.Add({.Classes = "panel"});
    // Two levels below the panel, so inherited values have to pass through an element that sets
    // none.
    Label& inner = panel.Add().Add<Label>({}, "Inner");
    Label& quiet = panel.Add<Label>({.Classes = "quiet"}, "Quiet");
    RunFrames();
    EXPECT_EQ(inner.ResolvedStyle().TextColor, BLUE);
    EXPECT_FLOAT_EQ(inner.ResolvedStyle().FontSize, 24.0f);
    EXPECT_FLOAT_EQ(inner.ResolvedStyle().LetterSpacing, 2.0f);
    EXPECT_EQ(backgroundOf(inner), TRANSPARENT) << "a box's paint is its own";
    // A colour of its own beats the inherited one.
    EXPECT_EQ(quiet.ResolvedStyle().TextColor, WHITE);

    // A change reaches the descendants in the next frame.
    panel.SetClass("panel", false);
    RunFrames();
    // Back to the default, as neither the panel nor the element between sets a size now.
    EXPECT_FLOAT_EQ(inner.ResolvedStyle().FontSize, 16.0f);
}

TEST_F(Styles, GlideThroughTheirTransitions) {
    Element& root = build(".box { width: 10px; height: 10px; background: #f00; transition: 0.2s; } "
                          ".box.on { background: #00f; translate: 0 20px; }");
    Element& box = root.Add({.Classes = "box"});
    RunFrames();
    EXPECT_EQ(box.ShownPaint().BackgroundTop, RED) << "what appears does not glide in";

    box.SetClass("on");
    RunFrames();
    RunSeconds(0.08);
    const PaintStyle halfway = box.ShownPaint();
    // The resolved style jumps to its target at once; just the shown paint glides.
    EXPECT_EQ(box.ResolvedStyle().BackgroundTop, BLUE);
    // The bounds are wide on purpose: about 0.08 s of 0.2 s has passed, and neither the exact
    // frame nor the easing curve should matter.
    EXPECT_GT(halfway.BackgroundTop.B, 0.2f);
    EXPECT_LT(halfway.BackgroundTop.B, 0.95f);
    EXPECT_GT(*halfway.TranslateY.Resolve(10.0f), 2.0f);
    EXPECT_LT(*halfway.TranslateY.Resolve(10.0f), 19.0f);

    // Together with the time already run, this goes past the end of the transition.
    RunSeconds(0.2);
    EXPECT_EQ(box.ShownPaint().BackgroundTop, BLUE);
    // The layout leaves the box at 0, so the 20 comes from the translation, which `Bounds`
    // includes.
    EXPECT_FLOAT_EQ(box.Bounds().Y, 20.0f);
}

// Each sheet holds one mistake, and the message must start with the file and the line it is on. In
// the first, `colour` stands on the third line, hence `broken.css:3: `. A comment left open is
// reported where it starts.
TEST_F(Styles, ReportAMistakeWithTheFileAndTheLine) {
    const struct {
        std::string_view Css;
        std::string_view Start;
    } cases[] = {
        {".a { color: #fff; }\n.b {\n  colour: #fff;\n}", "broken.css:3: "},
        {".a {\n  color #fff;\n}", "broken.css:2: "},
        {".a { color: #fff; }\n\n.b { color: var(--missing); }", "broken.css:3: "},
        {"/* a note\n.a { }", "broken.css:1: "},
        {".a { color: #fff; }\n}\n", "broken.css:2: "},
        {".a {\n  width: wide;\n}", "broken.css:2: "},
        {"\n@media (colour: blue) { .a { } }", "broken.css:2: "},
    };
    build();
    for (const auto& [css, start] : cases) {
        try {
            parse(css, "broken.css");
            // Reached only if the parser accepted the sheet.
            ADD_FAILURE() << css;
        } catch (const InvalidOperationError& error) {
            // Compares the start alone, so the wording after the position may change freely.
            EXPECT_THAT(error.what(), testing::StartsWith(start)) << css;
        }
    }
}

TEST_F(Styles, HoldByPanelSizeInMediaQueries) {
    Element& root = build(".box { width: 10px; } @media (orientation: portrait) { .box { width: 20px; } } "
                          "@media (max-width: 500px) and (orientation: portrait) { .box { width: 30px; } }");
    Element& box = root.Add({.Classes = "box"});
    RunFrames();
    // Neither media query holds at the default size, so the base rule decides.
    EXPECT_FLOAT_EQ(box.LayoutBox().Width, 10.0f);
    // The query counts in panel units: 450 is within the limit of 500, although the screen below
    // is 720 pixels wide.
    Document().Panel().ReferenceResolution = {450.0f, 800.0f};
    SetScreen({720, 1280});
    // Both queries hold in portrait, and the later rule's 30 wins over 20.
    EXPECT_FLOAT_EQ(box.LayoutBox().Width, 30.0f);
}

} // namespace
} // namespace Brindax::Gameplay
