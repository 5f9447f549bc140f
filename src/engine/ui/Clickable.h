#pragma once

#include "engine/ui/Element.h"

namespace Brindax::Engine {

/// Makes an element clickable: by a primary press that is released over it, and by Enter. It follows one pointer at a
/// time. It must live as long as the element, so it is a member of it.
class Clickable {
public:
    /// `onClick` runs last, and may remove the element.
    Clickable(Element& element, std::function<void()> onClick);
    Clickable(const Clickable&) = delete;
    Clickable& operator=(const Clickable&) = delete;

    bool IsPressed() const { return mPointer.has_value(); }
    /// Ends the press, if there is one, without a click.
    void Cancel();

private:
    void press(UiEvent& event);
    void release(UiEvent& event);
    bool isOver(Vec2 position) const;

    Element& mElement;
    std::function<void()> mOnClick;
    std::optional<int> mPointer;
    Rect mBoundsAtPress;
};

} // namespace Brindax::Engine
