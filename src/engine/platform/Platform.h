#pragma once

#include "engine/core/Rect.h"
#include "engine/platform/InputEvent.h"

#include <span>
#include <string>

namespace Brindax::Engine {

class Log;
class PreferenceStore;
class SoundOutput;

struct Screen {
    /// In pixels; never zero.
    Vec2i Size{1280, 720};
    /// The part that no notch or system bar covers, in pixels from the bottom left.
    Rect SafeArea{0.0f, 0.0f, 1280.0f, 720.0f};

    float Aspect() const { return static_cast<float>(Size.x) / static_cast<float>(Size.y); }
    bool operator==(const Screen&) const = default;
};

/// Everything that the engine asks of the machine. Given the same answers, a run is the same.
class Platform {
public:
    virtual ~Platform() = default;

    /// The seconds that the frame now beginning covers.
    virtual double NextFrameTime() = 0;
    /// What has happened since the last call; valid until the next.
    virtual std::span<const InputEvent> PollEvents() = 0;
    virtual const Screen& GetScreen() const = 0;

    /// The current UTC time, in ticks of 100 nanoseconds.
    virtual std::int64_t UtcTicks() = 0;
    /// From 0 up to, but not including, the largest int.
    virtual int RandomInt() = 0;
    /// One short vibration, on a device that can.
    virtual void Vibrate() = 0;

    virtual std::string ResourceFolder() const = 0;
    virtual PreferenceStore& GetPreferences() = 0;
    virtual Log& GetLog() = 0;
    virtual SoundOutput& GetSoundOutput() = 0;

    /// Makes an OpenGL ES 3 context current, with a framebuffer of the screen's size bound.
    virtual void BeginDrawing() = 0;
    /// Shows what has been drawn, and waits until the next frame is due.
    virtual void Present() = 0;
    /// Waits until the next frame is due, in place of drawing one while the application is in the background.
    virtual void WaitForNextFrame() = 0;
};

} // namespace Brindax::Engine
