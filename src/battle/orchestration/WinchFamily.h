#pragma once

#include "battle/orchestration/WeaponFamily.h"

namespace Brindax::Gameplay {

class WedgieWinch;

/// The Wedgie Winch, which hoists a fighter chosen beforehand, the shooter's own too, and drops it. A green bar under
/// the fighter marks the lock.
class WinchFamily final : public WeaponFamily {
public:
    explicit WinchFamily(const WeaponContext& context);

    bool Handles(PrototypeWeapon weapon) const override { return weapon == PrototypeWeapon::WedgieWinch; }
    bool Start(const LaunchOrder& order) override;
    void Clear() override;
    void Update(float deltaTime) override;
    void Equip(PrototypeWeapon weapon) override;
    bool CanFire(PrototypeWeapon weapon) const override;
    bool SelectTargetAt(Vec2 position) override;
    SlugController* LockedTarget() const override { return mTarget.Get(); }
    std::optional<Framing> CameraFraming() const override;
    std::optional<std::string> Status() const override;

    WedgieWinch* CurrentWinch() const { return mWinch.Get(); }

private:
    void finish();

    Ref<WedgieWinch> mWinch;
    Ref<SlugController> mTarget;
    Ref<Object> mMarker;
};

} // namespace Brindax::Gameplay
