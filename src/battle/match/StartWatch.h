#pragma once

#include "Gameplay.h"
#include "battle/match/StartSpot.h"
#include "engine/scene/Component.h"

#include <optional>

namespace Brindax::Gameplay {

class Battlefield;
class SlugController;

/// Keeps an eye on a fighter from its drop until it first comes to rest. Where it comes to rest elsewhere than its
/// start foresaw, and the ground there traps it after all, it drops it again beside that place; it goes once the
/// fighter rests where it was expected to, or where it can move.
class StartWatch final : public Component {
public:
    StartWatch(SlugController& fighter, const Battlefield& battlefield, float walkingSpeed)
        : mFighter(fighter), mBattlefield(battlefield), mWalkingSpeed(walkingSpeed) {}

private:
    void OnCreate() override;
    void OnFixedStep(float deltaTime) override;
    StartSpot spot() const;

    SlugController& mFighter;
    const Battlefield& mBattlefield;
    float mWalkingSpeed;
    std::optional<Vec2> mExpectedRest;
    float mRestTime = 0.0f;
    int mDrops = 0;
};

} // namespace Brindax::Gameplay
