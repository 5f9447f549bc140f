#include "app/WorldLibraryLoader.h"
#include "battle/match/TerrainBuilder.h"
#include "battle/view/BattleCamera.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Object.h"
#include "playtest/Shots.h"
#include "support/FlingTrial.h"
#include "support/ThinGround.h"
#include "terrain/DestructibleTerrain.h"
#include "worldgen/RandomWorldGenerator.h"

#include <fmt/core.h>

namespace Brindax::Gameplay {

namespace {

constexpr Color SKY{0.55f, 0.72f, 0.78f};
/// The family whose peaks come to the sharpest points.
constexpr std::string_view PEAKED_FAMILY = "Stepped canyon";
/// How far to each side of a column its sharpness is judged, in map pixels.
constexpr int PEAK_SPAN = 3;
/// How far below the peak's tip the camera looks, in world units.
constexpr float BELOW_TIP = 2.0f;

/// The tip of the sharpest peak of a map, in world units.
Vec2 sharpestPeak(const GeneratedWorld& world) {
    int sharpest = GeneratedWorld::GROUND_LEFT + PEAK_SPAN;
    // How far the column stands above both of the columns beside it.
    const auto sharpness = [&](int x) {
        return world.SurfaceAt(x) - std::max(world.SurfaceAt(x - PEAK_SPAN), world.SurfaceAt(x + PEAK_SPAN));
    };
    for (int x = sharpest; x < GeneratedWorld::GROUND_RIGHT - PEAK_SPAN; ++x) {
        if (sharpness(x) > sharpness(sharpest)) sharpest = x;
    }
    return Vec2(sharpest + 0.5f, world.SurfaceAt(sharpest)) / GeneratedWorld::PixelsPerUnit;
}

/// Ground thinner than two pixels at the closest zoom, and how much of it shows; then the sharpest peak of a map.
void shootThinGround(Studio& studio) {
    const Vec2i size = studio.GetRuntime().GetScreen().Size;
    {
        const ThinGroundStage stage(studio);
        studio.RunFrames();
        const Image picture = studio.Screenshot();
        studio.Save(fmt::format("thin-ground-{}x{}", size.x, size.y), picture);
        for (const ThinGroundStage::Piece& piece : ThinGroundStage::PIECES) {
            fmt::print("{}: {:.0f}% shown\n", piece.Name, 100.0f * stage.ShareShown(picture, piece.Pixels));
        }
        fmt::print("the hair drawn {:.2f} pixels wide\n", stage.DrawnHairWidth(picture));
    }
    studio.GetScene().Clear();

    Resources& resources = studio.GetRuntime().GetResources();
    const RandomWorldLibrary library = LoadWorldLibrary(resources);
    const auto family = std::ranges::find(RandomWorldGenerator::SHAPE_FAMILIES, PEAKED_FAMILY);
    const int seed = FlingTrial::SeedsOfEveryFamily(
        library)[static_cast<std::size_t>(std::distance(RandomWorldGenerator::SHAPE_FAMILIES.begin(), family))];
    const GeneratedWorld world = RandomWorldGenerator::Generate(library, seed);
    BuildTerrain(studio.GetScene(), world, library, resources.LoadShader("MaskedArtwork"));
    auto& camera = studio.CreateObject("Camera", sharpestPeak(world) - Vec2(0.0f, BELOW_TIP)).Add<Camera>();
    camera.SetHalfHeight(BattleCamera::CLOSEST_ZOOM);
    camera.SetClearColor(SKY);
    studio.RunFrames();
    studio.Shoot(fmt::format("thin-peak-seed-{}-{}x{}", seed, size.x, size.y));
}

const ShotGroup THIN("thin", shootThinGround);

} // namespace

} // namespace Brindax::Gameplay
