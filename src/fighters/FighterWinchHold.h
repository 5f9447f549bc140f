#pragma once

#include "Gameplay.h"
#include "engine/physics/Body.h"
#include "engine/render/Sprite.h"

namespace Brindax::Gameplay {

/// A winch's grip on a fighter: the pose that it imposes, and the gravity that the body gets back afterwards.
class FighterWinchHold {
public:
    explicit FighterWinchHold(Body& body) : mBody(body) {}

    bool IsHeld() const { return mSavedGravityScale.has_value(); }
    const SpritePtr& Pose() const { return mPose; }
    float Rotation() const { return mRotation; }

    void Begin() { mSavedGravityScale = mBody.GravityScale(); }

    void SetPose(SpritePtr pose, float rotation) {
        mPose = std::move(pose);
        mRotation = rotation;
    }

    /// Without a hold this only drops the pose.
    void End() {
        if (mSavedGravityScale) mBody.SetGravityScale(*mSavedGravityScale);
        mSavedGravityScale.reset();
        SetPose(nullptr, 0.0f);
    }

private:
    Body& mBody;
    std::optional<float> mSavedGravityScale;
    SpritePtr mPose;
    float mRotation = 0.0f;
};

} // namespace Brindax::Gameplay
