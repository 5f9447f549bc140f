/*
 * Drives buttons, sliders, scroll views, tooltips and focus with simulated pointers, wheel and
 * keys, frame by frame. The `Input` fixture builds one root from a shared sheet and records the
 * name of each clicked button that its helper made. A typical test adds elements, runs frames so
 * that they are laid out, sends input and then takes the recorded clicks. Taking them empties the
 * record, so each check covers what happened since the previous one.
 */
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TooltipBubble.h"
#include "ui/UiTest.h"

#include <fmt/format.h>

namespace Brindax::Gameplay {
namespace {

// Several tests rely on these sizes: ten buttons of 60 in a view of 200 leave 400 to scroll.
constexpr std::string_view SHEET = R"(
    button { width: 120px; height: 60px; }
    .row { flex-direction: row; gap: 20px; }
    scroll-view { height: 200px; }
    slider { width: 300px; height: 50px; }
    .slider-track { height: 10px; }
    .slider-thumb { width: 20px; height: 20px; }
)";

/// Counts the clicks of the buttons that it makes.
class Input : public UiTest {
protected:
    // The first call builds the document and later calls return the same element, so a test has to
    // come through here before it runs frames.
    Element& root() {
        if (!mRoot) mRoot = &build(SHEET);
        return *mRoot;
    }
    // The name serves as element name, label and click record. The handler keeps its own copy of
    // it, because the parameter is gone by the time of a click.
    Button& button(Element& parent, const std::string& name) {
        Button& made = parent.Add<Button>({name}, name);
        made.Clicked.Subscribe([this, name] { mClicks.push_back(name); });
        return made;
    }
    // Hands over the record and leaves it empty, so that a click is never counted by two checks.
    std::vector<std::string> clicks() { return std::exchange(mClicks, {}); }

    Element* mRoot = nullptr;
    std::vector<std::string> mClicks;
};

using Names = std::vector<std::string>;

TEST_F(Input, AClickIsAPrimaryPressReleasedOverTheButton) {
    Button& ok = button(root(), "ok");
    RunFrames();
    const Vec2 center = Reach(ok);

    Tap(ok);
    EXPECT_EQ(clicks(), Names{"ok"});
    Tap(ok, MOUSE_POINTER);
    EXPECT_EQ(clicks(), Names{"ok"});

    // Slid off and let go elsewhere, or slid off and back.
    for (const float away : {200.0f, 0.0f}) {
        Press(center);
        EXPECT_TRUE(ok.IsPressed() && ok.HasState(ElementState::Active));
        // The button is 120 wide, so 200 from its centre is well outside. It stays pressed there
        // but no longer looks active.
        MoveTo(center + Vec2(200.0f, 0.0f));
        EXPECT_FALSE(ok.HasState(ElementState::Active));
        MoveTo(center + Vec2(away, 0.0f));
        Release();
        EXPECT_FALSE(ok.IsPressed());
    }
    // One click from the two rounds: the release at 200 gives none, the one back at the centre
    // gives it.
    EXPECT_EQ(clicks(), Names{"ok"});

    Press(center, MOUSE_POINTER, PointerButton::Secondary);
    Release(MOUSE_POINTER, PointerButton::Secondary);
    EXPECT_FALSE(ok.IsPressed());
    // The system takes the touch away.
    Press(center);
    Cancel();
    EXPECT_FALSE(ok.IsPressed() || ok.HasState(ElementState::Active));
    EXPECT_EQ(clicks(), Names{});
}

/// A manipulator in the way that the battle's Fire button needs one: it remembers the pointer of each press, and can
/// end the press with a synthetic cancel.
class CancelableClick final : public Clickable {
public:
    using Clickable::Clickable;

    void Cancel() {
        // The stored pointer is not cleared after a press, so this check is what keeps a late call
        // from cancelling a press that has ended.
        if (!IsPressed()) return;
        UiEvent cancel{.Type = UiEventType::PointerCancel, .Target = &Target(), .Pointer = PointerId};
        ProcessCancelEvent(cancel, PointerId);
    }

    // Stays -1 until the first press, then holds the pointer of the latest one.
    int PointerId = -1;
    Vec2 LocalPosition{0.0f};

private:
    // Notes the pointer and position, then leaves the press itself to the base class. Without that
    // call the button would never count as pressed.
    void ProcessDownEvent(UiEvent& event, Vec2 localPosition, int pointer) override {
        PointerId = pointer;
        LocalPosition = localPosition;
        Clickable::ProcessDownEvent(event, localPosition, pointer);
    }
};

TEST_F(Input, AManipulatorInPlaceOfTheButtonsOwnCanBeCancelledWithoutAClick) {
    Button& fire = button(root(), "fire");
    int fired = 0;
    // Replaces the manipulator behind `Clicked`, so the recorder that `button` subscribed hears
    // nothing from here on.
    CancelableClick& click = fire.SetClickable<CancelableClick>([&] { ++fired; });
    RunFrames();
    const Vec2 corner = fire.Bounds().Min();

    Press(corner + Vec2(30.0f, 20.0f), Driver::SECOND_FINGER);
    EXPECT_EQ(click.PointerId, Driver::SECOND_FINGER);
    // The press was made at this distance from the button's corner, so the local position counts
    // from its top left.
    EXPECT_EQ(click.LocalPosition, Vec2(30.0f, 20.0f));
    EXPECT_TRUE(fire.IsPressed() && fire.HasPointer(Driver::SECOND_FINGER));
    click.Cancel();
    RunFrames();
    EXPECT_FALSE(fire.IsPressed() || fire.HasPointer(Driver::SECOND_FINGER) || fire.HasState(ElementState::Active));
    // The finger lifts over the button, but the press has already ended, so nothing fires.
    Release(Driver::SECOND_FINGER);
    EXPECT_EQ(fired, 0);

    // With nothing held this does nothing, and the next tap must still fire.
    click.Cancel();
    Tap(fire);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(clicks(), Names{}) << "the button's own manipulator is gone";
}

TEST_F(Input, EachFingerHoldsAControlOfItsOwn) {
    Element& row = root().Add({.Classes = "row"});
    Button& left = button(row, "left");
    Button& right = button(row, "right");
    Slider& slider = root().Add<Slider>({}, 0.0f, 100.0f, 0.0f);
    RunFrames();

    Press(left, Driver::FINGER);
    Press(right, Driver::SECOND_FINGER);
    EXPECT_TRUE(left.HasPointer(Driver::FINGER) && right.HasPointer(Driver::SECOND_FINGER));
    EXPECT_TRUE(left.HasState(ElementState::Active) && right.HasState(ElementState::Active));
    Release(Driver::SECOND_FINGER);
    EXPECT_EQ(clicks(), Names{"right"});
    // Lifting one finger ends just the press it held; the other button keeps its own.
    EXPECT_TRUE(left.IsPressed());

    // A third finger drags the slider while the first still holds its button.
    constexpr int THIRD_FINGER = 3;
    const Rect track = slider.Track().Bounds();
    // Starts one unit inside the left end of the track, so a drag of three quarters of its width
    // ends near 75. The tolerance of 1 covers that unit.
    Press({track.X + 1.0f, track.Center().y}, THIRD_FINGER);
    Drag({track.Width * 0.75f, 0.0f}, THIRD_FINGER);
    EXPECT_NEAR(slider.Value(), 75.0f, 1.0f);
    // Far below the slider and left of its track, the value stops at the minimum of 0.
    MoveTo({track.X - 50.0f, 400.0f}, THIRD_FINGER);
    EXPECT_NEAR(slider.Value(), 0.0f, 1.0f) << "the slider keeps its finger wherever it goes";
    Release(THIRD_FINGER);
    Release(Driver::FINGER);
    EXPECT_EQ(clicks(), Names{"left"});
}

TEST_F(Input, AScrollViewFollowsADragThatStartsOnAButtonWhichThenDoesNotClick) {
    auto& view = root().Add<ScrollView>();
    for (int i = 0; i < 10; ++i) button(view, fmt::format("item-{}", i));
    RunFrames();
    // Ten buttons of 60 make 600, less the 200 that the view shows.
    ASSERT_FLOAT_EQ(view.MaxOffset(), 400.0f);

    Press(view.Find("item-1")->Bounds().Center());
    Drag({0.0f, -120.0f});
    // Dragging up by 120 moves the content along with the finger, which raises the offset by the
    // same amount.
    EXPECT_FLOAT_EQ(view.Offset(), 120.0f);
    Release();
    EXPECT_EQ(clicks(), Names{});
    EXPECT_FALSE(view.Find<Button>("item-1")->HasState(ElementState::Active));

    // At rest again, a tap clicks what it lands on, and a short wobble is still a tap.
    RunSeconds(2.0);
    const Vec2 item = Reach(*view.Find("item-3"));
    // Read just before the tap, so the check below compares with where the view really rests, not
    // with the 120 of the drag.
    const float rest = view.Offset();
    Press(item);
    // Two units short of the distance at which a press turns into a drag.
    Drag({0.0f, ScrollView::DRAG_THRESHOLD - 2.0f});
    Release();
    EXPECT_EQ(clicks(), Names{"item-3"});
    EXPECT_FLOAT_EQ(view.Offset(), rest);
}

TEST_F(Input, OneWheelNotchIsADeltaOfThree) {
    auto& view = root().Add<ScrollView>();
    for (int i = 0; i < 10; ++i) button(view, fmt::format("item-{}", i));
    std::vector<float> deltas;
    // Listens on the root, so it hears those wheel events that the view inside does not take.
    root().On(UiEventType::Wheel, [&](UiEvent& event) { deltas.push_back(event.WheelDelta); });
    RunFrames();

    Wheel(view.Bounds().Center(), 1.0f);
    EXPECT_FLOAT_EQ(view.Offset(), 3.0f * ScrollView::UNITS_PER_WHEEL_DELTA);
    // Two notches back would lead to -3 times the unit; the offset stops at 0.
    Wheel(view.Bounds().Center(), -2.0f);
    EXPECT_FLOAT_EQ(view.Offset(), 0.0f);
    EXPECT_TRUE(deltas.empty()) << "the view takes the wheel while it can scroll";

    // This point is below the view, so the event reaches the root: 2 notches times 3 make 6.
    Wheel({700.0f, 400.0f}, 2.0f);
    EXPECT_EQ(deltas, std::vector<float>{6.0f});
}

TEST_F(Input, ATooltipShowsUnderAMouseAtRest) {
    Button& ok = button(root(), "ok");
    ok.SetTooltip("Does the thing");
    RunFrames();
    // The bubble hangs beside the document's root, not inside it, so the search starts at the
    // parent.
    const Label& bubble = *Document().Root().Parent()->Find<Label>("tooltip");
    const Vec2 center = Reach(ok);

    MoveTo(center, MOUSE_POINTER);
    // Stops 0.2 s before the delay is over; the 0.3 s that follow end 0.1 s past it.
    RunSeconds(TooltipBubble::DELAY - 0.2);
    EXPECT_FALSE(bubble.IsVisible());
    RunSeconds(0.3);
    ASSERT_TRUE(bubble.IsVisible());
    EXPECT_EQ(bubble.Text(), "Does the thing");
    EXPECT_GT(bubble.Bounds().Y, center.y) << "below the pointer";

    // A press puts it away, and a finger never brings it.
    Tap(center, MOUSE_POINTER);
    EXPECT_FALSE(bubble.IsVisible());
    Tap(center);
    RunSeconds(2.0);
    EXPECT_FALSE(bubble.IsVisible());
}

TEST_F(Input, TabMovesTheFocusAndEnterSubmits) {
    Element& row = root().Add({.Classes = "row"});
    button(row, "first");
    button(row, "off").SetEnabled(false);
    button(row, "last");
    // Gives "none" when nothing holds the focus, so every check can compare plain names.
    const auto focused = [this] {
        const Element* holder = Document().GetFocus().Holder();
        return holder ? holder->Name() : std::string("none");
    };
    RunFrames();

    // Without a focused element, Enter has nothing to submit.
    PressKey(Key::Enter);
    EXPECT_EQ(clicks(), Names{});
    PressKey(Key::Tab);
    EXPECT_EQ(focused(), "first");
    EXPECT_TRUE(Find("first").HasState(ElementState::Focus));
    PressKey(Key::Tab);
    // The disabled button between the two is skipped, and the next Tab wraps round to the first.
    EXPECT_EQ(focused(), "last");
    PressKey(Key::Tab);
    EXPECT_EQ(focused(), "first");
    HoldKey(Key::Shift);
    PressKey(Key::Tab);
    ReleaseKey(Key::Shift);
    // Going backwards wraps as well, from the first to the last.
    EXPECT_EQ(focused(), "last");

    // Space and the arrows belong to the battle.
    for (const Key key : {Key::Space, Key::Left, Key::Right, Key::Up, Key::Down}) PressKey(key);
    EXPECT_EQ(focused(), "last");
    EXPECT_EQ(clicks(), Names{});
    PressKey(Key::Enter);
    EXPECT_EQ(clicks(), Names{"last"});

    // A press of a pointer takes the focus away.
    Tap({700.0f, 400.0f});
    EXPECT_EQ(focused(), "none");

    // While a modal element shows, the focus keeps inside it.
    Element& dialog = root().Add({"dialog", "row"});
    dialog.SetModal(true);
    button(dialog, "yes");
    button(dialog, "no");
    RunFrames();
    // The call itself is allowed; the focus is gone once frames have run.
    Find("first").Focus();
    RunFrames();
    EXPECT_EQ(focused(), "none") << "what lies behind the dialog cannot keep the focus";
    for (const std::string_view expected : {"yes", "no", "yes"}) {
        PressKey(Key::Tab);
        EXPECT_EQ(focused(), expected);
    }
    dialog.SetVisible(false);
    PressKey(Key::Tab);
    // With the dialog hidden, Tab starts again from the first button of the page.
    EXPECT_EQ(focused(), "first");
}

TEST_F(Input, ADisabledElementAndItsChildrenGetNoInput) {
    Element& panel = root().Add({"panel", "row"});
    Button& inside = button(panel, "inside");
    Button& off = button(root(), "off");
    int panelPresses = 0;
    // Listens while the event travels down, so it would notice a press aimed at a child as well as
    // one on the panel itself.
    panel.On(
        UiEventType::PointerDown, [&](UiEvent&) { ++panelPresses; }, UiPhase::TrickleDown);
    RunFrames();

    off.SetEnabled(false);
    panel.SetEnabled(false);
    RunFrames();
    // The button was never disabled itself; it takes this from its panel.
    EXPECT_FALSE(inside.IsEnabled());
    Tap(off);
    Tap(inside);
    Tap(inside, MOUSE_POINTER);
    // Neither focus nor Enter gets round the disabled state.
    Find("off").Focus();
    PressKey(Key::Enter);
    EXPECT_EQ(clicks(), Names{});
    EXPECT_EQ(panelPresses, 0);
    EXPECT_FALSE(off.IsPressed() || inside.IsPressed());

    // Disabling a held control takes its pointer away, without a click.
    panel.SetEnabled(true);
    RunFrames();
    Press(inside);
    panel.SetEnabled(false);
    RunFrames();
    EXPECT_FALSE(inside.IsPressed());
    panel.SetEnabled(true);
    RunFrames();
    // The control is enabled again and the finger is over it, but the press was lost on disabling,
    // so there is no click.
    Release();
    EXPECT_EQ(clicks(), Names{});
    // The single press is the one made while the panel was enabled.
    EXPECT_EQ(panelPresses, 1);
}

TEST_F(Input, AHandlerMayRemoveItsOwnElementOrTheWholeTree) {
    // A click that rebuilds the screen, as the menu's buttons do.
    int rebuilt = 0;
    // A `std::function` instead of `auto`, because the body refers to itself by name for the next
    // button's handler.
    std::function<void()> rebuild = [&] {
        ++rebuilt;
        // Removes the button whose click is still running, which is the case under test.
        root().Clear();
        Element& row = root().Add({.Classes = "row"});
        row.Add<Button>({"again"}, "Again", [&] { rebuild(); });
        row.Add<Button>({"gone"}, "Gone").On(UiEventType::PointerDown, [&row](UiEvent& event) {
            Element* self = event.Target;
            row.Clear();
            // The removed element must stay readable until its handler returns, though it no
            // longer belongs to a document.
            EXPECT_FALSE(self->Document());
        });
    };
    rebuild();
    RunFrames();
    for (int i = 0; i < 3; ++i) Tap("again");
    // One direct call and three taps, each on a button made by the rebuild before it.
    EXPECT_EQ(rebuilt, 4);

    // Removed on its press: the release and later frames find nothing to call.
    Press("gone");
    Release();
    RunFrames(2);
    EXPECT_FALSE(Document().Root().Find("again"));

    // The whole tree, from a handler of the root that trickles down before the button's own.
    rebuild();
    RunFrames();
    root().On(
        UiEventType::PointerDown, [this](UiEvent&) { root().Clear(); }, UiPhase::TrickleDown);
    Tap("again");
    // The count is 5 from the direct call above. The tap adds nothing, since the button is removed
    // before the press gets to it.
    EXPECT_EQ(rebuilt, 5);
    EXPECT_TRUE(root().Children().empty());
}

} // namespace
} // namespace Brindax::Gameplay
