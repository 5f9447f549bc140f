/*
 * Plays the main menu as a user does and judges it by its current screen, its visible texts and
 * its resolved styles. The fixture Menu supplies the ways of reaching a control, and SCREENS gives
 * the buttons that lead from home to each screen. Those paths hold only from home, so the loops
 * press Escape until home is back before they take the next one. What the player chose is checked
 * at three ranges: leaving a screen, leaving the scene for a battle, and restarting with a second
 * Driver on the same preference file.
 */
#include "battle/RandomWorldPreview.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Picture.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"
#include "fighters/LocalBattleRoster.h"
#include "frontend/MainMenu.h"
#include "presentation/PresentationPreferences.h"
#include "presentation/SceneNames.h"
#include "support/Driver.h"
#include "support/LayoutAudit.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace Brindax::Gameplay {
namespace {

/// How a player reaches the menu's controls.
enum class Way { Touch, Mouse, Keyboard };

class Menu : public testing::Test, protected Driver {
protected:
    // The default argument is what lets the test framework construct the fixture, as it passes
    // none.
    explicit Menu(const std::filesystem::path& preferenceFile = {}) : Driver(preferenceFile) {}

    void start() { Start(HOME_SCENE); }
    // Dereferences what it finds, so a scene with a MainMenu must be running: call start() first.
    MainMenu& menu() { return *GetScene().Find<MainMenu>(); }
    MenuScreen screen() { return menu().CurrentScreen(); }

    /// Presses the control as a player would in that way.
    void use(std::string_view name, Way way) {
        Element& control = Find(name);
        switch (way) {
        case Way::Touch: return Tap(control);
        case Way::Mouse: {
            wheelIntoView(control);
            const Vec2 center = Reach(control);
            // Moving there before the click lets every mouse step also prove that the control
            // shows its hover state.
            MoveTo(center, MOUSE_POINTER);
            EXPECT_TRUE(control.HasState(ElementState::Hover)) << name;
            return Tap(center, MOUSE_POINTER);
        }
        // Enter goes to whatever holds the focus, so the control must have it first.
        case Way::Keyboard: return tabTo(control), PressKey(Key::Enter);
        }
    }

    /// As a mouse scrolls, a notch at a time.
    void wheelIntoView(const Element& control) {
        // Bounds the search, so that a control that cannot be scrolled to fails the test instead
        // of hanging it.
        constexpr int MOST_NOTCHES = 40;
        const ScrollView* view = nullptr;
        // Stops at the nearest scroll view around the control. Without one, view stays null, the
        // wheel is not turned and the final check passes.
        for (const Element* ancestor = control.Parent(); ancestor && !view; ancestor = ancestor->Parent()) {
            view = dynamic_cast<const ScrollView*>(ancestor);
        }
        // Both rectangles are read again at each notch because the last one may have moved the
        // control. A centre below the window scrolls down with 1, any other one outside it scrolls
        // up with -1.
        for (int notch = 0; view && notch < MOST_NOTCHES; ++notch) {
            const Rect window = view->InnerBounds();
            const Vec2 center = control.Bounds().Center();
            if (window.Contains(center)) return;
            Wheel(window.Center(), center.y > window.Max().y ? 1.0f : -1.0f);
        }
        // Reached with a view only when all 40 notches were used up. A failed ASSERT leaves this
        // helper but not its caller, so use() still goes on to its click.
        ASSERT_FALSE(view) << "The wheel never brings " << Describe(control) << " into view";
    }

    void tabTo(const Element& control) {
        constexpr int MOST_TABS = 30;
        // The focus is tested before each press, so a control that already holds it gets no Tab at
        // all.
        for (int tabs = 0; tabs < MOST_TABS && Document().GetFocus().Holder() != &control; ++tabs) PressKey(Key::Tab);
        ASSERT_EQ(Document().GetFocus().Holder(), &control) << "Tab never reaches " << Describe(control);
    }

    // Besides answering, this checks that the tile's class, its label and its tooltip agree. Tests
    // join two calls by && or ||; when such an expectation passes, both calls have run, so both
    // tiles were checked.
    bool isSelected(std::string_view choice) {
        Element& tile = Find(choice);
        const bool selected = tile.HasClass("selected-type");
        EXPECT_EQ(tile.Find<Label>("selection-state")->Text(), selected ? "Selected" : "Choose") << choice;
        EXPECT_THAT(tile.Tooltip(), testing::EndsWith(selected ? " — selected" : " — choose character")) << choice;
        return selected;
    }

    Toggle& toggle(std::string_view name) { return Find<Toggle>(name); }
};

/// The way to every screen of the menu, from home.
const std::pair<std::string_view, std::vector<std::string_view>> SCREENS[]{
    {"home", {}},
    {"campaign", {"campaign"}},
    {"store", {"store"}},
    {"settings", {"settings"}},
    {"multiplayer", {"multiplayer"}},
    {"lobby", {"multiplayer", "online"}},
    {"online setup", {"multiplayer", "online", "create-game"}},
    {"local setup", {"multiplayer", "local"}},
};

class EveryWay : public Menu, public testing::WithParamInterface<Way> {};

// One long walk through the menu, run once for each Way. Later steps rest on earlier ones, such as
// the character chosen for player 2 that must turn up in the battle at the end.
TEST_P(EveryWay, TheWholeMenuWorksAndItsBattleButtonStartsABattle) {
    const Way way = GetParam();
    start();
    EXPECT_EQ(screen(), MenuScreen::Home);
    EXPECT_TRUE(Shows("home-artwork"));
    EXPECT_FALSE(ShowsText("Thudmarsh!")) << "the artwork has the title";

    const std::pair<std::string_view, std::string_view> placeholders[]{
        {"campaign", "Campaign will be available in a future update."},
        {"store", "Store will be available in a future update."}};
    // Both screens show their notice and lead straight back home, which leaves the walk where the
    // next button is found.
    for (const auto& [button, notice] : placeholders) {
        use(button, way);
        EXPECT_TRUE(ShowsText(notice)) << button;
        EXPECT_TRUE(ShowsText("THUDMARSH!  •  IN DEVELOPMENT"));
        use("back", way);
        EXPECT_EQ(screen(), MenuScreen::Home);
    }

    // Reduced motion starts off and haptic feedback starts on, so using each toggle once must give
    // on and off.
    use("settings", way);
    use("reduced-motion", way);
    EXPECT_TRUE(toggle("reduced-motion").Value());
    EXPECT_TRUE(ShowsText("Reduced motion is on. Weather and impact framing stay steady."));
    use("haptic-feedback", way);
    EXPECT_FALSE(toggle("haptic-feedback").Value());
    EXPECT_TRUE(ShowsText("Impact vibration is off."));
    // The stored preferences are checked as well as the toggles, since a toggle could change its
    // look without passing its value on.
    PresentationPreferences& preferences = GetRuntime().Persistent<PresentationPreferences>();
    EXPECT_TRUE(preferences.ReducedMotion());
    EXPECT_FALSE(preferences.HapticFeedback());
    use("reset-comfort-settings", way);
    // The defaults are restored by deleting what was stored, and the toggles follow without storing it again.
    for (const char* key :
         {PresentationPreferences::REDUCED_MOTION_KEY, PresentationPreferences::HAPTIC_FEEDBACK_KEY}) {
        EXPECT_FALSE(GetPlatform().GetPreferences().Has(key)) << key;
    }
    // False here means that the toggle and the preference are both off; the next line asks that
    // both are on.
    EXPECT_FALSE(toggle("reduced-motion").Value() || preferences.ReducedMotion());
    EXPECT_TRUE(toggle("haptic-feedback").Value() && preferences.HapticFeedback());
    EXPECT_TRUE(ShowsText("Impact motion is on. Land the shot, feel the thump."));
    EXPECT_TRUE(ShowsText("Impact vibration is on for supported phones."));
    use("back", way);

    use("multiplayer", way);
    use("online", way);
    EXPECT_EQ(screen(), MenuScreen::Lobby);
    EXPECT_TRUE(Shows("available-games"));
    use("create-game", way);
    EXPECT_TRUE(ShowsText("Your online game") && ShowsText("Your battlefield starts here"));
    // The online setup shares the look of the local one but must offer neither the preview battle
    // nor the character tiles.
    EXPECT_FALSE(Shows("preview-random") || Shows("player-1-type-slug"));
    // Back goes up one level at a time, from the setup to the lobby and from there to the choice
    // of multiplayer.
    use("back", way);
    EXPECT_EQ(screen(), MenuScreen::Lobby);
    use("back", way);
    EXPECT_EQ(screen(), MenuScreen::Multiplayer);

    use("local", way);
    EXPECT_TRUE(ShowsText("Your local game"));
    // With nothing chosen yet, player 1 is the slug and player 2 the grub.
    EXPECT_TRUE(isSelected("player-1-type-slug") && isSelected("player-2-type-grub"));
    EXPECT_FALSE(isSelected("player-1-type-grub") || isSelected("player-2-type-slug"));
    use("player-2-type-zlarp", way);
    EXPECT_TRUE(isSelected("player-2-type-zlarp"));
    EXPECT_FALSE(isSelected("player-2-type-grub"));
    EXPECT_TRUE(isSelected("player-1-type-slug")) << "the other card is left alone";
    // The setup is left and entered again to show that the choice does not go away with the
    // screen.
    use("back", way);
    EXPECT_EQ(screen(), MenuScreen::Multiplayer);
    use("local", way);
    EXPECT_TRUE(isSelected("player-2-type-zlarp"));

    // The start of the battle ends the menu's scene, so from here on menu() and screen() have
    // nothing to find.
    use("preview-random", way);
    EXPECT_EQ(GetRuntime().SceneName(), BATTLE_SCENE);
    auto* battle = GetScene().Find<RandomWorldPreview>();
    ASSERT_TRUE(battle);
    // Index 1 is player 2, whose tile was changed above; the choice has to arrive in the match,
    // not just in the menu.
    EXPECT_EQ(battle->GetMatch().Combatants()[1]->Type(), CharacterType::Zlarp);
}

std::string nameOf(const testing::TestParamInfo<Way>& way) {
    // Indexed by the value of the enumerator, so the order must be that of Way: Mouse is 1 and
    // gives "ByMouse".
    constexpr std::string_view NAMES[]{"ByTouch", "ByMouse", "ByKeyboard"};
    return std::string(NAMES[static_cast<int>(way.param)]);
}

INSTANTIATE_TEST_SUITE_P(Menu, EveryWay, testing::Values(Way::Touch, Way::Mouse, Way::Keyboard), nameOf);

TEST_F(Menu, WithoutItsArtworkHomeLettersTheTitle) {
    // Builds the menu on an object of its own instead of calling start(), because the artwork is
    // handed over as an argument and can be null here.
    Object& object = CreateObject("Menu without artwork");
    object.Add<UiDocument>();
    object.Add<MainMenu>(StyleSheet::Load(GetRuntime().GetResources(), "UI/MainMenu"), nullptr);
    RunFrames();
    EXPECT_TRUE(ShowsText("Thudmarsh!") && ShowsText("Evolution didn’t plan for this"));
    // The picture element is still there, just without a texture, so looking it up by name keeps
    // working.
    EXPECT_FALSE(Find<Picture>("home-artwork").GetTexture());
    EXPECT_THAT(AuditLayout(Document().Root()), testing::IsEmpty());
}

TEST_F(Menu, EscapeGoesBackTheWayTheScreenWasReached) {
    // Path is tapped from home, and Back is the screen that a single Escape must then reach. The
    // empty path asks that Escape at home stays at home.
    const struct {
        std::vector<std::string_view> Path;
        MenuScreen Back;
    } cases[] = {
        {{}, MenuScreen::Home},
        {{"multiplayer"}, MenuScreen::Home},
        {{"settings"}, MenuScreen::Home},
        {{"campaign"}, MenuScreen::Home},
        {{"store"}, MenuScreen::Home},
        {{"multiplayer", "online"}, MenuScreen::Multiplayer},
        {{"multiplayer", "local"}, MenuScreen::Multiplayer},
        {{"multiplayer", "online", "create-game"}, MenuScreen::Lobby},
    };
    start();
    for (const auto& [path, back] : cases) {
        // After "multiplayer", "online", "create-game" the first Escape must give the lobby; the
        // loop below then needs two more, by way of the multiplayer screen, to be home for the
        // next case.
        for (const std::string_view name : path) Tap(name);
        PressKey(Key::Escape);
        EXPECT_EQ(screen(), back) << fmt::format("{}", fmt::join(path, " "));
        while (screen() != MenuScreen::Home) PressKey(Key::Escape);
    }
}

TEST_F(Menu, StartsAtHomeAgainAfterABattle) {
    start();
    Tap("multiplayer");
    Tap("local");
    Tap("player-1-type-maggot");
    Tap("preview-random");
    // Loading the scene again gives a new menu, which must open at home, while the chosen roster
    // has to outlive the old one. Compare MenuRestart, where a new Driver starts with the default
    // roster.
    GetRuntime().LoadScene(HOME_SCENE);
    RunFrames();
    EXPECT_EQ(screen(), MenuScreen::Home);
    Tap("multiplayer");
    Tap("local");
    EXPECT_TRUE(isSelected("player-1-type-maggot"));
}

TEST_F(Menu, AScreenAtRestCostsNoStylingOrLayout) {
    start();
    for (const auto& [name, path] : SCREENS) {
        for (const std::string_view button : path) Tap(button);
        // Gives whatever the change of screen set moving a second to come to rest, so that it is
        // not counted below.
        RunSeconds(1.0);
        // A copy, so it keeps the old figures while the document runs on. Equality after 30 frames
        // means that no styling or layout was done in them.
        const UiDocument::Effort settled = Document().GetEffort();
        RunFrames(30);
        EXPECT_EQ(Document().GetEffort(), settled) << name;
        while (screen() != MenuScreen::Home) PressKey(Key::Escape);
    }
}

TEST_F(Menu, KeepsToTheSafeAreaInEitherOrientation) {
    constexpr float NOTCH = 110.0f;
    constexpr float TOLERANCE = 0.001f;
    // Size is in pixels, Reference in panel units. The square screen counts as tall: it takes the
    // upright reference and has no "wide-menu" class.
    const struct {
        Vec2i Size;
        Vec2 Reference;
        bool IsWide;
    } cases[] = {{{2400, 1080}, {800, 450}, true}, {{1080, 2400}, {450, 800}, false}, {{800, 800}, {450, 800}, false}};
    start();
    for (const auto& [size, reference, wide] : cases) {
        SetScreen(size, NOTCH);
        EXPECT_EQ(Document().Panel().ReferenceResolution, reference);
        EXPECT_EQ(Document().Root().HasClass("wide-menu"), wide);
        // The notch is given in pixels but padding is in panel units. At a scale of 2, for
        // example, 110 pixels would be 55 units.
        const float notch = NOTCH / Document().Scale();
        const Style& root = Document().Root().ResolvedStyle();
        // The notch is kept free at the left of a wide screen and at the top of a tall one, and
        // the other of the two edges gets no padding.
        EXPECT_NEAR(root.PaddingLeft, wide ? notch : 0.0f, TOLERANCE);
        EXPECT_NEAR(root.PaddingTop, wide ? 0.0f : notch, TOLERANCE);
        EXPECT_NEAR(root.PaddingRight, 0.0f, TOLERANCE);
        // The bottom keeps half the notch free in both orientations, 27.5 units in the example
        // above.
        EXPECT_NEAR(root.PaddingBottom, notch / 2.0f, TOLERANCE);
    }
}

TEST(MenuRestart, KeepsTheComfortSettingsButNotTheRoster) {
    const std::filesystem::path file = FreshTemporaryFile("menu-restart-preferences");
    {
        // The inner block ends this Driver before the second one is made, so the two share nothing
        // but the file. That is also why this test does without the Menu fixture, which is itself
        // one Driver.
        Driver first(file);
        first.Start(HOME_SCENE);
        first.Tap("settings");
        first.Tap("reduced-motion");
        first.Tap("haptic-feedback");
        first.Tap("back");
        first.Tap("multiplayer");
        first.Tap("local");
        first.Tap("player-2-type-maggot");
        // Makes sure that the choice was taken; otherwise finding the default later would prove
        // nothing.
        ASSERT_TRUE(first.Find("player-2-type-maggot").HasClass("selected-type"));
    }
    Driver second(file);
    second.Start(HOME_SCENE);
    second.Tap("settings");
    // Both settings were moved away from their defaults, so finding them changed means that they
    // came from the file.
    EXPECT_TRUE(second.Find<Toggle>("reduced-motion").Value());
    EXPECT_FALSE(second.Find<Toggle>("haptic-feedback").Value());
    EXPECT_TRUE(second.ShowsText("Impact vibration is off."));
    second.Tap("back");
    second.Tap("multiplayer");
    second.Tap("local");
    // The roster is back at its default although maggot was chosen before the restart.
    EXPECT_TRUE(second.Find("player-2-type-grub").HasClass("selected-type"));
    EXPECT_FALSE(second.Find("player-2-type-maggot").HasClass("selected-type"));
}

TEST_F(Menu, EveryScreenFitsEveryScreenSizeAndReadsClearly) {
    start();
    for (const AuditedScreen& size : AUDITED_SCREENS) {
        SetScreen(size.Size, size.Notch);
        const std::string where = fmt::format("{}x{} notch {}", size.Size.x, size.Size.y, size.Notch);
        const Vec2 panel = Document().Size();
        // The strict comparison makes a square panel a tall one, as in the test of the safe area.
        EXPECT_EQ(Document().Root().HasClass("wide-menu"), panel.x > panel.y) << where;
        for (const auto& [name, path] : SCREENS) {
            // The screens are walked again for each size, so each is opened at the size it is
            // audited in.
            for (const std::string_view button : path) Tap(button);
            EXPECT_THAT(AuditLayout(Document().Root()), testing::IsEmpty()) << name << " at " << where;
            EXPECT_THAT(AuditContrast(Document().Root()), testing::IsEmpty()) << name << " at " << where;
            EXPECT_THAT(AuditGlyphs(Document().Root()), testing::IsEmpty()) << name << " at " << where;
            while (screen() != MenuScreen::Home) PressKey(Key::Escape);
        }
    }
}

TEST_F(Menu, EveryControlShowsItsStates) {
    start();
    for (const auto& [name, path] : SCREENS) {
        for (const std::string_view button : path) Tap(button);
        EXPECT_THAT(AuditStates(*this, Document().Root()), testing::IsEmpty()) << name;
        while (screen() != MenuScreen::Home) PressKey(Key::Escape);
    }
    // The chosen fighter stands out from the others.
    Tap("multiplayer");
    Tap("local");
    // Slug is player 1's default and grub is not chosen, so their backgrounds must differ without
    // any tap on a tile.
    EXPECT_NE(Find("player-1-type-slug").ResolvedStyle().BackgroundTop,
              Find("player-1-type-grub").ResolvedStyle().BackgroundTop);
}

} // namespace
} // namespace Brindax::Gameplay
