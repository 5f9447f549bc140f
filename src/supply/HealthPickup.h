#pragma once

#include "supply/SupplyPickup.h"

namespace Brindax::Gameplay {

/// A crate that restores the fighter who collects it to full health.
class HealthPickup final : public SupplyPickup {
public:
    void Initialize(FighterList combatants, float size, SpriteRenderer& artwork);
};

} // namespace Brindax::Gameplay
