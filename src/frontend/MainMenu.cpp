/*
 * Builds the menu one screen at a time: `show` notes the screen, empties the document's root and
 * builds the new screen from nothing. Buttons carry closures that lead back into `show` or
 * `setup`, so moving between screens needs no other state than the current screen and
 * `mSetupReturn`. That second field tells the setup screen both where Back leads and whether the
 * game is local or online. Each frame polls Escape, which takes the same path as the Back button,
 * and then fits the document to the screen again.
 */
#include "frontend/MainMenu.h"

#include "engine/Runtime.h"
#include "engine/scene/Object.h"
#include "engine/ui/Picture.h"
#include "engine/ui/ScrollView.h"
#include "fighters/LocalBattleRoster.h"
#include "frontend/MenuBuilders.h"
#include "frontend/RosterCard.h"
#include "frontend/SettingsCard.h"
#include "presentation/InterfaceViewport.h"
#include "presentation/MenuIcon.h"
#include "presentation/PresentationPreferences.h"
#include "presentation/SceneNames.h"

#include <fmt/core.h>

namespace Brindax::Gameplay {

using namespace MenuBuilders;

namespace {

/// How much of the artwork's height is shown, from its top.
constexpr float ARTWORK_SHOWN_SHARE = 0.7029105f;

// `title` also opens the notice's sentence, so it must read well there, as in "Store will be
// available in a future update."
void buildPlaceholder(Element& page, std::string_view title, std::string_view icon) {
    AddPageHeading(page, title, "More trouble is on the way.", icon);
    AddNotice(page, "Coming soon", fmt::format("{} will be available in a future update.", title));
}

} // namespace

// Setup can be entered from two screens, so its way back is remembered, not fixed: a local setup
// returns to Multiplayer, an online one to Lobby. On Home the call does nothing, not even a
// rebuild.
void MainMenu::GoBack() {
    switch (mScreen) {
    case MenuScreen::Home: return;
    case MenuScreen::Lobby: return show(MenuScreen::Multiplayer);
    case MenuScreen::Setup: return show(mSetupReturn);
    default: return show(MenuScreen::Home);
    }
}

// The document must be in place before the last two calls, which use `mDocument` without a check.
void MainMenu::OnEnable() {
    mDocument = &GetObject().FindOrAdd<UiDocument>();
    mDocument->AddStyleSheet(mStyles);
    mDocument->Root().SetClass("menu-root");
    fitToScreen();
    show(MenuScreen::Home);
}

void MainMenu::OnDisable() {
    if (mDocument) mDocument->Root().Clear();
}

void MainMenu::OnFrame(float) {
    if (GetRuntime().GetKeyboard().WasPressed(Key::Escape)) GoBack();
    fitToScreen();
}

// The class depends on strict comparison: 1920 by 1080 is wide, while a square screen counts as
// tall. It runs each frame, so turning or resizing the screen switches the class without
// rebuilding the page.
void MainMenu::fitToScreen() {
    InterfaceViewport::FitToScreen(*mDocument);
    const Vec2 size = mDocument->Size();
    mDocument->Root().SetClass("wide-menu", size.x > size.y);
}

void MainMenu::show(MenuScreen screen) {
    // Set before anything is built, because `buildPage` picks its content by `mScreen`.
    mScreen = screen;
    Element& root = mDocument->Root();
    root.Clear();
    if (screen == MenuScreen::Home) {
        buildHome(root);
    } else {
        buildPage(root);
    }
}

// Only makes the closure; nothing changes until it is called. `screen` is captured by value, so it
// outlasts this call, but the menu itself must still exist by then.
std::function<void()> MainMenu::showing(MenuScreen screen) {
    return [this, screen] { show(screen); };
}

// The return screen is stored first because `buildSetup` reads it while the page is built. Calling
// `show(MenuScreen::Setup)` directly would reuse whatever the last setup left there.
void MainMenu::setup(MenuScreen returnScreen) {
    mSetupReturn = returnScreen;
    show(MenuScreen::Setup);
}

void MainMenu::buildHome(Element& root) {
    Element& screen = root.Add({"home-screen", "home-screen"});
    Picture& artwork = screen.Add<Picture>({"home-artwork", "home-artwork"});
    artwork.SetTooltip("Thudmarsh! — Evolution didn’t plan for this");

    Element& navigation = screen.Add({"home-navigation", "home-navigation"});
    // The rectangle crops the picture from below: of a texture 1000 pixels high, about 703 are
    // shown. Without artwork, two labels above the buttons give the title instead.
    if (mHomeArtwork) {
        const Vec2 size = mHomeArtwork->Size();
        artwork.SetTexture(mHomeArtwork, Rect{0.0f, 0.0f, size.x, ARTWORK_SHOWN_SHARE * size.y});
    } else {
        AddLabel(navigation, "Thudmarsh!", "title");
        AddLabel(navigation, "Evolution didn’t plan for this", "subtitle");
    }
    AddHomeButton(navigation, {"campaign", "Campaign", "flag", showing(MenuScreen::Campaign)});
    AddHomeButton(navigation, {"multiplayer", "Multi Player", "players", showing(MenuScreen::Multiplayer), true});
    Element& utilities = navigation.Add({.Classes = "home-utilities"});
    AddHomeButton(utilities, {"store", "Store", "store", showing(MenuScreen::Store)});
    AddHomeButton(utilities, {"settings", "Settings", "settings", showing(MenuScreen::Settings)});
    AddLabel(navigation, "IN DEVELOPMENT", "home-footer");
}

void MainMenu::buildPage(Element& root) {
    Element& toolbar = root.Add({"page-toolbar", "page-toolbar"});
    // The button's own text is empty because its icon and label are added as children.
    Button& back = toolbar.Add<Button>({"back", "page-back"}, "", [this] { GoBack(); });
    back.SetTooltip("Back");
    back.Add<MenuIcon>({}, "left");
    AddLabel(back, "Back", "page-back-label");
    AddLabel(toolbar, "THUDMARSH!", "page-brand");

    // The page sits inside the scroll view while the toolbar is its sibling, so Back stays in
    // place as the content scrolls.
    Element& page = root.Add<ScrollView>({"page-scroll", "page-scroll"}).Add({"menu-page", "page"});
    switch (mScreen) {
    case MenuScreen::Multiplayer: buildMultiplayer(page); break;
    case MenuScreen::Lobby: buildLobby(page); break;
    case MenuScreen::Setup: buildSetup(page); break;
    case MenuScreen::Settings: buildSettings(page); break;
    case MenuScreen::Campaign: buildPlaceholder(page, "Campaign", "flag"); break;
    // Only Store is left for this branch, since `show` sends Home elsewhere. A new `MenuScreen`
    // value without a case of its own would appear as the Store page.
    default: buildPlaceholder(page, "Store", "store"); break;
    }
    AddLabel(page, "THUDMARSH!  •  IN DEVELOPMENT", "footer");
}

void MainMenu::buildMultiplayer(Element& page) {
    AddPageHeading(page, "Multi Player", "A little friendly destruction.", "players");
    // Goes through `setup` and not `showing`, so that the return screen is recorded.
    AddModeButton(page, {"local", "Local", "players", [this] { setup(MenuScreen::Multiplayer); }, true},
                  "Pass and play on one device.");
    AddModeButton(page, {"online", "Online", "online", showing(MenuScreen::Lobby)}, "Find a game or start your own.");
}

void MainMenu::buildLobby(Element& page) {
    AddPageHeading(page, "Online Lobby", "Games waiting for players", "online");
    AddNotice(page, "Online play is coming soon", "Available games will appear here when online play is connected.")
        .SetName("available-games");
    const Action createGame = [this] { setup(MenuScreen::Lobby); };
    AddButton(page, "create-game", "Start Your Own Game", createGame, "primary");
}

// There is no separate flag for online play: a return to Lobby means online, and any other return
// screen is treated as local. The online page stops after its notice, without roster cards or a
// start button.
void MainMenu::buildSetup(Element& page) {
    const bool online = mSetupReturn == MenuScreen::Lobby;
    AddPageHeading(page, "Match Setup", online ? "Your online game" : "Your local game", "players");
    if (online) {
        AddNotice(page, "Your battlefield starts here", "Match setup is coming next.");
        return;
    }
    AddLabel(page, "Choose each player's character type.", "body");
    for (int team = 0; team < LocalBattleRoster::TEAM_COUNT; ++team) {
        page.Add<RosterCard>({}, GetRuntime().Persistent<LocalBattleRoster>(), team);
    }
    // The scene is loaded by name alone. The players' choices need no handing over here, because
    // each card writes them to the roster as they are clicked.
    const Action startBattle = [this] { GetRuntime().LoadScene(BATTLE_SCENE); };
    AddButton(page, "preview-random", "Play Random Battle", startBattle, "primary");
}

void MainMenu::buildSettings(Element& page) {
    AddPageHeading(page, "Settings", "Comfort controls for explosive decisions.", "settings");
    page.Add<SettingsCard>({"motion-settings"}, GetRuntime().Persistent<PresentationPreferences>());
}

} // namespace Brindax::Gameplay
