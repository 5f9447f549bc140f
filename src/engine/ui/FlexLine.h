#pragma once

#include "engine/ui/Style.h"

#include <span>

namespace Brindax::Engine {

class Element;

/// A child's wishes along one axis in panel units, and the place that it gets.
struct FlexExtent {
    std::optional<float> Wanted;
    float Min = 0.0f;
    float Max = 0.0f;
    /// None for a margin that takes up the free room.
    std::optional<float> MarginBefore;
    std::optional<float> MarginAfter;
    float Start = 0.0f;
    float Size = 0.0f;

    float Margins() const { return MarginBefore.value_or(0.0f) + MarginAfter.value_or(0.0f); }
    /// The minimum wins over the maximum.
    float Clamp(float size) const { return std::max(Min, std::min(size, Max)); }
    /// Sets `Start` for a place in `room` units that begin at `origin`.
    void Align(Alignment alignment, float origin, float room);
};

struct FlexItem {
    /// Percentages are of the container's content size, as far as that is known.
    FlexItem(Element& element, std::optional<float> containerWidth, std::optional<float> containerHeight);

    Element* Subject;
    FlexExtent X;
    FlexExtent Y;
};

/// The children that share one row or column, along its direction. Their `Size` comes in as the size to flex from.
class FlexLine {
public:
    FlexLine(std::span<FlexItem> items, FlexExtent FlexItem::*axis, float gap)
        : mItems(items), mAxis(axis), mGap(gap) {}

    /// With the margins and the gaps.
    float Length() const;
    /// Grows or shrinks the items toward `room` within their limits.
    void Flex(std::optional<float> room);
    void Justify(Alignment alignment, float room);

private:
    std::span<FlexItem> mItems;
    FlexExtent FlexItem::*mAxis;
    float mGap;
};

} // namespace Brindax::Engine
