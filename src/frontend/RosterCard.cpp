/*
 * Offers one tile for each character type and writes a click straight to the roster. The card
 * keeps no selection of its own: it reads the roster again after each choice and marks the tiles
 * from that. The roster is held by reference and must outlive the card.
 */
#include "frontend/RosterCard.h"

#include "fighters/LocalBattleRoster.h"
#include "frontend/MenuBuilders.h"

#include <fmt/core.h>

#include <cctype>

namespace Brindax::Gameplay {

using namespace MenuBuilders;

namespace {

std::string inLowerCase(std::string_view text) {
    std::string lower;
    // `std::tolower` is undefined for negative values other than `EOF`, which a plain `char` may
    // hold, hence the unsigned letter.
    for (const unsigned char letter : text) lower += static_cast<char>(std::tolower(letter));
    return lower;
}

} // namespace

RosterCard::RosterCard(LocalBattleRoster& roster, int team) : mRoster(roster), mTeam(team) {
    // Teams count from 0 and players from 1, so team 0 is labelled "PLAYER 1" and its tiles' names
    // begin with "player-1-type-".
    const int player = team + 1;
    SetClass("roster-card");
    AddLabel(*this, fmt::format("PLAYER {}", player), "roster-label");
    Element& row = Add({.Classes = "roster-row"});
    for (const CharacterType type : ALL_TYPES) {
        const std::string name = fmt::format("player-{}-type-{}", player, inLowerCase(NameOf(type)));
        Button& tile = AddButton(row, name, "", std::bind_front(&RosterCard::choose, this, type), "roster-choice");
        tile.SetUserData(type);
        AddLabel(tile, NameOf(type), "roster-type");
        mChoices.push_back({tile, tile.Add<Label>({"selection-state", "selection-state"})});
    }
    markSelection();
}

void RosterCard::choose(CharacterType type) {
    mRoster.Choose(mTeam, type);
    markSelection();
}

// Visits every tile, not just the one clicked, so that the former choice loses its mark.
void RosterCard::markSelection() {
    for (const Choice& choice : mChoices) {
        // The user data must hold exactly a `CharacterType`; for any other type `std::any_cast`
        // throws.
        const auto type = std::any_cast<CharacterType>(choice.Tile.UserData());
        const bool selected = type == mRoster.ForTeam(mTeam);
        choice.Tile.SetClass("selected-type", selected);
        choice.Tile.SetTooltip(fmt::format("{} — {}", NameOf(type), selected ? "selected" : "choose character"));
        choice.State.SetText(selected ? "Selected" : "Choose");
    }
}

} // namespace Brindax::Gameplay
