/*
 * Turns a fighter's motion and a few running timers into one frame, offset and rotation per call.
 * The Play methods and SetSwing merely set or clear state; Advance then ages the timers, picks a
 * frame by fixed priority along the Maggot's path or the shared one, and adds the swing's lean on
 * top. The launch timer is the exception, as it runs down only where its frame is chosen, so a
 * pose of higher priority holds it back.
 */
#include "fighters/FighterAnimator.h"

namespace Brindax::Gameplay {
namespace {

constexpr float TAKEOFF_DURATION = 0.12f;
constexpr float LANDING_DURATION = 0.16f;
constexpr float LAUNCH_DURATION = 0.55f;
constexpr float HURT_DURATION = 0.5f;
constexpr float DEATH_DURATION = 1.0f;
/// A swing shows the take-off's crouch until this progress.
constexpr float SWING_CROUCH_END = 0.4f;

constexpr Vec2 SLUG_REST_POSITION{0.0f, -0.32f};
constexpr Vec2 REST_POSITION{0.0f, -0.25f};
/// The frames of a backflip have their pivots in the middle.
constexpr Vec2 BACKFLIP_POSITION{0.0f, 0.25f};

/// Consecutive frames of a sheet.
struct Clip {
    int First;
    int Count;

    /// The frame after `elapsed` frames, staying on the last.
    int Once(float elapsed) const { return First + std::min(Count - 1, static_cast<int>(elapsed)); }
    // With the walk's {4, 4}, 5.6 elapsed frames truncate to 5, and 5 % 4 = 1 gives frame 5.
    int Looped(float elapsed) const { return First + static_cast<int>(elapsed) % Count; }
    // Progress 1 would fall one past the end, but Once clamps it: with {0, 7}, 0.5 gives frame 3
    // and 1.0 gives 7, held at 6.
    int At(float progress) const { return Once(progress * float(Count)); }
};

/// The layout that the Slug, the Grub and the Zlarp share.
namespace Standard {

// Names without a number follow the one before, so Rising is 9 and Dead is 15; a name inserted
// between them shifts the rest onto other frames.
enum Frame { Standing = 0, Crouch = 8, Rising, Airborne, Landing, LaunchStart = 13, LaunchEnd, Dead };

constexpr Clip WALK{4, 4};
/// The Slug's walk is only the first and the last of these frames.
constexpr std::array SLUG_WALK{4, 7};
constexpr float WALK_RATE = 7.0f;
constexpr float LAUNCH_END_DURATION = 0.36f;

/// A frame that interrupts the standing one in every cycle. The first that applies is shown.
struct Fidget {
    float After;
    float Before;
    int Frame;
};
constexpr float FIDGET_CYCLE = 8.0f;
// The 7.4 entry has to precede the 7.0 one, whose span contains it, or frame 2 would never show.
constexpr std::array<Fidget, 3> FIDGETS{{{7.4f, FIDGET_CYCLE, 2}, {7.0f, FIDGET_CYCLE, 3}, {3.8f, 4.0f, 1}}};

// These are in sheets of their own.
constexpr Clip DEATH{0, 4};
constexpr float DEATH_RATE = 5.0f;
constexpr Clip BACKFLIP{0, 7};
constexpr int BACKFLIP_LANDING = 7;
constexpr Vec2 BACKFLIP_LANDING_POSITION{0.0f, 0.1f};
constexpr Vec2 GRUB_BACKFLIP_LANDING_POSITION{0.0f, 0.2f};

} // namespace Standard

namespace Maggot {

enum Frame { Standing = 0, Crouch = 18, Rising, Apex, Falling, Landing, BackflipLanding = 31 };

constexpr Clip STAND{0, 8};
constexpr float STAND_RATE = 4.0f;
constexpr Clip WALK{8, 8};
constexpr float WALK_RATE = 9.0f;
constexpr Clip BACKFLIP{25, 6};
constexpr Clip LAUNCH{32, 8};
constexpr Clip HURT{40, 8};
constexpr Clip DEATH{48, 8};
/// Slower than this, up or down, it hangs at the top of its jump.
constexpr float APEX_SPEED = 1.0f;

constexpr float IDLE_WAIT = 4.0f;
constexpr float IDLE_DURATION = 1.0f;
constexpr int IDLE_ACTION_COUNT = 4;
constexpr int IDLE_FRAME_COUNT = 8;

} // namespace Maggot

void countDown(float& time, float deltaTime) {
    time = std::max(0.0f, time - deltaTime);
}

/// Back to -1 in the wind-up, over to 1 in the strike, and home again.
float swingLean(float progress) {
    constexpr float STRIKE_START = 0.26f;
    constexpr float STRIKE_END = 0.42f;
    if (progress < STRIKE_START) return -SmoothStep(progress / STRIKE_START);
    // The strike crosses the upright position halfway: at 0.34 the fraction is 0.08 / 0.16 = 0.5,
    // which gives a lean of 0.
    if (progress < STRIKE_END) return Lerp(-1.0f, 1.0f, (progress - STRIKE_START) / (STRIKE_END - STRIKE_START));
    return 1.0f - SmoothStep((progress - STRIKE_END) / (1.0f - STRIKE_END));
}

} // namespace

// The other timers, the swing and the dying time carry over into the new frames; Reset is what
// clears those.
void FighterAnimator::SetFrames(CharacterFrames frames) {
    mFrames = std::move(frames);
    mIdling = {};
    mActions.HurtTime = 0.0f;
    mTime = 0.0f;
}

Vec2 FighterAnimator::RestPosition() const {
    return mFrames.Type == CharacterType::Slug ? SLUG_REST_POSITION : REST_POSITION;
}

bool FighterAnimator::HasFinishedDying() const {
    // The time grows only while Advance is told that the fighter is dead, and coming back to life
    // does not clear it; Reset does.
    return mDeathTime > DEATH_DURATION;
}

void FighterAnimator::PlayTakeoff() {
    mActions.TakeoffTime = TAKEOFF_DURATION;
    // A backflip landing is shown without asking whether the fighter is grounded, so a leftover
    // one would hide the new jump.
    mActions.LandingTime = 0.0f;
}

void FighterAnimator::PlayLanding(bool afterBackflip) {
    mActions.LandingTime = LANDING_DURATION;
    mActions.IsBackflipLanding = afterBackflip;
}

void FighterAnimator::PlayLaunch() {
    // The Maggot's hurt outranks its launch and would cover the start of it.
    mActions.HurtTime = 0.0f;
    mActions.LaunchTime = LAUNCH_DURATION;
}

void FighterAnimator::PlayHurt() {
    if (mFrames.Type != CharacterType::Maggot) return;
    // A launch left running would wait behind the hurt and resume after it.
    StopLaunch();
    mActions.HurtTime = HURT_DURATION;
}

void FighterAnimator::SetSwing(float progress) {
    if (progress < 0.0f) {
        mActions.Swing.reset();
        return;
    }
    // Only the start of a swing drops the hurt. One that comes during the swing keeps running down
    // unseen, and shows if time is left when the swing ends.
    if (!mActions.Swing) mActions.HurtTime = 0.0f;
    mActions.Swing = progress;
    StopLaunch();
}

void FighterAnimator::Reset() {
    StopActions();
    mIdling = {};
    mDeathTime = 0.0f;
}

FighterPose FighterAnimator::Advance(const FighterMotion& motion, float deltaTime) {
    mTime += deltaTime;
    if (!motion.IsAlive) mDeathTime += deltaTime;
    // Ageing comes before the choice of a pose, so a step of 0.2 seconds skips a fresh landing of
    // 0.16 altogether.
    countDown(mActions.TakeoffTime, deltaTime);
    countDown(mActions.LandingTime, deltaTime);
    AdvanceHurt(deltaTime);

    FighterPose pose =
        mFrames.Type == CharacterType::Maggot ? maggotPose(motion, deltaTime) : standardPose(motion, deltaTime);
    // The swing is not cleared by dying, so a dead fighter must be kept from leaning here. The
    // check also guards the dereference in lean.
    if (motion.IsAlive && mActions.Swing) lean(pose, motion.Facing);
    return pose;
}

void FighterAnimator::AdvanceHurt(float deltaTime) {
    countDown(mActions.HurtTime, deltaTime);
}

void FighterAnimator::lean(FighterPose& pose, int facing) const {
    constexpr float LEAN_DISTANCE = 0.12f;
    constexpr float LEAN_DEGREES = 12.0f;
    const float forward = swingLean(*mActions.Swing) * float(facing);
    pose.Position.x += forward * LEAN_DISTANCE;
    // Full strike while facing right moves the sprite 0.12 to the right and turns it by -12
    // degrees; facing left mirrors both.
    pose.Rotation -= forward * LEAN_DEGREES;
}

FighterPose FighterAnimator::standardPose(const FighterMotion& motion, float deltaTime) {
    using namespace Standard;
    if (!motion.IsAlive) {
        if (mFrames.Death.empty()) return {mFrames.Animation[Dead], RestPosition()};
        // At five frames a second the last one, 3, is reached after 0.6 seconds and stays.
        return {mFrames.Death[DEATH.Once(mDeathTime * DEATH_RATE)], RestPosition()};
    }

    // Called even when a backflip then overrides its frame, because it also runs down the launch
    // timer.
    const int frame = standardFrame(motion, deltaTime);
    if (motion.BackflipProgress) {
        const float degrees = *motion.BackflipProgress * 360.0f * float(motion.JumpFacing);
        // Without a backflip sheet, the airborne frame is spun through the same full turn.
        if (mFrames.Backflip.empty()) return {mFrames.Animation[Airborne], RestPosition(), degrees};
        return {mFrames.Backflip[BACKFLIP.At(*motion.BackflipProgress)], BACKFLIP_POSITION, degrees};
    }
    if (isLandingBackflip() && !mFrames.Backflip.empty()) {
        const bool isGrub = mFrames.Type == CharacterType::Grub;
        return {mFrames.Backflip[BACKFLIP_LANDING],
                isGrub ? GRUB_BACKFLIP_LANDING_POSITION : BACKFLIP_LANDING_POSITION};
    }
    return {mFrames.Animation[frame], RestPosition()};
}

int FighterAnimator::standardFrame(const FighterMotion& motion, float deltaTime) {
    using namespace Standard;
    if (mActions.Swing) return *mActions.Swing < SWING_CROUCH_END ? Crouch : Standing;
    if (mActions.LaunchTime > 0.0f) {
        countDown(mActions.LaunchTime, deltaTime);
        return mActions.LaunchTime > LAUNCH_END_DURATION ? LaunchStart : LaunchEnd;
    }
    if (motion.IsGrounded) return standardGroundFrame(motion);
    if (mActions.TakeoffTime > 0.0f) return Crouch;
    // Only the Zlarp has a separate frame for going up; the others show Airborne both ways.
    return mFrames.Type == CharacterType::Zlarp && motion.VerticalSpeed > 0.0f ? Rising : Airborne;
}

int FighterAnimator::standardGroundFrame(const FighterMotion& motion) const {
    using namespace Standard;
    if (mActions.LandingTime > 0.0f) return Landing;
    if (motion.IsWalking) {
        const float steps = mTime * WALK_RATE;
        if (mFrames.Type != CharacterType::Slug) return WALK.Looped(steps);
        // At 5.2 steps, 5 % 2 = 1 picks frame 7.
        return SLUG_WALK[static_cast<std::size_t>(steps) % SLUG_WALK.size()];
    }
    const float time = std::fmod(mTime, FIDGET_CYCLE);
    for (const Fidget& fidget : FIDGETS) {
        if (time > fidget.After && time < fidget.Before) return fidget.Frame;
    }
    return Standing;
}

FighterPose FighterAnimator::maggotPose(const FighterMotion& motion, float deltaTime) {
    // Asked first on every call, dead or alive, because it also keeps the count of the wait and
    // resets it.
    const std::optional<int> idleFrame = maggotIdleFrame(motion, deltaTime);
    if (idleFrame) return {mFrames.Idles[*idleFrame], RestPosition()};
    const bool isFlipping = motion.IsAlive && (motion.BackflipProgress || isLandingBackflip());
    return {mFrames.Animation[maggotFrame(motion, deltaTime)], isFlipping ? BACKFLIP_POSITION : RestPosition()};
}

int FighterAnimator::maggotFrame(const FighterMotion& motion, float deltaTime) {
    using namespace Maggot;
    if (!motion.IsAlive) return DEATH.At(mDeathTime / DEATH_DURATION);
    if (mActions.Swing) return *mActions.Swing < SWING_CROUCH_END ? Crouch : Standing;
    // The remaining time is turned into progress: with 0.2 of 0.5 seconds left it is 0.6, which
    // gives frame 40 + 4 = 44.
    if (mActions.HurtTime > 0.0f) return HURT.At(1.0f - mActions.HurtTime / HURT_DURATION);
    if (mActions.LaunchTime > 0.0f) {
        countDown(mActions.LaunchTime, deltaTime);
        return LAUNCH.At(1.0f - mActions.LaunchTime / LAUNCH_DURATION);
    }
    if (motion.BackflipProgress) return BACKFLIP.At(*motion.BackflipProgress);
    if (motion.IsGrounded) return maggotGroundFrame(motion);
    if (mActions.TakeoffTime > 0.0f) return Crouch;
    if (motion.VerticalSpeed > APEX_SPEED) return Rising;
    // A speed of exactly 1 still counts as the apex, while exactly -1 already counts as falling.
    return motion.VerticalSpeed > -APEX_SPEED ? Apex : Falling;
}

int FighterAnimator::maggotGroundFrame(const FighterMotion& motion) const {
    using namespace Maggot;
    if (mActions.LandingTime > 0.0f) return mActions.IsBackflipLanding ? BackflipLanding : Landing;
    return motion.IsWalking ? WALK.Looped(mTime * WALK_RATE) : STAND.Looped(mTime * STAND_RATE);
}

// Left in peace for long enough, the Maggot plays the next of its idle actions.
std::optional<int> FighterAnimator::maggotIdleFrame(const FighterMotion& motion, float deltaTime) {
    using namespace Maggot;
    const bool isActing =
        mActions.LaunchTime > 0.0f || mActions.HurtTime > 0.0f || mActions.LandingTime > 0.0f || mActions.Swing;
    const bool isIdle = motion.IsAlive && motion.IsGrounded && !motion.IsWalking && motion.IsStill && !isActing;
    // Any interruption restarts the wait but keeps the action's number, so an action that was cut
    // short is the next to play, from its beginning.
    mIdling.Time = isIdle ? mIdling.Time + deltaTime : 0.0f;
    if (mIdling.Time >= IDLE_WAIT + IDLE_DURATION) mIdling = {0.0f, (mIdling.Action + 1) % IDLE_ACTION_COUNT};
    if (mIdling.Time < IDLE_WAIT) return {};
    // Each action fills eight consecutive frames: for action 2 at 4.5 seconds, the clip starts at
    // 16 and progress 0.5 gives frame 20.
    return Clip{mIdling.Action * IDLE_FRAME_COUNT, IDLE_FRAME_COUNT}.At((mIdling.Time - IDLE_WAIT) / IDLE_DURATION);
}

} // namespace Brindax::Gameplay
