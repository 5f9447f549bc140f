#pragma once

#include "Gameplay.h"
#include "engine/core/Rect.h"
#include "engine/render/Image.h"

#include <array>
#include <string_view>

namespace Brindax::Engine {
class Camera;
}

namespace Brindax::Gameplay {

class Driver;

/// Flat ground in a shipped landmass, with what craters leave of it standing on it and floating over it: pieces
/// thinner than two pixels that a fighter can still touch, and a lone pixel. The camera looks at them from the
/// battle's closest zoom.
class ThinGroundStage {
public:
    struct Piece {
        std::string_view Name;
        /// In map pixels.
        RectInt Pixels;
    };

    static constexpr std::array<Piece, 4> PIECES{{
        {"a hair one pixel wide", {510, 200, 1, 24}},
        {"a line one pixel thin", {520, 215, 24, 1}},
        {"a ledge two pixels thick", {548, 230, 24, 2}},
        {"the top row of the ground", {520, 199, 52, 1}},
    }};

    /// Builds the map in the driver's scene, and a camera that looks at the pieces.
    explicit ThinGroundStage(Driver& driver);

    /// Of the screen pixels whose centres lie on `pixels`, the share that shows anything but sky.
    float ShareShown(const Image& picture, const RectInt& pixels) const;
    /// How wide the hair is drawn halfway up, in map pixels.
    float DrawnHairWidth(const Image& picture) const;

private:
    static bool isSky(const Image& picture, Color32 seen);

    Camera& mCamera;
};

} // namespace Brindax::Gameplay
