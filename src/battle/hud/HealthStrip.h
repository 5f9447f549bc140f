#pragma once

#include "Gameplay.h"

#include <array>
#include <optional>
#include <string>

namespace Brindax::Engine {
class Element;
class Label;
} // namespace Brindax::Engine

namespace Brindax::Gameplay {

/// One card for each team's fighter: a bar, its health in numbers, and a marker while it is on its last legs.
class HealthStrip {
public:
    /// 30 HP or less, but still alive.
    static constexpr int LAST_LEGS_HEALTH = 30;

    explicit HealthStrip(Element& row);

    /// Shows whole health numbers and highlights the active team's card. Returns the first team that has just come
    /// onto its last legs, if any.
    std::optional<int> Show(const std::array<int, 2>& health, const std::array<std::string, 2>& names, int activeTeam);

private:
    struct Card {
        Element* Frame;
        Element* Fill;
        Label* Text;
        Element* Critical;
        bool IsOnLastLegs = false;
    };

    std::array<Card, 2> mCards;
};

} // namespace Brindax::Gameplay
