#pragma once

namespace Brindax::Gameplay {

/// An explosion's strength at its centre. Damage and push fade to nothing at its reach.
struct Blast {
    static constexpr float REACH_PER_RADIUS = 1.4f;

    /// Of the crater.
    float Radius;
    float Damage;
    float Impulse;
    /// Throws fighters upward even when they are below the centre.
    bool LiftFromBelow;

    constexpr float Reach() const { return Radius * REACH_PER_RADIUS; }
};

} // namespace Brindax::Gameplay
