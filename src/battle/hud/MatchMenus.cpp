/*
 * Runs the match menus through one popout that is emptied and refilled whenever a menu opens.
 * Toggle does the switching: it checks the gate, cancels touch input, marks the button and calls
 * the fill method for the menu. mOpenButton is the state behind this, as it tells both whether a
 * menu is open and which one. The tiles, the grid and the Info labels are kept as raw pointers
 * into the popout's content, so they are dropped before that content is replaced. Outside calls
 * then keep the shown texts and tiles current through these pointers.
 */
#include "battle/hud/MatchMenus.h"

#include "battle/hud/HudBuilders.h"
#include "battle/match/InputGates.h"
#include "battle/orchestration/ShotLedger.h"
#include "battle/orchestration/WeaponRack.h"
#include "battle/orchestration/WeaponTraits.h"
#include "engine/ui/Picture.h"
#include "engine/ui/ScrollView.h"

namespace Brindax::Gameplay {

using namespace HudBuilders;
using enum PrototypeWeapon;

namespace {

// Indexed by the value of Menu, so the order must match the enum: Weapons is 0 and Info is 3.
constexpr std::array<std::string_view, 4> MENU_NAMES{"Weapons", "Items", "Actions", "Info"};

/// The picker's order, which is not the order of `PrototypeWeapon`.
constexpr std::array<std::pair<std::string_view, PrototypeWeapon>, 27> WEAPON_TILES{{
    {"weapon-rocket", Rocket},
    {"weapon-pineapple", AngryPineapple},
    {"weapon-splode-toad", SplodeToad},
    {"weapon-pimp-hand", PimpHand},
    {"weapon-wedgie-winch", WedgieWinch},
    {"weapon-petty-penguin", PettyPenguin},
    {"weapon-unhappy-meal", UnhappyMeal},
    {"weapon-alien-assassin", AlienAssassin},
    {"weapon-dinner-dinger", DinnerDinger},
    {"weapon-kickback-jack", KickbackJack},
    {"weapon-lint-lasso", LintLasso},
    {"weapon-flea-siphon", FleaSiphon},
    {"weapon-ego-pin", EgoPin},
    {"weapon-snap-tax", SnapTax},
    {"weapon-comeback-comb", ComebackComb},
    {"weapon-pie-divider", PieDivider},
    {"weapon-yard-sardine", YardSardine},
    {"weapon-snack-fork", SnackFork},
    {"weapon-odd-sock", OddSock},
    {"weapon-candy-whistle", CandyWhistle},
    {"weapon-silent-butt-deadly", SilentButtDeadly},
    {"weapon-jelly-jury", JellyJury},
    {"weapon-bounce-check", BounceCheck},
    {"weapon-panic-accordion", PanicAccordion},
    {"weapon-jet-pack", JetPack},
    {"weapon-grappling-hook", GrapplingHook},
    {"weapon-fat-chance", FatChance},
}};

} // namespace

// The weapon button belongs to the caller and is only subscribed to here, while the other three
// buttons are created on the rail. References to the panels and that button are kept, so both must
// outlive this object.
MatchMenus::MatchMenus(const HudContext& context, HudPanels& panels, Element& viewport, Button& weaponButton)
    : mContext(context), mPanels(panels), mWeaponButton(weaponButton) {
    ScrollView& rail = AddScroll(viewport, "match-menu-rail", "hud-rail");
    rail.HideScroller();
    mPopout = &viewport.Add({"match-menu-popout", "hud-panel hud-match-panel"});
    mPopout->SetVisible(false);

    mWeaponButton.Clicked.Subscribe(*this, [this] { Toggle(Menu::Weapons); });
    for (const Menu menu : {Menu::Items, Menu::Actions, Menu::Info}) {
        const std::string_view title = MENU_NAMES[static_cast<std::size_t>(menu)];
        // For Items this gives the name "match-menu-items" and the one-letter caption "I", with
        // the full title left to the tooltip.
        std::string name = "match-menu-" + std::string(title);
        std::ranges::transform(name, name.begin(), [](char c) { return static_cast<char>(std::tolower(c)); });
        Button& button = AddHudButton(rail, name, title.substr(0, 1), [this, menu] { Toggle(menu); });
        button.SetTooltip(title);
        button.SetClass("hud-rail-button");
        // Weapons, value 0, has no rail button, so the slots are shifted by one: Items, value 1,
        // goes into slot 0.
        mRailButtons[static_cast<std::size_t>(menu) - 1] = &button;
    }
    SwallowPointerEvents(rail, false);
    SwallowPointerEvents(*mPopout);
}

void MatchMenus::Toggle(Menu menu) {
    // Only the weapon picker has a gate of its own. A refused press returns here and leaves touch
    // input and the open menu as they were.
    if (menu == Menu::Weapons && !mContext.Gates.CanOpenWeaponPicker()) return;
    mContext.CancelTouchInput();
    Button& button = buttonOf(menu);
    // A second press on the open menu's button closes it, and nothing is rebuilt.
    if (mOpenButton == &button) return Close();

    mPanels.SetToolsOpen(false);
    // When switching straight from one menu to another, the old button loses its mark here, since
    // Close is not run in between.
    if (mOpenButton) mOpenButton->SetClass("hud-selected", false);
    mOpenButton = &button;
    button.SetClass("hud-selected");
    mContext.Gates.SetMatchMenuOpen(true);
    // These pointers lead into content that Clear is about to remove. Reset beforehand, they stay
    // null or empty unless the new menu's fill method sets them again.
    mInfoWeaponTitle = mInfoWeaponGuide = nullptr;
    mWeaponGrid = nullptr;
    mTiles.clear();

    mPopout->Clear();
    // The second argument also takes the class away, so the wide range of tiles does not leave its
    // styling on a later Info or Items menu.
    mPopout->SetClass("hud-weapons-panel", menu == Menu::Weapons);
    AddPanelLabel(*mPopout, MENU_NAMES[static_cast<std::size_t>(menu)], "hud-panel-title");
    switch (menu) {
    case Menu::Weapons: fillWeapons(*mPopout); break;
    case Menu::Actions: fillActions(*mPopout); break;
    case Menu::Info: fillInfo(*mPopout); break;
    case Menu::Items: fillItems(*mPopout); break;
    }
    mPopout->SetVisible(true);
}

// May be called with no menu open, hence the check on mOpenButton. The popout is hidden but not
// emptied, so the tiles stay valid and RefreshWeaponChoices can still update them until the next
// menu opens.
void MatchMenus::Close() {
    mContext.Gates.SetMatchMenuOpen(false);
    if (mOpenButton) mOpenButton->SetClass("hud-selected", false);
    mOpenButton = nullptr;
    // With the labels forgotten, ShowWeaponGuide does nothing while the menu is hidden. The next
    // opening of Info writes current texts anyway.
    mInfoWeaponTitle = mInfoWeaponGuide = nullptr;
    mPopout->SetVisible(false);
}

void MatchMenus::RefreshWeaponChoices() {
    // The flag is stored even when there are no tiles, so ShowsChoicesAvailable reports the state
    // at the last refresh in either case.
    mbWeaponChoicesAvailable = mContext.Gates.CanChooseWeapon();
    for (const Tile& tile : mTiles) setWeaponChoiceSelected(tile);
}

void MatchMenus::ShowWeaponGuide(std::string_view name, std::string_view guide) {
    // Both labels are set together and reset together, so testing the title covers the guide as
    // well.
    if (!mInfoWeaponTitle) return;
    mInfoWeaponTitle->SetText(name);
    mInfoWeaponGuide->SetText(guide);
}

void MatchMenus::fillWeapons(Element& popout) {
    AddPanelLabel(popout, "Choose your weapon", "hud-panel-copy");
    mWeaponGrid = &AddScroll(popout, "weapon-grid-scroll", "hud-panel-scroll");
    Element& grid = mWeaponGrid->Add({"weapon-grid", "hud-weapon-grid"});
    mbWeaponChoicesAvailable = mContext.Gates.CanChooseWeapon();
    for (const auto& [name, weapon] : WEAPON_TILES) addWeaponTile(grid, name, weapon);

    // Looks the selected weapon up by the Weapon member of the tiles just added. If none matches,
    // the grid stays at its starting position.
    const auto equipped = std::ranges::find(mTiles, mContext.Rack.SelectedWeapon(), &Tile::Weapon);
    if (equipped == mTiles.end()) return;
    // The grid opens with the equipped weapon in view, once it has been laid out.
    Button& tile = *equipped->Choice;
    // The handler removes itself the first time it runs, so later layout changes do not pull the
    // grid back while the player scrolls. It refers to the button and not to the Tile entry, which
    // lives in a vector.
    tile.GeometryChanged.Subscribe(*this, [this, &tile] {
        tile.GeometryChanged.Unsubscribe(*this);
        ScrollView* scroll = mWeaponGrid;
        scroll->Schedule([scroll, &tile] { scroll->ScrollTo(tile); });
    });
}

void MatchMenus::addWeaponTile(Element& grid, std::string_view name, PrototypeWeapon weapon) {
    const WeaponTraits& traits = TraitsOf(weapon);
    Element& container = grid.Add({.Classes = "hud-weapon-tile"});
    container.SetPickable(false);
    // The picker closes only when the rack accepts the weapon. A refused choice leaves it open.
    Button& tile = container.Add<Button>({name, "hud-button hud-weapon-choice"}, "", [this, weapon] {
        if (mContext.Rack.SelectWeapon(weapon)) Close();
    });
    tile.SetTooltip(traits.Name);
    Picture& icon = tile.Add<Picture>({"weapon-icon", "hud-weapon-icon"});
    SetWeaponIcon(icon, weapon, mContext.Visuals);
    Element& copy = tile.Add({.Classes = "hud-weapon-copy"});
    // The texts lie on top of the button, so they are made unpickable to let presses reach it.
    copy.SetPickable(false);
    AddPanelLabel(copy, traits.Name, "hud-weapon-title");
    // The state label starts empty and gets its text from setWeaponChoiceSelected below, which
    // needs the finished entry with both pointers.
    mTiles.push_back({&tile, &AddPanelLabel(copy, "", "hud-equipped"), weapon});
    setWeaponChoiceSelected(mTiles.back());
}

void MatchMenus::setWeaponChoiceSelected(const Tile& tile) const {
    // Enabling relies on the bonus weapon being the selected one: with a bonus weapon set, the
    // selected tile stays enabled and the rest are disabled. Without one, all the tiles follow
    // CanChooseWeapon.
    const bool selected = tile.Weapon == mContext.Rack.SelectedWeapon();
    tile.Choice->SetClass("hud-selected", selected);
    // During a bonus shot only its own weapon can be chosen.
    tile.Choice->SetEnabled(mContext.Gates.CanChooseWeapon() && (selected || !mContext.Shots.BonusWeapon()));
    tile.Equipped->SetText(selected ? "Equipped" : "Choose");
}

void MatchMenus::fillActions(Element& popout) {
    ScrollView& scroll = AddScroll(popout, {}, "hud-panel-scroll");
    AddPanelLabel(scroll, "Match actions", "hud-panel-state");
    AddPanelLabel(scroll, "A weapon use ends the turn. There are no free passes.", "hud-panel-copy");
    // The three actions are passed to mPanels as requests, and the handlers themselves neither
    // close this menu nor touch the match.
    AddButton(scroll, "Restart match", [this] { mPanels.RequestRestart(); }).SetName("match-action-restart");
    AddButton(scroll, "New map", [this] { mPanels.RequestNewMap(); }).SetName("match-action-new-map");
    AddButton(scroll, "Return to home", [this] { mPanels.RequestReturnHome(); }).SetName("match-action-home");
}

void MatchMenus::fillInfo(Element& popout) {
    ScrollView& scroll = AddScroll(popout, {}, "hud-panel-scroll");
    const WeaponTraits& traits = TraitsOf(mContext.Rack.SelectedWeapon());
    // Both labels are remembered so that a change of weapon can rewrite them in place. The field
    // notes below are fixed text and need no pointer.
    mInfoWeaponTitle = &AddPanelLabel(scroll, traits.Name, "hud-panel-state");
    mInfoWeaponGuide = &AddPanelLabel(scroll, traits.Guide, "hud-panel-copy");
    AddPanelLabel(scroll, "Field notes", "hud-panel-state");
    AddPanelLabel(scroll,
                  "Drag the stick left or right to crawl, or up and down to follow slopes. Tap Jump to leap. "
                  "Double-tap for a backflip. Keyboard: A / D and J.",
                  "hud-panel-copy");
    AddPanelLabel(scroll,
                  "Drag the Aim pad, set Power, then Fire. Drag the battlefield to pan and pinch or scroll to zoom.",
                  "hud-panel-copy");
    AddPanelLabel(scroll,
                  "One weapon per turn. The terrain is destructible, water eliminates fighters, and the last survivor "
                  "wins.",
                  "hud-panel-copy");
}

// Shows fixed text only, so no pointer has to be kept for later updates.
void MatchMenus::fillItems(Element& popout) {
    ScrollView& scroll = AddScroll(popout, {}, "hud-panel-scroll");
    AddPanelLabel(scroll, "No field items yet", "hud-panel-state");
    AddPanelLabel(scroll, "Items are deliberately unavailable in this prototype. The weapon rack is ready for trouble.",
                  "hud-panel-copy");
}

// The inverse of the slot layout made in the constructor: Actions, value 2, is found in slot 1,
// and Weapons must be handled first because it would give an index below zero.
Button& MatchMenus::buttonOf(Menu menu) const {
    return menu == Menu::Weapons ? mWeaponButton : *mRailButtons[static_cast<std::size_t>(menu) - 1];
}

} // namespace Brindax::Gameplay
