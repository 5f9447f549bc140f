#pragma once

#include "battle/orchestration/WeaponFamily.h"

#include <vector>

namespace Brindax::Engine {
class AudioSource;
} // namespace Brindax::Engine

namespace Brindax::Gameplay {

class SilentButtDeadlyMine;

/// The Silent Butt Deadly: planted at the fighter's feet, which is the whole shot, and then left to wait for a victim
/// through the turns that follow. A mine that is pinching holds the turn.
class SilentMineFamily final : public WeaponFamily {
public:
    explicit SilentMineFamily(const WeaponContext& context);

    /// Oldest first.
    const std::vector<Ref<SilentButtDeadlyMine>>& Mines() const { return mMines; }

    bool Handles(PrototypeWeapon weapon) const override { return weapon == PrototypeWeapon::SilentButtDeadly; }
    bool Start(const LaunchOrder& order) override;
    /// Removes every mine, and silences the last pinch.
    void Clear() override;
    /// Ticks the mines, newest first. True while one is pinching.
    bool Tick(float deltaTime) override;
    void MatchDecided() override { removeMines(); }
    /// Only on the ground.
    bool CanFire(PrototypeWeapon weapon) const override;
    std::optional<std::string> Status() const override { return std::nullopt; }

private:
    void removeMines();

    std::vector<Ref<SilentButtDeadlyMine>> mMines;
    AudioSource& mPinchVoice;
};

} // namespace Brindax::Gameplay
