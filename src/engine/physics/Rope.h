#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <memory>

class b2Body;
class b2DistanceJoint;

namespace Brindax::Engine {

/// Keeps the body of its object within a distance of a fixed point. It goes slack and never pushes.
/// `DestroyComponent` lets go at once.
class Rope final : public Component {
public:
    /// Adding it to an object without a `Body` throws `InvalidOperationError`.
    Rope(Vec2 anchor, float length) : mAnchor(anchor), mLength(length) {}

    float Length() const { return mLength; }
    void SetLength(float length);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Vec2 mAnchor;
    float mLength;
    std::shared_ptr<b2Body> mPost;
    std::shared_ptr<b2Body> mLoad;
    b2DistanceJoint* mJoint = nullptr;
};

} // namespace Brindax::Engine
