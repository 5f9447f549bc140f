#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "weapons/Weapon.h"

namespace Brindax::Engine {
class AudioSource;
class LineRenderer;
class SpriteRenderer;
} // namespace Brindax::Engine

namespace Brindax::Gameplay {

class SlugController;

/// A claw on a rope that comes down from high above onto a fighter, grabs it by the underpants, hoists it, drops it and
/// bounces it off the ground three times, hurting it at each landing. While it holds the fighter it drives its body.
class WedgieWinch final : public Weapon {
public:
    enum class WinchPhase { Descending, Lifting, Holding, Dropping, Impact, Bouncing, Finished };

    static constexpr float LIFT_HEIGHT = 30.0f;
    /// How far above the fighter's body the claw closes.
    static constexpr float GRAB_HEIGHT = 1.19f;
    static constexpr float DAMAGE_PER_BOUNCE = 4.0f;
    static constexpr int MAX_BOUNCES = 3;
    static constexpr float CLAW_SPEED = 10.0f;
    static constexpr float LIFT_SPEED = 8.0f;
    static constexpr float IMPACT_SECONDS = 0.08f;
    static constexpr float MAX_SECONDS = 25.0f;

    /// A living fighter that no winch holds, with open sky above it.
    static bool CanTarget(const SlugController* target);

    /// `characterFrames`: the target's poses hanging, dropping, squashed and bouncing; `clawFrames`: open and closed.
    /// Throws `ArgumentError` when either set is short. `finished` runs once, unless the winch is cancelled.
    void Begin(SlugController& owner, SlugController& target, SpriteSheet characterFrames, SpriteSheet clawFrames,
               const MaterialPtr& material, Callback finished);
    void SetAudioPaused(bool paused);

    SlugController* Target() const { return mTarget.Get(); }
    WinchPhase Phase() const { return mPhase; }
    /// Landings that hurt, so far.
    int BounceCount() const { return mBounceCount; }
    Vec2 CameraTarget() const;

private:
    void Advance(float deltaTime) override;
    void OnStop() override;
    void OnAfterFrame(float deltaTime) override;

    void descend(SlugController& target, float deltaTime);
    void lift(SlugController& target, float deltaTime);
    void release(SlugController& target);
    void checkLanding(SlugController& target);
    void rebound(SlugController& target);
    void setPhase(WinchPhase phase);
    bool isHolding() const { return mPhase == WinchPhase::Lifting || mPhase == WinchPhase::Holding; }
    void draw();

    Ref<SlugController> mOwner;
    Ref<SlugController> mTarget;
    SpriteSheet mCharacterFrames;
    SpriteSheet mClawFrames;
    SpriteRenderer* mClaw = nullptr;
    LineRenderer* mRope = nullptr;
    AudioSource* mAudio = nullptr;
    AudioClipPtr mGrabSound;
    AudioClipPtr mHoistSound;
    AudioClipPtr mThudSound;
    Vec2 mGrabBodyPosition{0.0f};
    Vec2 mClawPosition{0.0f};
    Vec2 mRopeAnchor{0.0f};
    float mLiftTop = 0.0f;
    float mOriginalGravity = 1.0f;
    float mElapsed = 0.0f;
    float mPhaseElapsed = 0.0f;
    int mDirection = 1;
    int mBounceCount = 0;
    WinchPhase mPhase = WinchPhase::Descending;
    bool mbCaptured = false;
    bool mbAirborne = false;
};

} // namespace Brindax::Gameplay
