/*
 * Drives the engine by hand on a headless platform. Spans of time, step counts and conditions all
 * come down to calls of `update`, which runs one engine frame and times it when an observer is
 * set.
 */
#include "support/TestEngine.h"

#include "engine/core/Profiling.h"

#include <unistd.h>

namespace Brindax::Gameplay {

Object& TestEngine::CreateObject(std::string name, Vec2 position) {
    Object& object = GetScene().CreateObject(std::move(name));
    object.SetPosition(position);
    return object;
}

void TestEngine::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) update();
}

void TestEngine::RunSeconds(double seconds) {
    // Rounds to the nearest whole frame: 0.1 s at 1/60 s a frame gives 6 frames, and less than
    // half a frame runs none.
    RunFrames(static_cast<int>(std::lround(seconds / mPlatform.NextFrameTime())));
}

void TestEngine::RunSteps(int count) {
    const double frameTime = mPlatform.NextFrameTime();
    mPlatform.SetFrameTime(Clock::FIXED_STEP);
    RunFrames(count);
    mPlatform.SetFrameTime(frameTime);
}

bool TestEngine::RunUntil(const std::function<bool()>& done, double seconds) {
    for (double elapsed = 0.0; elapsed < seconds; elapsed += mPlatform.NextFrameTime()) {
        if (done()) return true;
        update();
    }
    // The last update may be what made it hold, so ask once more.
    return done();
}

void TestEngine::update() {
    if (!mFrameObserver) return mRuntime.Update();
    const Timestamp start = TimestampNow();
    mRuntime.Update();
    mFrameObserver(MillisecondsBetween(start, TimestampNow()));
}

std::filesystem::path FreshTemporaryFile(std::string_view name) {
    auto file =
        std::filesystem::temp_directory_path() / ("thudmarsh-" + std::to_string(getpid()) + "-" + std::string(name));
    std::filesystem::remove(file);
    return file;
}

} // namespace Brindax::Gameplay
