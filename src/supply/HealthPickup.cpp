/*
 * Sets up a supply crate with a red glow and hands it SlugController::RestoreHealth as the action
 * to run on the fighter who collects it.
 */
#include "supply/HealthPickup.h"

#include "fighters/SlugController.h"

namespace Brindax::Gameplay {

namespace {

constexpr Color HEALTH_GLOW{1.0f, 0.04f, 0.04f, 0.55f};

} // namespace

void HealthPickup::Initialize(FighterList combatants, float size, SpriteRenderer& artwork) {
    SupplyPickup::Initialize(std::move(combatants), size, artwork, &SlugController::RestoreHealth, HEALTH_GLOW,
                             "Health box red glow");
}

} // namespace Brindax::Gameplay
