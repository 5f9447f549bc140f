#pragma once

namespace Brindax::Engine {

/// The engine's time, in seconds. Game time follows the time scale; unscaled time does not.
class Clock {
public:
    static constexpr float FIXED_STEP = 0.02f;
    static constexpr double LONGEST_FRAME = 1.0 / 3.0;

    /// Game time since the start. Inside a fixed step it is that step's time.
    float Time() const { return static_cast<float>(mbInFixedStep ? FixedTime() : mTime); }
    /// The game time of the latest fixed step.
    double FixedTime() const { return static_cast<double>(mStepCount) * EXACT_FIXED_STEP; }
    float UnscaledTime() const { return static_cast<float>(mUnscaledTime); }

    /// The game time that this frame covers.
    float DeltaTime() const { return mDeltaTime; }
    float UnscaledDeltaTime() const { return mUnscaledDeltaTime; }
    /// How far game time has run from the latest fixed step toward the next, from 0 to 1.
    float StepFraction() const;

    float TimeScale() const { return mTimeScale; }
    /// 0 stops game time, and with it the fixed steps.
    void SetTimeScale(float scale) { mTimeScale = scale; }

    void BeginFrame(double elapsed);
    /// Enters the next fixed step when one is due; otherwise leaves the last one and returns false.
    bool NextFixedStep();

private:
    static constexpr double EXACT_FIXED_STEP = 0.02;

    double mTime = 0.0;
    double mUnscaledTime = 0.0;
    long long mStepCount = 0;
    float mDeltaTime = 0.0f;
    float mUnscaledDeltaTime = 0.0f;
    float mTimeScale = 1.0f;
    bool mbInFixedStep = false;
};

} // namespace Brindax::Engine
