/*
 * Turns an element's style into sizes, limits and margins per axis, and solves one row or column
 * along its direction. The caller fills in `Size` for the items of a `FlexLine`, then calls `Flex`
 * to settle the sizes, and then `Justify`, which derives each `Start` from them. The line writes
 * straight into the caller's items, and its axis pointer lets the same code serve rows and
 * columns.
 */
#include "engine/ui/FlexLine.h"

#include "engine/ui/Element.h"

#include <limits>

namespace Brindax::Engine {

namespace {

// An auto margin stays empty, to be told apart from one that can't be resolved, which counts as 0.
std::optional<float> marginOf(Dimension margin, std::optional<float> whole) {
    return margin.IsAuto() ? std::nullopt : std::optional(margin.Resolve(whole).value_or(0.0f));
}

FlexExtent extentOf(Dimension size, Dimension min, Dimension max, Dimension before, Dimension after, float frame,
                    std::optional<float> whole) {
    return {.Wanted = size.Resolve(whole),
            .Min = std::max(frame, min.Resolve(whole).value_or(0.0f)),
            .Max = max.Resolve(whole).value_or(std::numeric_limits<float>::infinity()),
            .MarginBefore = marginOf(before, whole),
            .MarginAfter = marginOf(after, whole)};
}

/// An item that can still take its share of the free room.
struct Flexing {
    FlexExtent* Extent;
    float Base;
    float Weight;
    /// How far its limits have moved it from its share.
    float Correction = 0.0f;
};

} // namespace

void FlexExtent::Align(Alignment alignment, float origin, float room) {
    // Auto margins overrule the alignment: one before pushes the item to the end, one after to the
    // start, and two center it.
    if (!MarginBefore) alignment = MarginAfter ? Alignment::End : Alignment::Center;
    if (MarginBefore && !MarginAfter) alignment = Alignment::Start;
    Start = origin + MarginBefore.value_or(0.0f) + (room - Margins() - Size) * ShareBefore(alignment);
}

FlexItem::FlexItem(Element& element, std::optional<float> containerWidth, std::optional<float> containerHeight)
    : Subject(&element) {
    const Style& style = element.ResolvedStyle();
    const Vec2 frame = style.FrameSize();
    X = extentOf(style.Width, style.MinWidth, style.MaxWidth, style.MarginLeft, style.MarginRight, frame.x,
                 containerWidth);
    Y = extentOf(style.Height, style.MinHeight, style.MaxHeight, style.MarginTop, style.MarginBottom, frame.y,
                 containerHeight);
    // The width follows from the height after its limits: a height of 80 with a maximum of 50 and
    // a ratio of 2 gives 100.
    if (style.AspectRatio > 0.0f && !X.Wanted && Y.Wanted) X.Wanted = Y.Clamp(*Y.Wanted) * style.AspectRatio;
}

float FlexLine::Length() const {
    // Starting one gap short leaves gaps only between items: three of 20 with a gap of 5 make 70.
    float length = mItems.empty() ? 0.0f : -mGap;
    for (const FlexItem& item : mItems) {
        const FlexExtent& extent = item.*mAxis;
        length += extent.Clamp(extent.Size) + extent.Margins() + mGap;
    }
    return length;
}

void FlexLine::Flex(std::optional<float> room) {
    const bool grows = room && Length() < *room;
    std::vector<Flexing> flexing;
    for (FlexItem& item : mItems) {
        FlexExtent& extent = item.*mAxis;
        const Style& style = item.Subject->ResolvedStyle();
        // Shrinking is weighted by size, so at equal factors items of 300 and 100 that are 40 too
        // long lose 30 and 10.
        const float weight = grows ? style.FlexGrow : style.FlexShrink * extent.Size;
        if (room && weight > 0.0f) flexing.push_back({&extent, extent.Size, weight});
        extent.Size = extent.Clamp(extent.Size);
    }
    // Items that hit a limit keep it, and the others share out the room again.
    while (room && !flexing.empty()) {
        // Adding back `Size - Base` makes this the room left over from the bases. Take a room of
        // 300 and two bases of 100 that grow equally, the first up to 120. Both get a share of
        // 150, the first is cut to 120 and drops out, and the second then gets 100 + 80 = 180.
        float free = *room - Length();
        float weights = 0.0f;
        for (const Flexing& item : flexing) {
            free += item.Extent->Size - item.Base;
            weights += item.Weight;
        }
        float corrections = 0.0f;
        for (Flexing& item : flexing) {
            const float share = item.Base + free * item.Weight / weights;
            item.Extent->Size = item.Extent->Clamp(share);
            item.Correction = item.Extent->Size - share;
            corrections += item.Correction;
        }
        if (std::erase_if(flexing, [&](const Flexing& item) { return item.Correction * corrections > 0.0f; }) == 0) {
            break;
        }
    }
}

void FlexLine::Justify(Alignment alignment, float room) {
    const float free = room - Length();
    int autoMargins = 0;
    for (const FlexItem& item : mItems) autoMargins += !(item.*mAxis).MarginBefore + !(item.*mAxis).MarginAfter;

    float position = 0.0f;
    float gap = mGap;
    float autoMargin = 0.0f;
    // Auto margins take the free room before any alignment does. Otherwise, three items of 40 with
    // a gap of 10 in a room of 200 leave 60, so `SpaceBetween` widens the gap to 40.
    if (autoMargins > 0) {
        autoMargin = std::max(free, 0.0f) / static_cast<float>(autoMargins);
    } else if (alignment == Alignment::SpaceBetween && mItems.size() > 1) {
        gap += std::max(free, 0.0f) / static_cast<float>(mItems.size() - 1);
    } else {
        position = free * ShareBefore(alignment);
    }
    for (FlexItem& item : mItems) {
        FlexExtent& extent = item.*mAxis;
        extent.Start = position + extent.MarginBefore.value_or(autoMargin);
        position = extent.Start + extent.Size + extent.MarginAfter.value_or(autoMargin) + gap;
    }
}

} // namespace Brindax::Engine
