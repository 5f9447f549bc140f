#pragma once

#include "engine/core/Math.h"

#include <variant>

namespace Brindax::Engine {

/// The keys that anything listens to. A phone's back key is `Escape`.
enum class Key { A, C, D, J, S, W, Left, Right, Up, Down, Space, Enter, Tab, Shift, Escape, Count };

enum class PointerAction { Down, Move, Up, Cancel };
enum class PointerButton { Primary, Secondary, Middle };

/// The mouse is pointer 0; each finger on the screen has a higher number of its own.
inline constexpr int MOUSE_POINTER = 0;

/// Positions are screen pixels from the top left. The mouse leaving the window is a move to outside the screen.
struct PointerInput {
    PointerAction Action = PointerAction::Move;
    int Pointer = MOUSE_POINTER;
    Vec2 Position{0.0f};
    PointerButton Button = PointerButton::Primary;
};

struct WheelInput {
    Vec2 Position{0.0f};
    /// Positive when scrolling down.
    float Notches = 0.0f;
};

/// A key's automatic repeats are not reported.
struct KeyInput {
    Key Code = Key::Escape;
    bool IsDown = false;
};

struct FocusChange {
    bool HasFocus = true;
};

/// The system has put the application in the background (a minimised window), or brought it back.
struct SystemPauseChange {
    bool IsPaused = false;
};

struct QuitRequest {};

using InputEvent = std::variant<PointerInput, WheelInput, KeyInput, FocusChange, SystemPauseChange, QuitRequest>;

} // namespace Brindax::Engine
