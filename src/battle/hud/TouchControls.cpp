/*
 * Builds the on-screen controls and turns presses and drags into movement, aim, power, jumps and
 * shots. The joystick and the aim pad each hold one pointer: a press captures it and records it in
 * mCapturedControls, moves of that pointer are applied, and releaseControl undoes the hold however
 * it ends. Refresh matches the enabled state to the gates and the rack and drops held controls
 * when movement is no longer allowed. ShowControlsFor decides separately which controls are
 * visible for a weapon.
 */
#include "battle/hud/TouchControls.h"

#include "battle/hud/HudBuilders.h"
#include "battle/match/InputGates.h"
#include "battle/match/TeamAim.h"
#include "battle/orchestration/TurnDriver.h"
#include "battle/orchestration/WeaponRack.h"
#include "battle/orchestration/WeaponTraits.h"
#include "engine/core/NumberFormat.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Slider.h"

namespace Brindax::Gameplay {

using namespace HudBuilders;

// The rows come first because updatePowerReadout uses the slider, its fill and the value label
// that buildPowerRow creates.
TouchControls::TouchControls(const HudContext& context, Element& root) : mContext(context) {
    mControls = &root.Add({"touch-controls", "hud-controls"});
    mControls->SetPickable(false);
    buildPowerRow(*mControls);
    buildActionRow(*mControls);
    updatePowerReadout();
}

void TouchControls::buildPowerRow(Element& controls) {
    Element& row = controls.Add({"power-row", "hud-power-row"});
    row.SetPickable(false);
    // Created without a click action, which is left to whoever subscribes to the button.
    mWeaponButton = &AddHudButton(row, "change-weapon", "", {});
    mWeaponButton->SetClass("hud-weapon-preview-button");
    mWeaponButton->SetTooltip("Change weapon");
    mWeaponPreview = &mWeaponButton->Add<Picture>({"selected-weapon-preview", "hud-weapon-preview"});
    mWeaponReadout = &row.Add<Label>({"selected-weapon", "hud-weapon-label"}, "Rocket");
    mPower = &row.Add<Slider>({"touch-power", "hud-power"}, 0.0f, 100.0f, mContext.Aim.PowerPercent());
    mPower->SetTooltip("Launch power");
    mPowerFill = &mPower->Track().Add({"power-fill", "hud-power-fill"});
    mPowerFill->SetPickable(false);
    mPowerReadout = &row.Add<Label>({"power-value", "hud-power-value"});
    // The slider changes the aim first and the readout second. The readout takes its number from
    // the slider itself.
    mPower->Changed.Subscribe(*this, [this](float percent) {
        mContext.Aim.SetPowerPercent(percent);
        updatePowerReadout();
    });
}

void TouchControls::buildActionRow(Element& controls) {
    Element& row = controls.Add({"battle-actions", "hud-action-row"});
    row.SetPickable(false);

    mJoystick = &row.Add({"touch-joystick", "hud-joystick hud-round-control"});
    mJoystick->SetTooltip("Drag to move. While hooked: left/right swing, up reel in, down push away. Release to stop.");
    mJoystickThumb = &mJoystick->Add({"joystick-thumb", "hud-joystick-thumb"});
    mJoystickThumb->SetPickable(false);
    mJoystick->On(UiEventType::PointerDown, [this](UiEvent& event) { pressJoystick(event); });
    // Moves of another finger, or moves while movement is barred, are ignored but still stopped,
    // so they do not travel on to the elements behind.
    mJoystick->On(UiEventType::PointerMove, [this](UiEvent& event) {
        if (event.Pointer == mJoystickPointer && mContext.Rack.CanMove()) updateJoystick(event.Position);
        event.StopPropagation();
    });
    registerRelease(*mJoystick);

    Element& weaponActions = row.Add({.Classes = "hud-weapon-actions"});
    weaponActions.SetPickable(false);
    mAimPad = &weaponActions.Add({"touch-aim", "hud-aim"});
    mAimPad->SetTooltip("Slide left or right to aim. Keyboard: left and right arrows.");
    mAimReadout = &AddPanelLabel(*mAimPad, "", "hud-aim-label");
    mAimPad->On(UiEventType::PointerDown, [this](UiEvent& event) { pressAimPad(event); });
    mAimPad->On(UiEventType::PointerMove, [this](UiEvent& event) {
        if (event.Pointer == mAimPointer && mContext.Gates.CanAcceptBattleInput()) {
            // The angle is worked out from where the drag began and not added up move by move, so
            // small errors do not build up and a travel of zero gives the starting angle again.
            const float travel = mAimPad->ToLocal(event.Position).x - mAimDragStartX;
            mContext.Aim.SetAimAngle(mAimDragStartAngle + AIM_DEGREES_PER_UNIT * travel);
        }
        event.StopPropagation();
    });
    registerRelease(*mAimPad);

    // The shot goes when the press is let go over the button, so that a cancelled press takes none.
    mFire = &AddHudButton(weaponActions, "touch-fire", "Fire", [this] {
        // Angle and power are read when the click arrives, so changes made during the press still
        // count.
        mContext.Rack.FireSelectedWeapon(mContext.Aim.AimAngle(), mContext.Aim.LaunchPower());
    });
    mFire->SetClass("hud-fire");

    // Jump acts on the press itself, before the button's own click handling can see it.
    mJump = &AddHudButton(row, "touch-jump", "Jump", {});
    mJump->SetClass("hud-round-control");
    mJump->SetTooltip("Tap to jump forward. Double-tap for a high backward flip.");
    mJump->On(
        UiEventType::PointerDown, [this](UiEvent& event) { jump(event); }, UiPhase::TrickleDown);
    // Submit activates the button without a pointer, so there is no primary check as in jump.
    // Stopping the event at once keeps the button's own handling from acting on it too.
    mJump->On(
        UiEventType::Submit,
        [this](UiEvent& event) {
            if (mContext.Gates.CanAcceptBattleInput()) mContext.Turns.JumpActiveCombatant();
            event.StopImmediatePropagation();
        },
        UiPhase::TrickleDown);
}

// Covers the ways a hold can end: finger up, cancelled pointer and lost capture. More than one may
// arrive for the same pointer, which is harmless because releaseControl finds nothing left to undo
// the second time.
void TouchControls::registerRelease(Element& control) {
    for (const UiEventType type : {UiEventType::PointerUp, UiEventType::PointerCancel}) {
        control.On(
            type,
            [this](UiEvent& event) {
                releaseControl(event.Pointer);
                event.StopImmediatePropagation();
            },
            UiPhase::TrickleDown);
    }
    control.On(UiEventType::CaptureLost, [this](UiEvent& event) { releaseControl(event.Pointer); });
}

// The fire press is dropped without a shot, and then the joystick and the aim pad are let go.
void TouchControls::Cancel() {
    mFire->CancelPress();
    releaseControls();
}

void TouchControls::releaseControls() {
    // The pointers are copied first because releaseControl erases from the map, which would break
    // a loop running over it.
    std::vector<int> pointers;
    for (const auto& [pointer, control] : mCapturedControls) pointers.push_back(pointer);
    for (const int pointer : pointers) releaseControl(pointer);
}

void TouchControls::Refresh() {
    const InputGates& gates = mContext.Gates;
    const WeaponRack& rack = mContext.Rack;
    const bool live = gates.CanAcceptBattleInput();
    const bool move = rack.CanMove();
    const bool pick = gates.CanOpenWeaponPicker();
    const bool fire = rack.CanFire();
    const PrototypeWeapon weapon = rack.SelectedWeapon();

    // The whole panel is enabled if picking, moving or firing is possible. Power and aim need live
    // input and also a weapon that uses them.
    const Enablement enablement{pick || move || fire,
                                pick,
                                move,
                                live,
                                live && UsesLaunchControls(weapon),
                                live && UsesAngleControl(weapon),
                                fire};
    // The widgets are touched only when one of the flags differs from the last applied set.
    if (enablement != mShownEnablement) {
        mControls->SetEnabled(enablement.Controls);
        mWeaponButton->SetEnabled(pick);
        mJoystick->SetEnabled(enablement.Joystick);
        mJump->SetEnabled(enablement.Jump);
        mPower->SetEnabled(enablement.Power);
        mAimPad->SetEnabled(enablement.Aim);
        mFire->SetEnabled(enablement.Fire);
        mShownEnablement = enablement;
    }
    // Stands outside the comparison, so it runs on each refresh without movement. It lets go of
    // the aim pad as well as the joystick.
    if (!move) releaseControls();
    // The keyboard and a change of team move the power too.
    if (mPower->Value() != mContext.Aim.PowerPercent()) mPower->SetValue(mContext.Aim.PowerPercent());
}

// Affects visibility only, while Refresh handles enabling. While hooked, the aim pad and Jump are
// hidden and the fire button takes its release look.
void TouchControls::ShowControlsFor(PrototypeWeapon weapon, bool hooked) {
    mPower->SetVisible(UsesLaunchControls(weapon));
    mPowerReadout->SetVisible(UsesLaunchControls(weapon));
    mAimPad->SetVisible(UsesAngleControl(weapon) && !hooked);
    mJump->SetVisible(!hooked);
    mFire->SetClass("hud-grapple-release", hooked);
}

void TouchControls::pressAimPad(UiEvent& event) {
    const bool angled = UsesAngleControl(mContext.Rack.SelectedWeapon());
    // A pointer of 0 or above means that the pad is already held, so a second finger cannot take
    // over the drag.
    if (!mContext.Gates.CanAcceptBattleInput() || !angled || mAimPointer >= 0 || !event.IsPrimary()) return;
    mAimPointer = event.Pointer;
    mCapturedControls[event.Pointer] = mAimPad;
    mAimPad->CapturePointer(event.Pointer);
    // The start position and angle are stored together, as the move handler measures from both.
    mAimDragStartX = mAimPad->ToLocal(event.Position).x;
    mAimDragStartAngle = mContext.Aim.AimAngle();
    event.StopPropagation();
}

void TouchControls::pressJoystick(UiEvent& event) {
    if (!mContext.Rack.CanMove() || mJoystickPointer >= 0 || !event.IsPrimary()) return;
    mJoystickPointer = event.Pointer;
    mCapturedControls[event.Pointer] = mJoystick;
    mJoystick->CapturePointer(event.Pointer);
    // Applied on the press itself, so touching the rim moves the fighter without a drag first.
    updateJoystick(event.Position);
    event.StopPropagation();
}

void TouchControls::jump(UiEvent& event) {
    if (mContext.Gates.CanAcceptBattleInput() && event.IsPrimary()) mContext.Turns.JumpActiveCombatant();
    // The event is stopped even when no jump is made, so the button's click handling does not see
    // the press either way.
    event.StopImmediatePropagation();
}

void TouchControls::updateJoystick(Vec2 panelPosition) {
    const Rect content = mJoystick->ContentRect();
    // The thumb's centre may travel until its edge meets the rim: a pad 120 wide with a thumb of
    // 40 gives a radius of 40. The minimum of 1 avoids dividing by zero, for instance when both
    // widths are 0.
    const float radius = std::max(1.0f, (content.Width - mJoystickThumb->LayoutBox().Width) * 0.5f);
    Vec2 offset = (mJoystick->ToLocal(panelPosition) - content.Center()) / radius;
    // Past the rim only the direction is kept: an offset of (1.2, 1.6) has length 2 and becomes
    // (0.6, 0.8).
    if (const float length = Length(offset); length > 1.0f) offset /= length;
    mJoystickThumb->SetStyle(&Style::TranslateX, Dimension(radius * offset.x));
    mJoystickThumb->SetStyle(&Style::TranslateY, Dimension(radius * offset.y));

    const float length = Length(offset);
    // Rescales the part beyond the dead zone to run from 0 to 1, so speed starts from nothing at
    // its edge. With a zone of 0.2, a length of 0.6 would give 0.5. The thumb itself still follows
    // the finger inside the zone.
    const float magnitude = std::clamp((length - DEAD_ZONE) / (1.0f - DEAD_ZONE), 0.0f, 1.0f);
    // A length of zero gives a magnitude of zero, so the division is never reached then. The sign
    // of y is turned because it grows downward on the panel, while pushing up should count as
    // positive.
    mMoveDirection = magnitude > 0.0f ? Vec2(offset.x, -offset.y) / length * magnitude : Vec2(0.0f);
}

void TouchControls::releaseControl(int pointer) {
    if (pointer == mJoystickPointer) {
        mJoystickPointer = -1;
        mMoveDirection = Vec2(0.0f);
        mJoystickThumb->SetStyle(&Style::TranslateX, Dimension(0.0f));
        mJoystickThumb->SetStyle(&Style::TranslateY, Dimension(0.0f));
        // Stops the fighter here and now, without waiting for the zeroed direction to be read.
        if (SlugController* fighter = mContext.CurrentMatch.ActiveCombatant()) fighter->SetMoveInput(0.0f, 0.0f);
    }
    if (pointer == mAimPointer) mAimPointer = -1;
    if (const auto held = mCapturedControls.find(pointer); held != mCapturedControls.end()) {
        Element* control = held->second;
        // Erased before the capture is released, so that a lost-capture event raised by
        // ReleasePointer finds no entry and does not release twice.
        mCapturedControls.erase(held);
        control->ReleasePointer(pointer);
    }
}

void TouchControls::updatePowerReadout() {
    // The text is rounded to a whole number while the fill uses the exact value: 62.4 reads "62%"
    // with a bar 62.4% wide.
    const float percent = mPower->Value();
    const std::string shown = FormatFixed(percent, 0);
    mPowerReadout->SetText(shown + "%");
    mPower->SetTooltip("Launch power " + shown + "%");
    mPowerFill->SetStyle(&Style::Width, Dimension::Percent(percent));
}

} // namespace Brindax::Gameplay
