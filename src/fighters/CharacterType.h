#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace Brindax::Gameplay {

/// The kinds of fighter, in the order in which the player cycles through them.
enum class CharacterType { Slug, Grub, Zlarp, Maggot };

inline constexpr std::array ALL_TYPES{CharacterType::Slug, CharacterType::Grub, CharacterType::Zlarp,
                                      CharacterType::Maggot};

constexpr bool IsDefined(CharacterType type) {
    return static_cast<std::size_t>(type) < ALL_TYPES.size();
}

/// The kind's name as the player reads it; empty for a value that is not defined.
constexpr std::string_view NameOf(CharacterType type) {
    constexpr std::array<std::string_view, ALL_TYPES.size()> NAMES{"Slug", "Grub", "Zlarp", "Maggot"};
    return IsDefined(type) ? NAMES[static_cast<std::size_t>(type)] : std::string_view();
}

} // namespace Brindax::Gameplay
