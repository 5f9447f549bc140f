#include "engine/ui/Clickable.h"

namespace Brindax::Engine {

Clickable::Clickable(Element& element, std::function<void()> onClick)
    : mElement(element), mOnClick(std::move(onClick)) {
    element.On(UiEventType::PointerDown, [this](UiEvent& event) { press(event); });
    element.On(UiEventType::PointerUp, [this](UiEvent& event) { release(event); });
    element.On(UiEventType::PointerMove, [this](UiEvent& event) {
        if (event.Pointer == mPointer) mElement.SetState(ElementState::Active, isOver(event.Position));
    });
    element.On(UiEventType::CaptureLost, [this](UiEvent& event) {
        if (event.Pointer == mPointer) mPointer.reset();
    });
    element.On(UiEventType::Submit, [this](UiEvent& event) {
        event.StopPropagation();
        mOnClick();
    });
}

void Clickable::Cancel() {
    if (const auto pointer = std::exchange(mPointer, std::nullopt)) mElement.ReleasePointer(*pointer);
}

void Clickable::press(UiEvent& event) {
    event.StopPropagation();
    if (IsPressed() || !event.IsPrimary()) return;
    mPointer = event.Pointer;
    mBoundsAtPress = mElement.Bounds();
    mElement.CapturePointer(event.Pointer);
}

void Clickable::release(UiEvent& event) {
    if (event.Pointer != mPointer || !event.IsPrimary()) return;
    event.StopPropagation();
    Cancel();
    if (isOver(event.Position)) mOnClick();
}

bool Clickable::isOver(Vec2 position) const {
    // A button sinks when it is pressed, which must not take it from under a finger on its top edge.
    return mBoundsAtPress.Contains(position) || mElement.Bounds().Contains(position);
}

} // namespace Brindax::Engine
