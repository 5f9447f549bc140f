#pragma once

#include "fighters/FighterFooting.h"
#include "fighters/FighterJump.h"

namespace Brindax::Gameplay {

/// How a fighter gets about by itself: which way it faces, whether it stands, and its crawl and jumps.
class FighterLocomotion {
public:
    /// Stick input of this size or less counts as none.
    static constexpr float DEAD_ZONE = 0.01f;

    enum class Landing { None, FromJump, FromBackflip };

    explicit FighterLocomotion(const ShapeCollider& capsule);

    const FighterFooting& Footing() const { return mFooting; }
    FighterJump& CurrentJump() { return mJump; }
    const FighterJump& CurrentJump() const { return mJump; }

    float Speed() const { return mSpeed; }
    void SetSpeed(float speed) { mSpeed = speed; }
    int Facing() const { return mFacing; }
    void SetFacing(int facing) { mFacing = facing; }

    bool IsGrounded() const { return mbGrounded; }
    bool IsWalking() const { return std::abs(mMoveInput) > DEAD_ZONE; }
    float VerticalSpeed() const;
    /// Too slow to count as moving.
    bool IsStill() const;
    /// Still, and standing or asleep.
    bool IsAtRest() const;

    void SetMoveInput(Vec2 stick);
    void Jump();
    bool TryBackflip();

    /// Finds out whether the fighter stands. When it does, a jump has ended.
    Landing ProbeGround();
    /// In place of the probe, while something else moves the body: it stands if it touches down without rising.
    void JudgeGroundByContact();
    /// One step of the crawl, or of coming to a halt, for a grounded fighter.
    void Walk(float deltaTime);

    void InvalidateGrounding();
    /// Keeps the slope assistance from swallowing a push.
    void YieldToPush();
    /// Forgets the jump and the last push.
    void Reset();

private:
    bool keepsClimbing() const;
    bool isSlopeAssistReady() const;
    std::optional<Vec2> findClimb();
    float assistClimb(float speed, float maxChange);

    Body& mBody;
    const Clock& mClock;
    FighterFooting mFooting;
    FighterJump mJump;
    float mSpeed = 0.0f;
    int mFacing = 1;
    float mMoveInput = 0.0f;
    float mVerticalMoveInput = 0.0f;
    float mClimbSpeed = 0.0f;
    int mClimbDirection = 0;
    float mSlopeAssistDisabledUntil = 0.0f;
    bool mbGrounded = false;
    bool mbClimbingSlope = false;
};

} // namespace Brindax::Gameplay
