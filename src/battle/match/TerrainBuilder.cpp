/*
 * Puts a generated world into the scene as one object that holds both the destructible ground and
 * the artwork drawn for it. The ground component comes first, because the artwork's setup takes a
 * reference to it along with the layers made from the world's placements.
 */
#include "battle/match/TerrainBuilder.h"

#include "engine/scene/Scene.h"
#include "terrain/DestructibleTerrain.h"
#include "terrain/TerrainArtwork.h"
#include "worldgen/GeneratedWorld.h"

namespace Brindax::Gameplay {
namespace {

// Pushes one layer for each placement, in order and without skipping any. Leaving one out or
// sorting them here would break the match between layer index and object index that callers are
// promised.
std::vector<TerrainArtworkLayer> artworkLayersOf(const GeneratedWorld& world, const RandomWorldLibrary& library) {
    std::vector<TerrainArtworkLayer> layers;
    for (const WorldObjectPlacement& placement : world.Objects) {
        const WorldObjectArt& art = library.ObjectWithId(placement.Id);
        layers.push_back({.Texture = art.SourceTexture,
                          .SourceUv = art.SourceUv,
                          .Bounds = placement.Bounds,
                          .Pivot = placement.Pivot,
                          .Size = placement.Size,
                          .RotationDegrees = placement.RotationDegrees,
                          .DrawInFrontOfGround = placement.IsGiant});
    }
    return layers;
}

} // namespace

DestructibleTerrain& BuildTerrain(Scene& scene, const GeneratedWorld& world, const RandomWorldLibrary& library,
                                  const ShaderPtr& artworkShader) {
    Object& object = scene.CreateObject("Generated terrain and objects");
    auto& terrain = object.Add<DestructibleTerrain>();
    terrain.Initialize(std::make_shared<TerrainMask>(GeneratedWorld::Width, GeneratedWorld::Height,
                                                     GeneratedWorld::PixelsPerUnit, Vec2(0.0f), world.Solidity),
                       world.GroundColors);
    // The artwork gets `GroundSolidity`, not the `Solidity` that the mask was built from. A world
    // without a landmass texture is allowed and passes null.
    object.Add<TerrainArtwork>().Initialize(
        terrain, world.GroundSolidity, artworkLayersOf(world, library), artworkShader,
        world.LandmassTexture ? world.LandmassTexture->Texture : nullptr, library.GrassFringeTexture);
    return terrain;
}

} // namespace Brindax::Gameplay
