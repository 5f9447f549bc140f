#pragma once

#include "Gameplay.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace Brindax::Engine {
class SpriteRenderer;
} // namespace Brindax::Engine

namespace Brindax::Gameplay {

class PrototypeVisuals;

/// The short golden pop where the lunch box opens or a piece explodes. It destroys its own object.
class UnhappyMealBurst final : public Component {
public:
    /// The pop borrows the pineapple's burst, and without that sheet draws nothing.
    void Initialize(PrototypeVisuals& visuals, float radius);

private:
    void OnFrame(float deltaTime) override;

    void show();

    SpriteRenderer* mRenderer = nullptr;
    SpriteSheet mFrames;
    float mElapsed = 0.0f;
};

} // namespace Brindax::Gameplay
