#pragma once

#include "weapons/PrototypeWeapon.h"

#include <string_view>

namespace Brindax::Gameplay {

/// The name that the player reads.
std::string_view WeaponName(PrototypeWeapon weapon);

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
