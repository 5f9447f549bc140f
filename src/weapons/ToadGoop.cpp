/*
 * Lays goop patches along the surface around a crater and damages fighters that keep touching
 * them. Initialize comes first: it stores the terrain, lists the victims, lays the patches and
 * then listens for terrain changes. A fixed step adds to a victim's exposure or clears it, and a
 * full interval brings damage. Patches are laid only once, so later terrain changes can thin the
 * field but not extend it.
 */
#include "weapons/ToadGoop.h"

#include "engine/core/Errors.h"
#include "engine/scene/Object.h"
#include "fighters/SlugController.h"
#include "presentation/PrototypeVisuals.h"
#include "terrain/DestructibleTerrain.h"
#include "weapons/Blast.h"

namespace Brindax::Gameplay {
namespace {

constexpr int SORTING_ORDER = 3;
constexpr float PATCH_HEIGHT = 0.09f;
constexpr float PATCH_LIFT = 0.015f;
constexpr float NARROWEST_PATCH = 0.4f;
/// Neighbouring patches overlap into one smear.
constexpr float PATCH_WIDTH_PER_SPACING = 1.8f;
/// Lets whole steps add up to the interval in spite of rounding.
constexpr float EXPOSURE_TOLERANCE = 1e-5f;

bool isSurfaceTop(const TerrainMask& mask, Vec2i pixel) {
    return mask.IsSolid(pixel.x, pixel.y) && !mask.IsSolid(pixel.x, pixel.y + 1);
}

Vec2 topOf(const TerrainMask& mask, Vec2i pixel) {
    return mask.PixelCenterToWorld(pixel.x, pixel.y) + Vec2(0.0f, 0.5f / mask.PixelsPerUnit());
}

std::optional<Vec2i> highestSurfaceInReach(const TerrainMask& mask, int column, Vec2 center, float reach) {
    const int top = std::min(mask.Height() - 1, mask.WorldToPixel(center + reach).y);
    const int bottom = std::max(0, mask.WorldToPixel(center - reach).y);
    // Scanning down from the top makes the first match the highest one.
    for (Vec2i pixel(column, top); pixel.y >= bottom; --pixel.y) {
        if (isSurfaceTop(mask, pixel) && LengthSquared(topOf(mask, pixel) - center) <= reach * reach) return pixel;
    }
    return std::nullopt;
}

} // namespace

void ToadGoop::Initialize(DestructibleTerrain& terrain, const FighterList& actors, Vec2 blastCenter, float craterRadius,
                          PrototypeVisuals& visuals) {
    if (!terrain.IsInitialized()) throw ArgumentNullError("terrain");
    if (!std::isfinite(craterRadius) || craterRadius <= 0.0f) throw ArgumentOutOfRangeError("craterRadius");
    if (mTerrain) throw InvalidOperationError("Initialize a goop field only once.");

    mTerrain = &terrain;
    for (const auto& actor : actors) mVictims.push_back({actor});
    layPatches(blastCenter, Blast::REACH_PER_RADIUS * craterRadius, visuals);
    terrain.Changed.Subscribe(*this, [this] { removeUnsupportedPatches(); });
}

void ToadGoop::OnFixedStep(float deltaTime) {
    // Before Initialize there is no terrain either, so a field stepped too early destroys itself.
    if (!mTerrain || !mTerrain->GetObject().IsActive()) {
        GetObject().Destroy();
        return;
    }
    for (auto& [fighter, exposure] : mVictims) {
        exposure = fighter && touchesGoop(*fighter) ? exposure + deltaTime : 0.0f;
        // With steps of 0.02 seconds the 25th reaches 0.5 and deals 8 * 0.5 = 4 damage. A fighter
        // that is gone has exposure 0 and stops here, so the call below does not meet an empty
        // reference.
        if (exposure + EXPOSURE_TOLERANCE < DAMAGE_INTERVAL) continue;
        // Subtracting instead of clearing carries any excess over to the next interval.
        exposure -= DAMAGE_INTERVAL;
        fighter->ReceiveHazardDamage(DAMAGE_PER_SECOND * DAMAGE_INTERVAL);
    }
}

void ToadGoop::layPatches(Vec2 center, float reach, PrototypeVisuals& visuals) {
    const TerrainMask& mask = mTerrain->Mask();
    // 32 samples have 31 gaps, so both ends of the reach are sampled: a reach of 3.1 gives a
    // spacing of 0.2, and a width of 0.36 that is raised to 0.4.
    const float spacing = 2.0f * reach / (MAX_PATCHES - 1);
    const float width = std::max(PATCH_WIDTH_PER_SPACING * spacing, NARROWEST_PATCH);

    std::optional<int> previousColumn;
    for (int sample = 0; sample < MAX_PATCHES; ++sample) {
        const int column = mask.WorldToPixel({center.x - reach + spacing * static_cast<float>(sample), center.y}).x;
        // On a coarse mask neighbouring samples can share a column; they run left to right, so
        // comparing with the last one is enough to avoid doubles.
        if (std::exchange(previousColumn, column) == column) continue;
        if (const auto pixel = highestSurfaceInReach(mask, column, center, reach)) {
            const Vec2 position = topOf(mask, *pixel);
            mPatches.push_back({*pixel, position, &createVisual(position, width, visuals)});
        }
    }
}

Object& ToadGoop::createVisual(Vec2 position, float width, PrototypeVisuals& visuals) const {
    const SpritePtr sprite = visuals.ToadGoopSprite();
    Object& visual = visuals.CreateSprite(GetObject(), "Green goop patch", sprite, SORTING_ORDER).GetObject();
    visual.SetPosition(position + Vec2(0.0f, PATCH_LIFT));
    if (sprite) visual.SetLocalScale(Vec2(width, PATCH_HEIGHT) / sprite->Size());
    return visual;
}

void ToadGoop::removeUnsupportedPatches() {
    for (Patch& patch : mPatches) {
        // Ground that fills the pixel above also ends a patch, not just the loss of its own pixel.
        if (!isSurfaceTop(mTerrain->Mask(), patch.Pixel)) Discard(patch.Visual);
    }
    std::erase_if(mPatches, [](const Patch& patch) { return !patch.Visual; });
}

bool ToadGoop::touchesGoop(const SlugController& fighter) const {
    const ShapeCollider& body = fighter.HitCollider();
    if (!fighter.IsAlive() || !body.IsActiveAndEnabled()) return false;
    const float middle = body.Bounds().Center().y;
    return std::ranges::any_of(mPatches, [&](const Patch& patch) {
        // Goop above the middle of the body, as on a ledge overhead, does not count as contact.
        return patch.Position.y <= middle && body.DistanceTo(patch.Position) <= CONTACT_DISTANCE;
    });
}

} // namespace Brindax::Gameplay
