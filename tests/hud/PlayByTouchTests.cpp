/*
 * Plays battles through the on-screen controls and the keyboard, and checks that pointers, keys
 * and interruptions don't get in each other's way. One parameterized suite plays a whole match
 * from the home scene to a rematch, once by finger and once by mouse. Another holds Fire down,
 * lets something take the hold away and expects no shot. The remaining tests cover the joystick,
 * aim, power and jump, and the table that gives weapons their names and readouts.
 */
#include "battle/orchestration/WeaponTraits.h"
#include "hud/HudTest.h"

namespace Brindax::Gameplay {
namespace {

// The parameter is the pointer's number, and the helpers pass it on to the driver. That way the
// same test body runs for a finger and for the mouse.
class EveryPointer : public HudTest, public testing::WithParamInterface<int> {
protected:
    int pointer() const { return GetParam(); }
    // Finds a point where the element can be hit, then taps it. The mouse is moved there first, as
    // a real one would be, while a finger touches down with no hover before it.
    void use(std::string_view name) {
        const Vec2 center = Reach(Find(name));
        if (pointer() == MOUSE_POINTER) MoveTo(center, MOUSE_POINTER);
        Tap(center, pointer());
    }
    // Aiming is relative: the drag adds to the current angle. The missing turn is therefore worked
    // out first and divided by the degrees per unit to get a distance. From 45 degrees the turn is
    // -135, so the pointer goes left. Press, drag and release must use the same pointer, or the
    // aim control would not follow the drag.
    void aimAtOwnFeet() {
        Press("touch-aim", pointer());
        const float turn = -90.0f - battle().Aim().AimAngle();
        Drag({turn / TouchControls::AIM_DEGREES_PER_UNIT, 0.0f}, pointer());
        Release(pointer());
    }
};

TEST_P(EveryPointer, PlaysAMatchFromTheMenuToARematch) {
    Start(HOME_SCENE);
    // The three steps lead through the menus to a local battle on a random map; each one must be
    // on screen before it can be used.
    for (const std::string_view step : {"multiplayer", "local", "preview-random"}) use(step);
    ASSERT_EQ(GetRuntime().SceneName(), BATTLE_SCENE);
    ASSERT_TRUE(awaitInput());

    // The Slug throws a pineapple at its own feet, and the turn passes.
    use("change-weapon");
    ASSERT_TRUE(Shows("weapon-grid"));
    use("weapon-pineapple");
    EXPECT_FALSE(Shows("match-menu-popout"));
    EXPECT_EQ(TextOf("selected-weapon"), "Pineapple");
    aimAtOwnFeet();
    // Half a degree of slack, because the angle went through a drag distance and back.
    EXPECT_NEAR(battle().Aim().AimAngle(), -90.0f, 0.5f);
    use("touch-fire");
    EXPECT_EQ(battle().GetMatch().TurnState(), ETurnState::ProjectileFlight);
    // Teams count from 0: the Slug is 0 and the Grub is 1.
    ASSERT_TRUE(awaitTurnOf(1));
    EXPECT_THAT(battle().Hud().TurnBannerText(), testing::StartsWith("Grub's turn\n"));
    EXPECT_EQ(TextOf("selected-weapon"), "Rocket") << "each team keeps its own weapon";

    // The Grub fires a rocket, and its last hit point goes while the dust settles.
    use("touch-fire");
    EXPECT_TRUE(missileFlies());
    ASSERT_TRUE(RunUntil([this] { return battle().GetMatch().TurnState() == ETurnState::Settling; }, PATIENCE));
    // Takes exactly the health that is left, so the outcome doesn't depend on what the two shots
    // did to the Grub.
    fighter(1).ReceiveHazardDamage(fighter(1).Health());
    ASSERT_TRUE(RunUntil([this] { return battle().Hud().IsMatchResultVisible(); }, PATIENCE));
    EXPECT_EQ(TextOf("match-result-title"), "SLUG WINS!");
    EXPECT_EQ(TextOf("combat-status"), "Slug wins");

    use("result-rematch");
    EXPECT_FALSE(Shows("match-result-overlay"));
    ASSERT_TRUE(awaitInput());
    EXPECT_EQ(fighter(1).Health(), SlugController::MAX_HEALTH);
    // The Grub fired last, yet a rematch starts with team 0 again.
    EXPECT_EQ(battle().GetMatch().ActiveCombatant()->Team(), 0);
}

// The generator ends the test names in ByTouch or ByMouse instead of an index, which tells at once
// which pointer failed.
INSTANTIATE_TEST_SUITE_P(Hud, EveryPointer, testing::Values(Driver::FINGER, MOUSE_POINTER),
                         [](const auto& pointerInfo) {
                             return pointerInfo.param == MOUSE_POINTER ? "ByMouse" : "ByTouch";
                         });

using Controls = HudTest;

TEST_F(Controls, OneFingerCrawlsWhileAnotherAims) {
    startBattle();
    const float startX = fighter(0).GetObject().Position().x;
    Element& stick = Find("touch-joystick");
    const Rect pad = stick.Bounds();
    // Two units inside the right edge of the stick's bounds, level with its centre, so the push is
    // purely sideways.
    Press(Vec2(pad.Max().x - 2.0f, pad.Center().y), FINGER);
    EXPECT_GT(battle().Hud().MoveDirection().x, 0.99f) << "past the rim the stick gives full speed";

    Press(Vec2(pad.Min().x + 2.0f, pad.Center().y), 3);
    // The other finger pushes at the opposite end. Had it taken over the stick, the direction
    // would have turned to the left.
    EXPECT_GT(battle().Hud().MoveDirection().x, 0.99f) << "a second finger on the stick is ignored";
    // Lifting the ignored finger must not let go of the stick either; the distance check below
    // would show it.
    Release(3);

    dragAim(50.0f, SECOND_FINGER);
    // The drag turns the aim by 50 degrees, from 45 at the start to 95, while the first finger
    // still holds the stick.
    EXPECT_NEAR(battle().Aim().AimAngle(), 95.0f, 0.01f);
    RunSeconds(0.5);
    EXPECT_GT(fighter(0).GetObject().Position().x, startX + 0.3f);

    Release(FINGER);
    EXPECT_EQ(battle().Hud().MoveDirection(), Vec2(0.0f));
    // The 100 is just a length to resolve against; a thumb back in the middle gives 0 whatever it
    // is.
    EXPECT_EQ(Find("joystick-thumb").ResolvedStyle().TranslateX.Resolve(100.0f), 0.0f);

    // Inside the dead zone the fighter stays put.
    Press(pad.Center() + Vec2(3.0f, 0.0f), FINGER);
    EXPECT_EQ(battle().Hud().MoveDirection(), Vec2(0.0f));
    Release(FINGER);
}

TEST_F(Controls, AimWrapsAroundAndPowerReadsInWholePercent) {
    startBattle();
    EXPECT_EQ(TextOf("power-value"), "49%");
    battle().Aim().SetAimAngle(170.0f);
    dragAim(50.0f);
    // 170 + 50 = 220, which is past 180 and wraps to 220 - 360 = -140.
    EXPECT_NEAR(battle().Aim().AimAngle(), -140.0f, 0.01f);
    RunFrames();
    // Only the start of the text is compared, since the label may go on after the angle. The frame
    // before it gives the label time to follow the aim.
    EXPECT_THAT(Find("touch-aim").FindAll<Label>().front()->Text(), testing::StartsWith("Aim -140.0°"));
}

/// What takes a held Fire away from the finger.
struct Interruption {
    // Becomes the ending of the test's name, so it has to be unique and made of letters and digits
    // only.
    std::string_view Name;
    // Receives the running test itself, which is also a Driver, and so acts on the same battle
    // whose Fire button is held.
    std::function<void(Driver&)> Apply;
};

class HeldFire : public HudTest, public testing::WithParamInterface<Interruption> {};

TEST_P(HeldFire, FiresNothingOnceInterrupted) {
    startBattle();
    Press("touch-fire");
    GetParam().Apply(*this);
    // If the button still counted as held, letting go here would complete the tap and fire.
    Release();
    RunFrames(5);
    EXPECT_FALSE(missileFlies());
    // Holds for the turn change as well: the next fighter is aiming by then, and the old hold must
    // not fire for it.
    EXPECT_EQ(battle().GetMatch().TurnState(), ETurnState::Aiming);
}

INSTANTIATE_TEST_SUITE_P(
    Hud, HeldFire,
    testing::Values(Interruption{"ByThePause",
                                 [](Driver& driver) {
                                     // The first press opens the pause and the second closes it,
                                     // so the battle is running again when the finger lifts.
                                     driver.PressKey(Key::Escape);
                                     driver.PressKey(Key::Escape);
                                 }},
                    Interruption{"ByALossOfFocus",
                                 [](Driver& driver) {
                                     driver.GetPlatform().Send(FocusChange{false});
                                     // A frame runs between losing and regaining focus, so that
                                     // the loss is handled before the return arrives.
                                     driver.RunFrames();
                                     driver.GetPlatform().Send(FocusChange{true});
                                     driver.RunFrames();
                                 }},
                    Interruption{"ByATurnChange",
                                 [](Driver& driver) {
                                     // The lambda stands outside the fixture, so it looks the
                                     // battle up in the scene instead of using the helper.
                                     auto& battle = *driver.GetScene().Find<RandomWorldPreview>();
                                     battle.Turns().EndTurn();
                                     // A failing ASSERT leaves this lambda only; the test body
                                     // carries on with the release and its own checks.
                                     ASSERT_TRUE(driver.RunUntil(
                                         [&] { return battle.GetMatch().ActiveCombatant()->Team() == 1; },
                                         HudTest::PATIENCE));
                                     ASSERT_TRUE(driver.RunUntil([&] { return battle.Gates().CanAcceptBattleInput(); },
                                                                 HudTest::PATIENCE));
                                 }}),
    [](const auto& interruption) { return std::string(interruption.param.Name); });

TEST_F(Controls, KeysStillOnlyAimAndFireAfterAClickOnAnyControl) {
    startBattle();
    // Each of these is clicked, and the click undone where it opens something.
    const std::vector<std::vector<std::string_view>> clicks{{"touch-center"},
                                                            {"touch-tools", "touch-tools"},
                                                            {"match-menu-info", "match-menu-info"},
                                                            {"match-menu-items", "match-menu-items"},
                                                            {"change-weapon", "change-weapon"},
                                                            {"touch-joystick"},
                                                            {"touch-aim"},
                                                            {"touch-power"},
                                                            {"touch-jump"}};
    for (const auto& click : clicks) {
        for (const std::string_view control : click) Tap(control);
        // Gives a jump or a crawl time to end, so the values read next are at rest.
        RunSeconds(1.0);
        // Read after the click, because some of these controls may change aim or power themselves.
        // Only the effect of the keys is compared.
        const float aim = battle().Aim().AimAngle();
        const float power = battle().Aim().PowerPercent();
        HoldKey(Key::Left);
        HoldKey(Key::Up);
        RunFrames(10);
        ReleaseKey(Key::Left);
        ReleaseKey(Key::Up);
        // Left must lower the angle while Up raises the power, with both keys held over the same
        // ten frames. The control's name in the message tells which click broke it.
        EXPECT_LT(battle().Aim().AimAngle(), aim) << click.front();
        EXPECT_GT(battle().Aim().PowerPercent(), power) << click.front();
        EXPECT_TRUE(battle().Gates().CanAcceptBattleInput()) << click.front() << " left something open";
    }
    // Had a click left the keyboard focus on a control, Space could press that control instead of
    // firing.
    PressKey(Key::Space);
    EXPECT_TRUE(missileFlies());
    EXPECT_FALSE(Shows("match-menu-popout") || Shows("preview-tools") || Shows("pause-overlay"));
}

TEST_F(Controls, JumpActsOnThePressOfThePrimaryButtonOnly) {
    startBattle();
    RunSeconds(1.0);
    Press("touch-jump", MOUSE_POINTER);
    EXPECT_FALSE(Find<Button>("touch-jump").IsPressed()) << "the button never shows a click";
    RunFrames(3);
    // Checked while the button is still held, which shows that the jump doesn't wait for the
    // release.
    EXPECT_FALSE(fighter(0).IsGrounded());
    Release(MOUSE_POINTER);
    // The fighter has to be back on the ground before the secondary button is tried, or the last
    // check would fail for the wrong reason.
    ASSERT_TRUE(RunUntil([this] { return fighter(0).IsGrounded(); }, 5.0));
    RunSeconds(1.0);
    Press(Reach(Find("touch-jump")), MOUSE_POINTER, PointerButton::Secondary);
    Release(MOUSE_POINTER, PointerButton::Secondary);
    RunFrames(3);
    EXPECT_TRUE(fighter(0).IsGrounded());
}

TEST(WeaponTable, NamesEveryWeaponAndFallsBackToTheRocket) {
    EXPECT_EQ(WeaponName(PrototypeWeapon::Rocket), "Rocket");
    // The values -1 and 27 lie just outside the table on either side, and both must give the
    // rocket rather than read past it.
    EXPECT_EQ(WeaponName(static_cast<PrototypeWeapon>(-1)), "Rocket");
    EXPECT_EQ(WeaponName(static_cast<PrototypeWeapon>(27)), "Rocket");
    EXPECT_EQ(WeaponName(PrototypeWeapon::SilentButtDeadly), "Silent Butt Deadly");
    // The readout is a text of its own and need not be the weapon's name or a shortened form of
    // it.
    EXPECT_EQ(TraitsOf(PrototypeWeapon::SilentButtDeadly).Readout, "Stink Mine");
    EXPECT_EQ(TraitsOf(PrototypeWeapon::GrapplingHook).Readout, "Grapple");
}

} // namespace
} // namespace Brindax::Gameplay
