/*
 * Takes a picture of each menu screen, and one of buttons in their various states. Each screen is
 * reached by taps from a freshly started home scene, so no picture depends on the one before.
 */
#include "app/Scenes.h"
#include "playtest/Shots.h"

namespace Brindax::Gameplay {

namespace {

/// Long enough for the transitions to end and a tooltip to show.
constexpr double SETTLING_TIME = 1.0;

void shootMenu(Studio& studio) {
    const auto visit = [&](std::string_view picture, std::initializer_list<std::string_view> taps) {
        studio.Start(HOME_SCENE);
        for (const std::string_view name : taps) studio.Tap(name);
        studio.Shoot(picture);
    };
    visit("menu-home", {});
    visit("menu-campaign", {"campaign"});
    visit("menu-store", {"store"});
    visit("menu-settings", {"settings"});
    visit("menu-multiplayer", {"multiplayer"});
    visit("menu-lobby", {"multiplayer", "online"});
    visit("menu-setup-online", {"multiplayer", "online", "create-game"});
    visit("menu-setup", {"multiplayer", "local"});

    // Carries on from the setup screen that the last visit left open, so that visit must stay
    // last.
    studio.Press("player-1-type-zlarp");
    studio.MoveTo(studio.Reach(studio.Find("player-2-type-maggot")), MOUSE_POINTER);
    studio.Find("player-2-type-slug").SetEnabled(false);
    studio.Find("preview-random").Focus();
    studio.RunSeconds(SETTLING_TIME);
    studio.Shoot("menu-button-states");
}

const ShotGroup MENU("menu", shootMenu);

} // namespace

} // namespace Brindax::Gameplay
