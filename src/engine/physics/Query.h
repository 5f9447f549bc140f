#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <limits>

namespace Brindax::Engine {

class Body;
class Collider;

/// The length of a cast that goes on for ever.
inline constexpr float UNLIMITED = std::numeric_limits<float>::infinity();

/// Which colliders a query sees. A bare layer mask converts to a filter that includes triggers.
struct QueryFilter {
    constexpr QueryFilter(std::uint32_t layerMask) : LayerMask(layerMask) {}

    static constexpr QueryFilter WithoutTriggers(std::uint32_t layerMask) {
        QueryFilter filter(layerMask);
        filter.IncludeTriggers = false;
        return filter;
    }

    bool Accepts(const Collider& collider) const;

    std::uint32_t LayerMask;
    bool IncludeTriggers = true;
    const Body* IgnoredBody = nullptr;
};

/// Where a cast first met one collider. `Other` is good until the end of the frame; keep a `Ref` for longer.
struct CastHit {
    Collider* Other = nullptr;
    Vec2 Point{0.0f};
    /// Points out of `Other`.
    Vec2 Normal{0.0f};
    /// The centre of the cast shape at the moment of contact.
    Vec2 Centroid{0.0f};
    float Distance = 0.0f;
};

/// A touch that the last step found.
struct Contact {
    Collider* Other = nullptr;
    /// Points toward the collider that asked.
    Vec2 Normal{0.0f};
};

} // namespace Brindax::Engine
