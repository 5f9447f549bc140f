#pragma once

#include "engine/core/Log.h"
#include "engine/core/SeededRandom.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PreferenceStore.h"

#include <memory>
#include <vector>

namespace Brindax::Engine {

class Window;

/// A machine without a window or a sound device, whose time and input come from its caller. It opens an off-screen
/// drawing surface only when something is drawn.
class HeadlessPlatform final : public Platform, private Log {
public:
    struct LogLine {
        LogLevel Level;
        std::string Text;
    };

    /// Without a `preferenceFile` the preferences last as long as the platform.
    explicit HeadlessPlatform(const std::filesystem::path& preferenceFile = {});
    ~HeadlessPlatform() override;

    void SetFrameTime(double seconds) { mFrameTime = seconds; }
    /// Queues an event for the next frame.
    void Send(const InputEvent& event) { mQueued.push_back(event); }
    /// Also makes the whole screen the safe area.
    void SetScreenSize(Vec2i size);
    void SetSafeArea(Rect safeArea) { mScreen.SafeArea = safeArea; }
    void SetUtcTicks(std::int64_t ticks) { mUtcTicks = ticks; }
    void SeedRandom(int seed) { mRandom = SeededRandom(seed); }
    void SetResourceFolder(std::string folder) { mResourceFolder = std::move(folder); }

    const std::vector<LogLine>& LogLines() const { return mLogLines; }
    void ClearLog() { mLogLines.clear(); }
    int VibrationCount() const { return mVibrationCount; }

    double NextFrameTime() override { return mFrameTime; }
    std::span<const InputEvent> PollEvents() override;
    const Screen& GetScreen() const override { return mScreen; }
    std::int64_t UtcTicks() override { return mUtcTicks; }
    int RandomInt() override { return mRandom.NextRaw(); }
    void Vibrate() override { ++mVibrationCount; }
    std::string ResourceFolder() const override { return mResourceFolder; }
    PreferenceStore& GetPreferences() override { return mPreferences; }
    Log& GetLog() override { return *this; }
    SoundOutput& GetSoundOutput() override { return *mSoundOutput; }
    void BeginDrawing() override;
    void Present() override {}
    void WaitForNextFrame() override {}

private:
    void Write(LogLevel level, std::string_view line) override { mLogLines.push_back({level, std::string(line)}); }

    double mFrameTime = 1.0 / 60.0;
    std::vector<InputEvent> mQueued;
    std::vector<InputEvent> mPolled;
    Screen mScreen;
    std::int64_t mUtcTicks = 0;
    SeededRandom mRandom{0};
    std::string mResourceFolder;
    std::vector<LogLine> mLogLines;
    int mVibrationCount = 0;
    PreferenceStore mPreferences;
    std::unique_ptr<SoundOutput> mSoundOutput;
    std::unique_ptr<Window> mWindow;
};

} // namespace Brindax::Engine
