#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "fighters/FighterList.h"

#include <functional>
#include <string>

namespace Brindax::Engine {
class Body;
class SpriteRenderer;
} // namespace Brindax::Engine

namespace Brindax::Gameplay {

/// A crate. It falls to the terrain, glows while it rests there, falls again when the ground goes, and is lost in the
/// water. The first living combatant to touch it collects it, even in mid-air.
class SupplyPickup : public Component {
public:
    using Collect = std::function<void(SlugController&)>;

    /// The object must be in place, with the `artwork`, `size` units wide, on a child.
    void Initialize(FighterList combatants, float size, SpriteRenderer& artwork, Collect collect, Color glowColor,
                    std::string glowName);

    bool HasLanded() const { return mbLanded; }

private:
    void OnFixedStep(float deltaTime) final;
    void OnFrame(float deltaTime) final;
    void OnTriggerOverlap(Collider& other) final;

    void fall(float deltaTime);
    void setLanded(bool landed);
    void lift(float height);

    FighterList mCombatants;
    Collect mCollect;
    Ref<Body> mBody;
    Ref<Object> mArtwork;
    Ref<SpriteRenderer> mGlow;
    /// The side of the collision box.
    float mSize = 0.0f;
    /// Downward.
    float mVelocity = 0.0f;
    float mBobTime = 0.0f;
    bool mbLanded = false;
};

} // namespace Brindax::Gameplay
