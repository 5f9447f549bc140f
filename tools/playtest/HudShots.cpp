/*
 * Takes pictures of the battle's controls by playing through them with taps, keys and signals.
 * `HudSession` starts a battle, waits until it accepts input and wraps the steps that the groups
 * repeat. One group walks through menus, banners, health changes and match results, so each
 * picture depends on the state that the steps before it left. Another uses the field tools on the
 * map. The last chooses each weapon in turn, cuts parts out of the screenshots and joins them into
 * one contact sheet.
 */
#include "battle/RandomWorldPreview.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "playtest/Shots.h"
#include "presentation/SceneNames.h"

#include <algorithm>
#include <cmath>

namespace Brindax::Gameplay {

namespace {

// The limit, in seconds, for the waits on the battle's state.
constexpr double PATIENCE = 40.0;
/// Long enough for the transitions to end.
constexpr double SETTLING_TIME = 0.3;

class HudSession {
public:
    explicit HudSession(Studio& studio) : mStudio(studio) {}

    // Looked up on each call and not kept, so it follows the scene that is loaded now. It needs a
    // battle scene, so `start` must come first.
    RandomWorldPreview& battle() { return *mStudio.GetScene().Find<RandomWorldPreview>(); }
    SlugController& fighter(int team) { return *battle().GetMatch().Combatants()[team]; }

    void start() {
        mStudio.GetPlatform().SetUtcTicks(1123);
        mStudio.Start(BATTLE_SCENE);
        awaitInput();
    }
    // Needed again after a rematch, when the battle has to become ready once more.
    void awaitInput() {
        mStudio.RunUntil([&] { return battle().Gates().CanAcceptBattleInput(); }, PATIENCE);
        mStudio.RunSeconds(SETTLING_TIME);
    }
    /// Opens something with these taps, takes its picture and backs out with Escape.
    void visit(std::string_view picture, std::initializer_list<std::string_view> taps, std::string_view shown) {
        for (const std::string_view name : taps) mStudio.Tap(name);
        mStudio.RunSeconds(SETTLING_TIME);
        // `shown` names something that is visible as long as the visit is open. Escape is pressed
        // until it is gone, since one press may close just one layer, and the next visit must
        // start from the plain battle.
        mStudio.Shoot(picture);
        while (mStudio.Shows(shown)) mStudio.PressKey(Key::Escape);
    }
    void banner(std::string_view picture, const std::string& text, bool ready) {
        battle().Signals().ShowBattleBanner.Raise(text, ready);
        mStudio.RunSeconds(SETTLING_TIME);
        mStudio.Shoot(picture);
        // Gives the banner time to pass before the next picture.
        mStudio.RunSeconds(2.0);
    }

private:
    Studio& mStudio;
};

constexpr int GAP = 8;
constexpr int COLUMNS = 3;
constexpr Color32 BACKDROP{58, 51, 64, 255};

/// Copies a block of `size` pixels between two corners that count rows from the bottom, as images do.
void copyBlock(const Image& from, Vec2i fromCorner, Image& to, Vec2i toCorner, Vec2i size) {
    // The block must lie inside both images; `cut` clamps its bounds for that reason.
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            to.At(toCorner.x + x, toCorner.y + y) = from.At(fromCorner.x + x, fromCorner.y + y);
        }
    }
}

/// The part of the frame under an element, as it is on the screen.
Image cut(const Image& frame, const Rect& bounds, float scale) {
    // Rounds outward, so that no edge is lost: at scale 1.5, bounds from 10.4 to 20.2 become
    // pixels 15 to 31. The far edges are clamped to no less than the near ones, so an element off
    // the screen gives an empty piece and not a negative size.
    const int left = std::clamp(static_cast<int>(std::floor(bounds.X * scale)), 0, frame.Size.x);
    const int top = std::clamp(static_cast<int>(std::floor(bounds.Y * scale)), 0, frame.Size.y);
    const int right = std::clamp(static_cast<int>(std::ceil(bounds.Max().x * scale)), left, frame.Size.x);
    const int bottom = std::clamp(static_cast<int>(std::ceil(bounds.Max().y * scale)), top, frame.Size.y);
    Image piece = Image::Filled({right - left, bottom - top});
    // Bounds count from the top and image rows from the bottom. An element whose bottom is at 700
    // in a frame 720 high starts at row 20.
    copyBlock(frame, {left, frame.Size.y - bottom}, piece, {0, 0}, piece.Size);
    return piece;
}

/// With `corner` counted from the top left.
void paste(Image& sheet, const Image& piece, Vec2i corner) {
    // The same flip: a piece 60 high at 8 from the top of a sheet 500 high starts at row 432.
    copyBlock(piece, {0, 0}, sheet, {corner.x, sheet.Size.y - corner.y - piece.Size.y}, piece.Size);
}

/// Each weapon's tile in the picker, then the power row and the Fire button that show it chosen, in the picker's order.
Image contactSheet(const std::vector<std::vector<Image>>& views) {
    std::vector<Vec2i> sizes;
    // Adds up a cell's width from its parts and the gaps: parts 100, 200 and 50 wide give 8 + 108
    // + 208 + 58 = 382.
    Vec2i cell(GAP, 0);
    // Needs at least one view, and the same number of parts in each, as the first view sets the
    // count.
    for (std::size_t part = 0; part < views.front().size(); ++part) {
        Vec2i size(0);
        for (const std::vector<Image>& view : views) {
            // Takes the largest size of this part over the views, so that the parts line up from
            // cell to cell.
            size = Vec2i(std::max(size.x, view[part].Size.x), std::max(size.y, view[part].Size.y));
        }
        sizes.push_back(size);
        cell = Vec2i(cell.x + size.x + GAP, std::max(cell.y, size.y + GAP));
    }
    const int lines = (static_cast<int>(views.size()) + COLUMNS - 1) / COLUMNS;
    Image sheet = Image::Filled({GAP + COLUMNS * cell.x, GAP + lines * cell.y}, BACKDROP);
    for (std::size_t index = 0; index < views.size(); ++index) {
        Vec2i corner(GAP + static_cast<int>(index) / lines * cell.x, GAP + static_cast<int>(index) % lines * cell.y);
        for (std::size_t part = 0; part < views[index].size(); ++part) {
            paste(sheet, views[index][part], corner);
            corner.x += sizes[part].x + GAP;
        }
    }
    return sheet;
}

void shootHud(Studio& studio) {
    HudSession session(studio);
    session.start();

    // Aiming with a finger on the pad and another on the stick.
    studio.Press("touch-aim", Driver::SECOND_FINGER);
    studio.Drag({24.0f, 0.0f}, Driver::SECOND_FINGER);
    const Rect stick = studio.Find("touch-joystick").Bounds();
    // A different finger from the one on the pad, so both stay down together. It lands right of
    // the stick's center by 30% of its width.
    studio.Press(stick.Center() + Vec2(stick.Width * 0.3f, 0.0f), Driver::FINGER);
    studio.RunSeconds(SETTLING_TIME);
    studio.Shoot("hud-aiming");
    studio.Release(Driver::FINGER);
    studio.Release(Driver::SECOND_FINGER);

    session.visit("hud-menu-weapons", {"change-weapon"}, "match-menu-popout");
    session.visit("hud-menu-items", {"match-menu-items"}, "match-menu-popout");
    session.visit("hud-menu-actions", {"match-menu-actions"}, "match-menu-popout");
    session.visit("hud-menu-info", {"match-menu-info"}, "match-menu-popout");
    session.visit("hud-field-tools", {"touch-tools"}, "preview-tools");
    session.visit("hud-pause", {"touch-pause"}, "pause-overlay");
    session.visit("hud-confirmation", {"touch-home"}, "confirmation-overlay");

    session.banner("hud-banner-turn", "Grub's turn\nRocket ready. Make it count.", true);
    session.banner("hud-banner-bonus", "Slug • Bonus shot\nSplode Toad ready", true);
    session.banner("hud-banner-ammo", "Slug picked up ammo\n+1 Unhappy Meal bonus shot", false);

    session.fighter(0).ReceiveHazardDamage(75.0f);
    session.fighter(1).ReceiveHazardDamage(24.6f);
    studio.RunSeconds(0.2);
    studio.Shoot("hud-last-legs-and-damage");
    studio.RunSeconds(2.0);
    session.fighter(0).RecoverHealth(3.5f);
    studio.RunSeconds(0.2);
    studio.Shoot("hud-healing");
    studio.RunSeconds(2.0);

    // The longest texts that the readouts can show.
    studio.Find<Label>("combat-status").SetText("Tiny parachute • huge problem");
    studio.Find<Label>("selected-weapon").SetText("Assassin → P2 Maggot");
    studio.Find<Label>("touch-fire").SetText("Pay 8 HP");
    session.banner("hud-longest-texts", "P2 Maggot is on its last legs!\nOne more bad idea could end it.", false);

    session.fighter(1).ReceiveHazardDamage(100.0f);
    studio.RunUntil([&] { return session.battle().Hud().IsMatchResultVisible(); }, PATIENCE);
    studio.RunSeconds(SETTLING_TIME);
    studio.Shoot("hud-result-win");
    studio.Tap("result-rematch");
    session.awaitInput();
    session.fighter(0).ReceiveHazardDamage(100.0f);
    // Both fighters are struck before another frame runs, so neither outlives the other and the
    // match ends in a draw.
    session.fighter(1).ReceiveHazardDamage(100.0f);
    studio.RunUntil([&] { return session.battle().Hud().IsMatchResultVisible(); }, PATIENCE);
    studio.RunSeconds(SETTLING_TIME);
    studio.Shoot("hud-result-draw");
}

/// The field tools over the battlefield, which still takes a tap beside them: here one that drops the test slug.
void shootFieldTools(Studio& studio) {
    HudSession session(studio);
    session.start();
    studio.Tap("touch-tools");
    for (const std::string_view mode : {"Pan mode — drag to explore", "Blast mode — tap to destroy"}) {
        // Each button is found by the mode that it shows, so the order matters: a tap on Pan leads
        // to Blast, and a tap on Blast to dropping.
        studio.TapText(mode);
    }
    const float railEdge = studio.Find("match-menu-rail").Bounds().Max().x;
    const Rect panel = studio.Find("preview-tools").Bounds();
    // Halfway between the rail and the panel, so that the tap reaches the map and neither of them:
    // edges at 100 and 300 give 200.
    studio.Tap(Vec2((railEdge + panel.X) * 0.5f, panel.Center().y));
    studio.RunSeconds(SETTLING_TIME);
    studio.Shoot("hud-field-tools-drop");
}

void shootIcons(Studio& studio) {
    HudSession session(studio);
    session.start();
    const float scale = studio.Document().Scale();

    std::vector<std::vector<Image>> views;
    for (std::size_t index = 0;; ++index) {
        studio.Tap("change-weapon");
        const std::vector<Button*> choices = studio.Document().Root().FindAll<Button>(
            [](Button& button) { return button.HasClass("hud-weapon-choice"); });
        // The picker is opened once more than there are weapons. This exit leaves it open for the
        // last picture.
        if (index == choices.size()) break;
        Button& choice = *choices[index];
        // The tile is cut from a screenshot, so it must be on the screen, and its bounds are read
        // after the scrolling has settled.
        choice.ScrollIntoView();
        studio.RunSeconds(SETTLING_TIME);
        Image tile = cut(studio.Screenshot(), choice.Bounds(), scale);
        studio.Tap(choice);
        studio.RunSeconds(SETTLING_TIME);
        const Image chosen = studio.Screenshot();
        // The order of the parts must be the same for each weapon, because `contactSheet` matches
        // them by position.
        views.push_back({std::move(tile), cut(chosen, studio.Find("power-row").Bounds(), scale),
                         cut(chosen, studio.Find("touch-fire").Bounds(), scale)});
    }
    studio.Save("hud-icons", contactSheet(views));
    // The last tile is equipped now, and the picker must open scrolled down to it.
    studio.RunSeconds(SETTLING_TIME);
    studio.Shoot("hud-icons-picker-end");
}

const ShotGroup HUD("hud", shootHud);
const ShotGroup ICONS("hud-icons", shootIcons);
const ShotGroup FIELD_TOOLS("hud-field-tools", shootFieldTools);

} // namespace

} // namespace Brindax::Gameplay
