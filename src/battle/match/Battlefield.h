#pragma once

#include "Gameplay.h"
#include "engine/core/Event.h"
#include "engine/render/Shader.h"
#include "worldgen/GeneratedWorld.h"

namespace Brindax::Engine {
class Object;
}

namespace Brindax::Gameplay {

class DestructibleTerrain;
class PrototypeVisuals;
class WaterSurfaceView;

/// The map that is being played on: its record, its terrain and its water.
class Battlefield : public Tracked {
public:
    /// In world units.
    static constexpr Vec2 SIZE = GeneratedWorld::SIZE;
    static constexpr Vec2 CENTER{SIZE.x * 0.5f, SIZE.y * 0.5f};

    Battlefield(Object& root, PrototypeVisuals& visuals) : mRoot(root), mVisuals(visuals) {}

    /// Replaces the map. The queries below need one.
    void Build(GeneratedWorld world, const RandomWorldLibrary& library, const ShaderPtr& artworkShader);
    /// Fills the craters in and calms the water.
    void Reset();

    const GeneratedWorld& World() const { return *mWorld; }
    DestructibleTerrain& Terrain() const { return *mTerrain; }
    WaterSurfaceView& Water() const { return *mWater; }

    /// Where a team's fighter starts: above the lowest stretch of ground near its side of the map that does not trap
    /// a fighter that walks and so jumps at `walkingSpeed`.
    Vec2 SpawnPoint(int team, float walkingSpeed) const;

    /// Passes on the `Changed` of whichever terrain is the current one.
    Event<> GroundChanged;

private:
    Object& mRoot;
    PrototypeVisuals& mVisuals;
    std::optional<GeneratedWorld> mWorld;
    Ref<DestructibleTerrain> mTerrain;
    Ref<WaterSurfaceView> mWater;
};

} // namespace Brindax::Gameplay
