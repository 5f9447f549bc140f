/*
 * Shows a sprite and poses it frame by frame in a coroutine until time runs out or the pose
 * returns false. Create comes before Play, which starts the clock at 0.
 */
#include "weapons/TimedProp.h"

#include "engine/Runtime.h"
#include "engine/scene/Object.h"
#include "presentation/PrototypeVisuals.h"

namespace Brindax::Gameplay {

TimedProp& TimedProp::Create(Object& parent, std::string name, const PrototypeVisuals& visuals, SpritePtr sprite,
                             Vec2 position) {
    Object& object = parent.CreateChild(std::move(name));
    object.SetPosition(position);
    SpriteRenderer& picture = visuals.AddSprite(object, std::move(sprite), SORTING_ORDER);
    auto& prop = object.Add<TimedProp>();
    prop.mPicture = &picture;
    return prop;
}

void TimedProp::Play(float duration, Pose pose, Callback finished) {
    mDuration = duration;
    mPose = std::move(pose);
    Start(std::move(finished));
    StartRoutine(animate());
}

Routine TimedProp::animate() {
    mElapsed = 0.0f;
    while (mPose(GetObject(), mElapsed)) {
        co_await NextFrame{};
        mElapsed += GetRuntime().GetClock().DeltaTime();
        // Checked before the next pose, so none is drawn at or past the duration, yet even a zero
        // duration shows one.
        if (mElapsed >= mDuration) break;
    }
    Finish();
}

} // namespace Brindax::Gameplay
