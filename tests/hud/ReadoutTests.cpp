/*
 * Checks the texts, marks and banners by which the HUD reports a battle: whose turn it is, health,
 * the weapon in use, the result and a toad's fuse. The tests bring the battle into a state, let at
 * least a frame pass where the HUD must catch up, and then read elements by name. Small helpers
 * set a fighter's health and tell whether it is marked as nearly beaten. Banners run on battle
 * time, so several tests wait out an old one before they look for the next.
 */
#include "engine/ui/Picture.h"
#include "fighters/LocalBattleRoster.h"
#include "hud/HudTest.h"

#include <fmt/format.h>

namespace Brindax::Gameplay {
namespace {

class Readouts : public HudTest {
protected:
    // Answers from the card's class, and on the way checks that the separate marker element agrees
    // with it. A caller thus tests both even when it expects false.
    bool onLastLegs(int team) {
        const Element& card = Find(fmt::format("combatant-health-card-{}", team));
        const bool marked = card.HasClass("hud-critical-health");
        EXPECT_EQ(Find(fmt::format("combatant-critical-{}", team)).IsVisibleSelf(), marked);
        return marked;
    }
    // Reaches the wanted health through ordinary damage or recovery of the difference: from 100 to
    // 30.2 it deals 69.8. The frame at the end lets the HUD see this value, so two calls in a row
    // count as two separate changes.
    void setHealth(int team, float health) {
        SlugController& slug = fighter(team);
        if (health < slug.Health())
            slug.ReceiveHazardDamage(slug.Health() - health);
        else
            slug.RecoverHealth(health - slug.Health());
        RunFrames();
    }
    // Gives 1 or 0, not a tally: whether a banner is visible right now and speaks of the last
    // legs. Visibility has to be asked too, as the text alone doesn't tell whether the banner is
    // still up.
    int lastLegsBanners() {
        const std::string& text = battle().Hud().TurnBannerText();
        return battle().Hud().IsTurnBannerVisible() && text.find("last legs") != std::string::npos;
    }
};

TEST_F(Readouts, TellWhoseTurnItIsAndHowHealthyBothAre) {
    startBattle();
    EXPECT_EQ(TextOf("combat-status"), "Slug • 100 HP");
    EXPECT_EQ(TextOf("combatant-health-0"), "Slug\n100 HP");
    EXPECT_EQ(TextOf("combatant-health-1"), "Grub\n100 HP");
    EXPECT_TRUE(Find("combatant-health-card-0").HasClass("hud-active-combatant"));
    EXPECT_FALSE(Find("combatant-health-card-1").HasClass("hud-active-combatant"));
    EXPECT_EQ(Find("touch-fire").Tooltip(), "Fire");
    EXPECT_EQ(Find("selected-weapon").Tooltip(), "Adjust Aim and Power, then Fire. The rocket explodes on impact.");

    // Straight down makes for a short flight, so the states follow one another quickly.
    battle().Aim().SetAimAngle(-90.0f);
    Tap("touch-fire");
    EXPECT_EQ(TextOf("combat-status"), "Missile in flight");
    ASSERT_TRUE(RunUntil([this] { return battle().GetMatch().TurnState() == ETurnState::Settling; }, PATIENCE));
    RunFrames();
    EXPECT_EQ(TextOf("combat-status"), "Waiting for characters to settle");
    ASSERT_TRUE(awaitTurnOf(1));
    // The rest is left open, because the explosion may have cost the Grub some health.
    EXPECT_THAT(TextOf("combat-status"), testing::StartsWith("Grub • "));
    EXPECT_TRUE(Find("combatant-health-card-1").HasClass("hud-active-combatant"));
}

TEST_F(Readouts, TellTwoFightersOfOneKindApartByPlayer) {
    // Chosen before the battle starts, so that it is built with two Slugs and has to name them by
    // player.
    GetRuntime().Persistent<LocalBattleRoster>().Choose(1, CharacterType::Slug);
    startBattle();
    EXPECT_EQ(TextOf("combat-status"), "P1 Slug • 100 HP");
    EXPECT_EQ(TextOf("combatant-health-0"), "P1\n100 HP");
    EXPECT_EQ(TextOf("combatant-health-1"), "P2\n100 HP");
    EXPECT_EQ(TextOf("character-choice"), "Type: Slug");
}

TEST_F(Readouts, MarkTheLastLegsOnceEachTimeAFighterFallsToThem) {
    startBattle();
    // The display rounds up, so 30.2 reads as 31, while the mark goes by the exact value: 30.2 is
    // still above the limit, and 30.0 below is on it.
    setHealth(0, 30.2f);
    EXPECT_EQ(TextOf("combatant-health-0"), "Slug\n31 HP");
    EXPECT_FALSE(onLastLegs(0));
    EXPECT_FALSE(lastLegsBanners());
    setHealth(0, 30.0f);
    EXPECT_TRUE(onLastLegs(0));
    EXPECT_EQ(battle().Hud().TurnBannerText(), "Slug is on its last legs!\nOne more bad idea could end it.");
    EXPECT_FALSE(Find("touch-fire").HasClass("hud-turn-ready"));

    RunSeconds(2.0);
    EXPECT_FALSE(battle().Hud().IsTurnBannerVisible()) << "a banner stays 1.4 s";
    setHealth(0, 12.0f);
    EXPECT_FALSE(lastLegsBanners()) << "once on its last legs, no new banner";
    setHealth(0, 60.0f);
    // The fighter was at 60 for a frame, so dropping to 20 counts as a new fall and raises a new
    // banner.
    setHealth(0, 20.0f);
    EXPECT_TRUE(lastLegsBanners()) << "again after climbing out of them";

    // Both at once give one banner, for the first fighter.
    RunSeconds(2.0);
    // Recovery gets a frame of its own. The two hits after it share one: 60 - 40 and 100 - 80 both
    // leave 20, so both fighters cross the limit together.
    setHealth(0, 60.0f);
    fighter(0).ReceiveHazardDamage(40.0f);
    fighter(1).ReceiveHazardDamage(80.0f);
    RunFrames();
    EXPECT_TRUE(onLastLegs(0) && onLastLegs(1));
    EXPECT_THAT(battle().Hud().TurnBannerText(), testing::StartsWith("Slug is"));

    setHealth(1, 50.0f);
    // Waits out any earlier banner, so the last check can't mistake it for a new one.
    RunSeconds(2.0);
    fighter(1).ReceiveHazardDamage(50.0f);
    RunFrames();
    EXPECT_FALSE(onLastLegs(1)) << "dead is not on its last legs";
    EXPECT_FALSE(lastLegsBanners());
}

TEST_F(Readouts, TheBannerWaitsWhileTheBattleIsPaused) {
    startBattle();
    battle().Signals().ShowBattleBanner.Raise("Slug picked up ammo\n+1 Rocket bonus shot", false);
    RunSeconds(0.5);
    PressKey(Key::Escape);
    RunSeconds(3.0);
    EXPECT_TRUE(battle().Hud().IsTurnBannerVisible());
    PressKey(Key::Escape);
    // Only running time counts: 0.5 + 0.7 = 1.2 s is short of the banner's 1.4 s, and the 0.4 s
    // below takes it to 1.6 s. The 3 s in the pause are left out.
    RunSeconds(0.7);
    EXPECT_TRUE(battle().Hud().IsTurnBannerVisible());
    RunSeconds(0.4);
    EXPECT_FALSE(battle().Hud().IsTurnBannerVisible());
}

TEST_F(Readouts, TheResultCardNamesTheWinnerOrTheDrawAndRematchesAtOnce) {
    startBattle();
    // The second round is played in the rematch of the first, so it also relies on that rematch
    // restoring full health.
    for (const bool draw : {false, true}) {
        Tap("touch-tools");
        fighter(1).ReceiveHazardDamage(100.0f);
        // Both fighters fall before another frame runs, so neither can be declared the winner
        // first.
        if (draw) fighter(0).ReceiveHazardDamage(100.0f);
        ASSERT_TRUE(RunUntil([this] { return battle().Hud().IsMatchResultVisible(); }, PATIENCE));
        EXPECT_FALSE(Shows("preview-tools")) << "the result card closes the panels";
        EXPECT_EQ(TextOf("match-result-title"), draw ? "DOUBLE SPLAT!" : "SLUG WINS!");
        EXPECT_EQ(TextOf("match-result-copy"),
                  draw ? "Everybody lost. Science wins. Run it back?"
                       : "Slug survived the slime storm. Same battlefield, fresh bad decisions?");
        EXPECT_EQ(TextOf("combat-status"), draw ? "Draw" : "Slug wins");
        RunFrames();
        // Compares addresses: the focus must be on this very button, ready for the keyboard.
        EXPECT_EQ(Document().GetFocus().Holder(), &Find("result-rematch"));
        PressKey(Key::Escape);
        EXPECT_FALSE(Shows("pause-overlay")) << "Escape does nothing over the result";
        Tap("result-rematch");
        // The match is already over, so nothing is lost and no confirmation is asked for.
        EXPECT_FALSE(Shows("confirmation-overlay"));
        ASSERT_TRUE(awaitInput());
    }
}

TEST_F(Readouts, TheLunchBoxAsksForASecondFireWhileItFlies) {
    startBattle();
    Tap("change-weapon");
    Tap("weapon-unhappy-meal");
    EXPECT_EQ(TextOf("selected-weapon"), "Meal");
    // A steep shot keeps the box in the air long enough for the second Fire.
    battle().Aim().SetAimAngle(80.0f);
    Tap("touch-fire");
    RunFrames();
    // While the box flies, the label names what Fire will do next; once the box is open it goes
    // back to the weapon.
    EXPECT_EQ(TextOf("selected-weapon"), "Open box");
    EXPECT_EQ(TextOf("combat-status"), "Box airborne • Fire to open");
    ASSERT_TRUE(Find("touch-fire").IsEnabled()) << "the box opens by a second Fire";
    EXPECT_FALSE(Find("touch-aim").IsEnabled());
    Tap("touch-fire");
    RunFrames();
    EXPECT_THAT(TextOf("combat-status"), testing::StartsWith("Meal pieces falling • "));
    EXPECT_EQ(TextOf("selected-weapon"), "Meal");
}

TEST_F(Readouts, AToadCarriesItsFuseOverItsHead) {
    startBattle();
    EXPECT_FALSE(Shows("toad-countdown"));
    Tap("change-weapon");
    Tap("weapon-splode-toad");
    EXPECT_EQ(TextOf("selected-weapon"), "Splode Toad");
    EXPECT_NE(Find<Picture>("selected-weapon-preview").GetTexture(), nullptr);
    Tap("touch-fire");
    ASSERT_TRUE(Shows("toad-countdown"));
    EXPECT_EQ(TextOf("toad-countdown"), "10");
    RunSeconds(1.5);
    // About 8.5 s are left, which reads as 9; cutting off the fraction would give 8.
    EXPECT_EQ(TextOf("toad-countdown"), "9");
    EXPECT_THAT(TextOf("combat-status"), testing::StartsWith("Toad hopping"));
    // It floats over the toad wherever the camera goes.
    const Vec2 toad = battle().Rack().ToadCountdown()->Position;
    // The camera answers in screen pixels, while element bounds are in document units, so the
    // point is divided by the document's scale. The 0.8 lifts it above the toad in world units.
    const Vec2 over = camera().WorldToScreen(toad + Vec2(0.0f, 0.8f)) / Document().Scale();
    const Rect label = Find("toad-countdown").Bounds();
    EXPECT_NEAR(label.Center().x, over.x, 2.0f);
    // Y is the label's top edge, 22 document units above that point. Two units of slack allow for
    // rounding and movement.
    EXPECT_NEAR(label.Y, over.y - 22.0f, 2.0f);
    ASSERT_TRUE(RunUntil([this] { return !Shows("toad-countdown"); }, PATIENCE));
}

} // namespace
} // namespace Brindax::Gameplay
