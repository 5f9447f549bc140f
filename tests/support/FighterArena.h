#pragma once

#include "fighters/SlugController.h"
#include "support/TestEngine.h"

#include <functional>

namespace Brindax::Gameplay {

class DestructibleTerrain;
class PrototypeVisuals;
class WaterSurfaceView;
struct GeneratedWorld;

/// Fighters on real ground, with the sprite library and perhaps water, but without a battle around them.
class FighterArena : public TestEngine {
public:
    /// The battle's figures.
    static constexpr float PIXEL = 1.0f / 16.0f;
    static constexpr float WALKING_SPEED = 3.0f;
    static constexpr float WATER_LINE = 4.0f;
    static constexpr float KILL_HEIGHT = 4.25f;
    /// The top of `SetFlatGround`.
    static constexpr float FLOOR = 6.0f;

    FighterArena();

    PrototypeVisuals& Visuals() const { return *mVisuals; }
    DestructibleTerrain& Terrain() const { return *mTerrain; }

    /// Replaces the ground with a mask of `size` pixels whose bottom-left corner is at the origin.
    DestructibleTerrain& SetGround(Vec2i size, const std::function<bool(int x, int y)>& isSolid);
    DestructibleTerrain& SetGround(const GeneratedWorld& world);
    /// Level ground 40 units wide, safely above the kill height.
    DestructibleTerrain& SetFlatGround() {
        return SetGround({640, 160}, [](int, int y) { return float(y) * PIXEL < FLOOR; });
    }
    /// The battle's water, at the battle's height.
    WaterSurfaceView& AddWater();

    /// A fighter of the battle: it dies at the kill height, and sinks there once there is water.
    SlugController& Spawn(Vec2 position, int team = 0, std::optional<CharacterType> type = {},
                          const Camera* camera = nullptr);
    /// Lets it drop onto whatever is below and come to rest.
    SlugController& Land(Vec2 position, int team = 0, std::optional<CharacterType> type = {});

private:
    Ref<PrototypeVisuals> mVisuals;
    Ref<DestructibleTerrain> mTerrain;
    Ref<WaterSurfaceView> mWater;
};

} // namespace Brindax::Gameplay
