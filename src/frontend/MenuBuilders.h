#pragma once

#include "Gameplay.h"
#include "engine/ui/Button.h"

/// The pieces that the menu's screens are made of. Each is appended to `parent`.
namespace Brindax::Gameplay::MenuBuilders {

using Action = std::function<void()>;

/// A button with an icon that leads to another screen.
struct Destination {
    std::string_view Name;
    std::string_view Title;
    std::string_view Icon;
    Action Go;
    bool IsPrimary = false;
};

Label& AddLabel(Element& parent, std::string_view text, std::string_view className);
Button& AddButton(Element& parent, std::string_view name, std::string_view text, Action action,
                  std::string_view className = {});
void AddPageHeading(Element& parent, std::string_view title, std::string_view subtitle, std::string_view icon);
/// Says that something is still in development.
Element& AddNotice(Element& parent, std::string_view heading, std::string_view text);
void AddModeButton(Element& parent, const Destination& destination, std::string_view description);
void AddHomeButton(Element& parent, const Destination& destination);

} // namespace Brindax::Gameplay::MenuBuilders
