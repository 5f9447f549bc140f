/*
 * Takes a battle through the screen sizes of AUDITED_SCREENS and measures where the interface lies
 * and how much of the battlefield it leaves free. Two free functions do the measuring, and the
 * fixture adds the audits of layout, contrast and glyphs. The battle is started once per test and
 * then resized, so panels opened for one size have to be closed before the next unless keeping
 * them is the point. Frames are run after a resize or a tap before bounds are read. Two further
 * tests check the idle cost of the interface and the states of its controls.
 */
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/ScrollView.h"
#include "hud/HudTest.h"
#include "support/LayoutAudit.h"

#include <fmt/format.h>

namespace Brindax::Gameplay {
namespace {

/// The share of the panel on which something of the interface is drawn, sampled on a grid.
float coveredShare(Element& root) {
    std::vector<Rect> drawn;
    for (Element* element : root.FindAll()) {
        // The root and the viewport span the battlefield itself and would make everything count as
        // covered.
        if (element == &root || !element->IsVisible() || element->Name() == "world-viewport") continue;
        const Style& style = element->ResolvedStyle();
        const auto* label = dynamic_cast<const Label*>(element);
        // Containers that paint nothing are left out: an element counts for a background that is
        // not fully clear, a border, a text or a picture.
        const bool painted = style.BackgroundTop.A > 0.0f || style.BackgroundBottom.A > 0.0f ||
                             style.BorderWidth > 0.0f || (label && !label->Text().empty()) ||
                             dynamic_cast<const Picture*>(element);
        if (painted) drawn.push_back(element->Bounds());
    }
    constexpr int STEPS = 80;
    const Vec2 size = root.LayoutBox().Size();
    int covered = 0;
    for (int i = 0; i < STEPS; ++i) {
        for (int j = 0; j < STEPS; ++j) {
            // Adding one half puts the sample in the middle of its grid cell. On a panel 800 wide
            // the first column is sampled at 5, the last at 795.
            const Vec2 point = (Vec2(static_cast<float>(i), static_cast<float>(j)) + 0.5f) / float(STEPS) * size;
            // Adds at most 1 per point, however many elements lie on top of each other there.
            covered += std::ranges::any_of(drawn, [point](const Rect& box) { return box.Contains(point); });
        }
    }
    // Out of 6400 points, 2240 covered ones give a share of 0.35.
    return static_cast<float>(covered) / (STEPS * STEPS);
}

/// Whether `inner` lies within `outer`, give or take what rounding leaves.
bool liesWithin(const Rect& inner, const Rect& outer) {
    // An edge may stand out by up to 0.01. Asking in both directions therefore tests two
    // rectangles for equality within that margin.
    constexpr float ROUNDING = 0.01f;
    const Rect room = outer.Grown(ROUNDING);
    return inner.X >= room.X && inner.Y >= room.Y && inner.Max().x <= room.Max().x && inner.Max().y <= room.Max().y;
}

class Layout : public HudTest {
protected:
    std::string where(const AuditedScreen& screen) {
        return fmt::format("{}x{} notch {}", screen.Size.x, screen.Size.y, screen.Notch);
    }
    // The checks do not stop the test, so one run reports the faults of all three audits; `what`
    // names the panel or screen they belong to.
    void expectSound(Element& scope, const std::string& what) {
        EXPECT_THAT(AuditLayout(scope), testing::IsEmpty()) << what;
        EXPECT_THAT(AuditContrast(scope), testing::IsEmpty()) << what;
        EXPECT_THAT(AuditGlyphs(scope), testing::IsEmpty()) << what;
    }
};

TEST_F(Layout, TheBattlefieldComesFirstOnEveryScreen) {
    startBattle();
    for (const AuditedScreen& screen : AUDITED_SCREENS) {
        SetScreen(screen.Size, screen.Notch);
        RunFrames(3);
        const std::string at = where(screen);
        Element& root = Document().Root();
        expectSound(root, at);

        const Vec2 panel = Document().Size();
        // The limit on covered area holds for wide panels; tall ones are held just to the free
        // middle and the corners below.
        if (panel.x > panel.y) {
            EXPECT_LE(coveredShare(root), 0.35f) << at;
        }
        // The middle third in both directions: on a panel of 900 by 450 it runs from (300, 150) to
        // (600, 300).
        const Rect middle = Rect::Between(panel / 3.0f, panel * 2.0f / 3.0f);
        for (Element* element : root.FindAll()) {
            // What cannot be picked takes no touch from the battlefield and may reach into the
            // middle.
            if (element->IsVisible() && element->IsPickable() && element->Name() != "world-viewport") {
                EXPECT_FALSE(element->Bounds().Overlaps(middle)) << Describe(*element) << " at " << at;
            }
        }
        const Vec2 stick = Find("touch-joystick").Bounds().Center();
        const Vec2 fire = Find("touch-fire").Bounds().Center();
        // The stick must be centred in the bottom left ninth of the panel and the fire button in
        // the bottom right one; y grows downwards.
        EXPECT_TRUE(stick.x < panel.x / 3.0f && stick.y > panel.y * 2.0f / 3.0f) << at;
        EXPECT_TRUE(fire.x > panel.x * 2.0f / 3.0f && fire.y > panel.y * 2.0f / 3.0f) << at;
    }
}

TEST_F(Layout, EveryPanelAndOverlayFitsEveryScreen) {
    startBattle();
    // Taps lead from the bare battle to the panel. Scope is the element that is audited and whose
    // disappearance tells that the panel is closed.
    struct Opened {
        std::string_view Name;
        std::vector<std::string_view> Taps;
        std::string_view Scope;
    };
    // Four of these share the popout, so it has to be closed in between; otherwise the audit could
    // see the content of the one before.
    const std::vector<Opened> panels{
        {"field tools", {"touch-tools"}, "preview-tools"},
        {"weapons", {"change-weapon"}, "match-menu-popout"},
        {"items", {"match-menu-items"}, "match-menu-popout"},
        {"actions", {"match-menu-actions"}, "match-menu-popout"},
        {"info", {"match-menu-info"}, "match-menu-popout"},
        {"pause", {"touch-pause"}, "pause-overlay"},
        {"confirmation", {"touch-home"}, "confirmation-overlay"},
    };
    for (const AuditedScreen& screen : AUDITED_SCREENS) {
        SetScreen(screen.Size, screen.Notch);
        for (const Opened& opened : panels) {
            for (const std::string_view control : opened.Taps) Tap(control);
            RunFrames(3);
            // Audits just the opened part. Afterwards Escape is pressed until it is gone, which
            // leaves the bare battle for the next entry.
            expectSound(Find(opened.Scope), fmt::format("{} at {}", opened.Name, where(screen)));
            while (Shows(opened.Scope)) PressKey(Key::Escape);
        }
    }
}

TEST_F(Layout, TheFieldToolsLieOverTheBattlefieldOnEveryScreen) {
    startBattle();
    for (const AuditedScreen& screen : AUDITED_SCREENS) {
        SetScreen(screen.Size, screen.Notch);
        RunFrames(3);
        const std::string at = where(screen);
        Element& viewport = Find("world-viewport");
        // Taken before the tools open, to compare with the viewport's bounds afterwards.
        const Rect field = viewport.Bounds();
        Tap("touch-tools");
        RunFrames(2);
        ASSERT_TRUE(Shows("preview-tools")) << at;
        EXPECT_TRUE(liesWithin(viewport.Bounds(), field) && liesWithin(field, viewport.Bounds()))
            << "the battlefield keeps its size at " << at;
        EXPECT_THAT(AuditLayout(Document().Root()), testing::IsEmpty()) << at;

        const Rect panel = Find("preview-tools").Bounds();
        EXPECT_TRUE(liesWithin(panel, field)) << "the panel lies over the battlefield at " << at;
        for (const std::string_view name : {"match-menu-items", "match-menu-actions", "match-menu-info"}) {
            Element& button = Find(name);
            EXPECT_TRUE(liesWithin(button.Bounds(), field)) << name << " at " << at;
            // Lying inside the field is not enough: a pick at the button's centre must find the
            // button and not the panel over it.
            EXPECT_EQ(Document().Pick(button.Bounds().Center()), &button) << name << " at " << at;
        }
        const auto& rows = Find<ScrollView>("tools-scroll");
        // The rows overflow when there is something to scroll. The panel must then use the height
        // it has: with a field that ends at 400 it has to end below 356.
        if (rows.MaxOffset() > 0.0f) {
            constexpr float ROW = 44.0f;
            EXPECT_GT(panel.Max().y, field.Max().y - ROW) << "room for another row is left empty at " << at;
        }

        // A drag beside the panel pans, once the view is close enough to move freely.
        for (int step = 0; step < 2; ++step) TapText("+");
        // Halfway between the menu rail and the panel, at the panel's middle height, where neither
        // takes the drag.
        const Vec2 beside((Find("match-menu-rail").Bounds().Max().x + panel.X) * 0.5f, panel.Center().y);
        const Vec2 before = camera().Position();
        const float unitsPerPanel = 2.0f * camera().HalfHeight() / Document().Size().y;
        Press(beside);
        Drag({-40.0f, 30.0f});
        Release();
        // The camera moves against the drag across, so -40 gives +40.
        EXPECT_NEAR(camera().Position().x, before.x + 40.0f * unitsPerPanel, 0.01f) << at;
        // Screen y grows downwards and world y upwards, so dragging down by 30 raises the camera
        // by as much.
        EXPECT_NEAR(camera().Position().y, before.y + 30.0f * unitsPerPanel, 0.01f) << at;
        // Closes the panel, so that the same tap opens it again at the next size.
        Tap("touch-tools");
    }
}

TEST_F(Layout, AStillBattleRestylesAndArrangesNothing) {
    startBattle();
    // Lets the movement of the battle's start die down before the effort is read.
    RunSeconds(3.0);
    const UiDocument::Effort before = Document().GetEffort();
    RunSeconds(1.0);
    EXPECT_EQ(Document().GetEffort(), before) << "a text or a style was written although nothing changed";
    // The counterpart of the check above: a key that turns the aim must change the effort, or the
    // equality would prove nothing.
    HoldKey(Key::Left);
    RunFrames(2);
    ReleaseKey(Key::Left);
    EXPECT_NE(Document().GetEffort(), before) << "the aim readout follows the keys";
}

TEST_F(Layout, EveryControlShowsItsStates) {
    startBattle();
    EXPECT_THAT(AuditStates(*this, Document().Root()), testing::IsEmpty());
    // These controls are not all in view at once, so the audit is repeated with each panel open,
    // and Escape closes it before the next.
    for (const std::string_view opener : {"touch-tools", "change-weapon", "match-menu-actions", "touch-pause"}) {
        Tap(opener);
        EXPECT_THAT(AuditStates(*this, Document().Root()), testing::IsEmpty()) << opener;
        PressKey(Key::Escape);
    }
}

TEST_F(Layout, TheLongestTextsFitToo) {
    startBattle();
    for (const AuditedScreen& screen : AUDITED_SCREENS) {
        SetScreen(screen.Size, screen.Notch);
        RunFrames();
        // What the readouts can say at their longest.
        Find<Label>("combat-status").SetText("Tiny parachute • huge problem");
        // The texts are written straight into the elements, which spares the test from playing
        // until the battle says them. They are set again for each screen size.
        Find<Label>("selected-weapon").SetText("Assassin → P2 Maggot");
        Find<Button>("touch-fire").SetText("Pay 8 HP");
        Find<Label>("combatant-health-0").SetText("Maggot\n100 HP");
        Find<Label>("combatant-health-1").SetText("Maggot\n100 HP");
        // The banner is shown by way of its signal, so its own code lays out the two lines.
        battle().Signals().ShowBattleBanner.Raise("P2 Maggot is on its last legs!\nOne more bad idea could end it.",
                                                  false);
        RunFrames(2);
        // If the banner were not up, the audit would pass without having seen its text.
        ASSERT_TRUE(Shows("turn-banner"));
        expectSound(Document().Root(), where(screen));
    }
}

TEST_F(Layout, ResizingOrRotatingInMidMatchLosesNothing) {
    startBattle();
    // Turns the aim away from where it started, so that a reset by the resize would show.
    dragAim(-30.0f);
    Tap("touch-tools");
    const float aim = battle().Aim().AimAngle();
    const float power = battle().Aim().PowerPercent();
    for (const AuditedScreen& screen : AUDITED_SCREENS) {
        SetScreen(screen.Size, screen.Notch);
        RunFrames(2);
        EXPECT_TRUE(Shows("preview-tools")) << where(screen);
        // Compared exactly, since a resize has no reason to work the aim or the power out again.
        EXPECT_EQ(battle().Aim().AimAngle(), aim);
        EXPECT_EQ(battle().Aim().PowerPercent(), power);
        // The readouts are checked besides the values behind them, as the text could be lost while
        // the battle keeps its state.
        EXPECT_EQ(TextOf("power-value"), "49%");
        EXPECT_EQ(TextOf("combatant-health-1"), "Grub\n100 HP");
        // The tools were opened before the first resize and are never closed, so the open panel
        // itself must adapt to each size.
        expectSound(Find("preview-tools"), where(screen));
    }
}

} // namespace
} // namespace Brindax::Gameplay
