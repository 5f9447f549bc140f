#include "battle/RandomWorldPreview.h"
#include "engine/ui/Label.h"
#include "playtest/Shots.h"
#include "presentation/SceneNames.h"

namespace Brindax::Gameplay {

namespace {

constexpr double PATIENCE = 40.0;
/// Long enough for the transitions to end.
constexpr double SETTLING_TIME = 0.3;

class HudSession {
public:
    explicit HudSession(Studio& studio) : mStudio(studio) {}

    RandomWorldPreview& battle() { return *mStudio.GetScene().Find<RandomWorldPreview>(); }
    SlugController& fighter(int team) { return *battle().GetMatch().Combatants()[team]; }

    void start() {
        mStudio.GetPlatform().SetUtcTicks(1123);
        mStudio.Start(BATTLE_SCENE);
        awaitInput();
    }
    void awaitInput() {
        mStudio.RunUntil([&] { return battle().Gates().CanAcceptBattleInput(); }, PATIENCE);
        mStudio.RunSeconds(SETTLING_TIME);
    }
    /// Opens something with these taps, takes its picture and backs out with Escape.
    void visit(std::string_view picture, std::initializer_list<std::string_view> taps, std::string_view shown) {
        for (const std::string_view name : taps) mStudio.Tap(name);
        mStudio.RunSeconds(SETTLING_TIME);
        mStudio.Shoot(picture);
        while (mStudio.Shows(shown)) mStudio.PressKey(Key::Escape);
    }
    void banner(std::string_view picture, const std::string& text, bool ready) {
        battle().Signals().ShowBattleBanner.Raise(text, ready);
        mStudio.RunSeconds(SETTLING_TIME);
        mStudio.Shoot(picture);
        mStudio.RunSeconds(2.0);
    }

private:
    Studio& mStudio;
};

void shootHud(Studio& studio) {
    HudSession session(studio);
    session.start();

    // Aiming with a finger on the pad and another on the stick.
    studio.Press("touch-aim", Driver::SECOND_FINGER);
    studio.Drag({24.0f, 0.0f}, Driver::SECOND_FINGER);
    const Rect stick = studio.Find("touch-joystick").Bounds();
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
    session.fighter(1).ReceiveHazardDamage(100.0f);
    studio.RunUntil([&] { return session.battle().Hud().IsMatchResultVisible(); }, PATIENCE);
    studio.RunSeconds(SETTLING_TIME);
    studio.Shoot("hud-result-draw");
}

const ShotGroup HUD("hud", shootHud);

} // namespace

} // namespace Brindax::Gameplay
