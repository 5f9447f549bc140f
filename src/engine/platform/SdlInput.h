/*
 * Declares the translator together with what must outlive a single SDL event: the list that the
 * last poll handed out, the touches in progress and the last mouse position.
 */
#pragma once

#include "engine/platform/InputEvent.h"

#include <map>
#include <span>
#include <vector>

union SDL_Event;

namespace Brindax::Engine {

class Window;

/// Turns SDL's events into the engine's.
class SdlInput {
public:
    explicit SdlInput(const Window& window) : mWindow(window) {}

    /// Valid until the next call.
    std::span<const InputEvent> Poll();

private:
    void translate(const SDL_Event& event);
    void translateWindow(const SDL_Event& event);
    void translateFinger(const SDL_Event& event);
    void addMouse(PointerAction action, Vec2i windowPosition, PointerButton button = PointerButton::Primary);

    const Window& mWindow;
    std::vector<InputEvent> mEvents;
    // From SDL's finger id to the pointer number; an entry lasts from down to up.
    std::map<std::int64_t, int> mPointerByFinger;
    int mLastPointer = MOUSE_POINTER;
    Vec2 mMousePosition{0.0f};
};

} // namespace Brindax::Engine
