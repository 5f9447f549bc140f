/*
 * Defines the vertex as it is laid out in the device's buffer, with its tint in bytes that are
 * already multiplied by alpha.
 */
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

#include <cmath>

namespace Brindax::Engine {

/// A colour as the device blends it: every channel times the alpha. The default is transparent.
struct Premultiplied {
    std::uint8_t R = 0;
    std::uint8_t G = 0;
    std::uint8_t B = 0;
    std::uint8_t A = 0;

    static Premultiplied From(Color color) {
        const float alpha = Clamp01(color.A);
        const auto channel = [alpha](float value) {
            return static_cast<std::uint8_t>(std::lround(Clamp01(value) * alpha * 255.0f));
        };
        // The last channel is 1 times alpha, which is alpha itself. At alpha 0.5 it is 127.5,
        // rounded to 128.
        return {channel(color.R), channel(color.G), channel(color.B), channel(1.0f)};
    }

    static Premultiplied From(Color32 texel) {
        // Adding 127 rounds to the nearest: 100 at alpha 129 is 12900 / 255 = 50.6 and gives 51,
        // where plain division would give 50.
        const auto channel = [texel](int value) { return static_cast<std::uint8_t>((value * texel.A + 127) / 255); };
        return {channel(texel.R), channel(texel.G), channel(texel.B), texel.A};
    }
};

struct Vertex {
    Vec2 Position{0.0f};
    Vec2 Uv{0.0f};
    Premultiplied Tint;
};

} // namespace Brindax::Engine
