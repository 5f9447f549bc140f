/*
 * Maps a pointer's place along the track to a value, and the value back to the thumb's place.
 * `SetValue` is where both presses and callers end up, so clamping, moving the thumb and raising
 * `Changed` happen there.
 */
#include "engine/ui/Slider.h"

#include "engine/core/Errors.h"

namespace Brindax::Engine {

Slider::Slider(float low, float high, float value)
    : mLow(low), mHigh(high), mValue(low), mTrack(Add({.Classes = "slider-track"})),
      mThumb(Add({.Classes = "slider-thumb"})) {
    // Written as a negation so that NaN is refused too. `placeThumb` relies on the range not being
    // zero.
    if (!(high > low)) throw ArgumentOutOfRangeError("high");
    SetValue(value);
    mTrack.GeometryChanged.Subscribe([this] { placeThumb(); });
    On(UiEventType::PointerDown, [this](UiEvent& event) { press(event); });
    On(UiEventType::PointerMove, [this](UiEvent& event) { drag(event); });
    On(UiEventType::CaptureLost, [this](UiEvent& event) {
        if (event.Pointer == mPointer) mPointer.reset();
    });
}

void Slider::SetValue(float value) {
    value = std::clamp(value, mLow, mHigh);
    if (value == mValue) return;
    mValue = value;
    placeThumb();
    Changed.Raise(mValue);
}

void Slider::press(UiEvent& event) {
    // One pointer at a time: a second one is ignored until the first loses its capture.
    if (mPointer || !event.IsPrimary()) return;
    mPointer = event.Pointer;
    CapturePointer(event.Pointer);
    drag(event);
}

void Slider::drag(UiEvent& event) {
    if (event.Pointer != mPointer) return;
    event.StopPropagation();
    const Rect track = mTrack.Bounds();
    // With a range of 0 to 10 and a track at 100 that is 200 wide, a pointer at 150 gives 2.5.
    // Places beyond the ends are clamped by `SetValue`.
    if (track.Width > 0.0f) SetValue(Lerp(mLow, mHigh, (event.Position.x - track.X) / track.Width));
}

void Slider::placeThumb() {
    const Rect& track = mTrack.LayoutBox();
    mThumb.SetStyle(&Style::Left,
                    track.X - ResolvedStyle().BorderWidth + track.Width * (mValue - mLow) / (mHigh - mLow));
}

} // namespace Brindax::Engine
