/*
 * Turns keys into calls on the aim, the weapon rack and the turn driver. `MoveDirection` changes
 * nothing and is added to the stick by its caller, while `Apply` acts on key presses and scales
 * held arrows by the frame's time. `MoveDirection` reads the active fighter unconditionally, so
 * call it during a match.
 */
#include "battle/KeyboardControls.h"

#include "battle/match/InputGates.h"
#include "battle/match/TeamAim.h"
#include "battle/orchestration/TurnDriver.h"
#include "battle/orchestration/WeaponRack.h"
#include "battle/orchestration/WeaponTraits.h"

namespace Brindax::Gameplay {

namespace {

constexpr float AIM_DEGREES_PER_SECOND = 55.0f;
// Holding an arrow for 3.5 seconds moves the power by 90 points: 3.5 * 25.714285.
constexpr float POWER_PERCENT_PER_SECOND = 25.714285f;

} // namespace

Vec2 KeyboardControls::MoveDirection() const {
    Vec2 direction(mKeys.Axis(Key::A, Key::D), 0.0f);
    if (mMatch.ActiveCombatant()->IsJetPacking()) direction.y = mKeys.Axis(Key::S, Key::W);
    const bool hooked = mRack.SelectedWeapon() == PrototypeWeapon::GrapplingHook && mRack.IsSecondFireReady();
    // Comes after the jet pack test so that the arrows win over W and S when both apply.
    if (hooked) direction.y = mKeys.Axis(Key::Down, Key::Up);
    return direction;
}

void KeyboardControls::Apply(float deltaTime) {
    const bool live = mGates.CanAcceptBattleInput();
    if (live) adjustAim(deltaTime);
    if (mKeys.WasPressed(Key::J)) mTurns.JumpActiveCombatant();
    if (mKeys.WasPressed(Key::Space)) {
        // Space takes precedence when C is pressed in the same frame.
        mRack.FireSelectedWeapon(mAim.AimAngle(), mAim.LaunchPower());
    } else if (live && mKeys.WasPressed(Key::C)) {
        mTurns.SelectCharacterType(LocalBattleRoster::NextType(mMatch.ActiveCombatant()->Type()));
    }
}

void KeyboardControls::adjustAim(float deltaTime) {
    const PrototypeWeapon weapon = mRack.SelectedWeapon();
    if (const float turn = mKeys.Axis(Key::Left, Key::Right); turn != 0.0f && UsesAngleControl(weapon)) {
        mAim.SetAimAngle(mAim.AimAngle() + turn * AIM_DEGREES_PER_SECOND * deltaTime);
    }
    if (UsesLaunchControls(weapon)) {
        mAim.SetPowerPercent(mAim.PowerPercent() +
                             mKeys.Axis(Key::Down, Key::Up) * POWER_PERCENT_PER_SECOND * deltaTime);
    }
}

} // namespace Brindax::Gameplay
