/*
 * Picks an x for a supply drop by casting lines straight down onto the terrain and judging the
 * ground they hit. One search draws random positions and may find nothing; the other walks
 * outwards from the middle of the map and falls back to a less strict choice. Both rely on the
 * same test, which reads the fighters' current positions, so an answer can go stale once they
 * move.
 */
#include "supply/LandingSites.h"

#include "engine/core/SeededRandom.h"
#include "engine/physics/Physics.h"
#include "fighters/SlugController.h"
#include "terrain/PhysicsLayers.h"
#include "worldgen/GeneratedWorld.h"

namespace Brindax::Gameplay {

namespace {

constexpr float PIXELS_PER_UNIT = GeneratedWorld::PixelsPerUnit;

constexpr int RANDOM_TRIES = 80;
constexpr float SIDE_MARGIN = 3.0f;
constexpr int SEARCHED_COLUMNS = 888;

constexpr float PROBE_SPACING = 0.38f;
constexpr float LOWEST_DRY_GROUND = 5.0f;
constexpr float STEEPEST_NORMAL_Y = 0.7f;
constexpr float LARGEST_HEIGHT_DIFFERENCE = 0.45f;
constexpr float LANDMASS_PROBE_DEPTH = 0.12f;
constexpr float FIGHTER_CLEARANCE = 2.0f;

} // namespace

bool LandingSites::IsClearLandingSite(float x) const {
    std::optional<float> firstHeight;
    // For x = 10 the probes stand at 9.62, 10 and 10.38, and one bad probe rejects the site.
    for (const float probe : {x - PROBE_SPACING, x, x + PROBE_SPACING}) {
        const std::optional<CastHit> ground = groundAt(probe);
        if (!ground || ground->Point.y < LOWEST_DRY_GROUND || ground->Normal.y < STEEPEST_NORMAL_Y) return false;
        if (!isLandmassBelow({probe, ground->Point.y})) return false;
        if (!firstHeight) firstHeight = ground->Point.y;
        // Heights are measured against the left probe's: after 8.0, a height of 8.4 passes and 8.5
        // fails.
        if (std::abs(ground->Point.y - *firstHeight) > LARGEST_HEIGHT_DIFFERENCE) return false;
    }
    return std::ranges::none_of(mCombatants, [x](const Ref<SlugController>& fighter) {
        return fighter && std::abs(fighter->Position().x - x) < FIGHTER_CLEARANCE;
    });
}

std::optional<float> LandingSites::TryChooseLandingSite(SeededRandom& random) const {
    for (int attempt = 0; attempt < RANDOM_TRIES; ++attempt) {
        const float x =
            Lerp(SIDE_MARGIN, GeneratedWorld::SIZE.x - SIDE_MARGIN, static_cast<float>(random.NextDouble()));
        if (IsClearLandingSite(x)) return x;
    }
    return std::nullopt;
}

float LandingSites::FindAmmoLandingSite() const {
    std::optional<float> fallback;
    for (int index = 0; index < SEARCHED_COLUMNS; ++index) {
        // Indices 0, 1, 2, 3, 4 give offsets 0, -1, 1, -2, 2 from the middle column, so the first
        // clear site met is the nearest.
        const int column = GeneratedWorld::Width / 2 + (index % 2 == 0 ? 1 : -1) * ((index + 1) / 2);
        const float x = (static_cast<float>(column) + 0.5f) / PIXELS_PER_UNIT;
        if (IsClearLandingSite(x)) return x;
        if (fallback) continue;
        if (const auto ground = groundAt(x); ground && ground->Point.y > LOWEST_DRY_GROUND) fallback = x;
    }
    return fallback.value_or(0.5f * GeneratedWorld::SIZE.x);
}

// The line starts at the top of the world, so it reports the uppermost terrain surface and not the
// floor of a cave beneath it.
std::optional<CastHit> LandingSites::groundAt(float x) const {
    return mPhysics.CastLine({x, GeneratedWorld::SIZE.y}, {x, 0.0f}, TERRAIN_MASK);
}

/// Craters do not change the generated landmass, so a crater's floor still counts.
bool LandingSites::isLandmassBelow(Vec2 surface) const {
    return mWorld.IsGround(FloorToInt(surface.x * PIXELS_PER_UNIT),
                           FloorToInt((surface.y - LANDMASS_PROBE_DEPTH) * PIXELS_PER_UNIT));
}

} // namespace Brindax::Gameplay
