/*
 * Plays the game for a test by turning taps, drags and keys into platform input events. Each event
 * passes through `send`, which then runs frames so that the game has reacted before the test looks
 * again; `PressKey` alone queues its first event without a frame. An element is pressed by way of
 * `Reach`, which scrolls it into view and proves that a finger would hit it. `mPositions` holds
 * the last place of each pointer, so a pointer needs a `Press` or `MoveTo` before it can be
 * dragged, released or cancelled.
 */
#include "support/Driver.h"

#include "app/Scenes.h"
#include "engine/core/Errors.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"

#include <fmt/format.h>

namespace Brindax::Gameplay {

namespace {

/// A finger of its own, so that scrolling disturbs no press that is being held.
constexpr int SCROLLING_FINGER = 9;
// Bounds the loop in `dragIntoView`. If the element is still outside by then, the loop just ends,
// and the pick in `Reach` decides whether that is an error.
constexpr int MOST_SCROLLING_DRAGS = 40;
/// A drag that stands still for so long does not coast on.
constexpr int FRAMES_TO_REST = 12;

std::vector<Label*> labelsReading(Element& root, std::string_view text) {
    return root.FindAll<Label>([text](Label& label) { return label.Text() == text && label.IsVisible(); });
}

// The search begins at the parent, so a scroll view is not taken to be around itself. Of nested
// views the innermost is returned, or null when there is none.
const ScrollView* scrollViewAround(const Element& element) {
    for (const Element* ancestor = element.Parent(); ancestor; ancestor = ancestor->Parent()) {
        if (const auto* view = dynamic_cast<const ScrollView*>(ancestor)) return view;
    }
    return nullptr;
}

} // namespace

Driver::Driver(const std::filesystem::path& preferenceFile) : TestEngine(preferenceFile) {
    RegisterScenes(GetRuntime());
}

void Driver::Start(const std::string& scene) {
    GetRuntime().LoadScene(scene);
    RunFrames();
}

void Driver::SetScreen(Vec2i size, float notch) {
    GetPlatform().SetScreenSize(size);
    // A square screen counts as tall. With a notch of 100, a screen of 1920 by 1080 is safe from
    // (100, 50) to (1920, 1080), and one of 1080 by 1920 from (0, 50) to (1080, 1820).
    const Vec2 side = size.x > size.y ? Vec2(notch, 0.0f) : Vec2(0.0f, notch);
    SetSafeArea(Rect::Between({side.x, notch / 2.0f}, Vec2(size) - Vec2(0.0f, side.y)));
}

void Driver::SetSafeArea(Rect safeArea) {
    GetPlatform().SetSafeArea(safeArea);
    RunFrames();
}

UiDocument& Driver::Document() {
    UiDocument* document = GetRuntime().GetDocument();
    if (!document) throw InvalidOperationError("The scene has no interface.");
    return *document;
}

bool Driver::Shows(std::string_view name) {
    const Element* element = Document().Root().Find(name);
    return element && element->IsVisible();
}

bool Driver::ShowsText(std::string_view text) {
    return !labelsReading(Document().Root(), text).empty();
}

Element& Driver::FindByText(std::string_view text) {
    const std::vector<Label*> labels = labelsReading(Document().Root(), text);
    if (labels.empty()) throw InvalidOperationError(fmt::format("Nothing on the screen reads \"{}\".", text));
    // The walk begins with the label itself, so a label that can take focus is its own control.
    // Text without a focusable ancestor yields the plain label.
    for (Element* element = labels.back(); element; element = element->Parent()) {
        if (element->IsFocusable()) return *element;
    }
    return *labels.back();
}

const std::string& Driver::TextOf(std::string_view name) {
    return Find<Label>(name).Text();
}

Vec2 Driver::Reach(Element& element) {
    if (!element.IsVisible()) throw InvalidOperationError(fmt::format("{} is hidden.", Describe(element)));
    dragIntoView(element);
    // Read after the drag, because scrolling moves the element.
    const Vec2 center = element.Bounds().Center();
    const Element* topmost = Document().Pick(center);
    if (!topmost) throw InvalidOperationError(fmt::format("{} is off the screen.", Describe(element)));
    // The hit may be a part of the element, such as the label in a button, and still counts as
    // reaching it.
    if (!element.Contains(*topmost)) {
        throw InvalidOperationError(fmt::format("{} is covered by {}.", Describe(element), Describe(*topmost)));
    }
    return center;
}

void Driver::Press(Vec2 position, int pointer, PointerButton button) {
    mPositions[pointer] = position;
    sendPointer(PointerAction::Down, pointer, button);
}

void Driver::MoveTo(Vec2 position, int pointer) {
    mPositions[pointer] = position;
    sendPointer(PointerAction::Move, pointer);
}

void Driver::Drag(Vec2 offset, int pointer, int frames) {
    // Copied before the loop, because each `MoveTo` overwrites the stored position. An offset of 8
    // over 4 frames goes to 2, 4, 6 and 8 from here, without adding up rounding errors.
    const Vec2 start = mPositions.at(pointer);
    for (int frame = 1; frame <= frames; ++frame) {
        MoveTo(start + offset * static_cast<float>(frame) / static_cast<float>(frames), pointer);
    }
}

void Driver::Release(int pointer, PointerButton button) {
    sendPointer(PointerAction::Up, pointer, button);
}

void Driver::Cancel(int pointer) {
    sendPointer(PointerAction::Cancel, pointer);
}

void Driver::Tap(Vec2 position, int pointer) {
    Press(position, pointer);
    Release(pointer);
}

void Driver::Wheel(Vec2 position, float notches) {
    send(WheelInput{position * Document().Scale(), notches});
}

void Driver::PressKey(Key key) {
    // Sent without running a frame, so that the key's release joins it in the same one;
    // `ReleaseKey` then runs the frame.
    GetPlatform().Send(KeyInput{key, true});
    ReleaseKey(key);
}

void Driver::HoldKey(Key key) {
    send(KeyInput{key, true});
}

void Driver::ReleaseKey(Key key) {
    send(KeyInput{key, false});
}

Image Driver::Screenshot() {
    GetRuntime().Draw();
    return GetRuntime().GetRenderer().ReadBack();
}

void Driver::SaveScreenshot(const std::filesystem::path& file) {
    // A bare file name has an empty parent path, for which there is no folder to make.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    Screenshot().SavePng(file.string());
}

void Driver::failToFind(std::string_view name) {
    throw InvalidOperationError(fmt::format("There is no element of that kind named \"{}\".", name));
}

void Driver::send(const InputEvent& event) {
    GetPlatform().Send(event);
    RunFrames();
}

void Driver::sendPointer(PointerAction action, int pointer, PointerButton button) {
    // Stored positions are panel units, while the platform takes pixels: at a scale of 2, (100,
    // 50) is sent as (200, 100).
    send(PointerInput{action, pointer, mPositions.at(pointer) * Document().Scale(), button});
}

void Driver::dragIntoView(Element& element) {
    const ScrollView* view = scrollViewAround(element);
    for (int drags = 0; view && drags < MOST_SCROLLING_DRAGS; ++drags) {
        // Both rectangles are read afresh on each pass, since the drag before has moved the
        // content.
        const Rect window = view->InnerBounds();
        const Vec2 center = element.Bounds().Center();
        if (view->MaxOffset() <= 0.0f || window.Contains(center)) return;
        Press(window.Center(), SCROLLING_FINGER);
        // One drag covers at most the height of the window. An element 600 below the centre of a
        // window 400 high takes a drag of 400 and then one of about 200.
        Drag({0.0f, std::clamp(window.Center().y - center.y, -window.Height, window.Height)}, SCROLLING_FINGER, 1);
        RunFrames(FRAMES_TO_REST);
        Release(SCROLLING_FINGER);
    }
}

std::string Describe(const Element& element) {
    if (!element.Name().empty()) return fmt::format("#{}", element.Name());
    const auto* label = dynamic_cast<const Label*>(&element);
    if (label && !label->Text().empty()) return fmt::format("\"{}\"", label->Text());
    return fmt::format("{}.{}", element.TypeName(), fmt::join(element.Classes(), "."));
}

} // namespace Brindax::Gameplay
