#pragma once

#include "engine/render/Sprite.h"
#include "weapons/Weapon.h"

namespace Brindax::Engine {
class SpriteRenderer;
} // namespace Brindax::Engine

namespace Brindax::Gameplay {

class PrototypeVisuals;

/// A picture that a close-range weapon holds up for a fixed time, posed at once and then once in each later frame. Its
/// clock is game time, so it stands still while the battle is paused. Like every weapon it ends exactly once.
class TimedProp final : public Weapon {
public:
    static constexpr int SORTING_ORDER = 9;

    /// A new prop under `parent`, at `position`, that shows `sprite`. Play it next.
    static TimedProp& Create(Object& parent, std::string name, const PrototypeVisuals& visuals, SpritePtr sprite,
                             Vec2 position);

    /// Poses the prop's object `elapsed` seconds in. False ends the prop at once.
    using Pose = std::function<bool(Object& prop, float elapsed)>;

    /// `finished` runs when `duration` has passed, or when `pose` gives up.
    void Play(float duration, Pose pose, Callback finished);

    float Elapsed() const { return mElapsed; }
    SpriteRenderer& Picture() const { return *mPicture; }

private:
    void Advance(float /*deltaTime*/) override {}

    Routine animate();

    SpriteRenderer* mPicture = nullptr;
    Pose mPose;
    float mDuration = 0.0f;
    float mElapsed = 0.0f;
};

} // namespace Brindax::Gameplay
