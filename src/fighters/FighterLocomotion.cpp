#include "fighters/FighterLocomotion.h"

#include "engine/Runtime.h"
#include "engine/physics/Body.h"
#include "engine/physics/ShapeCollider.h"

#include <utility>

namespace Brindax::Gameplay {
namespace {

constexpr float STILL_SPEED_SQUARED = 0.0225f;
constexpr float ACCELERATION = 16.0f;
/// A fighter that rises faster than this is leaving the ground, unless it is climbing.
constexpr float LIFT_OFF_SPEED = 0.5f;
/// The fastest that a climber may rise, in walking speeds.
constexpr float CLIMB_RISE_LIMIT = 1.1f;
constexpr float PUSH_ASSIST_PAUSE = 0.2f;
/// The stick asks for a climb when its vertical part is this many times its horizontal part.
constexpr float CLIMB_STICK_RATIO = 2.0f;

} // namespace

FighterLocomotion::FighterLocomotion(const ShapeCollider& capsule)
    : mBody(*capsule.GetBody()), mClock(capsule.GetRuntime().GetClock()),
      mFooting(capsule.GetRuntime().GetPhysics(), capsule), mJump(mBody, mClock) {}

float FighterLocomotion::VerticalSpeed() const {
    return mBody.Velocity().y;
}

bool FighterLocomotion::IsStill() const {
    return LengthSquared(mBody.Velocity()) < STILL_SPEED_SQUARED;
}

bool FighterLocomotion::IsAtRest() const {
    // A sleeping body stays where it is until something wakes it: to wait for it to stand would be to wait for ever.
    return IsStill() && (mbGrounded || mBody.IsSleeping());
}

void FighterLocomotion::SetMoveInput(Vec2 stick) {
    if (std::abs(stick.y) > std::max(CLIMB_STICK_RATIO * std::abs(stick.x), DEAD_ZONE)) {
        mVerticalMoveInput = std::clamp(stick.y, -1.0f, 1.0f);
        return;
    }
    mVerticalMoveInput = 0.0f;
    mMoveInput = std::clamp(stick.x, -1.0f, 1.0f);
    if (IsWalking() && !mJump.BackflipProgress()) mFacing = SignOf(mMoveInput);
}

void FighterLocomotion::Jump() {
    InvalidateGrounding();
    mJump.TakeOff(mFacing, mSpeed);
}

bool FighterLocomotion::TryBackflip() {
    if (!mJump.TryBackflip()) return false;
    mFacing = mJump.Facing();
    return true;
}

FighterLocomotion::Landing FighterLocomotion::ProbeGround() {
    mbGrounded = mFooting.Probe() && (VerticalSpeed() <= LIFT_OFF_SPEED || keepsClimbing());
    if (!mbGrounded) mbClimbingSlope = false;
    if (!mbGrounded || !mJump.IsUnderWay()) return Landing::None;

    const Landing landing = mJump.BackflipProgress() ? Landing::FromBackflip : Landing::FromJump;
    mJump.End();
    return landing;
}

void FighterLocomotion::JudgeGroundByContact() {
    mbGrounded = mFooting.HasGroundContact() && VerticalSpeed() <= LIFT_OFF_SPEED;
}

bool FighterLocomotion::keepsClimbing() const {
    return mbClimbingSlope && !mJump.IsUnderWay() && isSlopeAssistReady() && IsWalking() &&
           VerticalSpeed() <= CLIMB_RISE_LIMIT * mSpeed;
}

bool FighterLocomotion::isSlopeAssistReady() const {
    return mClock.Time() >= mSlopeAssistDisabledUntil;
}

void FighterLocomotion::Walk(float deltaTime) {
    const Vec2 normal = mFooting.Normal();
    const std::optional<Vec2> climb = findClimb();
    // The capsule rests on one pixel's corner, which says little about the slope: go by whichever rises faster.
    Vec2 tangent = mFooting.Tangent();
    if (climb && climb->y * mMoveInput > tangent.y * mMoveInput) tangent = *climb;

    const float wantedSpeed = mMoveInput * mSpeed;
    mbClimbingSlope = tangent.y * wantedSpeed > LIFT_OFF_SPEED;

    const Vec2 velocity = mBody.Velocity();
    const float maxChange = ACCELERATION * deltaTime;
    float speed = MoveTowards(Dot(tangent, velocity), wantedSpeed * LengthSquared(tangent), maxChange);
    if (climb && isSlopeAssistReady() && std::abs(climb->y) > FighterFooting::STEEP_GRADE * std::abs(climb->x)) {
        speed = assistClimb(speed, maxChange);
    } else {
        mClimbSpeed = 0.0f;
    }
    const Vec2 crawl = speed * tangent + std::min(Dot(velocity, normal), 0.0f) * normal;
    mBody.SetVelocity(crawl);
    // From rest, the speed that one step may gain is lost again against a low corner, so the crawl lifts over it.
    // Whatever would carry the fighter back off the corner, or down onto it, goes.
    const int direction = SignOf(mMoveInput);
    if (const auto step = climb ? mFooting.StepOverCorner(direction) : std::nullopt) {
        mBody.MoveTo(mBody.Position() + *step);
        mBody.SetVelocity({float(direction) * std::max(float(direction) * crawl.x, 0.0f), std::max(crawl.y, 0.0f)});
    }
}

// The grade that the fighter is about to climb, if any. A vertical stick becomes a walk along a slope that leads there.
std::optional<Vec2> FighterLocomotion::findClimb() {
    if (mVerticalMoveInput == 0.0f) return IsWalking() ? mFooting.SampleGrade(SignOf(mMoveInput), false) : std::nullopt;

    const bool downhill = mVerticalMoveInput < 0.0f;
    for (const int direction : {mFacing, -mFacing}) {
        const std::optional<Vec2> grade = mFooting.SampleGrade(direction, downhill);
        if (!grade) continue;
        mFacing = direction;
        mMoveInput = std::abs(mVerticalMoveInput) * float(direction);
        return downhill ? std::nullopt : grade;
    }
    mMoveInput = 0.0f;
    return {};
}

// Every corner of a steep slope takes the body's speed away, so the climb keeps a speed of its own.
float FighterLocomotion::assistClimb(float speed, float maxChange) {
    const int direction = SignOf(mMoveInput);
    if (std::exchange(mClimbDirection, direction) != direction) mClimbSpeed = 0.0f;
    mClimbSpeed = MoveTowards(mClimbSpeed, std::abs(mMoveInput) * mSpeed, maxChange);
    return float(direction) * std::max(speed * float(direction), mClimbSpeed);
}

void FighterLocomotion::InvalidateGrounding() {
    mbGrounded = false;
    mbClimbingSlope = false;
    mClimbSpeed = 0.0f;
}

void FighterLocomotion::YieldToPush() {
    mSlopeAssistDisabledUntil = mClock.Time() + PUSH_ASSIST_PAUSE;
}

void FighterLocomotion::Reset() {
    mJump.End();
    mSlopeAssistDisabledUntil = 0.0f;
}

} // namespace Brindax::Gameplay
