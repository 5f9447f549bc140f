#pragma once

#include "engine/ui/Element.h"

namespace Brindax::Engine {

/// Scrolls its ".scroll-content" vertically, by the wheel and by a drag, which coasts on when it is let go. A drag
/// that starts on a button takes the pointer from it. A ".scroll-thumb" shows the position while there is more to see.
class ScrollView final : public Element {
public:
    /// How far a press must move to become a drag.
    static constexpr float DRAG_THRESHOLD = 10.0f;
    static constexpr float UNITS_PER_WHEEL_DELTA = 16.0f;

    ScrollView();

    std::string_view TypeName() const override { return "scroll-view"; }
    Element& Content() const { return *mContent; }
    void HideScroller();

    float Offset() const { return mContent->mScrolledBy; }
    float MaxOffset() const;
    /// Clamps the offset.
    void SetOffset(float offset);
    /// Scrolls as little as will show `descendant`.
    void ScrollTo(const Element& descendant);

private:
    struct Drag {
        int Pointer;
        float StartY;
        float LastY;
    };

    Element& Container() override { return mContent ? *mContent : *this; }
    void Reveal(const Element& descendant) override { ScrollTo(descendant); }

    void press(UiEvent& event);
    void move(UiEvent& event);
    void endDrag(const UiEvent& event);
    void turnWheel(UiEvent& event);
    /// Once a frame from the start of a drag until the content is at rest.
    void followMotion();

    Element* mContent = nullptr;
    Element* mThumb = nullptr;
    std::optional<Drag> mDrag;
    float mVelocity = 0.0f;
    float mFollowedOffset = 0.0f;
    bool mbMoving = false;
    bool mbScrollerHidden = false;
};

} // namespace Brindax::Engine
