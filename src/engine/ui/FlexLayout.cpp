/*
 * Lays out a tree of elements from the top down, in rows and columns that flex, wrap and align.
 * `Place` stores an element's box, has `arrange` size and position the children in the flow,
 * recurses into them, and then places the absolute ones. Where a child states no size, `widthOf`
 * and `heightOf` measure its subtree, and the last answer is kept in its `mLayout`. An item's
 * `X.Size` must be final before `heightOf` is called, since the height may follow from it.
 */
#include "engine/ui/FlexLayout.h"

namespace Brindax::Engine {

namespace {

/// Percentages that add up to a full row still fit it after rounding.
constexpr float WRAP_TOLERANCE = 0.01f;

std::vector<FlexItem> itemsOf(const Element& container, std::optional<float> width, std::optional<float> height) {
    std::vector<FlexItem> items;
    for (const auto& child : container.Children()) {
        if (child->IsDisplayed() && !child->ResolvedStyle().IsAbsolute) items.emplace_back(*child, width, height);
    }
    return items;
}

Alignment alignmentOf(const FlexItem& item, const Style& container) {
    const Alignment own = item.Subject->ResolvedStyle().AlignSelf;
    return own == Alignment::Auto ? container.AlignItems : own;
}

// A stated size wins over stretching. So does an auto margin, which takes up the room that
// stretching would fill.
bool stretches(const FlexExtent& extent, Alignment alignment) {
    return alignment == Alignment::Stretch && !extent.Wanted && extent.MarginBefore && extent.MarginAfter;
}

Rect boxOf(const FlexItem& item, Vec2 origin) {
    return {origin.x + item.X.Start, origin.y + item.Y.Start, item.X.Size, item.Y.Size};
}

/// One axis of an absolute element, in the `Room` inside its parent's border.
struct Insets {
    Insets(Dimension before, Dimension after, float room)
        : Before(before.Resolve(room)), After(after.Resolve(room)), Room(room) {}

    float Between() const { return Room - Before.value_or(0.0f) - After.value_or(0.0f); }

    // Two insets act as a stated size where the style gives none. In a room of 200, insets of 10
    // and 30 leave 160 between them, and margins of 5 and 5 make that 150.
    void Stretch(FlexExtent& extent) const {
        if (Before && After && !extent.Wanted) extent.Wanted = Between() - extent.Margins();
    }

    /// Without insets it is aligned in the parent's content.
    void Position(FlexExtent& extent, Alignment alignment, float contentStart, float contentSize) const {
        // The inset before wins when both are given. With only 30 after in a room of 200, the
        // range is 0 to 170, and an item of 50 without margins starts at 120.
        if (Before || After) {
            extent.Align(Before ? Alignment::Start : Alignment::End, Before.value_or(0.0f), Between());
        } else {
            extent.Align(alignment, contentStart, contentSize);
        }
    }

    std::optional<float> Before;
    std::optional<float> After;
    float Room;
};

} // namespace

void FlexLayout::Place(Element& element, const Rect& box) {
    const Rect before = std::exchange(element.mLayout.Box, box);
    if (before != box) mMoved.emplace_back(&element);
    // The exchange stands first so that the flag is cleared even when the size has changed too.
    // Children's boxes are relative to this element, so a mere move leaves them valid.
    if (!std::exchange(element.mLayout.IsStale, false) && before.Size() == box.Size()) return;

    ++mArrangedCount;
    const Rect content = element.ContentRect();
    for (const FlexItem& item : arrange(element, content.Width, content.Height).Items) {
        Place(*item.Subject, boxOf(item, content.Min()));
    }
    for (const auto& child : element.Children()) {
        if (child->IsDisplayed() && child->ResolvedStyle().IsAbsolute) placeAbsolute(element, *child);
    }
}

// Only the answer for the last limit is kept. The items get no container size, because percentages
// of a width that is still being sought have nothing to refer to.
float FlexLayout::naturalWidth(Element& element, float limit) {
    auto& known = element.mLayout.WidthForLimit;
    if (known && known->Given == limit) return known->Result;

    const Style& style = element.ResolvedStyle();
    const float room = std::max(limit - style.FrameSize().x, 0.0f);
    std::vector<FlexItem> items = itemsOf(element, std::nullopt, std::nullopt);
    float width = items.empty() ? element.MeasureContent(mFonts, room).x : 0.0f;
    for (FlexItem& item : items) {
        item.X.Size = item.X.Clamp(widthOf(item, room));
        width = std::max(width, item.X.Size + item.X.Margins());
    }
    // A row wants its items side by side, but no more than `room` unless its widest item needs it.
    // Fixed widths of 60 and 80 with a gap of 10 give 150 in a room of 200, 120 in a room of 120,
    // and 80 in a room of 70.
    if (style.IsRow) width = std::max(width, std::min(FlexLine(items, &FlexItem::X, style.ColumnGap).Length(), room));
    known = {limit, width + style.FrameSize().x};
    return known->Result;
}

float FlexLayout::naturalHeight(Element& element, float width) {
    auto& known = element.mLayout.HeightForWidth;
    if (known && known->Given == width) return known->Result;

    const Vec2 frame = element.ResolvedStyle().FrameSize();
    const float room = std::max(width - frame.x, 0.0f);
    const Arrangement children = arrange(element, room, std::nullopt);
    known = {width, frame.y + (children.Items.empty() ? element.MeasureContent(mFonts, room).y : children.Height)};
    return known->Result;
}

// A measured item gets the room without its margins, within its own limits: 200 with margins of 20
// and a maximum of 150 is measured at 150.
float FlexLayout::widthOf(const FlexItem& item, float room) {
    return item.X.Wanted ? *item.X.Wanted : naturalWidth(*item.Subject, item.X.Clamp(room - item.X.Margins()));
}

float FlexLayout::heightOf(const FlexItem& item) {
    if (item.Y.Wanted) return *item.Y.Wanted;
    const float ratio = item.Subject->ResolvedStyle().AspectRatio;
    return ratio > 0.0f ? item.X.Size / ratio : naturalHeight(*item.Subject, item.X.Size);
}

FlexLayout::Arrangement FlexLayout::arrange(const Element& container, float width, std::optional<float> height) {
    const Style& style = container.ResolvedStyle();
    Arrangement arrangement{itemsOf(container, width, height)};
    arrangement.Height = style.IsRow ? arrangeRows(style, arrangement.Items, width, height)
                                     : arrangeColumn(style, arrangement.Items, width, height);
    return arrangement;
}

float FlexLayout::arrangeColumn(const Style& style, std::span<FlexItem> items, float width,
                                std::optional<float> height) {
    for (FlexItem& item : items) {
        const Alignment alignment = alignmentOf(item, style);
        item.X.Size = item.X.Clamp(stretches(item.X, alignment) ? width - item.X.Margins() : widthOf(item, width));
        item.X.Align(alignment, 0.0f, width);
        // A column that takes its height from its children has no room to share out yet.
        const auto basis = height ? item.Subject->ResolvedStyle().FlexBasis.Resolve(height) : std::nullopt;
        item.Y.Size = basis ? *basis : heightOf(item);
    }
    FlexLine line(items, &FlexItem::Y, style.RowGap);
    line.Flex(height);
    line.Justify(style.JustifyContent, height.value_or(line.Length()));
    return line.Length();
}

float FlexLayout::arrangeRows(const Style& style, std::span<FlexItem> items, float width, std::optional<float> height) {
    for (FlexItem& item : items) {
        const auto basis = item.Subject->ResolvedStyle().FlexBasis.Resolve(width);
        item.X.Size = basis ? *basis : widthOf(item, width);
    }
    if (!style.Wraps) return arrangeRow(style, items, width, 0.0f, height);

    const auto fit = [&](std::size_t count) {
        return FlexLine(items.first(count), &FlexItem::X, style.ColumnGap).Length() <= width + WRAP_TOLERANCE;
    };
    float top = 0.0f;
    while (!items.empty()) {
        // A row takes at least one item, even one that is too wide, so the loop always ends. In a
        // width of 100 with a gap of 10, items of 45, 45 and 30 break after the second.
        std::size_t count = 1;
        while (count < items.size() && fit(count + 1)) ++count;
        top += arrangeRow(style, items.first(count), width, top, std::nullopt);
        items = items.subspan(count);
        if (!items.empty()) top += style.RowGap;
    }
    return top;
}

float FlexLayout::arrangeRow(const Style& style, std::span<FlexItem> items, float width, float top,
                             std::optional<float> height) {
    FlexLine line(items, &FlexItem::X, style.ColumnGap);
    line.Flex(width);
    line.Justify(style.JustifyContent, width);

    float tallest = 0.0f;
    for (FlexItem& item : items) {
        // Heights wait until `Flex` has settled the widths, because text may need more lines in a
        // narrower box.
        item.Y.Size = item.Y.Clamp(heightOf(item));
        tallest = std::max(tallest, item.Y.Size + item.Y.Margins());
    }
    const float room = height.value_or(tallest);
    for (FlexItem& item : items) {
        const Alignment alignment = alignmentOf(item, style);
        // Stretching has to wait for `tallest`: without a given height, items of 20 and 50 make a
        // room of 50, which the first then fills.
        if (stretches(item.Y, alignment)) item.Y.Size = item.Y.Clamp(room - item.Y.Margins());
        item.Y.Align(alignment, top, room);
    }
    return room;
}

// Reads the container's `LayoutBox`, so that has to be set first, as `Place` does.
void FlexLayout::placeAbsolute(const Element& container, Element& child) {
    const Style& outer = container.ResolvedStyle();
    const Style& style = child.ResolvedStyle();
    const Vec2 room = container.LayoutBox().Grown(-outer.BorderWidth).Size();
    const Insets across(style.Left, style.Right, room.x);
    const Insets down(style.Top, style.Bottom, room.y);

    FlexItem item(child, room.x, room.y);
    across.Stretch(item.X);
    down.Stretch(item.Y);
    item.X.Size = item.X.Clamp(widthOf(item, across.Between()));
    item.Y.Size = item.Y.Clamp(heightOf(item));

    const Vec2 content = container.ContentRect().Size();
    const Alignment cross = alignmentOf(item, outer);
    // `JustifyContent` rules the axis that the container's children follow, and the item's
    // alignment the other one. Positions count from inside the border, so the content starts after
    // the padding.
    across.Position(item.X, outer.IsRow ? outer.JustifyContent : cross, outer.PaddingLeft, content.x);
    down.Position(item.Y, outer.IsRow ? cross : outer.JustifyContent, outer.PaddingTop, content.y);
    Place(child, boxOf(item, Vec2(outer.BorderWidth)));
}

} // namespace Brindax::Engine
