/*
 * Hands pointer events to the element that captured the pointer, or else to the one picked under
 * it, and keeps the Active and Hover states in step with that. Handlers may call `Capture` and
 * `Release` while an event is dispatched, so the grips can change during any `Dispatch`.
 */
#include "engine/ui/PointerRouter.h"

namespace Brindax::Engine {

void PointerRouter::Route(const UiEvent& event) {
    // A finger clears the position, so the next `Update` ends the hover as well.
    mMousePosition = event.Pointer == MOUSE_POINTER ? std::optional(event.Position) : std::nullopt;
    // Stored before the dispatch, since a handler that captures the pointer gets this button in
    // its grip.
    if (event.Type == UiEventType::PointerDown) mLatestButton = event.Button;

    Element* target = event.Type == UiEventType::Wheel ? nullptr : HolderOf(event.Pointer);
    if (!target) target = mTop.Pick(event.Position);
    if (target) target->Dispatch(event);

    // Looked up after the dispatch, which may have made or ended the grip. The holder thus sees
    // PointerUp before CaptureLost, and lifting a different button ends nothing.
    const auto grip = mGrips.find(event.Pointer);
    if (grip == mGrips.end()) return;
    const bool lifted = event.Type == UiEventType::PointerUp && event.Button == grip->second.Button;
    if (lifted || event.Type == UiEventType::PointerCancel) Release(event.Pointer);
}

void PointerRouter::CancelAll() {
    // Walks a copy of the keys, because `Release` erases from the map.
    for (const int pointer : heldPointers()) {
        if (Element* holder = HolderOf(pointer))
            holder->Dispatch({.Type = UiEventType::PointerCancel, .Pointer = pointer});
        Release(pointer);
    }
}

void PointerRouter::Update() {
    for (const int pointer : heldPointers()) {
        const Element* holder = HolderOf(pointer);
        if (!holder || !holder->IsVisible() || !holder->IsEnabled()) Release(pointer);
    }
    updateHover();
}

Element* PointerRouter::HolderOf(int pointer) const {
    const auto grip = mGrips.find(pointer);
    Element* holder = grip == mGrips.end() ? nullptr : grip->second.Holder.Get();
    return holder && holder->Document() ? holder : nullptr;
}

void PointerRouter::Capture(int pointer, Element& holder) {
    // Capturing again keeps the first button and sends no CaptureLost.
    if (HolderOf(pointer) == &holder) return;
    Release(pointer);
    mGrips[pointer] = {&holder, mLatestButton};
    holder.SetState(ElementState::Active, true);
}

void PointerRouter::Release(int pointer) {
    Element* holder = HolderOf(pointer);
    // Erased first, so that the Active state below counts just the other pointers and a
    // CaptureLost handler finds this one free.
    mGrips.erase(pointer);
    if (!holder) return;
    holder->SetState(ElementState::Active,
                     std::ranges::any_of(mGrips, [&](const auto& grip) { return grip.second.Holder.Get() == holder; }));
    holder->Dispatch({.Type = UiEventType::CaptureLost, .Pointer = pointer});
}

std::vector<int> PointerRouter::heldPointers() const {
    std::vector<int> pointers;
    pointers.reserve(mGrips.size());
    for (const auto& [pointer, grip] : mGrips) pointers.push_back(pointer);
    return pointers;
}

void PointerRouter::updateHover() {
    Element* hovered = mMousePosition ? mTop.Pick(*mMousePosition) : nullptr;
    // While an element holds the mouse, nothing outside it lights up.
    if (const Element* holder = HolderOf(MOUSE_POINTER); holder && hovered && !holder->Contains(*hovered)) {
        hovered = nullptr;
    }
    // Finding nothing does not return here, as the chain may still hold ancestors to clear.
    if (hovered && hovered == Hovered()) return;

    for (const Ref<Element>& element : mHoverChain) {
        if (element) element->SetState(ElementState::Hover, false);
    }
    mHoverChain.clear();
    mHovered = hovered;
    for (Element* element = hovered; element; element = element->Parent()) {
        element->SetState(ElementState::Hover, true);
        mHoverChain.emplace_back(element);
    }
}

} // namespace Brindax::Engine
