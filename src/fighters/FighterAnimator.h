#pragma once

#include "fighters/CharacterFrames.h"

namespace Brindax::Gameplay {

/// What a fighter is doing, as far as it shows.
struct FighterMotion {
    bool IsAlive = true;
    bool IsGrounded = false;
    bool IsWalking = false;
    bool IsStill = false;
    float VerticalSpeed = 0.0f;
    int Facing = 1;
    std::optional<float> BackflipProgress;
    /// The way that a backflip turns.
    int JumpFacing = 1;
};

/// A frame, and its place under the fighter's visual root.
struct FighterPose {
    SpritePtr Frame;
    Vec2 Position{0.0f};
    float Rotation = 0.0f;
};

/// Chooses a fighter's pose from its motion and from the short actions that it has been told to play.
class FighterAnimator {
public:
    const CharacterFrames& Frames() const { return mFrames; }
    /// Starts the animation over in another kind's frames.
    void SetFrames(CharacterFrames frames);

    /// Where the sprite stands when no action moves it.
    Vec2 RestPosition() const;
    /// The seconds that the animation has run.
    float Time() const { return mTime; }
    bool HasFinishedDying() const;

    void PlayTakeoff();
    void PlayLanding(bool afterBackflip);
    void PlayLaunch();
    /// Only the Maggot shows that it is hurt.
    void PlayHurt();
    /// From 0 to 1; negative for no swing.
    void SetSwing(float progress);

    void StopLaunch() { mActions.LaunchTime = 0.0f; }
    void StopBackflipLanding() { mActions.IsBackflipLanding = false; }
    void StopActions() { mActions = {}; }
    /// Also forgets the idling and the dying.
    void Reset();

    /// Lets one frame's time pass. It needs frames.
    FighterPose Advance(const FighterMotion& motion, float deltaTime);
    /// In place of `Advance`, while another picture is shown: only the hurt wears off.
    void AdvanceHurt(float deltaTime);

private:
    /// The times are what remains of each pose.
    struct Actions {
        float TakeoffTime = 0.0f;
        float LandingTime = 0.0f;
        float LaunchTime = 0.0f;
        float HurtTime = 0.0f;
        std::optional<float> Swing;
        bool IsBackflipLanding = false;
    };

    struct Idling {
        float Time = 0.0f;
        int Action = 0;
    };

    bool isLandingBackflip() const { return mActions.IsBackflipLanding && mActions.LandingTime > 0.0f; }
    void lean(FighterPose& pose, int facing) const;

    FighterPose standardPose(const FighterMotion& motion, float deltaTime);
    int standardFrame(const FighterMotion& motion, float deltaTime);
    int standardGroundFrame(const FighterMotion& motion) const;

    FighterPose maggotPose(const FighterMotion& motion, float deltaTime);
    int maggotFrame(const FighterMotion& motion, float deltaTime);
    int maggotGroundFrame(const FighterMotion& motion) const;
    std::optional<int> maggotIdleFrame(const FighterMotion& motion, float deltaTime);

    CharacterFrames mFrames;
    Actions mActions;
    Idling mIdling;
    float mTime = 0.0f;
    float mDeathTime = 0.0f;
};

} // namespace Brindax::Gameplay
