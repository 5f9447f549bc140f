#pragma once

#include "Gameplay.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

#include <array>

namespace Brindax::Engine {
class SpriteRenderer;
} // namespace Brindax::Engine

namespace Brindax::Gameplay {

class PenguinArtwork;
class PettyPenguinProjectile;

/// The penguin's look in flight: a pose by what it is doing, turned along its way, a trail of white puffs while its
/// engine runs, and the sound of its hit.
class PettyPenguinFlightVisual final : public Component {
public:
    static constexpr int SMOKE_COUNT = 24;
    static constexpr float SMOKE_LIFETIME = 0.65f;

    void Initialize(PettyPenguinProjectile& projectile, PenguinArtwork& art, const MaterialPtr& material);

private:
    struct Puff {
        SpriteRenderer* Renderer = nullptr;
        Vec2 Position{0.0f};
        float Age = SMOKE_LIFETIME;
    };

    void OnAfterFrame(float deltaTime) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void updateSmoke(float deltaTime, bool emitting);

    Ref<PettyPenguinProjectile> mProjectile;
    Ref<PenguinArtwork> mArt;
    SpriteRenderer* mRenderer = nullptr;
    Object* mExhaust = nullptr;
    Ref<Object> mSmokeRoot;
    std::array<Puff, SMOKE_COUNT> mSmoke{};
    int mNextSmoke = 0;
    float mSmokeTimer = 0.0f;
    bool mbImpactPlayed = false;
};

/// The foam cloud and the offended penguin where the penguin struck. It ends itself.
class PettyPenguinBurst final : public Component {
public:
    static constexpr float DURATION = 1.85f;

    /// `direction`: the way the penguin was going, along x; the penguin sits facing it.
    void Initialize(const PenguinArtwork& art, const MaterialPtr& material, float direction);

private:
    void OnFrame(float deltaTime) override;

    SpriteSheet mFoam;
    SpriteSheet mPoses;
    SpriteRenderer* mCloud = nullptr;
    SpriteRenderer* mPenguin = nullptr;
    float mElapsed = 0.0f;
};

} // namespace Brindax::Gameplay
