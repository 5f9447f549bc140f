#pragma once

#include "Gameplay.h"

#include <array>

namespace Brindax::Gameplay {

/// Each team's aim and power, which it keeps from turn to turn, and the team whose controls are shown.
class TeamAim {
public:
    /// Gives a launch speed of 22.
    static constexpr float DEFAULT_POWER_PERCENT = 48.57143f;
    static constexpr float SLOWEST_LAUNCH = 5.0f;
    static constexpr float FASTEST_LAUNCH = 40.0f;

    int SelectedTeam() const { return mSelected; }
    void SelectTeam(int team) { mSelected = team; }

    /// In degrees, from -180 up to 180.
    float AimAngle() const { return mTeamAim[mSelected]; }
    /// Wraps around.
    void SetAimAngle(float degrees) { mTeamAim[mSelected] = Repeat(degrees + 180.0f, 360.0f) - 180.0f; }

    float PowerPercent() const { return mTeamPowerPercent[mSelected]; }
    void SetPowerPercent(float percent) { mTeamPowerPercent[mSelected] = std::clamp(percent, 0.0f, 100.0f); }
    /// In units per second.
    float LaunchPower() const { return Lerp(SLOWEST_LAUNCH, FASTEST_LAUNCH, PowerPercent() / 100.0f); }

private:
    int mSelected = 0;
    std::array<float, 2> mTeamAim{45.0f, 135.0f};
    std::array<float, 2> mTeamPowerPercent{DEFAULT_POWER_PERCENT, DEFAULT_POWER_PERCENT};
};

} // namespace Brindax::Gameplay
