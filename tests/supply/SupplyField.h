#pragma once

#include "fighters/SlugController.h"
#include "presentation/PrototypeVisuals.h"
#include "supply/HealthDropController.h"
#include "support/TestEngine.h"
#include "terrain/DestructibleTerrain.h"
#include "worldgen/GeneratedWorld.h"

#include <gtest/gtest.h>

namespace Brindax::Gameplay {

/// A plain map for the supplies: level landmass 10 units high from x = 6 to 61.5, a step up to 11.25 from x = 50, and
/// a placed object (solid, but no landmass) standing on the ground from x = 40 to 42.
class SupplyField : public testing::Test, protected TestEngine {
protected:
    static constexpr float GROUND = 10.0f;
    static constexpr float STEP_X = 50.0f;
    static constexpr float OBJECT_LEFT = 40.0f;
    static constexpr float OBJECT_RIGHT = 42.0f;

    SupplyField();

    /// A fighter of the list that the supplies serve, unless it is a `stranger`.
    SlugController& Spawn(Vec2 position, bool stranger = false);
    HealthDropController& Drops(int seed = 7);
    /// Runs frames until the delivery has ended; false when it does not end in time.
    bool AwaitDelivery(const HealthDropController& drops);

    GeneratedWorld mWorld{1};
    DestructibleTerrain* mTerrain = nullptr;
    PrototypeVisuals* mVisuals = nullptr;
    FighterList mFighters;
};

} // namespace Brindax::Gameplay
