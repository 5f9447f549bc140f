#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace Brindax::Gameplay {

/// A black screen of 200 by 100 pixels that shows the world from (0, 0) to (20, 10).
class DrawingTest : public testing::Test {
protected:
    static constexpr Color RED{1.0f, 0.0f, 0.0f};
    static constexpr Color GREEN{0.0f, 1.0f, 0.0f};
    static constexpr Color BLUE{0.0f, 0.0f, 1.0f};
    static constexpr Color WHITE{};
    static constexpr Color BLACK{0.0f, 0.0f, 0.0f};
    static constexpr Color GREY{0.5f, 0.5f, 0.5f};

    DrawingTest() { mEngine.GetPlatform().SetScreenSize({200, 100}); }

    Renderer& GetRenderer() { return mEngine.GetRuntime().GetRenderer(); }

    void Draw() {
        mEngine.GetRuntime().Draw();
        mFrame = GetRenderer().ReadBack();
    }

    /// The pixel counts from the bottom left.
    testing::AssertionResult PixelIs(Vec2i pixel, Color expected) const {
        constexpr float TOLERANCE = 6.0f;
        const Color32 found = mFrame.At(pixel.x, pixel.y);
        const auto near = [](int byte, float value) { return std::abs(byte - value * 255.0f) <= TOLERANCE; };
        if (near(found.R, expected.R) && near(found.G, expected.G) && near(found.B, expected.B)) {
            return testing::AssertionSuccess();
        }
        return testing::AssertionFailure()
               << "pixel " << pixel.x << ", " << pixel.y << " is " << +found.R << ", " << +found.G << ", " << +found.B;
    }

    /// The box around the pixels that are not black, from the bottom left.
    RectInt InkedBox() const {
        RectInt box;
        for (int y = 0; y < mFrame.Size.y; ++y) {
            for (int x = 0; x < mFrame.Size.x; ++x) {
                if (!PixelIs({x, y}, BLACK)) box = box.Union({x, y, 1, 1});
            }
        }
        return box;
    }

    /// The area, in pixels, that white on black covers.
    float InkedArea() const {
        float area = 0.0f;
        for (const Color32 pixel : mFrame.Pixels) area += pixel.G / 255.0f;
        return area;
    }

    TestEngine mEngine;
    Camera& mCamera = mEngine.CreateObject("Camera", {10.0f, 5.0f}).Add<Camera>();
    Image mFrame;
};

} // namespace Brindax::Gameplay
