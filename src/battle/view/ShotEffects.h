#pragma once

#include "Gameplay.h"
#include "engine/scene/Object.h"

namespace Brindax::Engine {
class SpriteRenderer;
class TrailRenderer;
} // namespace Brindax::Engine

namespace Brindax::Gameplay {

class PrototypeVisuals;

enum class ExplosionLook { Missile, Pineapple, Toad };

/// What a shot leaves on the screen for a moment: one explosion at a time, and the missile's smoke.
class ShotEffects {
public:
    ShotEffects(Object& root, PrototypeVisuals& visuals) : mRoot(root), mVisuals(visuals) {}

    /// Replaces the running explosion.
    void CreateExplosionAnimation(Vec2 position, ExplosionLook look);
    Object* CurrentExplosion() const { return mExplosionRoot.Get(); }

    void AttachSmokeTrail(Object& missile);
    /// Lets the trail outlive its missile, until it has faded.
    void PreserveSmokeTrail();

    void Update(float deltaTime);
    void Clear();

private:
    // Each draws the explosion at its present age, and tells whether it goes on.
    bool poseFireball();
    bool poseBurst();

    Object& mRoot;
    PrototypeVisuals& mVisuals;
    Ref<TrailRenderer> mSmokeTrail;
    Ref<Object> mExplosionRoot;
    ExplosionLook mExplosionLook = ExplosionLook::Missile;
    float mExplosionElapsed = 0.0f;
};

} // namespace Brindax::Gameplay
