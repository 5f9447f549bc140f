/*
 * Turns the screen's safe area into panel units and pads the root by what lies outside it, after
 * updating the scale that the conversion divides by.
 */
#include "presentation/InterfaceViewport.h"

#include "engine/Runtime.h"
#include "engine/ui/UiDocument.h"

namespace Brindax::Gameplay::InterfaceViewport {

namespace {

constexpr float LONG_SIDE = 800.0f;
constexpr float SHORT_SIDE = 450.0f;

} // namespace

void UpdateScale(UiDocument& document) {
    const Vec2i screen = document.GetRuntime().GetScreen().Size;
    document.Panel().ReferenceResolution =
        screen.x > screen.y ? Vec2(LONG_SIDE, SHORT_SIDE) : Vec2(SHORT_SIDE, LONG_SIDE);
}

Rect SafeArea(const UiDocument& document) {
    const Screen& screen = document.GetRuntime().GetScreen();
    const Rect& safe = screen.SafeArea;
    // The safe area's Y counts up from the screen's bottom, the panel's down from its top: on a
    // screen 1000 high, an area whose top is at 900 starts at 100.
    const Vec2 topLeft(safe.X, static_cast<float>(screen.Size.y) - safe.Max().y);
    return Rect::Between(topLeft / document.Scale(), (topLeft + safe.Size()) / document.Scale());
}

void FitToScreen(UiDocument& document) {
    UpdateScale(document);
    const Rect safe = SafeArea(document);
    const Vec2 beyond = document.Size() - safe.Max();
    Element& root = document.Root();
    root.SetStyle(&Style::PaddingLeft, safe.X);
    root.SetStyle(&Style::PaddingTop, safe.Y);
    root.SetStyle(&Style::PaddingRight, beyond.x);
    root.SetStyle(&Style::PaddingBottom, beyond.y);
}

} // namespace Brindax::Gameplay::InterfaceViewport
