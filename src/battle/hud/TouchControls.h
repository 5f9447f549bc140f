#pragma once

#include "battle/hud/HudContext.h"
#include "engine/core/Event.h"
#include "weapons/PrototypeWeapon.h"

#include <map>
#include <optional>

namespace Brindax::Engine {
class Button;
class Element;
class Label;
class Picture;
class Slider;
struct UiEvent;
} // namespace Brindax::Engine

namespace Brindax::Gameplay {

/// The controls under the thumbs: the weapon button and the power slider above a joystick, an aim pad, Fire and Jump.
/// One finger may hold the joystick while another drags the aim pad.
class TouchControls : public Tracked {
public:
    /// Of the joystick's radius, where it starts to move the fighter.
    static constexpr float DEAD_ZONE = 0.18f;
    /// Degrees per panel unit dragged across the aim pad.
    static constexpr float AIM_DEGREES_PER_UNIT = 0.5f;

    TouchControls(const HudContext& context, Element& root);

    Button& WeaponButton() const { return *mWeaponButton; }
    Picture& WeaponPreview() const { return *mWeaponPreview; }
    Label& WeaponReadout() const { return *mWeaponReadout; }
    Label& AimReadout() const { return *mAimReadout; }
    Button& FireButton() const { return *mFire; }

    /// Length 0 to 1, y up. Zero while the joystick is let go.
    Vec2 MoveDirection() const { return mMoveDirection; }

    /// Ends every press and drag of these controls, without effect: a held Fire does not fire.
    void Cancel();
    /// Each frame: which controls take input now, and the slider following the team's power.
    void Refresh();
    /// Shows the controls that the weapon takes.
    void ShowControlsFor(PrototypeWeapon weapon, bool hooked);

private:
    /// Which controls take input.
    struct Enablement {
        bool Controls, Weapon, Joystick, Jump, Power, Aim, Fire;
        bool operator==(const Enablement&) const = default;
    };

    void buildPowerRow(Element& controls);
    void buildActionRow(Element& controls);
    void registerRelease(Element& control);

    void pressAimPad(UiEvent& event);
    void pressJoystick(UiEvent& event);
    void jump(UiEvent& event);
    void updateJoystick(Vec2 panelPosition);
    void releaseControl(int pointer);
    void releaseControls();
    void updatePowerReadout();

    HudContext mContext;
    Element* mControls = nullptr;
    Button* mWeaponButton = nullptr;
    Picture* mWeaponPreview = nullptr;
    Label* mWeaponReadout = nullptr;
    Slider* mPower = nullptr;
    Element* mPowerFill = nullptr;
    Label* mPowerReadout = nullptr;
    Element* mJoystick = nullptr;
    Element* mJoystickThumb = nullptr;
    Element* mAimPad = nullptr;
    Label* mAimReadout = nullptr;
    Button* mFire = nullptr;
    Button* mJump = nullptr;

    int mJoystickPointer = -1;
    int mAimPointer = -1;
    /// Each pointer that the joystick or the aim pad holds, with the control that holds it.
    std::map<int, Element*> mCapturedControls;
    float mAimDragStartX = 0.0f;
    float mAimDragStartAngle = 0.0f;
    Vec2 mMoveDirection{0.0f};
    std::optional<Enablement> mShownEnablement;
};

} // namespace Brindax::Gameplay
