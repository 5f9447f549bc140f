/*
 * Plays one sound per flight, once the fighter is 8 units from where the flight began or passes
 * out of the camera's view. `Track` opens a flight, `Update` compares each step's position with
 * the last, and `EndFlight` makes way for the next.
 */
#include "fighters/FlightVoice.h"

#include "engine/Runtime.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Body.h"
#include "engine/physics/ShapeCollider.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Object.h"

namespace Brindax::Gameplay {
namespace {

constexpr float LONG_FLIGHT_DISTANCE = 8.0f;

} // namespace

void FlightVoice::Prepare(const Camera& camera) {
    mCamera = &camera;
    Object& fighter = mHitArea.GetBody()->GetObject();
    mSource = &fighter.Add<AudioSource>(fighter.GetRuntime().GetResources().LoadSound("Characters/knockback-flight"));
}

void FlightVoice::Track() {
    if (!mSource || mState != FlightVoiceState::Idle) return;
    mOrigin = mPreviousPosition = mHitArea.GetBody()->Position();
    mState = FlightVoiceState::Tracking;
}

void FlightVoice::Update() {
    if (mState != FlightVoiceState::Tracking) return;
    const Vec2 position = mHitArea.GetBody()->Position();
    // Only the step across the edge counts, so a fighter thrown while out of view must cover the
    // distance or come back in first.
    const bool hasLeftView = inFlightView(mPreviousPosition) && !inFlightView(position);
    if (hasLeftView || Distance(mOrigin, position) >= LONG_FLIGHT_DISTANCE) {
        // A yelp still ringing from an earlier flight is not restarted, yet this flight counts as
        // voiced.
        if (!mSource->IsPlaying()) mSource->Play();
        mState = FlightVoiceState::Played;
    }
    mPreviousPosition = position;
}

bool FlightVoice::inFlightView(Vec2 position) const {
    return mCamera && mCamera->ViewRect().Overlaps(Rect::Around(position + mHitArea.Offset(), mHitArea.Size()));
}

void FlightVoice::Stop() {
    EndFlight();
    if (mSource) mSource->Stop();
}

void FlightVoice::SetPaused(bool paused) {
    if (mSource) mSource->SetPaused(paused);
}

} // namespace Brindax::Gameplay
