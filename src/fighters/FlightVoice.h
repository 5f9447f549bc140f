#pragma once

#include "Gameplay.h"
#include "engine/core/Ref.h"

namespace Brindax::Engine {
class AudioSource;
class Camera;
class ShapeCollider;
} // namespace Brindax::Engine

namespace Brindax::Gameplay {

/// The yelp of a fighter that is thrown far or out of view, once per flight. It is mute until `Prepare`.
class FlightVoice {
public:
    /// `hitArea` stands for the fighter's picture.
    explicit FlightVoice(const ShapeCollider& hitArea) : mHitArea(hitArea) {}

    void Prepare(const Camera& camera);

    /// A flight begins here, unless one is going on.
    void Track();
    /// One fixed step.
    void Update();
    /// The flight is over. The yelp rings on.
    void EndFlight() { mState = FlightVoiceState::Idle; }

    void Stop();
    void SetPaused(bool paused);

private:
    enum class FlightVoiceState { Idle, Tracking, Played };

    bool inFlightView(Vec2 position) const;

    const ShapeCollider& mHitArea;
    Ref<const Camera> mCamera;
    AudioSource* mSource = nullptr;
    FlightVoiceState mState = FlightVoiceState::Idle;
    Vec2 mOrigin{0.0f};
    Vec2 mPreviousPosition{0.0f};
};

} // namespace Brindax::Gameplay
