#pragma once

#include "Gameplay.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

#include <array>

namespace Brindax::Engine {
class Resources;
class SpriteRenderer;
} // namespace Brindax::Engine

namespace Brindax::Gameplay {

class PrototypeVisuals;

/// Two flies that circle a waiting mine, and the hand that comes for a nose.
class SilentMineVisual final : public Component {
public:
    /// The weapon's icon, or none without its picture.
    static SpritePtr Icon(Resources& resources);

    void Initialize(const PrototypeVisuals& visuals);
    /// The flies, `elapsed` seconds after planting.
    void SetArmedPose(float elapsed);
    /// The hand at a nose, with `progress` from 0 to 1 over the pinch. True in the call that closes the hand.
    bool SetPinchPose(Vec2 faceWorld, int facing, float progress);

private:
    std::array<SpriteRenderer*, 2> mFlies{};
    SpriteRenderer* mHand = nullptr;
    SpritePtr mOpenHand;
    SpritePtr mPinchingHand;
    bool mbClosed = false;
};

} // namespace Brindax::Gameplay
