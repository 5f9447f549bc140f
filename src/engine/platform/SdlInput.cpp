/*
 * Drains SDL's queue in one call and turns the events it knows into the engine's, in the order in
 * which they arrived. Mouse, finger and wheel positions all come out in pixels of the drawing
 * surface, whatever units SDL reports. The mouse keeps one fixed pointer number, while each touch
 * gets a fresh one that lasts from finger down to finger up.
 */
#include "engine/platform/SdlInput.h"

#include "engine/platform/Window.h"

#include <SDL.h>

namespace Brindax::Engine {

namespace {

// By position, so that W, A, S and D form a cross on every keyboard layout.
constexpr std::pair<SDL_Scancode, Key> KEYS[] = {
    {SDL_SCANCODE_A, Key::A},
    {SDL_SCANCODE_C, Key::C},
    {SDL_SCANCODE_D, Key::D},
    {SDL_SCANCODE_J, Key::J},
    {SDL_SCANCODE_S, Key::S},
    {SDL_SCANCODE_W, Key::W},
    {SDL_SCANCODE_LEFT, Key::Left},
    {SDL_SCANCODE_RIGHT, Key::Right},
    {SDL_SCANCODE_UP, Key::Up},
    {SDL_SCANCODE_DOWN, Key::Down},
    {SDL_SCANCODE_SPACE, Key::Space},
    {SDL_SCANCODE_RETURN, Key::Enter},
    {SDL_SCANCODE_KP_ENTER, Key::Enter},
    {SDL_SCANCODE_TAB, Key::Tab},
    {SDL_SCANCODE_LSHIFT, Key::Shift},
    {SDL_SCANCODE_RSHIFT, Key::Shift},
    {SDL_SCANCODE_ESCAPE, Key::Escape},
    {SDL_SCANCODE_AC_BACK, Key::Escape},
};

// Any button other than the left and the right counts as the middle one.
PointerButton buttonOf(Uint8 button) {
    if (button == SDL_BUTTON_LEFT) return PointerButton::Primary;
    return button == SDL_BUTTON_RIGHT ? PointerButton::Secondary : PointerButton::Middle;
}

} // namespace

std::span<const InputEvent> SdlInput::Poll() {
    mEvents.clear();
    for (SDL_Event event; SDL_PollEvent(&event);) translate(event);
    return mEvents;
}

void SdlInput::translate(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: mEvents.emplace_back(QuitRequest{}); break;
    case SDL_APP_WILLENTERBACKGROUND: mEvents.emplace_back(SystemPauseChange{true}); break;
    case SDL_APP_DIDENTERFOREGROUND: mEvents.emplace_back(SystemPauseChange{false}); break;
    case SDL_WINDOWEVENT: translateWindow(event); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: translateFinger(event); break;
    case SDL_MOUSEMOTION: addMouse(PointerAction::Move, {event.motion.x, event.motion.y}); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        addMouse(event.type == SDL_MOUSEBUTTONDOWN ? PointerAction::Down : PointerAction::Up,
                 {event.button.x, event.button.y}, buttonOf(event.button.button));
        break;
    // The wheel acts at the last known mouse position. Its sign is turned round, since SDL
    // normally counts scrolling away from the user as positive.
    case SDL_MOUSEWHEEL: mEvents.emplace_back(WheelInput{mMousePosition, -event.wheel.preciseY}); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // A held key gives one down and one up, without the repeats in between.
        if (event.key.repeat) break;
        for (const auto& [scancode, key] : KEYS) {
            if (scancode == event.key.keysym.scancode) mEvents.emplace_back(KeyInput{key, event.type == SDL_KEYDOWN});
        }
        break;
    default: break;
    }
}

void SdlInput::translateWindow(const SDL_Event& event) {
    switch (event.window.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: mEvents.emplace_back(FocusChange{true}); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: mEvents.emplace_back(FocusChange{false}); break;
    case SDL_WINDOWEVENT_MINIMIZED: mEvents.emplace_back(SystemPauseChange{true}); break;
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED: mEvents.emplace_back(SystemPauseChange{false}); break;
    // With no button held, the mouse is moved to just outside the top left corner, so that nothing
    // stays under its last place in the window.
    case SDL_WINDOWEVENT_LEAVE:
        // A drag goes on outside the window, and must not jump.
        if (SDL_GetMouseState(nullptr, nullptr) == 0) addMouse(PointerAction::Move, {-1, -1});
        break;
    default: break;
    }
}

void SdlInput::translateFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    // A laptop's touch pad reports fingers too, but they are not on the screen.
    if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    // The number is raised before it is used, so a touch never gets the mouse's, and a finger that
    // comes down again is a new pointer.
    if (event.type == SDL_FINGERDOWN) mPointerByFinger[finger.fingerId] = ++mLastPointer;
    const auto found = mPointerByFinger.find(finger.fingerId);
    // A move or an up without a known down has no pointer number, and is dropped.
    if (found == mPointerByFinger.end()) return;

    // SDL gives fingers as fractions of the window: 0.5 on a surface 1280 pixels wide becomes 640.
    PointerInput input{PointerAction::Move, found->second, Vec2(finger.x, finger.y) * Vec2(mWindow.PixelSize())};
    if (event.type == SDL_FINGERDOWN) input.Action = PointerAction::Down;
    if (event.type == SDL_FINGERUP) {
        input.Action = PointerAction::Up;
        // The input already holds its own copy of the number, so the entry can go.
        mPointerByFinger.erase(found);
    }
    mEvents.emplace_back(input);
}

void SdlInput::addMouse(PointerAction action, Vec2i windowPosition, PointerButton button) {
    Vec2i windowSize;
    SDL_GetWindowSize(mWindow.Handle(), &windowSize.x, &windowSize.y);
    // Window units differ from pixels on a high-density display: with 1280 units across 2560
    // pixels, 100 becomes 200.
    mMousePosition = Vec2(windowPosition) * Vec2(mWindow.PixelSize()) / Vec2(windowSize);
    mEvents.emplace_back(PointerInput{action, MOUSE_POINTER, mMousePosition, button});
}

} // namespace Brindax::Engine
