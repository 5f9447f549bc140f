#include "weapons/ExplosionResolver.h"

#include "fighters/SlugController.h"
#include "terrain/DestructibleTerrain.h"

namespace Brindax::Gameplay::ExplosionResolver {
namespace {

constexpr float UPWARD_BIAS = 0.35f;
/// Closer to the centre than this, a fighter has no direction from it.
constexpr float DEAD_CENTER_SQUARED = 1e-4f;

Vec2 pushDirection(Vec2 offset, const Blast& blast) {
    if (blast.LiftFromBelow) return Normalized({offset.x, UPWARD_BIAS * blast.Radius + std::abs(offset.y)});
    const Vec2 away = LengthSquared(offset) > DEAD_CENTER_SQUARED ? Normalized(offset) : Vec2(0.0f, 1.0f);
    return Normalized(away + Vec2(0.0f, UPWARD_BIAS));
}

} // namespace

void Apply(DestructibleTerrain& terrain, const FighterList& fighters, Vec2 center, const Blast& blast) {
    terrain.RemoveCircle(center, blast.Radius);

    // By index: whoever hears of the damage may change the list.
    for (std::size_t i = 0; i < fighters.size(); ++i) {
        SlugController* fighter = fighters[i].Get();
        if (!fighter || !fighter->IsAlive()) continue;
        fighter->InvalidateGrounding();

        const Vec2 offset = fighter->Position() - center;
        const float falloff = Clamp01(1.0f - Length(offset) / blast.Reach());
        if (falloff <= 0.0f) continue;
        fighter->ReceiveExplosion(blast.Damage * falloff, pushDirection(offset, blast) * blast.Impulse * falloff);
    }
}

} // namespace Brindax::Gameplay::ExplosionResolver
