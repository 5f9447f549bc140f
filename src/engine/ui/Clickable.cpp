/*
 * Turns pointer and submit events on an element into clicks. A primary pointer down starts a press
 * and captures the pointer; the press ends by release, cancellation or loss of the capture, and
 * only a release over the element clicks. `mPointer` holds the state: it is set exactly while a
 * press is under way.
 */
#include "engine/ui/Clickable.h"

namespace Brindax::Engine {

Clickable::Clickable(Element& element, std::function<void()> onClick)
    : mElement(element), mOnClick(std::move(onClick)) {
    listen(UiEventType::PointerDown, &Clickable::press);
    listen(UiEventType::PointerUp, &Clickable::release);
    listen(UiEventType::PointerMove, &Clickable::move);
    listen(UiEventType::PointerCancel, &Clickable::cancel);
    listen(UiEventType::CaptureLost, &Clickable::loseCapture);
    listen(UiEventType::Submit, &Clickable::submit);
}

void Clickable::Cancel() {
    // Emptied before the release, so a `CaptureLost` raised by it finds no press to end.
    if (const auto pointer = std::exchange(mPointer, std::nullopt)) mElement.ReleasePointer(*pointer);
}

void Clickable::ProcessDownEvent(UiEvent& event, Vec2 /*localPosition*/, int pointer) {
    // Stops the event even when it starts no press, so a second finger does not reach the
    // ancestors either.
    event.StopPropagation();
    if (IsPressed() || !event.IsPrimary()) return;
    mPointer = pointer;
    mBoundsAtPress = mElement.Bounds();
    mElement.CapturePointer(pointer);
}

void Clickable::ProcessCancelEvent(UiEvent& /*event*/, int pointer) {
    if (mPointer == pointer) Cancel();
}

void Clickable::listen(UiEventType type, void (Clickable::*handler)(UiEvent&)) {
    mElement.On(type, [self = std::weak_ptr(mSelf), handler](UiEvent& event) {
        if (const auto clickable = self.lock()) ((*clickable)->*handler)(event);
    });
}

void Clickable::press(UiEvent& event) {
    ProcessDownEvent(event, mElement.ToLocal(event.Position), event.Pointer);
}

void Clickable::move(UiEvent& event) {
    // An empty `mPointer` equals no pointer, so moves without a press change nothing.
    if (event.Pointer == mPointer) mElement.SetState(ElementState::Active, isOver(event.Position));
}

void Clickable::release(UiEvent& event) {
    if (event.Pointer != mPointer || !event.IsPrimary()) return;
    event.StopPropagation();
    // The press ends before the action runs. Nothing may touch this object after `mOnClick`, which
    // may remove the element and this with it.
    Cancel();
    if (isOver(event.Position)) mOnClick();
}

void Clickable::cancel(UiEvent& event) {
    ProcessCancelEvent(event, event.Pointer);
}

void Clickable::loseCapture(UiEvent& event) {
    // The capture is already gone, so there is nothing to release.
    if (event.Pointer == mPointer) mPointer.reset();
}

void Clickable::submit(UiEvent& event) {
    event.StopPropagation();
    mOnClick();
}

bool Clickable::isOver(Vec2 position) const {
    // A button sinks when it is pressed, which must not take it from under a finger on its top edge.
    return mBoundsAtPress.Contains(position) || mElement.Bounds().Contains(position);
}

} // namespace Brindax::Engine
