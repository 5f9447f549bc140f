#pragma once

#include "Gameplay.h"
#include "engine/ui/Element.h"
#include "fighters/CharacterType.h"

namespace Brindax::Engine {
class Button;
class Label;
} // namespace Brindax::Engine

namespace Brindax::Gameplay {

class LocalBattleRoster;

/// One player's choice of fighter for the coming battle.
class RosterCard final : public Element {
public:
    RosterCard(LocalBattleRoster& roster, int team);

private:
    /// The tile carries its type as its user data.
    struct Choice {
        Button& Tile;
        Label& State;
    };

    void choose(CharacterType type);
    void markSelection();

    LocalBattleRoster& mRoster;
    int mTeam;
    std::vector<Choice> mChoices;
};

} // namespace Brindax::Gameplay
