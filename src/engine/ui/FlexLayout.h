#pragma once

#include "engine/ui/Element.h"
#include "engine/ui/FlexLine.h"

namespace Brindax::Engine {

/// One pass of the layout. Widths are settled before heights, which follow from them. Measurements are kept in the
/// elements, so a subtree that has not changed is not visited.
class FlexLayout {
public:
    explicit FlexLayout(Fonts& fonts) : mFonts(fonts) {}

    /// Gives `element` its box and lays out what is inside it.
    void Place(Element& element, const Rect& box);

    /// The elements whose box has changed.
    std::span<const Ref<Element>> Moved() const { return mMoved; }
    /// How many elements had their children arranged.
    int ArrangedCount() const { return mArrangedCount; }

private:
    /// The children in the flow, placed from the corner of the content, and the height that they need.
    struct Arrangement {
        std::vector<FlexItem> Items;
        float Height = 0.0f;
    };

    float naturalWidth(Element& element, float limit);
    float naturalHeight(Element& element, float width);
    float widthOf(const FlexItem& item, float room);
    float heightOf(const FlexItem& item);
    Arrangement arrange(const Element& container, float width, std::optional<float> height);
    float arrangeColumn(const Style& style, std::span<FlexItem> items, float width, std::optional<float> height);
    float arrangeRows(const Style& style, std::span<FlexItem> items, float width, std::optional<float> height);
    float arrangeRow(const Style& style, std::span<FlexItem> items, float width, float top,
                     std::optional<float> height);
    void placeAbsolute(const Element& container, Element& child);

    Fonts& mFonts;
    std::vector<Ref<Element>> mMoved;
    int mArrangedCount = 0;
};

} // namespace Brindax::Engine
