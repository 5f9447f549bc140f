/*
 * Keeps track of the one element that has the keyboard focus, marks it with the `Focus` state and
 * sends it `Submit` events. `Step` picks candidates within `scope`, and `Update` drops a holder
 * that has left it.
 */
#include "engine/ui/KeyboardFocus.h"

namespace Brindax::Engine {

namespace {

bool canTakeFocus(const Element& element) {
    return element.IsFocusable() && element.IsVisible() && element.IsEnabled();
}

Element* topmostModal(Element& element) {
    if (!element.IsDisplayed()) return nullptr;
    const auto children = element.Children();
    // Later siblings count as higher, and a modal element inside another one wins over it.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (Element* modal = topmostModal(**child)) return modal;
    }
    return element.IsModal() ? &element : nullptr;
}

} // namespace

void KeyboardFocus::MoveTo(Element& element) {
    if (!canTakeFocus(element)) return;
    Drop();
    mHolder = &element;
    element.SetState(ElementState::Focus, true);
}

void KeyboardFocus::Step(bool backward) {
    std::vector<Element*> order = scope().FindAll(canTakeFocus);
    if (order.empty()) return;
    if (backward) std::ranges::reverse(order);
    auto next = std::ranges::find(order, Holder());
    // A holder that is missing from the list leads to the first entry, which is the last element
    // when going backward.
    if (next == order.end() || ++next == order.end()) next = order.begin();
    MoveTo(**next);
    (*next)->ScrollIntoView();
}

void KeyboardFocus::Submit() {
    Update();
    if (mHolder) mHolder->Dispatch({.Type = UiEventType::Submit});
}

void KeyboardFocus::Drop() {
    if (Element* holder = std::exchange(mHolder, nullptr).Get()) holder->SetState(ElementState::Focus, false);
}

void KeyboardFocus::Update() {
    if (mHolder && !(canTakeFocus(*mHolder) && scope().Contains(*mHolder))) Drop();
}

Element& KeyboardFocus::scope() const {
    Element* modal = topmostModal(mTop);
    return modal ? *modal : mTop;
}

} // namespace Brindax::Engine
