#pragma once

#include "Gameplay.h"
#include "engine/render/SpriteRenderer.h"

namespace Brindax::Engine {
class SeededRandom;
} // namespace Brindax::Engine

namespace Brindax::Gameplay {

/// The health airplane's trail: puffs that swell, drift and fade, also after the airplane has gone.
class RedSmoke {
public:
    /// The next `Trail` lays a puff at once.
    void Restart() { mTimer = 0.0f; }
    /// Lays a puff behind the airplane, as a child of `parent`, when one is due.
    void Trail(Object& parent, Vec2 airplane, float deltaTime, SeededRandom& random);
    void Update(float deltaTime);

private:
    struct SmokePuff {
        Ref<SpriteRenderer> Renderer;
        float Age;
        /// Upward, in units per second.
        float Drift;
        float Size;
    };

    static void show(const SmokePuff& puff);

    std::vector<SmokePuff> mPuffs;
    SpritePtr mSprite;
    float mTimer = 0.0f;
};

} // namespace Brindax::Gameplay
