#pragma once

#include "engine/ui/Element.h"

namespace Brindax::Engine {

/// Makes an element clickable: by a primary press that is released over it, and by Enter. It follows one pointer at a
/// time. It must live as long as the element, so it is a member of it; once it is gone, its handlers do nothing.
class Clickable {
public:
    /// `onClick` runs last, and may remove the element.
    Clickable(Element& element, std::function<void()> onClick);
    Clickable(const Clickable&) = delete;
    Clickable& operator=(const Clickable&) = delete;
    virtual ~Clickable() = default;

    Element& Target() const { return mElement; }
    bool IsPressed() const { return mPointer.has_value(); }
    /// The pointer of the press under way.
    std::optional<int> PressingPointer() const { return mPointer; }
    /// Ends the press, if there is one, without a click.
    void Cancel();

protected:
    /// Any pointer down on the element. Unless the element is pressed already, a primary one starts a press, which
    /// takes the pointer. `localPosition` is from the element's top left corner.
    virtual void ProcessDownEvent(UiEvent& event, Vec2 localPosition, int pointer);
    /// Ends the press of `pointer`, if that is the one under way, without a click: what a pointer-cancel does. A
    /// synthetic event serves.
    void ProcessCancelEvent(UiEvent& event, int pointer);

private:
    void listen(UiEventType type, void (Clickable::*handler)(UiEvent&));
    void press(UiEvent& event);
    void move(UiEvent& event);
    void release(UiEvent& event);
    void cancel(UiEvent& event);
    void loseCapture(UiEvent& event);
    void submit(UiEvent& event);
    bool isOver(Vec2 position) const;

    Element& mElement;
    std::function<void()> mOnClick;
    std::optional<int> mPointer;
    Rect mBoundsAtPress;
    /// The handlers on the element reach this through it, and so outlive it harmlessly.
    std::shared_ptr<Clickable*> mSelf = std::make_shared<Clickable*>(this);
};

} // namespace Brindax::Engine
