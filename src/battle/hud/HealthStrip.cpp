/*
 * Builds one health card for each of the two teams and keeps it current. The constructor appends
 * the elements once, and Show then rewrites them on each call. A flag kept in each card lets Show
 * tell a fighter that has just become low from one that already was.
 */
#include "battle/hud/HealthStrip.h"

#include "engine/ui/Label.h"

#include <fmt/core.h>

namespace Brindax::Gameplay {

HealthStrip::HealthStrip(Element& row) {
    Element& strip = row.Add({"combatant-health-strip", "hud-combatant-health-strip"});
    strip.SetPickable(false);
    for (int team = 0; team < 2; ++team) {
        Element& frame = strip.Add({fmt::format("combatant-health-card-{}", team), "hud-combatant-health"});
        Element& fill = frame.Add({fmt::format("combatant-health-fill-{}", team), "hud-combatant-health-fill"});
        Label& text = frame.Add<Label>({fmt::format("combatant-health-{}", team), "hud-combatant-health-label"});
        Element& critical = frame.Add({fmt::format("combatant-critical-{}", team), "hud-critical-marker"});
        critical.SetTooltip("Last legs: 30 HP or less");
        critical.SetVisible(false);
        critical.Add({.Classes = "hud-critical-marker-stem"}).SetPickable(false);
        critical.Add({.Classes = "hud-critical-marker-dot"}).SetPickable(false);
        for (Element* element : {&frame, &fill, &critical}) element->SetPickable(false);
        mCards[team] = {&frame, &fill, &text, &critical};
    }
}

std::optional<int> HealthStrip::Show(const std::array<int, 2>& health, const std::array<std::string, 2>& names,
                                     int activeTeam) {
    std::optional<int> enteringLastLegs;
    for (int team = 0; team < 2; ++team) {
        Card& card = mCards[team];
        card.Text->SetText(fmt::format("{}\n{} HP", names[team], health[team]));
        // The bar is full at 100: a health of 130 still gives 100% and -5 gives 0%, while the text
        // shows the number unclamped.
        card.Fill->SetStyle(&Style::Width, Dimension::Percent(static_cast<float>(std::clamp(health[team], 0, 100))));
        card.Frame->SetClass("hud-active-combatant", team == activeTeam);
        // 30 and 1 count, 31 and 0 do not.
        const bool lastLegs = health[team] >= 1 && health[team] <= LAST_LEGS_HEALTH;
        card.Frame->SetClass("hud-low-health", lastLegs);
        card.Frame->SetClass("hud-critical-health", lastLegs);
        card.Critical->SetVisible(lastLegs);
        // A team is reported when it enters the range, and again only after it has left it. If
        // both enter in one call, team 0 is returned and team 1 is marked all the same.
        if (lastLegs && !card.IsOnLastLegs && !enteringLastLegs) enteringLastLegs = team;
        card.IsOnLastLegs = lastLegs;
    }
    return enteringLastLegs;
}

} // namespace Brindax::Gameplay
