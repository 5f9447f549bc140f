#pragma once

#include "Gameplay.h"
#include "engine/core/Rect.h"

namespace Brindax::Engine {
class UiDocument;
} // namespace Brindax::Engine

/// Fits the menu and the battle's HUD to the screen. Everything here is cheap enough to call in every frame.
namespace Brindax::Gameplay::InterfaceViewport {

/// Sets the panel's reference resolution for the screen's orientation. A square screen counts as portrait.
void UpdateScale(UiDocument& document);

/// The screen's safe area on the panel.
Rect SafeArea(const UiDocument& document);

/// Updates the scale, and pads the root so that its content keeps to the safe area.
void FitToScreen(UiDocument& document);

} // namespace Brindax::Gameplay::InterfaceViewport
