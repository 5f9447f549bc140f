/*
 * Puts fingers and the wheel on a running battle and reads the outcome from the camera, the match
 * and the terrain's revision. A test starts with startBattle(), because the helpers reach into the
 * battle scene. Input points are in panel units, so a place in the world is turned into pixels by
 * the camera and then divided by the document's scale.
 */
#include "hud/HudTest.h"
#include "terrain/DestructibleTerrain.h"

namespace Brindax::Gameplay {
namespace {

class Gestures : public HudTest {
protected:
    // Serves as the count of holes: it is 0 on untouched ground and 1 after one blast.
    int terrainRevision() { return battle().GetBattlefield().Terrain().Mask().Revision(); }
    /// Cycles the tool mode button until it reads `caption`.
    void chooseMode(std::string_view caption) {
        // The button is looked up afresh for each press because its caption changes with the mode.
        // A wrong caption fails after three presses.
        for (int presses = 0; presses < 3 && !ShowsText(caption); ++presses) {
            Tap(FindByText(std::string(modeButton().Text())));
        }
        ASSERT_TRUE(ShowsText(caption));
    }
    Button& modeButton() {
        return *Find("preview-tools")
                    .FindAll<Button>([](Button& button) {
                        // The button is known by its caption alone. "Drop slug — tap empty space"
                        // lacks the word mode and so needs a test of its own. One match must
                        // exist, since front() is taken unchecked.
                        return button.Text().find(" mode") != std::string::npos ||
                               button.Text().starts_with("Drop slug");
                    })
                    .front();
    }
    /// A point of sky over the first fighter.
    /// A point of sky over the first fighter.
    Vec2 openSky() {
        return camera().WorldToScreen(fighter(0).GetObject().Position() + Vec2(0.0f, 2.5f)) / Document().Scale();
    }
};

TEST_F(Gestures, OneFingerPansTwoPinchAndTheWheelZooms) {
    startBattle();
    const Vec2 before = camera().Position();
    Press(openField());
    Drag({-100.0f, 0.0f});
    Release();
    // World units per panel unit: the view is twice the half height tall. With a half height of 5
    // on a panel 500 tall this is 0.02, so a drag of 100 moves the camera by 2.
    const float unitsPerPanel = 2.0f * camera().HalfHeight() / Document().Size().y;
    EXPECT_NEAR(camera().Position().x, before.x + 100.0f * unitsPerPanel, 0.01f) << "the ground follows the finger";

    const float height = camera().HalfHeight();
    // The fingers start 80 apart and end 120 apart, so the half height must shrink to two thirds.
    Press(openField() - Vec2(40.0f, 0.0f), FINGER);
    Press(openField() + Vec2(40.0f, 0.0f), SECOND_FINGER);
    Drag({40.0f, 0.0f}, SECOND_FINGER, 1);
    Release(SECOND_FINGER);
    Release(FINGER);
    EXPECT_NEAR(camera().HalfHeight(), height * 80.0f / 120.0f, 0.01f) << "fingers apart zoom in";

    const float pinched = camera().HalfHeight();
    Wheel(openField(), 1.0f);
    // One notch multiplies the half height by about 1.11.
    EXPECT_NEAR(camera().HalfHeight(), pinched * std::exp(0.035f * 3.0f), 0.01f) << "scrolling down zooms out";
    EXPECT_EQ(terrainRevision(), 0) << "no gesture dug a hole";
}

TEST_F(Gestures, ATapUsesTheChosenToolWhereTheFingerWentDown) {
    startBattle();
    Tap("touch-tools");
    chooseMode("Blast mode — tap to destroy");
    const Vec2 ground =
        camera().WorldToScreen(fighter(0).GetObject().Position() - Vec2(0.0f, 1.0f)) / Document().Scale();
    // A slide of 9 units is still a tap, of 10 it is not.
    for (const auto& [slide, revision] : {std::pair{9.0f, 1}, std::pair{10.0f, 1}}) {
        Press(ground);
        Drag({slide, 0.0f}, FINGER, 3);
        Release();
        EXPECT_EQ(terrainRevision(), revision) << slide;
    }
    Press(ground, FINGER);
    Press(ground + Vec2(30.0f, 0.0f), SECOND_FINGER);
    Release(SECOND_FINGER);
    Release(FINGER);
    EXPECT_EQ(terrainRevision(), 1) << "a pinch is no tap";

    chooseMode("Drop slug — tap empty space");
    Tap(openSky());
    ASSERT_NE(battle().GetMatch().TestSlug(), nullptr);
    EXPECT_TRUE(ShowsText("Test slug: alive"));
    Tap("touch-tools");
    EXPECT_FALSE(Shows("preview-tools"));
    Tap("touch-tools");
    EXPECT_TRUE(ShowsText("Pan mode — drag to explore")) << "closing the panel went back to panning";
}

TEST_F(Gestures, NothingReachesTheBattlefieldThroughAPanelOrAnOverlay) {
    startBattle();
    Tap("touch-tools");
    chooseMode("Blast mode — tap to destroy");
    Element& tools = Find("preview-tools");
    // Just inside the panel's top right corner, 8 units from both edges. Blast mode is on, so a
    // tap that got through would raise the revision.
    const Vec2 onPanel = tools.Bounds().Min() + Vec2(tools.Bounds().Width - 8.0f, 8.0f);
    Tap(onPanel);
    EXPECT_EQ(terrainRevision(), 0);

    Tap("match-menu-info");
    const Rect popout = Find("match-menu-popout").Bounds();
    const float height = camera().HalfHeight();
    Wheel(popout.Center(), 2.0f);
    Press(popout.Center());
    Drag({60.0f, 0.0f});
    Release();
    EXPECT_EQ(camera().HalfHeight(), height);
    // Closes the popout again, so that the Escape below opens the pause overlay.
    Tap("match-menu-info");

    PressKey(Key::Escape);
    ASSERT_TRUE(Shows("pause-overlay"));
    const Vec2 view = camera().Position();
    // The middle and two opposite corners, as the overlay has to cover the whole screen.
    for (const Vec2 point : {openField(), Vec2(4.0f, 4.0f), Document().Size() - Vec2(4.0f)}) {
        Tap(point);
        Wheel(point, 3.0f);
        Press(point);
        Drag({50.0f, 30.0f});
        Release();
    }
    EXPECT_EQ(camera().Position(), view);
    EXPECT_EQ(camera().HalfHeight(), height);
    EXPECT_FALSE(missileFlies());
}

TEST_F(Gestures, ATapOnTheFieldLocksAPenguinTarget) {
    startBattle();
    Tap("change-weapon");
    Tap("weapon-petty-penguin");
    ASSERT_EQ(battle().Rack().SelectedWeapon(), PrototypeWeapon::PettyPenguin);
    camera().SetPosition(fighter(1).GetObject().Position());
    // The camera now looks at the second fighter while the first has the turn, so following must
    // be off for it to stay there.
    battle().View().SetFollowActiveSlug(false);
    RunFrames();
    // Worked out after the frames have run, when the camera is where the tap will find it.
    const Vec2 onFoe = camera().WorldToScreen(fighter(1).GetObject().Position()) / Document().Scale();
    Tap(onFoe);
    EXPECT_EQ(battle().Rack().LockedTarget(), &fighter(1));
    EXPECT_EQ(TextOf("selected-weapon"), "Locked: Grub");
}

} // namespace
} // namespace Brindax::Gameplay
