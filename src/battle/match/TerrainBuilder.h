#pragma once

#include "Gameplay.h"
#include "engine/render/Shader.h"

namespace Brindax::Engine {
class Scene;
}

namespace Brindax::Gameplay {

class DestructibleTerrain;
struct GeneratedWorld;
struct RandomWorldLibrary;

/// Creates the root object of a map's terrain. It also carries a `TerrainArtwork`, whose layer i is `world.Objects[i]`.
DestructibleTerrain& BuildTerrain(Scene& scene, const GeneratedWorld& world, const RandomWorldLibrary& library,
                                  const ShaderPtr& artworkShader);

} // namespace Brindax::Gameplay
