/*
 * Checks the kind chosen for each of two teams: the defaults, which choices are accepted, the
 * return to the defaults, and the order in which the kinds cycle.
 */
#include "engine/core/Errors.h"
#include "fighters/LocalBattleRoster.h"

#include <gtest/gtest.h>

namespace Brindax::Gameplay {
namespace {

TEST(Roster, StartsWithASlugAndAGrubAndTakesOnlyRealChoices) {
    LocalBattleRoster roster;
    EXPECT_EQ(roster.ForTeam(0), CharacterType::Slug);
    EXPECT_EQ(roster.ForTeam(1), CharacterType::Grub);
    // An unknown team or kind is turned down with false and leaves both teams as they were.
    EXPECT_FALSE(roster.Choose(2, CharacterType::Slug));
    EXPECT_FALSE(roster.Choose(-1, CharacterType::Grub));
    EXPECT_FALSE(roster.Choose(0, static_cast<CharacterType>(7)));
    EXPECT_EQ(roster.ForTeam(0), CharacterType::Slug);
    EXPECT_EQ(roster.ForTeam(1), CharacterType::Grub);
    // Reading an unknown team throws, whereas choosing for one only returns false.
    EXPECT_THROW(roster.ForTeam(2), Engine::ArgumentOutOfRangeError);

    EXPECT_TRUE(roster.Choose(1, CharacterType::Maggot));
    EXPECT_EQ(roster.ForTeam(1), CharacterType::Maggot);
    roster.ResetDefaults();
    EXPECT_EQ(roster.ForTeam(1), CharacterType::Grub);
}

TEST(Roster, CyclesThroughTheKindsInOrder) {
    // The cycle closes from the Maggot back to the Slug, and a value outside the known kinds, such
    // as -1, also leads to the Slug.
    const std::pair<CharacterType, CharacterType> steps[] = {
        {CharacterType::Slug, CharacterType::Grub},
        {CharacterType::Grub, CharacterType::Zlarp},
        {CharacterType::Zlarp, CharacterType::Maggot},
        {CharacterType::Maggot, CharacterType::Slug},
        {static_cast<CharacterType>(-1), CharacterType::Slug},
    };
    for (const auto& [type, next] : steps) EXPECT_EQ(LocalBattleRoster::NextType(type), next);
    EXPECT_EQ(NameOf(CharacterType::Zlarp), "Zlarp");
}

} // namespace
} // namespace Brindax::Gameplay
