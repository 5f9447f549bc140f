#pragma once

#include "battle/orchestration/WeaponFamily.h"

namespace Brindax::Engine {
class AudioSource;
class SpriteRenderer;
} // namespace Brindax::Engine

namespace Brindax::Gameplay {

class PineappleGrenade;

/// The Angry Pineapple: thrown along the aim, it bounces twice and bursts at its third touch.
class GrenadeFamily final : public WeaponFamily {
public:
    explicit GrenadeFamily(const WeaponContext& context);

    bool Handles(PrototypeWeapon weapon) const override { return weapon == PrototypeWeapon::AngryPineapple; }
    bool Start(const LaunchOrder& order) override;
    void Clear() override;
    /// Silences the pineapple; its flight goes on.
    bool Interrupt() override;
    void Update(float deltaTime) override;
    std::optional<Framing> CameraFraming() const override;
    std::optional<std::string> Status() const override;

    PineappleGrenade* CurrentGrenade() const { return mGrenade.Get(); }

private:
    void onImpact(Vec2 point);
    void finish();

    Ref<PineappleGrenade> mGrenade;
    Ref<SpriteRenderer> mRenderer;
    Ref<AudioSource> mLaunchVoice;
    float mElapsed = 0.0f;
};

} // namespace Brindax::Gameplay
