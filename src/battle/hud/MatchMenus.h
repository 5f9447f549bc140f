#pragma once

#include "battle/hud/HudContext.h"
#include "weapons/PrototypeWeapon.h"

#include <array>
#include <string_view>
#include <vector>

namespace Brindax::Engine {
class Button;
class Element;
class Label;
class ScrollView;
} // namespace Brindax::Engine

namespace Brindax::Gameplay {

/// A rail of menu buttons over the battlefield and one popout that shows a menu at a time: Weapons (the weapon
/// picker, behind the weapon button of the controls), Items, Actions and Info. While one is open, the battle takes no
/// input but the choice of a weapon.
class MatchMenus : public Tracked {
public:
    enum class Menu { Weapons, Items, Actions, Info };

    MatchMenus(const HudContext& context, HudPanels& panels, Element& viewport, Button& weaponButton);

    bool IsOpen() const { return mOpenButton != nullptr; }
    /// Opens the menu, closes it when it is the open one, or does nothing when it may not open now.
    void Toggle(Menu menu);
    void Close();
    /// Brings every weapon tile up to date with the selection and with whether a weapon can be chosen now.
    void RefreshWeaponChoices();
    /// Whether the tiles last showed weapons as choosable.
    bool ShowsChoicesAvailable() const { return mbWeaponChoicesAvailable; }
    /// Keeps the Info menu's weapon texts current, while it is open.
    void ShowWeaponGuide(std::string_view name, std::string_view guide);

private:
    void fillWeapons(Element& popout);
    void fillActions(Element& popout);
    void fillInfo(Element& popout);
    void fillItems(Element& popout);
    void addWeaponTile(Element& grid, std::string_view name, PrototypeWeapon weapon);
    struct Tile {
        Button* Choice;
        Label* Equipped;
        PrototypeWeapon Weapon;
    };

    void setWeaponChoiceSelected(const Tile& tile) const;
    Button& buttonOf(Menu menu) const;

    HudContext mContext;
    HudPanels& mPanels;
    Element* mPopout = nullptr;
    Button& mWeaponButton;
    std::array<Button*, 3> mRailButtons{};
    Button* mOpenButton = nullptr;
    ScrollView* mWeaponGrid = nullptr;
    Label* mInfoWeaponTitle = nullptr;
    Label* mInfoWeaponGuide = nullptr;
    std::vector<Tile> mTiles;
    bool mbWeaponChoicesAvailable = false;
};

} // namespace Brindax::Gameplay
