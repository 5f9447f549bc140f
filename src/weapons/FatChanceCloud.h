#pragma once

#include "Gameplay.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "weapons/Weapon.h"

namespace Brindax::Engine {
class LineRenderer;
class SpriteRenderer;
} // namespace Brindax::Engine

namespace Brindax::Gameplay {

/// The mushroom cloud over the airstrike's crater, with its shockwave. It rises for a while, reports, and ends itself.
class FatChanceCloud final : public Weapon {
public:
    static constexpr float LIFETIME = 3.0f;

    void Initialize(SpritePtr cloud, const MaterialPtr& material, Callback finished);

    /// Of the whole picture, however far it has grown.
    float Height() const;
    Vec2 CameraCenter() const;

private:
    void Advance(float /*deltaTime*/) override {}
    void OnFrame(float deltaTime) override;

    SpriteRenderer* mRenderer = nullptr;
    LineRenderer* mShockwave = nullptr;
    float mElapsed = 0.0f;
};

} // namespace Brindax::Gameplay
