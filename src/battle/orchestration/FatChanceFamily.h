#pragma once

#include "battle/orchestration/WeaponFamily.h"
#include "fighters/FighterList.h"

namespace Brindax::Engine {
class LineRenderer;
} // namespace Brindax::Engine

namespace Brindax::Gameplay {

class FatChanceAirdrop;
class FatChanceCloud;
class FatChanceVisual;

/// Fat Chance, the airstrike on a tapped point of the ground. A yellow ring marks the point, which follows the ground
/// down when a crater opens under it.
class FatChanceFamily final : public WeaponFamily {
public:
    static constexpr float DROP_HEIGHT = 56.0f;

    using WeaponFamily::WeaponFamily;

    bool Handles(PrototypeWeapon weapon) const override { return weapon == PrototypeWeapon::FatChance; }
    bool Start(const LaunchOrder& order) override;
    void Clear() override;
    bool Interrupt() override;
    void Update(float deltaTime) override;
    void Equip(PrototypeWeapon /*weapon*/) override { mTarget.reset(); }
    bool CanFire(PrototypeWeapon /*weapon*/) const override { return mTarget.has_value(); }
    bool SelectTargetAt(Vec2 position) override;
    bool HasTarget() const override { return mTarget.has_value(); }
    std::optional<Framing> CameraFraming() const override;
    std::optional<std::string> Status() const override;

    const std::optional<Vec2>& Target() const { return mTarget; }
    FatChanceAirdrop* CurrentFatChance() const { return mAirdrop.Get(); }
    bool IsCloudActive() const { return bool(mCloud); }

private:
    /// The ground below `x`, or the water line where there is none.
    Vec2 surfaceBelow(float x) const;
    void onImpact(const FighterList& targets, Vec2 point);
    void onDropFinished();
    void onCloudFinished();
    void restoreZoom() const;

    Ref<FatChanceAirdrop> mAirdrop;
    Ref<FatChanceVisual> mVisual;
    Ref<FatChanceCloud> mCloud;
    std::optional<Vec2> mTarget;
    Ref<LineRenderer> mMarker;
    int mTargetRevision = 0;
};

} // namespace Brindax::Gameplay
