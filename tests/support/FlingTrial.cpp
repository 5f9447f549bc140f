/*
 * Measures how fighters come to rest after being thrown about a cratered map. `Run` prepares one
 * arena and then calls `volley` until enough fighters have been thrown, adding up the figures.
 * Each volley throws its fighters, steps the game until they are stable or time is up, watches
 * them for a further while and removes them. One random sequence feeds craters, places and throws
 * in turn, so adding or moving a draw changes everything after it.
 */
#include "support/FlingTrial.h"

#include "engine/core/SeededRandom.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Object.h"
#include "support/FighterArena.h"
#include "terrain/DestructibleTerrain.h"
#include "terrain/PhysicsLayers.h"
#include "worldgen/RandomWorldGenerator.h"

namespace Brindax::Gameplay {
namespace {

constexpr int CRATERS = 30;
constexpr float CRATER_RADIUS = 1.5f;
constexpr Shape ROOM = Shape::Box({1.2f, 1.4f});
// Comes to 0.85 by 0.4. The margin keeps ordinary contact with the ground from counting as being
// inside it.
constexpr Shape SHRUNK_CAPSULE =
    Shape::Capsule({0.95f - 2 * FlingTrial::PENETRATION, 0.5f - 2 * FlingTrial::PENETRATION});
/// A fighter is settled once it has been so for as long as a turn waits.
constexpr double STABLE = 0.3;

float uniform(SeededRandom& random, float low, float high) {
    return low + float(random.NextDouble()) * (high - low);
}

/// The top of the ground in a column, in world units, or 0 over a gap.
float surfaceAt(const TerrainMask& mask, float x) {
    const int column = mask.WorldToPixel({x, 0.0f}).x;
    for (int y = mask.Height() - 1; y >= 0; --y) {
        // The scan goes down from the top, so caves below the surface do not matter. The pixel's
        // upper edge is wanted, hence the 1: a topmost solid row of 95 at 16 pixels per unit gives
        // a height of 6.
        if (mask.IsSolid(column, y)) return float(y + 1) / mask.PixelsPerUnit();
    }
    return 0.0f;
}

void cutCraters(DestructibleTerrain& terrain, SeededRandom& random) {
    for (int crater = 0; crater < CRATERS; ++crater) {
        const float x = uniform(random, 6.0f, GeneratedWorld::SIZE.x - 6.0f);
        // The centre lies from 0.5 above the surface to 1 below it. With a radius of 1.5 the
        // circle therefore always reaches into the ground where there is some. The surface is read
        // anew each time, so craters can deepen earlier ones.
        terrain.RemoveCircle({x, surfaceAt(terrain.Mask(), x) - uniform(random, -0.5f, 1.0f)}, CRATER_RADIUS);
    }
}

struct Watched {
    SlugController* Fighter;
    /// Since when it has been settled, or dead, in seconds from the throw.
    std::optional<double> SettledSince;
    // Taken once the settling phase is over; creep is measured from here.
    Vec2 RestingPlace{0.0f};
};

/// Somewhere in the air above the ground, clear of it and of the other fighters.
Vec2 freePlace(FighterArena& arena, SeededRandom& random) {
    const Physics& physics = arena.GetRuntime().GetPhysics();
    // Tries until a place is free, with no limit on the attempts. The column is drawn first,
    // because the lowest height allowed depends on the ground in it.
    for (;;) {
        const float x = uniform(random, 7.0f, GeneratedWorld::SIZE.x - 7.0f);
        const Vec2 place{x, uniform(random, surfaceAt(arena.Terrain().Mask(), x) + 1.0f, GeneratedWorld::SIZE.y)};
        if (!physics.Overlaps(ROOM, place, TERRAIN_AND_FIGHTER_MASK)) return place;
    }
}

bool restsOn(const SlugController& upper, const SlugController& lower) {
    // An upper fighter must be higher by 0.3 to 0.8: an offset of (0.2, 0.5) is lying on top,
    // (0.2, 0.1) is lying alongside. A fighter compared with itself has an offset of 0 and so
    // never counts.
    const Vec2 offset = upper.Position() - lower.Position();
    return upper.IsAlive() && lower.IsAlive() && std::abs(offset.x) < 0.95f && offset.y > 0.3f && offset.y < 0.8f;
}

FlingFigures volley(FighterArena& arena, SeededRandom& random) {
    const Physics& physics = arena.GetRuntime().GetPhysics();
    std::vector<Watched> volley;
    for (int i = 0; i < FlingTrial::VOLLEY; ++i) {
        SlugController& fighter = arena.Spawn(freePlace(arena, random), i % 2);
        const float degrees = uniform(random, 0.0f, 360.0f);
        fighter.ReceiveExplosion(0.0f, DirectionOf(degrees) * uniform(random, 0.0f, FlingTrial::FASTEST_THROW));
        volley.push_back({&fighter});
    }

    FlingFigures figures{.Throws = FlingTrial::VOLLEY};
    const auto countInsideGround = [&] {
        for (const Watched& watched : volley) {
            const SlugController& fighter = *watched.Fighter;
            if (fighter.IsAlive() && physics.Overlaps(SHRUNK_CAPSULE, fighter.Position(), TERRAIN_MASK)) {
                ++figures.StepsInsideGround;
            }
        }
    };
    // Dead fighters need no waiting. For the living, being settled since 4.0 makes them stable
    // from 4.3 on.
    const auto isStable = [](const Watched& watched, double time) {
        return !watched.Fighter->IsAlive() || (watched.SettledSince && time - *watched.SettledSince >= STABLE);
    };

    double time = 0.0;
    // The extra time lets a fighter that settles just within the limit prove that it stays so.
    while (time < FlingTrial::SETTLING_LIMIT + STABLE &&
           !std::ranges::all_of(volley, [&](const Watched& watched) { return isStable(watched, time); })) {
        arena.RunSteps();
        time += Clock::FIXED_STEP;
        countInsideGround();
        for (Watched& watched : volley) {
            if (!watched.Fighter->IsAlive()) {
                if (!watched.SettledSince) watched.SettledSince = time;
            } else if (!watched.Fighter->IsSettled()) {
                // A fighter that is set moving again, say by another one landing on it, starts its
                // wait from the beginning.
                watched.SettledSince.reset();
            } else if (!watched.SettledSince) {
                watched.SettledSince = time;
            }
        }
    }
    for (const Watched& watched : volley) {
        if (!watched.Fighter->IsAlive()) ++figures.Drowned;
        // Being stable is not enough, it must also have come in time. A fighter that dies at 12.1
        // seconds is stable but late, and counts as both drowned and unsettled.
        if (!isStable(watched, time) || *watched.SettledSince > FlingTrial::SETTLING_LIMIT) {
            ++figures.Unsettled;
        } else {
            figures.LongestSettling = std::max(figures.LongestSettling, float(*watched.SettledSince));
        }
    }

    for (Watched& watched : volley) watched.RestingPlace = watched.Fighter->Position();
    for (double rest = 0.0; rest < FlingTrial::REST_WATCH; rest += Clock::FIXED_STEP) {
        arena.RunSteps();
        countInsideGround();
        for (const Watched& watched : volley) {
            // A dead fighter may still be sinking, which is not creep.
            if (!watched.Fighter->IsAlive()) continue;
            // The straight distance from the resting place, so trembling on the spot stays small
            // while a slow slide adds up.
            figures.LargestCreep =
                std::max(figures.LargestCreep, Distance(watched.RestingPlace, watched.Fighter->Position()));
        }
    }
    for (const Watched& upper : volley) {
        const bool onAnother =
            std::ranges::any_of(volley, [&](const Watched& lower) { return restsOn(*upper.Fighter, *lower.Fighter); });
        figures.RestingOnAnother += onAnother ? 1 : 0;
    }
    // Clears the map for the next volley, whose free places must not be blocked by these fighters.
    for (const Watched& watched : volley) watched.Fighter->GetObject().Remove();
    return figures;
}

} // namespace

FlingFigures& FlingFigures::operator+=(const FlingFigures& more) {
    Throws += more.Throws;
    Drowned += more.Drowned;
    RestingOnAnother += more.RestingOnAnother;
    StepsInsideGround += more.StepsInsideGround;
    Unsettled += more.Unsettled;
    // The two extremes are not sums: the larger one stands for all volleys.
    LongestSettling = std::max(LongestSettling, more.LongestSettling);
    LargestCreep = std::max(LargestCreep, more.LargestCreep);
    return *this;
}

std::vector<int> FlingTrial::SeedsOfEveryFamily(const RandomWorldLibrary& library, int first) {
    // 0 marks a family that has no seed yet, so seed 0 itself can never be an answer. The search
    // goes on until every family has turned up.
    std::vector<int> seeds(RandomWorldGenerator::SHAPE_FAMILIES.size(), 0);
    for (int seed = first; std::ranges::find(seeds, 0) != seeds.end(); ++seed) {
        int& found = seeds[static_cast<std::size_t>(
            RandomWorldGenerator::FamilyIndexOf(RandomWorldGenerator::Generate(library, seed)))];
        if (found == 0) found = seed;
    }
    return seeds;
}

FlingFigures FlingTrial::Run(const RandomWorldLibrary& library, int seed, int throws, int randomSeed) {
    FighterArena arena;
    arena.SetGround(RandomWorldGenerator::Generate(library, seed));
    arena.AddWater();
    SeededRandom random(randomSeed);
    // Cut once, so all volleys of a run fall on the same ground.
    cutCraters(arena.Terrain(), random);

    FlingFigures figures;
    while (figures.Throws < throws) figures += volley(arena, random);
    return figures;
}

} // namespace Brindax::Gameplay
