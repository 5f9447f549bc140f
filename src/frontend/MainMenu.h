#pragma once

#include "Gameplay.h"
#include "engine/render/Texture.h"
#include "engine/ui/UiDocument.h"

namespace Brindax::Gameplay {

enum class MenuScreen { Home, Multiplayer, Lobby, Setup, Settings, Campaign, Store };

/// The menu scene's component. It builds one screen at a time in the `UiDocument` of its object, and starts at home
/// whenever it is enabled.
class MainMenu final : public Component {
public:
    /// Either may be missing.
    MainMenu(StyleSheetPtr styles, TexturePtr homeArtwork)
        : mStyles(std::move(styles)), mHomeArtwork(std::move(homeArtwork)) {}

    MenuScreen CurrentScreen() const { return mScreen; }
    /// To the screen that leads to this one.
    void GoBack();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame(float deltaTime) override;

    void fitToScreen();
    void show(MenuScreen screen);
    std::function<void()> showing(MenuScreen screen);
    void setup(MenuScreen returnScreen);

    void buildHome(Element& root);
    void buildPage(Element& root);
    void buildMultiplayer(Element& page);
    void buildLobby(Element& page);
    void buildSetup(Element& page);
    void buildSettings(Element& page);

    StyleSheetPtr mStyles;
    TexturePtr mHomeArtwork;
    Ref<UiDocument> mDocument;
    MenuScreen mScreen = MenuScreen::Home;
    MenuScreen mSetupReturn = MenuScreen::Multiplayer;
};

} // namespace Brindax::Gameplay
