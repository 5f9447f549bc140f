/*
 * Resolves a hit in two parts, a splash for the fighters around and then a separate blow for the
 * one struck, who is left out of the splash so that the two never add up.
 */
#include "weapons/PettyPenguinBlast.h"

#include "fighters/SlugController.h"
#include "weapons/ExplosionResolver.h"

namespace Brindax::Gameplay::PettyPenguinBlast {

void Apply(DestructibleTerrain& terrain, const FighterList& actors, Vec2 point, SlugController* directHit,
           Vec2 incomingVelocity) {
    FighterList splashed;
    for (const auto& actor : actors) {
        if (actor.Get() != directHit &&
            std::ranges::find(splashed, actor.Get(), &Ref<SlugController>::Get) == splashed.end()) {
            splashed.push_back(actor);
        }
    }
    ExplosionResolver::Apply(terrain, splashed, point, SPLASH);
    if (!directHit || !directHit->IsAlive()) return;
    // A penguin with no sideways speed counts as flying right, so its knock is (12, 10) times the
    // body's mass.
    const float side = incomingVelocity.x < 0.0f ? -1.0f : 1.0f;
    directHit->ReceiveExplosion(DIRECT_DAMAGE, Vec2(side * DIRECT_KNOCK.x, DIRECT_KNOCK.y) * Body::MASS);
}

} // namespace Brindax::Gameplay::PettyPenguinBlast
