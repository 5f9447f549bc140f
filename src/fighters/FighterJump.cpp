/*
 * Starts a jump, and may turn it into a backflip, by setting the body's velocity once and leaving
 * the arc to physics. `TakeOff` records the origin, time and facing from which `TryBackflip` later
 * works out its arc. The flags allow one backflip per take-off.
 */
#include "fighters/FighterJump.h"

#include "engine/core/Clock.h"
#include "engine/physics/Body.h"
#include "engine/physics/Physics.h"

namespace Brindax::Gameplay {
namespace {

constexpr float DOUBLE_JUMP_WINDOW = 0.28f;
constexpr float BACKFLIP_DISTANCE = 0.8f;
/// The part of the flight that the spin takes, so that the fighter comes down upright.
constexpr float BACKFLIP_SPIN_SHARE = 0.85f;

} // namespace

std::optional<float> FighterJump::BackflipProgress() const {
    if (!mbBackflipping) return {};
    return Clamp01((mClock.Time() - mBackflipStartTime) / mBackflipDuration);
}

void FighterJump::TakeOff(int facing, float leastSpeed) {
    mbUnderWay = true;
    mbCanBackflip = true;
    mOrigin = mBody.Position();
    mStartTime = mClock.Time();
    mFacing = facing;
    const float forward = float(facing);
    // Multiplying by the facing measures the run forwards: facing left at -5 with a least speed of
    // 3 gives -5, while a run the other way gives -3.
    mBody.SetVelocity({forward * std::max(leastSpeed, forward * mBody.Velocity().x), JUMP_SPEED});
    mBody.Wake();
}

bool FighterJump::TryBackflip() {
    const float gravity = -Physics::GRAVITY.y * mBody.GravityScale();
    const bool inTime = mClock.Time() - mStartTime <= DOUBLE_JUMP_WINDOW && mBody.Velocity().y > 0.0f;
    if (!mbCanBackflip || !inTime || gravity <= 0.0f) return false;

    const Vec2 position = mBody.Position();
    const float height = position.y - mOrigin.y;
    // A plain jump peaks at v² / 2g, so this is twice that: with a gravity of 9, 36 / 9 = 4
    // instead of 2.
    const float apex = JUMP_SPEED * JUMP_SPEED / gravity;
    const float riseSpeed = std::sqrt(2.0f * gravity * std::max(0.0f, apex - height));
    // The fall ends at the height of the take-off, not at the present one.
    const float fallSpeed = std::sqrt(2.0f * gravity * std::max(0.0f, height) + riseSpeed * riseSpeed);
    const float flightTime = (riseSpeed + fallSpeed) / gravity;
    const float landingX = mOrigin.x - BACKFLIP_DISTANCE * float(mFacing);
    mBody.SetVelocity({(landingX - position.x) / flightTime, riseSpeed});
    mBody.Wake();

    mbCanBackflip = false;
    mbBackflipping = true;
    mBackflipStartTime = mClock.Time();
    mBackflipDuration = BACKFLIP_SPIN_SHARE * flightTime;
    return true;
}

void FighterJump::End() {
    mbUnderWay = false;
    mbCanBackflip = false;
    mbBackflipping = false;
}

} // namespace Brindax::Gameplay
