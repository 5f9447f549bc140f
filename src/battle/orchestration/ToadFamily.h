#pragma once

#include "battle/orchestration/WeaponFamily.h"

#include <vector>

namespace Brindax::Engine {
class SpriteRenderer;
} // namespace Brindax::Engine

namespace Brindax::Gameplay {

class SplodeToad;
class ToadGoop;

/// The Splode Toad: released at the fighter's feet, it hops off on its own and leaves goop where it bursts. The goop
/// stays for the rest of the match.
class ToadFamily final : public WeaponFamily {
public:
    using WeaponFamily::WeaponFamily;

    bool Handles(PrototypeWeapon weapon) const override { return weapon == PrototypeWeapon::SplodeToad; }
    bool Start(const LaunchOrder& order) override;
    void Clear() override;
    void Update(float deltaTime) override;
    void MatchDecided() override;
    std::optional<FuseCountdown> Countdown() const override;
    std::optional<Framing> CameraFraming() const override;
    std::optional<std::string> Status() const override;

    SplodeToad* CurrentToad() const { return mToad.Get(); }
    int GoopFieldCount() const;

private:
    void onImpact(Vec2 point);
    void finish();

    Ref<SplodeToad> mToad;
    Ref<SpriteRenderer> mRenderer;
    std::vector<Ref<ToadGoop>> mGoopFields;
};

} // namespace Brindax::Gameplay
