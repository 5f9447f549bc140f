#pragma once

#include "battle/orchestration/TargetLockFamily.h"

namespace Brindax::Gameplay {

class WedgieWinch;

/// The Wedgie Winch, which hoists a fighter chosen beforehand, the shooter's own too, and drops it. A green bar under
/// the fighter marks the lock.
class WinchFamily final : public TargetLockFamily {
public:
    explicit WinchFamily(const WeaponContext& context);

    bool Handles(PrototypeWeapon weapon) const override { return weapon == PrototypeWeapon::WedgieWinch; }
    bool Start(const LaunchOrder& order) override;
    void Clear() override;
    void Update(float deltaTime) override;
    bool SelectTargetAt(Vec2 position) override;
    std::optional<Framing> CameraFraming() const override;
    std::optional<std::string> Status() const override;

    WedgieWinch* CurrentWinch() const { return mWinch.Get(); }

private:
    bool isValidTarget(const SlugController* target) const override;
    bool isDefaultTarget(const SlugController* target) const override;
    void finish();

    Ref<WedgieWinch> mWinch;
    Ref<Object> mMarker;
};

} // namespace Brindax::Gameplay
