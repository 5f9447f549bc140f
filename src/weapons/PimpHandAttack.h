#pragma once

#include "engine/render/Sprite.h"
#include "fighters/FighterList.h"
#include "weapons/Weapon.h"

namespace Brindax::Engine {
class Physics;
class SpriteRenderer;
} // namespace Brindax::Engine

namespace Brindax::Gameplay {

class PrototypeVisuals;
class SlugController;

/// The Pimp Hand: an open-hand slap at the fighter's melee anchor that strikes once, at a fixed moment, and launches
/// whoever it meets up and away. Its `FindTarget` is the one melee search of the game.
class PimpHandAttack final : public Weapon {
public:
    using HitCallback = std::function<void(SlugController& target)>;

    static constexpr float CONTACT_TIME = 0.24f;
    static constexpr float DURATION = 0.68f;
    static constexpr float REACH = 2.1f;
    static constexpr Vec2 LAUNCH_VELOCITY{20.0f, 18.0f};
    /// How far above or below the hand a target may be.
    static constexpr float VERTICAL_REACH = 1.1f;

    /// The nearest living fighter strictly ahead of the owner's hand, within `reach` of it and `VERTICAL_REACH` of
    /// its height, with no ground in between; the earlier in `targets` wins a tie. The owner is never its own target.
    static SlugController* FindTarget(const Physics& physics, const SlugController& owner, const FighterList& targets,
                                      int facing, float reach);

    /// Slaps in the way the owner faces now, whichever way it turns later. `targets` may include the owner.
    void Begin(SlugController& owner, FighterList targets, SpriteSheet frames, const PrototypeVisuals& visuals,
               HitCallback hit, Callback finished);

    float Elapsed() const { return mElapsed; }
    int FrameIndex() const { return mFrameIndex; }
    /// Whom the contact moment struck, if anyone.
    SlugController* HitTarget() const { return mHitTarget.Get(); }

private:
    void Advance(float deltaTime) override;
    void OnAfterFrame(float deltaTime) override;
    void OnStop() override;

    void strike();
    void pose();

    Ref<SlugController> mOwner;
    FighterList mTargets;
    SpriteRenderer* mRenderer = nullptr;
    SpriteSheet mFrames;
    HitCallback mHit;
    int mFacing = 1;
    bool mbResolved = false;
    float mElapsed = 0.0f;
    int mFrameIndex = 0;
    Ref<SlugController> mHitTarget;
};

} // namespace Brindax::Gameplay
