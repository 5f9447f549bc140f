#pragma once

#include "battle/RandomWorldPreview.h"
#include "support/Driver.h"

#include <gtest/gtest.h>

namespace Brindax::Gameplay {

/// A real battle, ready for the first team to aim, with a fighter placement of the test's own.
class CloseRangeBattle : public testing::Test, protected Driver {
protected:
    /// Open sky above the middle of the map, far from any ground.
    static constexpr Vec2 SKY{33.75f, 32.0f};

    /// What gravity takes off a vertical speed in the step after a blow, before the test can read it.
    static constexpr float ONE_STEP_OF_GRAVITY = 9.81f * 0.02f + 1e-3f;

    static constexpr int STICK_FINGER = SECOND_FINGER;

    void SetUp() override;

    RandomWorldPreview& battle() { return *GetScene().Find<RandomWorldPreview>(); }
    SlugController& fighter(int team) { return *battle().GetMatch().Combatants()[team]; }
    SlugController& owner() { return fighter(0); }
    SlugController& rival() { return fighter(1); }
    bool awaitInput();

    /// Through the weapon picker.
    void choose(PrototypeWeapon weapon);
    /// The Fire button, tapped.
    void fire() { Tap("touch-fire"); }

    /// At rest at `position`, facing `facing`, with `health`.
    static void place(SlugController& fighter, Vec2 position, int facing = 1, float health = 100.0f);
    /// Holds the joystick toward `direction`, at full tilt.
    void holdStick(Vec2 direction);
    void releaseStick() { Release(STICK_FINGER); }
    /// Drags the aim pad until the aim reads `degrees`.
    void aimAt(float degrees);

    /// Just above the ground at `x`.
    Vec2 groundAt(float x);
    /// The fall-test fighter of the field tools, as a third body to strike.
    SlugController& dropTestSlug(Vec2 position, int facing = 1);
    /// The centre of a block of solid ground of that size.
    Vec2 findSolidBlock(Vec2 size);
    /// Just above the floor under `point`.
    Vec2 floorBelow(Vec2 point);
    /// A hall of that size cut into deep ground, with a floor of round dips. Returns its centre.
    Vec2 carveHall(Vec2 size);
    /// Two pockets in deep ground, at this height, either side of a wall this thick; none for one open pocket.
    std::pair<Vec2, Vec2> carvePockets(std::optional<float> wall);

    /// Runs until the turn has passed to team 1 and has stayed there for a while: the shot ended exactly once.
    void expectTurnPassesOnce(double patience = 20.0);

    int objectsNamed(std::string_view name);
};

} // namespace Brindax::Gameplay
