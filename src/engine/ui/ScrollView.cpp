#include "engine/ui/ScrollView.h"

#include "engine/Runtime.h"
#include "engine/ui/UiDocument.h"

namespace Brindax::Engine {

namespace {

/// Content that is too tall by less than this only is so by rounding.
constexpr float LEAST_OVERFLOW = 0.5f;
/// Room around a revealed element for its shadow and its focus ring.
constexpr float REVEAL_MARGIN = 8.0f;
constexpr float SHORTEST_THUMB = 24.0f;
/// Both per second: how fast the measured speed follows the finger, and how fast it dies away afterwards.
constexpr float VELOCITY_RESPONSE = 30.0f;
constexpr float COASTING_DRAG = 4.0f;
constexpr float REST_SPEED = 30.0f;

} // namespace

ScrollView::ScrollView() {
    Element& content = Add({.Classes = "scroll-content"});
    mThumb = &Add({.Classes = "scroll-thumb"});
    mThumb->SetPickable(false);
    mContent = &content;

    for (Element* element : {static_cast<Element*>(this), mContent}) {
        element->GeometryChanged.Subscribe([this] { SetOffset(Offset()); });
    }
    const auto trickle = [this](UiEventType type, auto handler) {
        On(type, std::bind_front(handler, this), UiPhase::TrickleDown);
    };
    trickle(UiEventType::PointerDown, &ScrollView::press);
    trickle(UiEventType::PointerMove, &ScrollView::move);
    for (const UiEventType end : {UiEventType::PointerUp, UiEventType::PointerCancel, UiEventType::CaptureLost}) {
        trickle(end, &ScrollView::endDrag);
    }
    On(UiEventType::Wheel, [this](UiEvent& event) { turnWheel(event); });
}

void ScrollView::HideScroller() {
    mbScrollerHidden = true;
    mThumb->SetVisible(false);
}

float ScrollView::MaxOffset() const {
    const float overflow = mContent->LayoutBox().Height - ContentRect().Height;
    return overflow >= LEAST_OVERFLOW ? overflow : 0.0f;
}

void ScrollView::SetOffset(float offset) {
    const float range = MaxOffset();
    mContent->mScrolledBy = std::clamp(offset, 0.0f, range);
    mThumb->SetVisible(range > 0.0f && !mbScrollerHidden);
    if (!mThumb->IsVisibleSelf()) return;
    const float track = ContentRect().Height;
    const float length = std::max(SHORTEST_THUMB, track * track / (track + range));
    mThumb->SetStyle(&Style::Height, length);
    mThumb->SetStyle(&Style::TranslateY, ResolvedStyle().PaddingTop + (track - length) * Offset() / range);
}

void ScrollView::ScrollTo(const Element& descendant) {
    const Rect wanted = descendant.Bounds().Grown(REVEAL_MARGIN);
    const Rect view = InnerBounds();
    const float pastBottom = std::max(wanted.Max().y - view.Max().y, 0.0f);
    mVelocity = 0.0f;
    SetOffset(Offset() + std::min(pastBottom, wanted.Y - view.Y));
}

void ScrollView::press(UiEvent& event) {
    if (!event.IsPrimary() || MaxOffset() <= 0.0f || (mDrag && HasPointer(mDrag->Pointer))) return;
    mDrag = {event.Pointer, event.Position.y, event.Position.y};
    const bool wasCoasting = std::abs(std::exchange(mVelocity, 0.0f)) >= REST_SPEED;
    // A press that catches the moving content does not click what happens to be under it.
    if (wasCoasting) event.StopPropagation();
    // Without a holder, a release outside the view would go unnoticed. A button takes the pointer over from here.
    CapturePointer(event.Pointer);
}

void ScrollView::move(UiEvent& event) {
    if (!mDrag || mDrag->Pointer != event.Pointer || !Document()->Pointers().HolderOf(event.Pointer)) return;
    if (!mbMoving || !HasPointer(event.Pointer)) {
        if (std::abs(event.Position.y - mDrag->StartY) < DRAG_THRESHOLD) return;
        CapturePointer(event.Pointer);
    }
    if (!std::exchange(mbMoving, true)) {
        mFollowedOffset = Offset();
        Schedule([this] { followMotion(); });
    }
    event.StopPropagation();
    SetOffset(Offset() + std::exchange(mDrag->LastY, event.Position.y) - event.Position.y);
}

void ScrollView::endDrag(const UiEvent& event) {
    // Handing the pointer to a button does not end the press, which may still become a drag.
    if (event.Type == UiEventType::CaptureLost && !mbMoving) return;
    if (mDrag && mDrag->Pointer == event.Pointer) mDrag.reset();
}

void ScrollView::turnWheel(UiEvent& event) {
    if (MaxOffset() <= 0.0f) return;
    event.StopPropagation();
    mVelocity = 0.0f;
    SetOffset(Offset() + event.WheelDelta * UNITS_PER_WHEEL_DELTA);
}

void ScrollView::followMotion() {
    const float deltaTime = Document()->GetRuntime().GetClock().UnscaledDeltaTime();
    if (!mDrag) {
        SetOffset(Offset() + mVelocity * deltaTime);
        mVelocity = Offset() == mFollowedOffset ? 0.0f : mVelocity * std::exp(-COASTING_DRAG * deltaTime);
    } else if (deltaTime > 0.0f) {
        const float measured = (Offset() - mFollowedOffset) / deltaTime;
        mVelocity = Lerp(measured, mVelocity, std::exp(-VELOCITY_RESPONSE * deltaTime));
    }
    mFollowedOffset = Offset();
    mbMoving = mDrag || std::abs(mVelocity) >= REST_SPEED;
    if (mbMoving) Schedule([this] { followMotion(); });
}

} // namespace Brindax::Engine
