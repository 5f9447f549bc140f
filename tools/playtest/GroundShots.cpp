#include "app/WorldLibraryLoader.h"
#include "battle/match/TerrainBuilder.h"
#include "battle/view/BattleCamera.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Object.h"
#include "playtest/Shots.h"
#include "terrain/DestructibleTerrain.h"
#include "worldgen/RandomWorldGenerator.h"

#include <fmt/core.h>

namespace Brindax::Gameplay {

namespace {

constexpr Color SKY{0.55f, 0.72f, 0.78f};
constexpr float WHOLE_MAP_HALF_HEIGHT = 21.0f;
constexpr float DEFAULT_HALF_HEIGHT = 14.0f;
constexpr float CRATER_RADIUS = 1.5f;
/// Closer than the game goes, so that the overlay's lines stand apart.
constexpr float DEBUG_HALF_HEIGHT = 2.5f;

/// The first seed from 1 up whose map is of that family.
GeneratedWorld firstOfFamily(const RandomWorldLibrary& library, int family) {
    for (int seed = 1;; ++seed) {
        GeneratedWorld world = RandomWorldGenerator::Generate(library, seed);
        if (RandomWorldGenerator::FamilyIndexOf(world) == family) return world;
    }
}

/// The middle of the top of the solid pixels in a column, in world units; none where the column is empty.
std::optional<Vec2> surfaceAt(const TerrainMask& mask, int x) {
    for (int y = mask.Height() - 1; y >= 0; --y) {
        if (mask.IsSolid(x, y)) return mask.PixelCenterToWorld(x, y);
    }
    return std::nullopt;
}

/// Craters along the ground, and one through the middle of every object, as a long match would leave them.
Vec2 cutCraters(DestructibleTerrain& terrain, const GeneratedWorld& world) {
    const TerrainMask& mask = terrain.Mask();
    for (int x = GeneratedWorld::GROUND_LEFT + 40; x < GeneratedWorld::GROUND_RIGHT; x += 70) {
        if (const auto surface = surfaceAt(mask, x)) terrain.RemoveCircle(*surface, CRATER_RADIUS);
    }
    Vec2 cutObject = GeneratedWorld::SIZE * 0.5f;
    for (const WorldObjectPlacement& object : world.Objects) {
        const RectInt& box = object.Bounds;
        const Vec2 corner = Vec2(box.X + box.Width, box.Y + box.Height) / GeneratedWorld::PixelsPerUnit;
        terrain.RemoveCircle(corner, object.IsGiant ? 2.5f : CRATER_RADIUS);
        if (object.IsGiant) cutObject = corner;
    }
    return cutObject;
}

/// Looks at `target` from as near as it can while the view stays over the map.
void frame(Camera& camera, Vec2 target, float halfHeight) {
    const float halfWidth = std::min(halfHeight * camera.Aspect(), GeneratedWorld::SIZE.x * 0.5f);
    camera.SetHalfHeight(halfHeight);
    camera.SetPosition({std::clamp(target.x, halfWidth, GeneratedWorld::SIZE.x - halfWidth), target.y});
}

void shootGround(Studio& studio) {
    const RandomWorldLibrary library = LoadWorldLibrary(studio.GetRuntime().GetResources());
    const ShaderPtr shader = studio.GetRuntime().GetResources().LoadShader("MaskedArtwork");
    auto& camera = studio.CreateObject("Camera").Add<Camera>();
    camera.SetClearColor(SKY);

    for (int family = 0; family < std::ssize(RandomWorldGenerator::SHAPE_FAMILIES); ++family) {
        const GeneratedWorld world = firstOfFamily(library, family);
        DestructibleTerrain& terrain = BuildTerrain(studio.GetScene(), world, library, shader);
        const std::string name = fmt::format("ground-{}-seed-{}", family, world.Seed);

        camera.SetPosition(GeneratedWorld::SIZE * 0.5f);
        camera.SetHalfHeight(WHOLE_MAP_HALF_HEIGHT);
        studio.RunFrames();
        studio.Shoot(name);

        const Vec2 cutObject = cutCraters(terrain, world);
        studio.RunFrames();
        studio.Shoot(name + "-cratered");
        // A little below the cut, where the object stands in the ground.
        const Vec2 target = cutObject - Vec2(0.0f, 3.0f);
        frame(camera, target, DEFAULT_HALF_HEIGHT);
        studio.RunFrames();
        studio.Shoot(name + "-default-zoom");
        frame(camera, target, BattleCamera::CLOSEST_ZOOM);
        studio.RunFrames();
        studio.Shoot(name + "-closest");

        if (family == 0) {
            terrain.SetDebugVisible(true);
            frame(camera, target, DEBUG_HALF_HEIGHT);
            studio.RunFrames();
            studio.Shoot("ground-debug-overlay");
        }
        terrain.GetObject().Destroy();
        studio.RunFrames();
    }
}

const ShotGroup GROUND("ground", shootGround);

} // namespace

} // namespace Brindax::Gameplay
