/*
 * Puts together the menu's recurring pieces from plain elements, labels and icons, and leaves
 * their looks to the style classes named here. Children are added in reading order, and buttons
 * with an icon have an empty text of their own, their words being child labels.
 */
#include "frontend/MenuBuilders.h"

#include "presentation/MenuIcon.h"

#include <fmt/core.h>

namespace Brindax::Gameplay::MenuBuilders {

Label& AddLabel(Element& parent, std::string_view text, std::string_view className) {
    return parent.Add<Label>({.Classes = className}, text);
}

Button& AddButton(Element& parent, std::string_view name, std::string_view text, Action action,
                  std::string_view className) {
    // `nav-button` is always present; `className` is added to it and does not replace it.
    Button& button = parent.Add<Button>({name, "nav-button"}, text, std::move(action));
    if (!className.empty()) button.SetClass(className);
    return button;
}

void AddPageHeading(Element& parent, std::string_view title, std::string_view subtitle, std::string_view icon) {
    Element& heading = parent.Add({.Classes = "page-heading"});
    heading.Add({.Classes = "page-icon"}).Add<MenuIcon>({}, icon);
    Element& text = heading.Add({.Classes = "page-heading-text"});
    AddLabel(text, title, "title");
    AddLabel(text, subtitle, "subtitle");
}

Element& AddNotice(Element& parent, std::string_view heading, std::string_view text) {
    Element& notice = parent.Add({.Classes = "notice"});
    AddLabel(notice, "IN DEVELOPMENT", "status-tag");
    AddLabel(notice, heading, "notice-title");
    AddLabel(notice, text, "body");
    return notice;
}

// The title and description are joined in the tooltip as well as shown as labels. The arrow at the
// end is added whether or not the destination is primary.
void AddModeButton(Element& parent, const Destination& destination, std::string_view description) {
    Button& button = AddButton(parent, destination.Name, "", destination.Go, "mode-button");
    button.SetClass("primary", destination.IsPrimary);
    button.SetTooltip(fmt::format("{}: {}", destination.Title, description));
    button.Add<MenuIcon>({}, destination.Icon);
    Element& copy = button.Add({.Classes = "mode-copy"});
    // Keeps the pointer from picking this block of text instead of the button beneath it.
    copy.SetPickable(false);
    AddLabel(copy, destination.Title, "mode-title");
    AddLabel(copy, description, "mode-description");
    button.Add<MenuIcon>({}, "right");
}

// Built without `AddButton`, so it does not carry the `nav-button` class. Here only a primary
// destination gets the closing arrow.
void AddHomeButton(Element& parent, const Destination& destination) {
    Button& button = parent.Add<Button>({destination.Name, "home-button"}, "", destination.Go);
    button.SetClass("home-primary", destination.IsPrimary);
    button.SetTooltip(destination.Title);
    button.Add<MenuIcon>({}, destination.Icon);
    AddLabel(button, destination.Title, "home-button-label");
    if (destination.IsPrimary) button.Add<MenuIcon>({}, "right");
}

} // namespace Brindax::Gameplay::MenuBuilders
