#pragma once

#include "battle/orchestration/WeaponFamily.h"

namespace Brindax::Gameplay {

class GrapplingHook;

/// The Grappling Hook: fired along the aim, then steered by the stick and let go by Fire.
class GrappleFamily final : public WeaponFamily {
public:
    /// Where the hook starts, above the fighter's body.
    static constexpr Vec2 MUZZLE{0.0f, 0.32f};

    using WeaponFamily::WeaponFamily;

    GrapplingHook* CurrentGrapple() const { return mHook.Get(); }
    bool GrappleAttached() const;
    /// Attached, with the battle running and its fighter alive and flying the shot.
    bool CanControlGrapple() const;

    bool Handles(PrototypeWeapon weapon) const override { return weapon == PrototypeWeapon::GrapplingHook; }
    bool Start(const LaunchOrder& order) override;
    void Clear() override;
    bool Interrupt() override;
    bool IsSecondFireReady() const override { return CanControlGrapple(); }
    void SecondFire() override;
    bool IsSteerable() const override { return CanControlGrapple(); }
    /// Across pumps the swing; up reels in and down pays out.
    void Steer(Vec2 stick) override;
    std::optional<Framing> CameraFraming() const override;
    std::optional<std::string> Status() const override;

private:
    Ref<GrapplingHook> mHook;
};

} // namespace Brindax::Gameplay
