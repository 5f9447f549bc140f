#pragma once

#include "battle/orchestration/TargetLockFamily.h"

namespace Brindax::Engine {
class LineRenderer;
} // namespace Brindax::Engine

namespace Brindax::Gameplay {

class PettyPenguinBurst;
class PettyPenguinProjectile;

/// The Petty Penguin, a homing missile that chases a rival locked beforehand. An orange ring marks the lock, and
/// then the fighter chased.
class PenguinFamily final : public TargetLockFamily {
public:
    using TargetLockFamily::TargetLockFamily;

    bool Handles(PrototypeWeapon weapon) const override { return weapon == PrototypeWeapon::PettyPenguin; }
    bool Start(const LaunchOrder& order) override;
    void Clear() override;
    void Update(float deltaTime) override;
    bool SelectTargetAt(Vec2 position) override;
    std::optional<Framing> CameraFraming() const override;
    std::optional<std::string> Status() const override;

    PettyPenguinProjectile* CurrentPenguin() const { return mPenguin.Get(); }
    PettyPenguinBurst* CurrentPenguinBurst() const { return mBurst.Get(); }

private:
    bool isValidTarget(const SlugController* target) const override;
    void onImpact(Vec2 point, SlugController* directHit);
    void finish();

    Ref<PettyPenguinProjectile> mPenguin;
    Ref<LineRenderer> mMarker;
    Ref<PettyPenguinBurst> mBurst;
};

} // namespace Brindax::Gameplay
