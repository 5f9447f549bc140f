/*
 * Drives the battle HUD's menus and overlays by taps and key presses, then checks what is shown,
 * whether battle input is open and how fast the clock runs. A test starts a battle through the
 * shared fixture and looks elements up by name. The menu buttons share one popout, while the
 * overlay tests deal with the pause card and the confirmation card that can lie on top of it.
 * Steps within a test build on one another, because an open menu, a chosen weapon or a spent shot
 * carries over to the next check.
 */
#include "engine/core/Errors.h"
#include "engine/ui/Picture.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"
#include "hud/HudTest.h"
#include "presentation/PresentationPreferences.h"

namespace Brindax::Gameplay {
namespace {

using Menus = HudTest;

TEST_F(Menus, OpenOneAtATimeAndCloseFromTheirOwnButton) {
    startBattle();
    Tap("match-menu-items");
    EXPECT_TRUE(ShowsText("No field items yet"));
    // An open menu holds battle input back. The gate is read again after the menu closes, so a
    // menu that forgot to reopen it would fail there.
    EXPECT_FALSE(battle().Gates().CanAcceptBattleInput());
    Tap("match-menu-actions");
    EXPECT_TRUE(ShowsText("Match actions"));
    EXPECT_FALSE(ShowsText("No field items yet"));
    EXPECT_TRUE(Find("match-menu-actions").HasClass("hud-selected"));
    EXPECT_FALSE(Find("match-menu-items").HasClass("hud-selected"));
    // Tapping another button swapped the popout's contents above; tapping the button of the menu
    // that is already open closes it.
    Tap("match-menu-actions");
    EXPECT_FALSE(Shows("match-menu-popout"));
    EXPECT_TRUE(battle().Gates().CanAcceptBattleInput());

    Tap("match-menu-info");
    EXPECT_TRUE(ShowsText("Rocket") && ShowsText("Field notes"));
    Tap("touch-tools");
    EXPECT_FALSE(Shows("match-menu-popout")) << "the tools close the menu";
    Tap("change-weapon");
    EXPECT_FALSE(Shows("preview-tools")) << "and a menu closes the tools";
    PressKey(Key::Escape);
    EXPECT_FALSE(Shows("match-menu-popout"));
    EXPECT_FALSE(Shows("pause-overlay")) << "Escape closes one thing at a time";
}

TEST_F(Menus, TheWeaponPickerShowsTheEquippedWeaponAndOnlyTheBonusOneDuringABonusShot) {
    startBattle();
    Tap("change-weapon");
    // The count matches the weapon table, where the value 27 already falls back to the rocket, so
    // the valid values are 0 to 26. Another weapon changes this number.
    EXPECT_EQ(Find("weapon-grid").Children().size(), 27u);
    for (const Picture* icon : Find("weapon-grid").FindAll<Picture>()) {
        EXPECT_TRUE(icon->GetTexture()) << "no picture on " << Describe(*icon->Parent());
    }
    EXPECT_TRUE(Find("weapon-rocket").HasClass("hud-selected"));
    EXPECT_TRUE(ShowsText("Equipped"));
    Tap("weapon-rocket");
    EXPECT_FALSE(Shows("match-menu-popout")) << "choosing the equipped weapon closes the picker too";

    battle().Shots().GrantAmmo(fighter(0), PrototypeWeapon::SplodeToad);
    // At -90 the shot goes straight down and lands at the shooter's feet, which keeps the wait for
    // the bonus shot short.
    battle().Aim().SetAimAngle(-90.0f);
    PressKey(Key::Space);
    ASSERT_TRUE(RunUntil([this] { return battle().GetMatch().BonusShotReady(); }, PATIENCE));
    ASSERT_TRUE(awaitInput());
    EXPECT_THAT(battle().Hud().TurnBannerText(), testing::StartsWith("Slug • Bonus shot\nSplode Toad ready"));
    EXPECT_EQ(TextOf("combat-status"), "Bonus shot ready");
    Tap("change-weapon");
    for (const Button* tile : Find("weapon-grid").FindAll<Button>()) {
        // Compares in both directions: the toad's tile must be enabled and the other 26 must not
        // be, the rocket's included.
        EXPECT_EQ(tile->IsEnabled(), tile->Name() == "weapon-splode-toad") << tile->Name();
    }
    EXPECT_TRUE(Find("weapon-splode-toad").HasClass("hud-selected"));
    Tap("weapon-splode-toad");
    EXPECT_FALSE(Shows("match-menu-popout"));
    EXPECT_EQ(TextOf("touch-fire"), "Release");
    EXPECT_FALSE(Shows("touch-aim") || Shows("touch-power")) << "the toad takes neither aim nor power";
}

TEST_F(Menus, ThePickerOpensWithTheEquippedWeaponInViewEvenTheLastOne) {
    startBattle();
    Tap("change-weapon");
    Tap("weapon-fat-chance");
    // This weapon takes a point on the map instead of an aim, so both labels change and the aim
    // and power controls go away.
    EXPECT_EQ(TextOf("selected-weapon"), "Tap map");
    EXPECT_EQ(TextOf("touch-fire"), "Drop");
    EXPECT_FALSE(Shows("touch-aim") || Shows("touch-power"));

    Tap("change-weapon");
    // Lets layout and scrolling take effect before the bounds are read.
    RunFrames(3);
    const Rect window = Find<ScrollView>("weapon-grid-scroll").InnerBounds();
    // Tests the tile's centre, so a tile clipped slightly at the edge of the scroll window still
    // counts as in view.
    EXPECT_TRUE(window.Contains(Find("weapon-fat-chance").Bounds().Center()));
    PressKey(Key::Escape);

    Tap(openField());
    EXPECT_EQ(TextOf("selected-weapon"), "Fat Chance") << "a tap on the field chose the drop point";
}

TEST_F(Menus, TheWeaponButtonDoesNothingOutOfTurnButTheOtherMenusOpen) {
    startBattle();
    PressKey(Key::Space);
    // An ASSERT, because the checks below mean something only while the shooter's turn is no
    // longer open for input.
    ASSERT_EQ(battle().GetMatch().TurnState(), ETurnState::ProjectileFlight);
    Tap("change-weapon");
    EXPECT_FALSE(Shows("match-menu-popout"));
    Tap("match-menu-info");
    EXPECT_TRUE(Shows("match-menu-popout"));
}

using Overlays = HudTest;

TEST_F(Overlays, AConfirmationGuardsEveryActionThatThrowsTheBattleAway) {
    startBattle();
    // Remembered rather than taken to be 1, since cancelling has to bring back the speed that was
    // there before.
    const float timeScale = GetRuntime().GetClock().TimeScale();
    Tap("touch-home");
    EXPECT_EQ(TextOf("confirmation-title"), "Leave this match?");
    EXPECT_EQ(TextOf("confirmation-confirm"), "Leave match");
    EXPECT_EQ(GetRuntime().GetClock().TimeScale(), 0.0f) << "the battle stands still";
    // Tap throws when its target can't be reached, so the exception itself is the proof that the
    // card lies over the menu button.
    EXPECT_THROW(Tap("match-menu-actions"), InvalidOperationError) << "the card covers everything else";
    Tap("confirmation-cancel");
    EXPECT_FALSE(Shows("confirmation-overlay"));
    EXPECT_EQ(GetRuntime().GetClock().TimeScale(), timeScale);

    // From the pause card: a restart unpauses and starts over.
    fighter(0).ReceiveHazardDamage(10.0f);
    // The fighter was hurt just before, so full health after the restart shows a new match and not
    // the old one resumed.
    Tap("touch-pause");
    Tap("pause-restart");
    EXPECT_EQ(TextOf("confirmation-title"), "Restart match?");
    PressKey(Key::Escape);
    EXPECT_FALSE(Shows("confirmation-overlay")) << "Escape cancels";
    EXPECT_TRUE(Shows("pause-overlay")) << "and leaves the pause";
    Tap("pause-restart");
    Tap("confirmation-confirm");
    EXPECT_FALSE(Shows("pause-overlay") || Shows("confirmation-overlay"));
    EXPECT_EQ(fighter(0).Health(), SlugController::MAX_HEALTH);

    // A new map, from the Actions menu.
    ASSERT_TRUE(awaitInput());
    // Read after the restart, so the difference of one comes from the new map alone: seed 1123
    // would become 1124.
    const int seed = battle().World().Seed;
    Tap("match-menu-actions");
    Tap("match-action-new-map");
    EXPECT_EQ(TextOf("confirmation-title"), "Roll a new map?");
    EXPECT_FALSE(Shows("match-menu-popout"));
    Tap("confirmation-confirm");
    EXPECT_EQ(battle().World().Seed, seed + 1);

    Tap("touch-home");
    Tap("confirmation-confirm");
    RunFrames();
    EXPECT_EQ(GetRuntime().SceneName(), HOME_SCENE);
    // The confirmation had stopped the clock at 0. Leaving must set it going again, or the home
    // scene would stand still.
    EXPECT_EQ(GetRuntime().GetClock().TimeScale(), 1.0f);
}

TEST_F(Overlays, ThePauseCardSwitchesTheComfortSettingsAtOnce) {
    startBattle();
    Tap("touch-pause");
    // The starting value is read and not assumed; the expected value and text are derived from it,
    // so the test holds with either default.
    const bool reduced = GetRuntime().Persistent<PresentationPreferences>().ReducedMotion();
    Tap("pause-reduced-motion");
    EXPECT_EQ(GetRuntime().Persistent<PresentationPreferences>().ReducedMotion(), !reduced);
    EXPECT_EQ(TextOf("pause-motion-status"), reduced ? "Impact motion is on. Land the shot, feel the thump."
                                                     : "Reduced motion is on. Impact framing stays steady.");
    const bool haptic = GetRuntime().Persistent<PresentationPreferences>().HapticFeedback();
    Tap("pause-haptic-feedback");
    // The flag holds the value from before the tap, so true here means that vibration has just
    // been switched off.
    EXPECT_EQ(TextOf("pause-haptic-status"),
              haptic ? "Impact vibration is off." : "Impact vibration is on for supported phones.");
    Tap("pause-resume");
    EXPECT_FALSE(Shows("pause-overlay"));
    EXPECT_TRUE(battle().Gates().CanAcceptBattleInput());
}

} // namespace
} // namespace Brindax::Gameplay
