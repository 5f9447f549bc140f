#pragma once

#include "engine/ui/Element.h"

#include <map>

namespace Brindax::Engine {

/// Sends each pointer's events to the element that holds it or lies under it, and knows what the mouse is over.
class PointerRouter {
public:
    explicit PointerRouter(Element& top) : mTop(top) {}

    /// For pointer and wheel events.
    void Route(const UiEvent& event);
    /// Ends every press as if its pointer had been cancelled.
    void CancelAll();
    /// After a layout: takes the pointers from elements that can no longer get input, and looks under the mouse again.
    void Update();

    Element* HolderOf(int pointer) const;
    void Capture(int pointer, Element& holder);
    void Release(int pointer);

    /// The topmost element under the mouse.
    Element* Hovered() const { return mHovered.Get(); }
    /// None while the player uses fingers.
    std::optional<Vec2> MousePosition() const { return mMousePosition; }

private:
    struct Grip {
        Ref<Element> Holder;
        /// The button whose release ends it.
        PointerButton Button;
    };

    std::vector<int> heldPointers() const;
    void updateHover();

    Element& mTop;
    std::map<int, Grip> mGrips;
    PointerButton mLatestButton = PointerButton::Primary;
    std::optional<Vec2> mMousePosition;
    Ref<Element> mHovered;
    /// `mHovered` and its ancestors.
    std::vector<Ref<Element>> mHoverChain;
};

} // namespace Brindax::Engine
