/*
 * Turns a library and a seed into a finished map. A single random stream runs through the steps in
 * turn, so an extra draw in one step changes what the later ones get. The world is filled in
 * place: first the heights and the solid ground, then the colours, which are read off both, then
 * the objects, which also need the tunnels that the shaping step returned, and last the layers.
 */
#include "worldgen/RandomWorldGenerator.h"

#include "worldgen/HeightProfile.h"
#include "worldgen/ObjectScatter.h"

namespace Brindax::Gameplay {
namespace {

using Map = GeneratedWorld;

// The index found in SHAPE_FAMILIES is cast to ProfileFamily below this number and, less this
// number, to ComplexFamily from it on. The names and both enums must therefore keep the same
// order.
constexpr int FIRST_COMPLEX_FAMILY = static_cast<int>(ProfileFamily::MidwayRolls) + 1;

constexpr std::array<Color32, 5> SOIL_COLORS{
    {{104, 74, 91, 255}, {68, 93, 83, 255}, {119, 76, 57, 255}, {76, 83, 109, 255}, {116, 91, 62, 255}}};
/// The top rows of each column are lighter than the soil.
constexpr int CRUST_ROWS = 3;
constexpr int CRUST_SHADE = 40;

void fillUpToSurface(GeneratedWorld& world) {
    for (int x = Map::GROUND_LEFT; x < Map::GROUND_RIGHT; ++x) {
        const int surface = world.SurfaceAt(x);
        // The surface height is itself the first empty row: with a surface of 50, row 49 is the
        // highest solid one.
        for (int y = Map::BottomVoidHeight; y < surface; ++y) world.GroundSolidity[Map::IndexOf(x, y)] = 1;
    }
}

TunnelAir shapeLandmass(GeneratedWorld& world, SeededRandom& random, int family) {
    // A complex family draws a profile too, and keeps it in the void columns, where a landing may read it.
    world.SurfaceHeights =
        CreateHeights(random, static_cast<ProfileFamily>(std::min(family, FIRST_COMPLEX_FAMILY - 1)));
    if (family >= FIRST_COMPLEX_FAMILY) {
        return CreateComplexGround(world, random, static_cast<ComplexFamily>(family - FIRST_COMPLEX_FAMILY));
    }
    fillUpToSurface(world);
    return {};
}

Color32 shaded(Color32 soil, int shade) {
    // Clamping comes before the narrowing, since 240 + 40 would otherwise wrap round to 24.
    const auto channel = [=](int value) { return static_cast<std::uint8_t>(std::clamp(value + shade, 0, 255)); };
    return {channel(soil.R), channel(soil.G), channel(soil.B), soil.A};
}

void paintTerrain(GeneratedWorld& world, Color32 soil) {
    const int top = std::ranges::max(world.SurfaceHeights);
    for (int y = Map::BottomVoidHeight; y < top; ++y) {
        for (int x = Map::GROUND_LEFT; x < Map::GROUND_RIGHT; ++x) {
            const std::size_t cell = Map::IndexOf(x, y);
            if (world.GroundSolidity[cell] == 0) continue;
            // The grain comes from the position, not from the random stream, and runs from -4 to
            // 4. At x = 1, y = 2 it is 39 % 9 - 4 = -1.
            const int grain = (17 * x + 11 * y) % 9 - 4;
            const Color32 color = shaded(soil, y >= world.SurfaceAt(x) - CRUST_ROWS ? CRUST_SHADE : grain);
            world.GroundColors[cell] = color;
            world.Colors[cell] = color;
        }
    }
    world.Solidity = world.GroundSolidity;
}

std::vector<WorldLayerArt> layersWithRole(std::vector<WorldLayerArt> layers, WorldLayerRole role) {
    std::erase_if(layers, [=](const WorldLayerArt& layer) { return layer.Role != role; });
    return layers;
}

/// A background, a weather, and any of the foregrounds.
std::vector<WorldLayerArt> chooseLayers(const std::vector<WorldLayerArt>& layers, SeededRandom& random) {
    using enum WorldLayerRole;
    std::vector available{Foreground1, Foreground2};
    // A role without art must go, or the pick for it below would be from an empty list.
    std::erase_if(available, [&](WorldLayerRole role) { return layersWithRole(layers, role).empty(); });

    std::vector roles{Background, Weather};
    for (int extra = random.Next(static_cast<int>(available.size()) + 1); extra > 0; --extra) {
        roles.push_back(random.Pick(available));
        std::erase(available, roles.back());
    }
    // Sorted into enum order, which puts the weather between the two foregrounds whichever was
    // drawn first.
    std::ranges::sort(roles);

    std::vector<WorldLayerArt> chosen;
    chosen.reserve(roles.size());
    for (const WorldLayerRole role : roles) chosen.push_back(random.Pick(layersWithRole(layers, role)));
    return chosen;
}

} // namespace

GeneratedWorld RandomWorldGenerator::Generate(const RandomWorldLibrary& library, int seed) {
    library.Validate();
    SeededRandom random(seed);
    GeneratedWorld world(seed);

    // An empty list makes no draw, so adding the first texture also changes the shape that a seed
    // gives.
    if (!library.LandmassTextures.empty()) world.LandmassTexture = random.Pick(library.LandmassTextures);
    world.ShapeFamily = random.Pick(SHAPE_FAMILIES);
    const TunnelAir tunnelAir = shapeLandmass(world, random, FamilyIndexOf(world));
    paintTerrain(world, random.Pick(SOIL_COLORS));
    ChooseObjects(world, library, random, tunnelAir);
    StampObjects(world, library);
    world.Layers = chooseLayers(library.Layers, random);
    return world;
}

int RandomWorldGenerator::FamilyIndexOf(const GeneratedWorld& world) {
    return static_cast<int>(std::ranges::find(SHAPE_FAMILIES, world.ShapeFamily) - SHAPE_FAMILIES.begin());
}

} // namespace Brindax::Gameplay
