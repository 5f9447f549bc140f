/*
 * Pins down the element names, classes, order and starting visibility of the battle HUD as they
 * are right after the scene starts. A table pairs names with the classes they must carry, and
 * loops walk it so that a failure names the element and the class. Renaming an element or dropping
 * a class in the HUD has to be matched here and in the style sheets.
 */
#include "hud/HudTest.h"

namespace Brindax::Gameplay {
namespace {

using Tree = HudTest;

/// The names and classes that the style sheets rely on.
TEST_F(Tree, IsBuiltBeforeTheFirstFrameWithTheNamesAndClassesOfTheSheets) {
    // Fixes the clock before the scene loads, so whatever is taken from it comes out the same on
    // every run.
    GetPlatform().SetUtcTicks(1123);
    Start(BATTLE_SCENE);
    // No frame has been run by the test since the start, so what is checked from here on must come
    // from building the tree and not from a later update.
    Element& root = Document().Root();
    EXPECT_TRUE(root.HasClass("battle-hud"));
    std::vector<std::string> order;
    for (const auto& child : root.Children()) order.push_back(child->Name());
    // Order matters as well as names: a child that is added, missing or moved fails here even if
    // nothing was renamed.
    EXPECT_THAT(order,
                testing::ElementsAre("preview-header", "world-viewport", "touch-controls", "toad-countdown",
                                     "turn-banner", "pause-overlay", "confirmation-overlay", "match-result-overlay"));

    // Numbered elements appear with one number each, such as card 0 and fill 1, so one fighter's
    // element stands in for the pair.
    const std::pair<std::string_view, std::vector<std::string_view>> contract[]{
        {"preview-header", {"hud-header"}},
        {"combat-status", {"hud-status"}},
        {"combatant-health-strip", {"hud-combatant-health-strip"}},
        {"combatant-health-card-0", {"hud-combatant-health"}},
        {"combatant-health-fill-1", {"hud-combatant-health-fill"}},
        {"combatant-health-1", {"hud-combatant-health-label"}},
        {"combatant-critical-0", {"hud-critical-marker"}},
        {"touch-home", {"hud-button", "hud-icon-button"}},
        {"touch-pause", {"hud-button", "hud-icon-button"}},
        {"preview-tools", {"hud-panel", "hud-tools"}},
        {"tools-scroll", {"hud-panel-scroll"}},
        {"character-choice", {"hud-button", "hud-tool-button"}},
        {"match-menu-rail", {"hud-rail"}},
        {"match-menu-info", {"hud-button", "hud-rail-button"}},
        {"match-menu-popout", {"hud-panel", "hud-match-panel"}},
        {"power-row", {"hud-power-row"}},
        {"change-weapon", {"hud-button", "hud-weapon-preview-button"}},
        {"selected-weapon-preview", {"hud-weapon-preview"}},
        {"selected-weapon", {"hud-weapon-label"}},
        {"touch-power", {"hud-power"}},
        {"power-fill", {"hud-power-fill"}},
        {"power-value", {"hud-power-value"}},
        {"battle-actions", {"hud-action-row"}},
        {"touch-joystick", {"hud-joystick", "hud-round-control"}},
        {"joystick-thumb", {"hud-joystick-thumb"}},
        {"touch-aim", {"hud-aim"}},
        {"touch-fire", {"hud-button", "hud-fire"}},
        {"touch-jump", {"hud-button", "hud-round-control"}},
        {"toad-countdown", {"hud-countdown"}},
        {"turn-banner", {"hud-turn-banner"}},
        {"pause-scroll", {"hud-panel", "hud-pause-card"}},
        {"pause-resume", {"hud-button", "hud-tool-button", "hud-pause-resume"}},
        {"pause-reduced-motion", {"hud-pause-toggle"}},
        {"confirmation-overlay", {"hud-pause-overlay", "hud-confirmation-overlay"}},
        {"confirmation-confirm", {"hud-button", "hud-tool-button", "hud-confirmation-confirm"}},
        {"match-result-overlay", {"hud-pause-overlay", "hud-result-overlay"}},
        {"result-rematch", {"hud-button", "hud-tool-button", "hud-result-rematch"}},
        {"result-home", {"hud-button", "hud-tool-button"}},
    };
    for (const auto& [name, classes] : contract) {
        const Element& element = Find(name);
        // Only the listed classes are asked for. An element may carry more, such as one for its
        // current state, without failing.
        for (const std::string_view style : classes) EXPECT_TRUE(element.HasClass(style)) << name << " ." << style;
    }
    for (const std::string_view hidden :
         {"preview-tools", "match-menu-popout", "combatant-critical-0", "toad-countdown", "turn-banner",
          "pause-overlay", "confirmation-overlay", "match-result-overlay"}) {
        // Asks for the element's own visibility, so an element inside a panel is judged by its own
        // setting. All of these must start hidden, or they would flash up at the start of a
        // battle.
        EXPECT_FALSE(Find(hidden).IsVisibleSelf()) << hidden;
    }
    EXPECT_EQ(Find("touch-jump").Tooltip(), "Tap to jump forward. Double-tap for a high backward flip.");
    // The 30 here is the limit at which the readout tests expect the mark; a change to one has to
    // reach the other.
    EXPECT_EQ(Find("combatant-critical-1").Tooltip(), "Last legs: 30 HP or less");
    // The power is part of the tooltip's text, so this also checks that the starting value of 49
    // percent has been filled in.
    EXPECT_EQ(Find("touch-power").Tooltip(), "Launch power 49%");
}

} // namespace
} // namespace Brindax::Gameplay
