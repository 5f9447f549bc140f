#pragma once

#include "engine/render/Drawable.h"

namespace Brindax::Engine {

struct GradientStop {
    float At = 0.0f;
    Color Value;
};

/// Width and colour follow the age of the trail, from 0 where it is laid to 1 where it vanishes.
struct TrailStyle {
    float Seconds = 1.0f;
    float StartWidth = 1.0f;
    float EndWidth = 1.0f;
    /// How far the object must move before another point is laid.
    float PointSpacing = 0.1f;
    /// At least one stop, in rising order.
    std::vector<GradientStop> Colors{GradientStop{}};
};

/// A fading ribbon along the way that its object has come, in game time. It begins where the object stands after the
/// trail's first frame.
class TrailRenderer final : public Drawable {
public:
    explicit TrailRenderer(TrailStyle style, int order = 0) : Drawable(order), mStyle(std::move(style)) {}

    const TrailStyle& Style() const { return mStyle; }
    int PointCount() const { return static_cast<int>(mPoints.size()); }
    bool IsEmitting() const { return mbEmitting; }

    /// Stops emitting, and destroys the trail's object when the style's time has passed.
    void FadeOutAndDestroy();

private:
    struct Point {
        Vec2 Position;
        float Age;
    };

    void OnAfterFrame(float deltaTime) override;
    void draw(const WorldPass& pass) const override;
    void emit();

    TrailStyle mStyle;
    /// Oldest first.
    std::vector<Point> mPoints;
    float mSecondsFading = 0.0f;
    bool mbEmitting = true;
};

} // namespace Brindax::Engine
