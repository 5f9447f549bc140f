#pragma once

#include "Gameplay.h"

#include <optional>

namespace Brindax::Engine {
class Body;
class Clock;
} // namespace Brindax::Engine

namespace Brindax::Gameplay {

/// One jump, from take-off to landing, and the backflip that it may turn into.
class FighterJump {
public:
    static constexpr float JUMP_SPEED = 6.0f;

    FighterJump(Body& body, const Clock& clock) : mBody(body), mClock(clock) {}

    bool IsUnderWay() const { return mbUnderWay; }
    /// The facing at take-off.
    int Facing() const { return mFacing; }
    /// From 0 to 1 over the spin; none unless a backflip is in flight.
    std::optional<float> BackflipProgress() const;

    /// Leaps forward at `leastSpeed`, or at the speed of a faster run.
    void TakeOff(int facing, float leastSpeed);
    /// Throws a jump that is young and still rising twice as high, to land a little behind where it began.
    bool TryBackflip();

    void CancelCombo() { mbCanBackflip = false; }
    /// Ends the spin. The body flies on.
    void StopBackflip() { mbBackflipping = false; }
    void End();

private:
    Body& mBody;
    const Clock& mClock;
    Vec2 mOrigin{0.0f};
    float mStartTime = 0.0f;
    float mBackflipStartTime = 0.0f;
    float mBackflipDuration = 0.0f;
    int mFacing = 0;
    bool mbUnderWay = false;
    bool mbCanBackflip = false;
    bool mbBackflipping = false;
};

} // namespace Brindax::Gameplay
