/*
 * Holds one fighter kind per team in an array, and checks the team before every indexed access.
 */
#include "fighters/LocalBattleRoster.h"

#include "engine/core/Errors.h"

namespace Brindax::Gameplay {
namespace {

bool isTeam(int team) {
    return team >= 0 && team < LocalBattleRoster::TEAM_COUNT;
}

} // namespace

CharacterType LocalBattleRoster::NextType(CharacterType type) {
    // A kind's value is its index in the list: with three kinds, 2 leads to (2 + 1) % 3 = 0.
    return IsDefined(type) ? ALL_TYPES[(static_cast<std::size_t>(type) + 1) % ALL_TYPES.size()] : ALL_TYPES.front();
}

CharacterType LocalBattleRoster::ForTeam(int team) const {
    if (!isTeam(team)) throw Engine::ArgumentOutOfRangeError("team");
    return mTypes[team];
}

bool LocalBattleRoster::Choose(int team, CharacterType type) {
    if (!isTeam(team) || !IsDefined(type)) return false;
    mTypes[team] = type;
    return true;
}

} // namespace Brindax::Gameplay
