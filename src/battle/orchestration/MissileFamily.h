#pragma once

#include "battle/orchestration/WeaponFamily.h"

namespace Brindax::Gameplay {

class RocketProjectile;

/// The Rocket, which every team holds at the start of a match.
class MissileFamily final : public WeaponFamily {
public:
    using WeaponFamily::WeaponFamily;

    bool Handles(PrototypeWeapon weapon) const override { return weapon == PrototypeWeapon::Rocket; }
    bool Start(const LaunchOrder& order) override;
    void Clear() override;
    std::optional<Framing> CameraFraming() const override;
    std::optional<std::string> Status() const override;

private:
    void onMissileImpact(Vec2 point);
    void finish();

    Ref<RocketProjectile> mRocket;
};

} // namespace Brindax::Gameplay
