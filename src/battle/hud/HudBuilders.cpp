/*
 * Small factories append a styled element to its parent and return it, so the caller can go on to
 * name or adjust it. The button builders stack: icon and tool buttons start as the plain HUD
 * button and gain a class. Two further helpers work on elements that already exist.
 */
#include "battle/hud/HudBuilders.h"

#include "battle/orchestration/WeaponTraits.h"
#include "engine/Runtime.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Picture.h"
#include "engine/ui/ScrollView.h"
#include "presentation/MenuIcon.h"
#include "presentation/PrototypeVisuals.h"

namespace Brindax::Gameplay::HudBuilders {

Button& AddHudButton(Element& parent, std::string_view name, std::string_view title, Action action) {
    Button& button = parent.Add<Button>({name, "hud-button"}, title, std::move(action));
    button.SetTooltip(title);
    return button;
}

Button& AddHudIconButton(Element& parent, std::string_view name, std::string_view title, std::string_view icon,
                         Action action) {
    Button& button = AddHudButton(parent, name, "", std::move(action));
    // The empty title passed above also became the tooltip, so the real one has to be set
    // afterwards.
    button.SetTooltip(title);
    button.SetClass("hud-icon-button");
    button.Add<MenuIcon>({}, icon);
    return button;
}

Button& AddButton(Element& parent, std::string_view title, Action action) {
    Button& button = AddHudButton(parent, {}, title, std::move(action));
    button.SetClass("hud-tool-button");
    return button;
}

Label& AddPanelLabel(Element& parent, std::string_view text, std::string_view className) {
    return parent.Add<Label>({.Classes = className}, text);
}

ScrollView& AddScroll(Element& parent, std::string_view name, std::string_view className) {
    return parent.Add<ScrollView>({name, className});
}

// PointerCancel and CaptureLost are let through. With `wheel` false, turns of the wheel go on to
// what lies behind.
void SwallowPointerEvents(Element& element, bool wheel) {
    for (const UiEventType type : {UiEventType::PointerDown, UiEventType::PointerMove, UiEventType::PointerUp}) {
        element.On(type, [](UiEvent& event) { event.StopPropagation(); });
    }
    if (wheel) element.On(UiEventType::Wheel, [](UiEvent& event) { event.StopPropagation(); });
}

void SetWeaponIcon(Picture& icon, PrototypeWeapon weapon, PrototypeVisuals& visuals) {
    // This weapon's picture is loaded as a texture, without asking the weapon traits.
    if (weapon == PrototypeWeapon::SplodeToad) {
        icon.SetTexture(visuals.GetRuntime().GetResources().LoadTexture("Weapons/splode-toad-icon"));
        return;
    }
    const auto icons = TraitsOf(weapon).Icon;
    // A weapon's traits may hold no icon function, so it is tested before the call.
    icon.SetSprite(icons ? icons(visuals) : nullptr);
}

} // namespace Brindax::Gameplay::HudBuilders
