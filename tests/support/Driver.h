#pragma once

#include "engine/render/Image.h"
#include "engine/ui/UiDocument.h"
#include "support/TestEngine.h"

namespace Brindax::Gameplay {

/// Plays the real game as a player would, through its pointers and keys. Positions are panel units. Each action runs
/// the frames that it takes. What a player could not do throws an `InvalidOperationError` that says why.
class Driver : public TestEngine {
public:
    /// The pointer numbers of two fingers. The mouse is `MOUSE_POINTER`.
    static constexpr int FINGER = 1;
    static constexpr int SECOND_FINGER = 2;

    /// Knows the game's scenes, but starts none.
    explicit Driver(const std::filesystem::path& preferenceFile = {});

    /// Loads a scene and runs the frame that builds it.
    void Start(const std::string& scene);
    /// A `notch` takes that many pixels off the safe area on the left of a wide screen or at the top of a tall one,
    /// and half as many at the bottom.
    void SetScreen(Vec2i size, float notch = 0.0f);
    /// In pixels from the bottom left.
    void SetSafeArea(Rect safeArea);

    UiDocument& Document();
    /// Whether an element of that name exists and is visible.
    bool Shows(std::string_view name);
    /// Whether a visible label or button reads exactly so.
    bool ShowsText(std::string_view text);
    /// Finds a hidden element too.
    template <typename T = Element>
    T& Find(std::string_view name) {
        T* found = Document().Root().Find<T>(name);
        if (!found) failToFind(name);
        return *found;
    }
    /// The topmost visible label or button that reads exactly so; for a label inside a control, that control.
    Element& FindByText(std::string_view text);
    /// The text of a label or button.
    const std::string& TextOf(std::string_view name);

    /// Drags the element into view if it must, and returns its centre. Fails when it is hidden or covered there. A
    /// disabled element can be reached; it just does not react.
    Vec2 Reach(Element& element);

    void Press(Vec2 position, int pointer = FINGER, PointerButton button = PointerButton::Primary);
    void Press(Element& element, int pointer = FINGER) { Press(Reach(element), pointer); }
    void Press(std::string_view name, int pointer = FINGER) { Press(Find(name), pointer); }
    /// In one jump. The mouse need not be pressed for it.
    void MoveTo(Vec2 position, int pointer = FINGER);
    /// From where the pointer is, evenly over some frames.
    void Drag(Vec2 offset, int pointer = FINGER, int frames = 4);
    void Release(int pointer = FINGER, PointerButton button = PointerButton::Primary);
    /// The system takes the touch away.
    void Cancel(int pointer = FINGER);

    void Tap(Vec2 position, int pointer = FINGER);
    void Tap(Element& element, int pointer = FINGER) { Tap(Reach(element), pointer); }
    void Tap(std::string_view name, int pointer = FINGER) { Tap(Find(name), pointer); }
    void TapText(std::string_view text, int pointer = FINGER) { Tap(FindByText(text), pointer); }
    /// Positive notches scroll down.
    void Wheel(Vec2 position, float notches);

    /// Down and up within one frame.
    void PressKey(Key key);
    void HoldKey(Key key);
    void ReleaseKey(Key key);

    /// Draws the frame. Row 0 is at the bottom.
    Image Screenshot();
    /// Makes the file's folder if it is missing.
    void SaveScreenshot(const std::filesystem::path& file);

private:
    [[noreturn]] static void failToFind(std::string_view name);
    void send(const InputEvent& event);
    void sendPointer(PointerAction action, int pointer, PointerButton button = PointerButton::Primary);
    void dragIntoView(Element& element);

    std::map<int, Vec2> mPositions;
};

/// For messages: the element's name, text or classes.
std::string Describe(const Element& element);

} // namespace Brindax::Gameplay
