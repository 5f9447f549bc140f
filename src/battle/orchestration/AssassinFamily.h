#pragma once

#include "battle/orchestration/TargetLockFamily.h"

namespace Brindax::Engine {
class SpriteRenderer;
} // namespace Brindax::Engine

namespace Brindax::Gameplay {

class AlienAssassinAttack;

/// The Alien Assassin, sent against a rival locked beforehand: only one beside which the alien can stand and strike.
class AssassinFamily final : public TargetLockFamily {
public:
    using TargetLockFamily::TargetLockFamily;

    bool Handles(PrototypeWeapon weapon) const override { return weapon == PrototypeWeapon::AlienAssassin; }
    bool Start(const LaunchOrder& order) override;
    void Clear() override;
    void Update(float deltaTime) override;
    void Equip(PrototypeWeapon weapon) override;
    bool SelectTargetAt(Vec2 position) override;
    std::optional<Framing> CameraFraming() const override;
    std::optional<std::string> Status() const override;

    AlienAssassinAttack* CurrentAssassin() const { return mAssassin.Get(); }

private:
    bool isValidTarget(const SlugController* target) const override;
    void onFinished();

    Ref<AlienAssassinAttack> mAssassin;
    Ref<SpriteRenderer> mMarker;
    float mNextLock = 0.0f;
};

} // namespace Brindax::Gameplay
