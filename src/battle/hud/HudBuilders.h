#pragma once

#include "Gameplay.h"
#include "engine/ui/Button.h"
#include "weapons/PrototypeWeapon.h"

namespace Brindax::Engine {
class Picture;
class ScrollView;
} // namespace Brindax::Engine

namespace Brindax::Gameplay {
class PrototypeVisuals;
} // namespace Brindax::Gameplay

/// The pieces that the battle's interface is made of. Each is appended to `parent`.
namespace Brindax::Gameplay::HudBuilders {

using Action = std::function<void()>;

/// A ".hud-button" whose tooltip is its text.
Button& AddHudButton(Element& parent, std::string_view name, std::string_view title, Action action);
/// A ".hud-button.hud-icon-button" that shows an icon in place of a text.
Button& AddHudIconButton(Element& parent, std::string_view name, std::string_view title, std::string_view icon,
                         Action action);
/// An unnamed ".hud-button.hud-tool-button".
Button& AddButton(Element& parent, std::string_view title, Action action);
/// A text that the pointer passes through.
Label& AddPanelLabel(Element& parent, std::string_view text, std::string_view className);
/// A vertical scroll view of that class.
ScrollView& AddScroll(Element& parent, std::string_view name, std::string_view className);
/// Stops the pointer's presses, moves, releases and wheel turns at `element`, so that nothing behind it reacts.
void SwallowPointerEvents(Element& element, bool wheel = true);
/// Puts the weapon's picture on `icon`, or nothing while the weapon has none.
void SetWeaponIcon(Picture& icon, PrototypeWeapon weapon, PrototypeVisuals& visuals);

} // namespace Brindax::Gameplay::HudBuilders
