#pragma once

#include "Gameplay.h"
#include "engine/core/Ref.h"
#include "engine/core/SeededRandom.h"
#include "engine/render/Material.h"

namespace Brindax::Engine {
class Object;
} // namespace Brindax::Engine

namespace Brindax::Gameplay {

struct WorldLayerArt;

/// A map's faint rain, snow or the like. It drifts down at a speed that changes now and then, with lulls, in a sequence
/// that follows from the seed.
class WeatherOverlay {
public:
    /// `parent` stands at the map's origin.
    WeatherOverlay(Object& parent, const WorldLayerArt& weather, int seed, const MaterialPtr& material);
    WeatherOverlay(const WeatherOverlay&) = delete;
    WeatherOverlay& operator=(const WeatherOverlay&) = delete;
    /// Removes its objects.
    ~WeatherOverlay();

    /// Skip this to hold the weather still.
    void Update(float deltaTime);
    /// Downward, in units per second.
    float ScrollSpeed() const { return mSpeed; }

private:
    struct Range {
        float Minimum;
        float Maximum;
    };

    struct SpeedChange {
        float From;
        float To;
        float Duration;
        float Elapsed = 0.0f;
    };

    static constexpr Range SPEED{0.45f, 2.4f};
    static constexpr double LULL_CHANCE = 0.35;
    // In seconds.
    static constexpr Range FIRST_WAIT{3.0f, 6.0f};
    static constexpr Range STEADY_WAIT{4.0f, 8.0f};
    static constexpr Range LULL_WAIT{1.5f, 4.0f};
    static constexpr Range CHANGE_DURATION{2.5f, 5.0f};

    void continueChange(float deltaTime);
    void awaitChange(float deltaTime);
    void positionTiles();
    float randomValue(Range range);

    /// Its children are the tiles, bottom first.
    Ref<Object> mRoot;
    float mTileHeight = 0.0f;
    float mOffset = 0.0f;
    SeededRandom mRandom;
    float mSpeed = 0.0f;
    float mWaitRemaining = 0.0f;
    std::optional<SpeedChange> mChange;
};

} // namespace Brindax::Gameplay
