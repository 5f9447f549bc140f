#pragma once

#include "engine/core/Log.h"
#include "engine/core/Profiling.h"
#include "engine/core/SeededRandom.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/SdlInput.h"
#include "engine/platform/Window.h"

#include <memory>

namespace Brindax::Engine {

/// The real machine: a window, its input, the sound device and the user's folder.
class SdlPlatform final : public Platform, private Log {
public:
    struct Settings {
        std::string Title;
        /// These two name the user's folder for the preferences.
        std::string Organisation;
        std::string Application;
        /// The resource path of the window's icon.
        std::string Icon;
    };

    /// Fails with one plain sentence when there is no display, or no OpenGL ES 3.
    explicit SdlPlatform(const Settings& settings);
    ~SdlPlatform() override;

    double NextFrameTime() override;
    std::span<const InputEvent> PollEvents() override;
    const Screen& GetScreen() const override { return mScreen; }
    std::int64_t UtcTicks() override;
    int RandomInt() override { return mRandom.NextRaw(); }
    void Vibrate() override;
    std::string ResourceFolder() const override { return ResourceFolderBesideProgram(); }
    PreferenceStore& GetPreferences() override { return mPreferences; }
    Log& GetLog() override { return *this; }
    SoundOutput& GetSoundOutput() override { return *mSoundOutput; }
    void BeginDrawing() override { mWindow.MakeCurrent(); }
    void Present() override;
    void WaitForNextFrame() override;

private:
    void Write(LogLevel level, std::string_view line) override;

    void refreshScreen();

    Window mWindow;
    SdlInput mInput{mWindow};
    Screen mScreen;
    SeededRandom mRandom;
    PreferenceStore mPreferences;
    std::unique_ptr<SoundOutput> mSoundOutput;
    std::shared_ptr<void> mVibrator;
    Timestamp mFrameStart = TimestampNow();
};

} // namespace Brindax::Engine
