#pragma once

#include "Gameplay.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace Brindax::Engine {
class SpriteRenderer;
} // namespace Brindax::Engine

namespace Brindax::Gameplay {

class FatChanceAirdrop;
class FatChanceArtwork;

/// The bomber, its bomb and the bomb's ridiculously small parachute, posed after each frame from the airdrop.
class FatChanceVisual final : public Component {
public:
    void Initialize(FatChanceAirdrop& attack, const FatChanceArtwork& art, const MaterialPtr& material);
    /// Hides the bomb and removes the rest.
    void Cancel();

private:
    void OnAfterFrame(float deltaTime) override;

    Ref<FatChanceAirdrop> mAttack;
    SpriteRenderer* mPlane = nullptr;
    Ref<SpriteRenderer> mBomb;
    SpriteRenderer* mChute = nullptr;
    bool mbDetached = false;
    float mChuteFade = 0.0f;
};

} // namespace Brindax::Gameplay
