#pragma once

#include "engine/platform/InputEvent.h"

namespace Brindax::Engine {

class Element;

enum class UiEventType {
    PointerDown,
    PointerMove,
    PointerUp,
    PointerCancel,
    /// Goes to the element that held the pointer alone, even when that has been disabled or hidden.
    CaptureLost,
    Wheel,
    /// Enter, on the element with the focus.
    Submit,
};

/// An event first trickles down from the root to its target, then bubbles back up.
enum class UiPhase { TrickleDown, BubbleUp };

struct UiEvent {
    static constexpr float WHEEL_DELTA_PER_NOTCH = 3.0f;

    UiEventType Type = UiEventType::PointerMove;
    /// The element that holds the pointer, or else the topmost one under it.
    Element* Target = nullptr;
    int Pointer = MOUSE_POINTER;
    /// In panel units from the top left.
    Vec2 Position{0.0f};
    PointerButton Button = PointerButton::Primary;
    /// Positive when scrolling down.
    float WheelDelta = 0.0f;
    bool IsStopped = false;
    bool IsStoppedImmediately = false;

    bool IsPrimary() const { return Button == PointerButton::Primary; }
    /// The event goes no further, after this element's other handlers of this phase.
    void StopPropagation() { IsStopped = true; }
    /// No other handler gets the event.
    void StopImmediatePropagation() { IsStopped = IsStoppedImmediately = true; }
};

} // namespace Brindax::Engine
