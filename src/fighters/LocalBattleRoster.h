#pragma once

#include "fighters/CharacterType.h"

namespace Brindax::Gameplay {

/// The kind of fighter that each team has chosen. It lasts from the menu to the battle and back, but is not saved.
/// Reach it through `Runtime::Persistent`.
class LocalBattleRoster {
public:
    static constexpr int TEAM_COUNT = 2;

    /// The kind after `type`, wrapping around; the first kind for a value that is not defined.
    static CharacterType NextType(CharacterType type);

    /// Fails with an `ArgumentOutOfRangeError` for a team that does not exist.
    CharacterType ForTeam(int team) const;
    /// Refuses a team that does not exist and a kind that is not defined.
    bool Choose(int team, CharacterType type);
    void ResetDefaults() { mTypes = DEFAULT_TYPES; }

private:
    static constexpr std::array<CharacterType, TEAM_COUNT> DEFAULT_TYPES{CharacterType::Slug, CharacterType::Grub};

    std::array<CharacterType, TEAM_COUNT> mTypes = DEFAULT_TYPES;
};

} // namespace Brindax::Gameplay
