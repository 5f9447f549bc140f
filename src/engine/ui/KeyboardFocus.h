#pragma once

#include "engine/ui/Element.h"

namespace Brindax::Engine {

/// Which element Enter submits. Only Tab and `Element::Focus` give the focus; pressing a pointer takes it away.
class KeyboardFocus {
public:
    explicit KeyboardFocus(Element& top) : mTop(top) {}

    Element* Holder() const { return mHolder.Get(); }
    /// Does nothing unless the element can take the focus.
    void MoveTo(Element& element);
    /// To the next element in the tree's order, or to the one before, round and round.
    void Step(bool backward);
    void Submit();
    void Drop();
    /// Takes the focus from an element that can no longer have it.
    void Update();

private:
    /// The topmost visible modal element, or the whole tree.
    Element& scope() const;

    Element& mTop;
    Ref<Element> mHolder;
};

} // namespace Brindax::Engine
