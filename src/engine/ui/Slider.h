#pragma once

#include "engine/ui/Element.h"

namespace Brindax::Engine {

/// A horizontal ".slider-track" with a ".slider-thumb", whose centre runs from one end of the track to the other. A
/// press anywhere on the slider takes the thumb there. It also works outside a document.
class Slider final : public Element {
public:
    /// Throws an `ArgumentOutOfRangeError` unless `high` is above `low`.
    Slider(float low, float high, float value);

    std::string_view TypeName() const override { return "slider"; }

    /// What is added to it is drawn under the thumb.
    Element& Track() const { return mTrack; }

    float Value() const { return mValue; }
    /// Clamps the value to the range.
    void SetValue(float value);

    /// Raised by every change of the value, whatever made it.
    Event<float> Changed;

private:
    void press(UiEvent& event);
    void drag(UiEvent& event);
    void placeThumb();

    float mLow;
    float mHigh;
    float mValue;
    Element& mTrack;
    Element& mThumb;
    std::optional<int> mPointer;
};

} // namespace Brindax::Engine
