/*
 * Decides in each update whether the tooltip shows, for which element and where. Movement restarts
 * the waiting time, and new text is placed again once the layout knows its size.
 */
#include "engine/ui/TooltipBubble.h"

#include "engine/ui/PointerRouter.h"

namespace Brindax::Engine {

namespace {

constexpr float MOUSE_CLEARANCE = 16.0f;
constexpr float EDGE_CLEARANCE = 4.0f;

} // namespace

TooltipBubble::TooltipBubble() {
    SetVisible(false);
    GeometryChanged.Subscribe([this] { place(); });
}

void TooltipBubble::Update(const PointerRouter& pointers, float deltaTime) {
    mRestTime += deltaTime;
    // Compares the old position with the one just stored.
    if (std::exchange(mMousePosition, pointers.MousePosition()) != mMousePosition) {
        mRestTime = 0.0f;
        mbDismissed = false;
    }
    // An element without a tooltip shows that of its nearest ancestor with one.
    const Element* owner = pointers.Hovered();
    while (owner && owner->Tooltip().empty()) owner = owner->Parent();

    const bool shown = owner && mRestTime >= DELAY && !mbDismissed && !pointers.HolderOf(MOUSE_POINTER);
    SetVisible(shown);
    if (!shown) return;
    SetText(owner->Tooltip());
    place();
}

void TooltipBubble::place() {
    if (!mMousePosition) return;
    const Vec2 size = LayoutBox().Size();
    const Vec2 furthest = Parent()->LayoutBox().Size() - size - EDGE_CLEARANCE;
    const float below = mMousePosition->y + MOUSE_CLEARANCE;
    // With a panel 800 wide, a bubble of 100 and the mouse at 780, this gives 696 instead of 730.
    // The left edge wins if the bubble is too wide.
    SetStyle(&Style::TranslateX, std::max(EDGE_CLEARANCE, std::min(mMousePosition->x - size.x / 2.0f, furthest.x)));
    SetStyle(&Style::TranslateY, below <= furthest.y ? below : mMousePosition->y - MOUSE_CLEARANCE - size.y);
}

} // namespace Brindax::Engine
