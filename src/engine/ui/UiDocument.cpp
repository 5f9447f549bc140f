/*
 * Ties input, styles, layout and painting of one element tree together. Input events are converted
 * from screen pixels to panel units and routed at once, while Update runs scheduled tasks,
 * pointers, focus, tooltip and transitions. Both call refresh first, so that they work on a
 * current layout. Paint only draws what the last refresh arranged.
 */
#include "engine/ui/UiDocument.h"

#include "engine/Runtime.h"
#include "engine/render/Renderer.h"
#include "engine/ui/FlexLayout.h"
#include "engine/ui/Painter.h"
#include "engine/ui/TooltipBubble.h"

namespace Brindax::Engine {

namespace {

/// Geometry handlers may ask for another layout; those that never settle are served again in the next frame.
constexpr int MOST_LAYOUTS_AT_ONCE = 8;

/// What the widgets need in order to work. Their looks are left to the game's sheets.
constexpr std::string_view WIDGET_RULES = R"(
    button { text-align: center; align-items: center; justify-content: center; }
    toggle { flex-direction: row; align-items: center; }
    .toggle-label { flex: 1; }
    slider { flex-direction: row; align-items: center; }
    .slider-track { flex: 1; justify-content: center; }
    .slider-thumb { position: absolute; translate: -50% 0; }
    scroll-view { overflow: hidden; flex-shrink: 1; }
    .scroll-thumb { position: absolute; top: 0; right: 0; }
    .tooltip { position: absolute; top: 0; left: 0; }
)";

UiEventType typeOf(PointerAction action) {
    switch (action) {
    case PointerAction::Down: return UiEventType::PointerDown;
    case PointerAction::Move: return UiEventType::PointerMove;
    case PointerAction::Up: return UiEventType::PointerUp;
    case PointerAction::Cancel: break;
    }
    // Stands after the switch so that every path returns a value; Cancel arrives here.
    return UiEventType::PointerCancel;
}

} // namespace

UiDocument::UiDocument() : mRoot(mTop.Add()), mTooltip(mTop.Add<TooltipBubble>({"tooltip", "tooltip"})) {
    mTop.setDocument(this);
    // refresh() gives mTop the size of the panel, and this makes the root as high.
    mRoot.SetStyle(&Style::Height, Dimension::Percent(100.0f));
}

// The smaller ratio keeps the whole reference area visible. A screen of 1600 by 720 with a
// reference of 1280 by 720 has ratios 1.25 and 1, so the scale is 1 and the panel 1600 by 720.
float UiDocument::Scale() const {
    const Vec2 ratios = Vec2(GetRuntime().GetScreen().Size) / mPanel.ReferenceResolution;
    return std::min(ratios.x, ratios.y);
}

Vec2 UiDocument::Size() const {
    return Vec2(GetRuntime().GetScreen().Size) / Scale();
}

// The action waits for the next Update, and is dropped if its owner has gone or left the document
// by then.
void UiDocument::Schedule(Element& owner, std::function<void()> action) {
    mTasks.push_back({&owner, std::move(action)});
}

void UiDocument::HandleInput(const InputEvent& input) {
    // An earlier event of this frame may have changed what this one is aimed at.
    refresh();
    if (const auto* pointer = std::get_if<PointerInput>(&input)) handle(*pointer);
    if (const auto* wheel = std::get_if<WheelInput>(&input)) handle(*wheel);
    if (const auto* key = std::get_if<KeyInput>(&input)) handle(*key);
}

void UiDocument::Update(float unscaledDeltaTime) {
    // Taking the list out first lets an action schedule another, which then runs in the next
    // update instead of changing the list under the loop.
    for (const Task& task : std::exchange(mTasks, {})) {
        if (task.Owner && task.Owner->Document()) task.Action();
    }
    refresh();
    mPointers.Update();
    mFocus.Update();
    mTooltip.Update(mPointers, unscaledDeltaTime);
    // The steps above may have changed states, styles or the tooltip's text.
    refresh();
    mCascade.AdvanceTransitions(unscaledDeltaTime);
    // Comes last, so that what is held there outlasts all the steps above.
    mRetired.clear();
}

void UiDocument::Paint(Canvas& canvas) const {
    Painter(canvas, fonts(), Scale()).Paint(mTop);
}

void UiDocument::OnCreate() {
    // The name is what a mistake in these built-in rules would be reported under.
    AddStyleSheet(StyleSheet::Parse(GetRuntime().GetResources(), "widgets", WIDGET_RULES));
}

void UiDocument::OnFocusChanged(bool focused) {
    // The release of a press that is under way would go to another window.
    if (!focused) mPointers.CancelAll();
}

void UiDocument::handle(const PointerInput& input) {
    // Happens before the routing, so that a handler of the press can set a focus without losing it
    // again.
    if (input.Action == PointerAction::Down) {
        mFocus.Drop();
        mTooltip.Dismiss();
    }
    mPointers.Route({.Type = typeOf(input.Action),
                     .Pointer = input.Pointer,
                     .Position = input.Position / Scale(),
                     .Button = input.Button});
}

void UiDocument::handle(const WheelInput& input) {
    mTooltip.Dismiss();
    mPointers.Route({.Type = UiEventType::Wheel,
                     .Position = input.Position / Scale(),
                     .WheelDelta = input.Notches * UiEvent::WHEEL_DELTA_PER_NOTCH});
}

void UiDocument::handle(const KeyInput& input) {
    // Releases do nothing, or Tab and Enter would act twice.
    if (!input.IsDown) return;
    mTooltip.Dismiss();
    if (input.Code == Key::Tab) mFocus.Step(GetRuntime().GetKeyboard().IsHeld(Key::Shift));
    if (input.Code == Key::Enter) mFocus.Submit();
}

// Repeats styles and layout until no element has moved, since a GeometryChanged handler may alter
// styles, as the tooltip does when it places itself.
void UiDocument::refresh() {
    for (int pass = 0; pass < MOST_LAYOUTS_AT_ONCE; ++pass) {
        const Vec2 size = Size();
        // Styles come before the layout, which depends on them.
        mCascade.Update(mTop, size);
        FlexLayout layout(fonts());
        layout.Place(mTop, Rect::Between(Vec2(0.0f), size));
        mArrangedCount += layout.ArrangedCount();
        if (layout.Moved().empty()) return;
        for (const Ref<Element>& moved : layout.Moved()) {
            // An earlier handler in this loop may have destroyed the element or taken it out of
            // the document.
            if (moved && moved->Document()) moved->GeometryChanged.Raise();
        }
    }
}

Fonts& UiDocument::fonts() const {
    return GetRuntime().GetRenderer().GetFonts();
}

} // namespace Brindax::Engine
