/*
 * Lays points behind a moving object, ages them and draws them as one stroke. OnAfterFrame ages
 * and drops points before it lays a new one, so a point starts its first frame at age 0. Once
 * emitting stops, it times the object's destruction instead.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/render/Batch.h"
#include "engine/render/Stroke.h"
#include "engine/render/WorldPass.h"
#include "engine/scene/Object.h"

namespace Brindax::Engine {

namespace {

Color ColorAt(std::span<const GradientStop> stops, float at) {
    // Finds the first stop beyond `at`, so the divisor below is above zero. With stops at 0.5 and
    // 1, 0.75 blends them evenly and 0.2 takes the first colour.
    const auto next = std::ranges::upper_bound(stops, at, {}, &GradientStop::At);
    if (next == stops.begin()) return stops.front().Value;
    if (next == stops.end()) return stops.back().Value;
    const GradientStop& previous = *std::prev(next);
    return Lerp(previous.Value, next->Value, (at - previous.At) / (next->At - previous.At));
}

} // namespace

void TrailRenderer::FadeOutAndDestroy() {
    if (mbEmitting) emit();
    mbEmitting = false;
}

void TrailRenderer::OnAfterFrame(float deltaTime) {
    for (Point& point : mPoints) point.Age += deltaTime;
    std::erase_if(mPoints, [this](const Point& point) { return point.Age >= mStyle.Seconds; });
    if (mbEmitting) return emit();

    mSecondsFading += deltaTime;
    if (mSecondsFading >= mStyle.Seconds) GetObject().Destroy();
}

void TrailRenderer::draw(const WorldPass& pass) const {
    Stroke stroke(pass.PixelSize);
    for (const Point& point : mPoints) {
        const float age = point.Age / mStyle.Seconds;
        stroke.Add(point.Position, Lerp(mStyle.StartWidth, mStyle.EndWidth, age), ColorAt(mStyle.Colors, age));
    }
    pass.Triangles.Use(GetMaterial().get(), nullptr);
    stroke.Draw(pass.Triangles, false);
}

void TrailRenderer::emit() {
    const Vec2 position = GetObject().Position();
    // An object at rest gets a new point only once its last one has expired.
    if (mPoints.empty() || Distance(mPoints.back().Position, position) >= mStyle.PointSpacing) {
        mPoints.push_back({position, 0.0f});
    }
}

} // namespace Brindax::Engine
