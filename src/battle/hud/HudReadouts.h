#pragma once

#include "battle/hud/HudContext.h"
#include "fighters/CharacterType.h"
#include "turns/TurnController.h"
#include "weapons/PrototypeWeapon.h"

#include <array>
#include <optional>
#include <string>

namespace Brindax::Engine {
class Label;
} // namespace Brindax::Engine

namespace Brindax::Gameplay {

class HealthStrip;
class HudOverlays;
class MatchMenus;
class SlugController;
class TouchControls;
class TurnBanner;

/// Keeps every text of the interface true: the health strip, the weapon's readout and icon, the aim, the status line
/// and the result card. Each group is written again only when what it shows has changed.
class HudReadouts {
public:
    struct Parts {
        Label& Status;
        HealthStrip& Health;
        TouchControls& Controls;
        MatchMenus& Menus;
        TurnBanner& Banner;
        HudOverlays& Overlays;
    };

    HudReadouts(const HudContext& context, const Parts& parts) : mContext(context), mParts(parts) {}

    /// Each frame, while a match has its two fighters.
    void Refresh();

private:
    struct StripInputs {
        std::array<int, 2> Health;
        std::array<CharacterType, 2> Types;
        int ActiveTeam;
        bool operator==(const StripInputs&) const = default;
    };

    struct WeaponInputs {
        PrototypeWeapon Weapon;
        std::array<CharacterType, 2> Types;
        bool Hooked;
        bool SecondFire;
        bool HasTarget;
        const SlugController* Target;
        CharacterType TargetType;
        /// Only for a weapon whose readout follows it.
        int Health;
        bool operator==(const WeaponInputs&) const = default;
    };

    struct StatusInputs {
        int Team;
        std::array<CharacterType, 2> Types;
        int Health;
        bool Alive;
        ETurnState State;
        bool BonusReady;
        int WinningTeam;
        std::optional<std::string> Flight;
        bool operator==(const StatusInputs&) const = default;
    };

    void refreshStrip(const StripInputs& inputs, bool wasShown);
    void refreshWeapon(const WeaponInputs& inputs, const SlugController& actor);
    void refreshStatus(const StatusInputs& inputs, const SlugController& actor);
    void refreshResult();

    HudContext mContext;
    Parts mParts;
    std::optional<StripInputs> mShownStrip;
    std::optional<PrototypeWeapon> mShownIcon;
    std::optional<WeaponInputs> mShownWeapon;
    std::optional<float> mShownAim;
    std::optional<StatusInputs> mShownStatus;
};

} // namespace Brindax::Gameplay
