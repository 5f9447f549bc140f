/*
 * Answers the engine's requests through SDL and the standard library. A frame starts with
 * NextFrameTime, which stamps its beginning; PollEvents then gathers input and takes up a changed
 * window size, and Present or WaitForNextFrame sleeps for what is left, counted from that stamp.
 * The class also serves as its own log, on the standard error stream.
 */
#include "engine/platform/SdlPlatform.h"

#include "engine/audio/SoundOutput.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <random>
#include <thread>
#include <utility>

namespace Brindax::Engine {

namespace {

// Without a user folder the path is empty, which the store takes as a sign never to write.
std::filesystem::path preferenceFile(const SdlPlatform::Settings& settings, Log& log) {
    const std::unique_ptr<char, decltype(&SDL_free)> folder(
        SDL_GetPrefPath(settings.Organisation.c_str(), settings.Application.c_str()), SDL_free);
    if (folder) return std::filesystem::path(folder.get()) / "preferences.txt";
    log.Warning("There is no user folder, so the preferences will not be saved.");
    return {};
}

std::shared_ptr<void> openVibrator() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0 || SDL_NumHaptics() < 1) return nullptr;
    SDL_Haptic* device = SDL_HapticOpen(0);
    if (!device) return nullptr;
    SDL_HapticRumbleInit(device);
    // The shared pointer remembers how to close the device, although its owner holds it only as
    // void.
    return std::shared_ptr<SDL_Haptic>(device, SDL_HapticClose);
}

int refreshRateOf(SDL_Window* window) {
    constexpr int USUAL_RATE = 60;
    SDL_DisplayMode mode;
    // SDL reports a rate of 0 when it does not know it, and WaitForNextFrame divides by the
    // result.
    const bool known =
        SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &mode) == 0 && mode.refresh_rate > 0;
    return known ? mode.refresh_rate : USUAL_RATE;
}

} // namespace

// The Log base is built before the members, so the preferences can already warn through it here.
SdlPlatform::SdlPlatform(const Settings& settings)
    : mWindow(Window::Kind::OnScreen, settings.Title, Screen().Size), mRandom(static_cast<int>(std::random_device()())),
      mPreferences(preferenceFile(settings, *this), *this), mSoundOutput(SoundOutput::Open()),
      mVibrator(openVibrator()) {
    // Each finger and the mouse is a pointer of its own.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_StopTextInput();
    SDL_GL_SetSwapInterval(1);
    if (SDL_Surface* icon = IMG_Load((ResourceFolderBesideProgram() + "/" + settings.Icon + ".png").c_str())) {
        SDL_SetWindowIcon(mWindow.Handle(), icon);
        SDL_FreeSurface(icon);
    }
    // The surface may differ from the size asked for, and GetScreen can be called before the first
    // poll.
    refreshScreen();
}

// Defined here, where SoundOutput is a complete type, as its unique_ptr needs for deleting it.
SdlPlatform::~SdlPlatform() = default;

double SdlPlatform::NextFrameTime() {
    const Timestamp previous = std::exchange(mFrameStart, TimestampNow());
    return std::chrono::duration<double>(mFrameStart - previous).count();
}

std::span<const InputEvent> SdlPlatform::PollEvents() {
    const auto events = mInput.Poll();
    // Comes after the poll, so that a resize among these events already shows in this frame's
    // screen.
    refreshScreen();
    return events;
}

std::int64_t SdlPlatform::UtcTicks() {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    return std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch()).count();
}

void SdlPlatform::Vibrate() {
    constexpr Uint32 MILLISECONDS = 60;
    if (mVibrator) SDL_HapticRumblePlay(static_cast<SDL_Haptic*>(mVibrator.get()), 1.0f, MILLISECONDS);
}

void SdlPlatform::Present() {
    SDL_GL_SwapWindow(mWindow.Handle());
    WaitForNextFrame();
}

void SdlPlatform::WaitForNextFrame() {
    // The cap, for where the swap does not wait. It is a little short, so that it never fights a working vsync.
    constexpr double SHARE_OF_REFRESH = 0.95;
    // At 60 Hz this wakes about 15.8 ms after the frame began, against 16.7 ms between refreshes.
    // A frame that has already taken longer does not sleep.
    std::this_thread::sleep_until(mFrameStart +
                                  std::chrono::duration<double>(SHARE_OF_REFRESH / refreshRateOf(mWindow.Handle())));
}

void SdlPlatform::Write(LogLevel level, std::string_view line) {
    constexpr const char* PREFIXES[] = {"", "warning: ", "error: "};
    // A string_view need not end in a zero, so its length is passed along.
    std::fprintf(stderr, "%s%.*s\n", PREFIXES[static_cast<int>(level)], static_cast<int>(line.size()), line.data());
}

void SdlPlatform::refreshScreen() {
    const Vec2i size = mWindow.PixelSize();
    // A window without pixels leaves the last size standing, so that Aspect never divides by zero.
    if (size.x > 0 && size.y > 0) mScreen = {size, Rect::Between(Vec2(0.0f), Vec2(size))};
}

} // namespace Brindax::Engine
