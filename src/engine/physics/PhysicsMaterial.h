#pragma once

namespace Brindax::Engine {

/// Two surfaces meet with the geometric mean of their frictions and the greater bounciness. Surfaces of the default
/// material also grip once they have come to rest, so that nothing creeps down a slope, unless their body is to slip
/// then (see `RestingFriction`).
struct PhysicsMaterial {
    float Friction = 0.4f;
    float Bounciness = 0.0f;

    bool operator==(const PhysicsMaterial&) const = default;
};

} // namespace Brindax::Engine
