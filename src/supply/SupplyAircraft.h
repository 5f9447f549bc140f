#pragma once

#include "Gameplay.h"
#include "engine/scene/Component.h"

namespace Brindax::Gameplay {

/// Flies in from the left at a fixed height to above a landing site, and on to the right, as its owner moves it.
class SupplyAircraft final : public Component {
public:
    // Both create nothing when their picture is missing, and throw `InvalidOperationError`.
    static SupplyAircraft& CreateAirplane(Object& parent, float targetX);
    static SupplyAircraft& CreateHelicopter(Object& parent, float targetX);

    SupplyAircraft(float targetX, float hoverTime) : mTargetX(targetX), mHoverTime(hoverTime) {}

    /// True once it is over the site and has finished hovering.
    bool Approach(float deltaTime);
    /// It destroys its object when it is far enough past the site.
    void Depart(float deltaTime);

private:
    void OnCreate() override;
    void OnFrame(float deltaTime) override;

    float mTargetX;
    float mHoverTime;
    Ref<Object> mRotor;
};

} // namespace Brindax::Gameplay
