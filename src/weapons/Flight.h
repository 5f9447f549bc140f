#pragma once

#include "Gameplay.h"
#include "engine/core/Ref.h"

namespace Brindax::Engine {
class Physics;
} // namespace Brindax::Engine

namespace Brindax::Gameplay {

class SlugController;
class WaterSurfaceView;

enum class FlightContact {
    None,
    /// The ground or a living fighter.
    Solid,
    Water,
};

/// What one step of a flight met.
struct SweepResult {
    FlightContact Contact = FlightContact::None;
    /// The point touched, or else the flight's new position.
    Vec2 Impact{0.0f};
    /// Of a solid contact.
    Vec2 Normal{0.0f};
    SlugController* HitActor = nullptr;
};

/// The circle that flies.
struct SweepRules {
    float Radius;
    float GravityScale = 1.0f;
    /// A fighter less than this far behind the ground is hit in its place.
    float FighterMargin = 0.0f;
};

struct Bounce {
    float Restitution;
    /// The limits of the speed away from the surface.
    float Slowest;
    float Fastest;
};

/// Everything that decides where a shot goes. It moves nothing else, so the aiming aid can fly a copy ahead.
struct Flight {
    Vec2 Position{0.0f};
    Vec2 Velocity{0.0f};
    /// Cannot be hit until the shot has once been clear of it.
    Ref<SlugController> Owner;
    /// Seconds left.
    float Lifetime = 0.0f;
    /// Counts only without water.
    float KillHeight = 0.0f;
    Ref<WaterSurfaceView> Water;
    bool HasClearedOwner = false;

    /// Spends a step's time, before that step. False when the flight is over, by age or by `IsLost`.
    bool Age(float deltaTime);
    /// Below the kill height, with no water to sink in.
    bool IsLost() const;

    /// One step under gravity, up to the first thing in the way. Water wins a tie.
    SweepResult Sweep(const Physics& physics, float deltaTime, const SweepRules& rules);
    /// Reflects off the surface just met, and lifts clear of it.
    void BounceOff(Vec2 normal, const Bounce& bounce);
};

} // namespace Brindax::Gameplay
