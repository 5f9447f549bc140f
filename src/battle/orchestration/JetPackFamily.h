#pragma once

#include "battle/orchestration/WeaponFamily.h"

namespace Brindax::Gameplay {

/// The Jet Pack: the fighter flies by the stick until its fuel runs out, and the camera follows it off the map.
class JetPackFamily final : public WeaponFamily {
public:
    using WeaponFamily::WeaponFamily;

    SlugController* Pilot() const { return mPilot.Get(); }

    bool Handles(PrototypeWeapon weapon) const override { return weapon == PrototypeWeapon::JetPack; }
    bool Start(const LaunchOrder& order) override;
    void Clear() override;
    bool Interrupt() override;
    void Update(float deltaTime) override;
    /// Ends the shot in the step after the flight has ended.
    bool Tick(float deltaTime) override;
    bool IsSteerable() const override;
    void Steer(Vec2 stick) override;
    std::optional<std::string> Status() const override;

private:
    Ref<SlugController> mPilot;
};

} // namespace Brindax::Gameplay
