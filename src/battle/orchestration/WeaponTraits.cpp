#include "battle/orchestration/WeaponTraits.h"

#include <array>

namespace Brindax::Gameplay {

std::string_view WeaponName(PrototypeWeapon weapon) {
    static constexpr std::array NAMES{
        "Rocket",        "Angry Pineapple", "Splode Toad",    "Pimp Hand",       "Wedgie Winch",
        "Petty Penguin", "Unhappy Meal",    "Alien Assassin", "Fat Chance",      "Kickback Jack",
        "Lint Lasso",    "Flea Siphon",     "Ego Pin",        "Snap Tax",        "Comeback Comb",
        "Pie Divider",   "Yard Sardine",    "Snack Fork",     "Panic Accordion", "Odd Sock",
        "Candy Whistle", "Bounce Check",    "Dinner Dinger",  "Jelly Jury",      "Silent Butt Deadly",
        "Jet Pack",      "Grappling Hook"};
    return NAMES.at(static_cast<std::size_t>(weapon));
}

} // namespace Brindax::Gameplay
