#pragma once

#include "Gameplay.h"
#include "engine/render/Material.h"

#include <array>
#include <string_view>

namespace Brindax::Engine {
class Camera;
class Resources;
} // namespace Brindax::Engine

namespace Brindax::Gameplay {

/// The sky, the far shore and the open sea behind the map. Its object belongs to the camera, and goes with it.
class Skyline {
public:
    static constexpr std::array<std::string_view, 8> THEMES{"forest", "mountains", "dunes",        "suburbs",
                                                            "city",   "coral",     "construction", "pastures"};

    /// Throws `InvalidOperationError` when the shader is missing.
    explicit Skyline(Camera& camera);

    /// Shows the panorama and the hue of a map's seed, and returns the theme. When the panorama is missing it throws
    /// `InvalidOperationError` and changes nothing.
    std::string_view Select(int seed);

private:
    Resources& mResources;
    MaterialPtr mMaterial;
};

} // namespace Brindax::Gameplay
