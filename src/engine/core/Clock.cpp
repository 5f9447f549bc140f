#include "engine/core/Clock.h"

#include "engine/core/Math.h"

namespace Brindax::Engine {

float Clock::StepFraction() const {
    return Clamp01(static_cast<float>((mTime - FixedTime()) / EXACT_FIXED_STEP));
}

void Clock::BeginFrame(double elapsed) {
    elapsed = std::clamp(elapsed, 0.0, LONGEST_FRAME);
    mUnscaledTime += elapsed;
    mTime += elapsed * mTimeScale;
    mUnscaledDeltaTime = static_cast<float>(elapsed);
    mDeltaTime = static_cast<float>(elapsed * mTimeScale);
}

bool Clock::NextFixedStep() {
    // Frames as long as a step must give one step each, whichever way their sum has been rounded.
    constexpr double ROUNDING = 1e-5;
    mbInFixedStep = mTimeScale > 0.0f && FixedTime() + EXACT_FIXED_STEP <= mTime + ROUNDING;
    if (mbInFixedStep) ++mStepCount;
    return mbInFixedStep;
}

} // namespace Brindax::Engine
