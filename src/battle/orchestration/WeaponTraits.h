#pragma once

#include "Gameplay.h"
#include "engine/render/Sprite.h"
#include "weapons/PrototypeWeapon.h"

#include <string_view>

namespace Brindax::Gameplay {

class PrototypeVisuals;

/// What the readout beside the power slider says of a weapon, besides its plain `Readout`.
enum class ReadoutRule {
    Plain,
    /// `Readout` followed by the locked target's label, or `Waiting` without a target.
    NamesTarget,
    /// `Readout` once a target has been chosen, or else `Waiting`.
    NeedsTarget,
    /// `Waiting` while the shot in flight takes a second Fire.
    SecondFire,
    /// `Waiting` while the fighter cannot pay the Snap Tax.
    Affordable,
};

/// One row of the weapon table: what the player reads about a weapon and the picture of it.
struct WeaponTraits {
    PrototypeWeapon Weapon;
    std::string_view Name;
    std::string_view Readout;
    ReadoutRule Rule;
    std::string_view Waiting;
    std::string_view FireCaption;
    /// The readout's tooltip and the Info menu's guide.
    std::string_view Guide;
    /// None while the weapon has no picture of its own.
    SpritePtr (*Icon)(PrototypeVisuals& visuals);
};

/// The row of a weapon, in the order of `PrototypeWeapon`. A value outside it gives the Rocket's.
const WeaponTraits& TraitsOf(PrototypeWeapon weapon);

/// The name that the player reads.
inline std::string_view WeaponName(PrototypeWeapon weapon) {
    return TraitsOf(weapon).Name;
}

/// Fired with an aim and a power.
constexpr bool UsesLaunchControls(PrototypeWeapon weapon) {
    return weapon == PrototypeWeapon::Rocket || weapon == PrototypeWeapon::AngryPineapple ||
           weapon == PrototypeWeapon::UnhappyMeal;
}

/// Shown ahead by the aiming aid.
constexpr bool UsesTrajectoryPreview(PrototypeWeapon weapon) {
    return UsesLaunchControls(weapon) || weapon == PrototypeWeapon::SplodeToad;
}

constexpr bool UsesAngleControl(PrototypeWeapon weapon) {
    return UsesLaunchControls(weapon) || weapon == PrototypeWeapon::GrapplingHook;
}

} // namespace Brindax::Gameplay
