#pragma once

#include "Gameplay.h"
#include "engine/Runtime.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/scene/Scene.h"

namespace Brindax::Gameplay {

/// The real engine without a window, run frame by frame. An exception from any callback reaches the caller.
class TestEngine {
public:
    explicit TestEngine(const std::filesystem::path& preferenceFile = {}) : mPlatform(preferenceFile) {}

    HeadlessPlatform& GetPlatform() { return mPlatform; }
    Runtime& GetRuntime() { return mRuntime; }
    Scene& GetScene() { return mRuntime.GetScene(); }

    Object& CreateObject(std::string name = "Test object", Vec2 position = Vec2(0.0f));

    /// Runs frames of the platform's frame time, 1/60 s unless changed.
    void RunFrames(int count = 1);
    void RunSeconds(double seconds);
    /// Runs frames that hold exactly one fixed step each.
    void RunSteps(int count = 1);
    /// Runs frames until `done` holds, for `seconds` at most, and tells whether it came to hold.
    bool RunUntil(const std::function<bool()>& done, double seconds);

    /// Is told after each frame how long its work took, in real milliseconds.
    void ObserveFrames(std::function<void(double)> observer) { mFrameObserver = std::move(observer); }

private:
    void update();

    HeadlessPlatform mPlatform;
    Runtime mRuntime{mPlatform, Runtime::FailurePolicy::Throw};
    std::function<void(double)> mFrameObserver;
};

/// A file of that name for this test program alone, so that test runs side by side never share one. It does not
/// exist yet.
std::filesystem::path FreshTemporaryFile(std::string_view name);

} // namespace Brindax::Gameplay
