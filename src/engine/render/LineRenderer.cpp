/*
 * Hands the points to a `Stroke`, which draws them as one line.
 */
#include "engine/render/LineRenderer.h"

#include "engine/render/Batch.h"
#include "engine/render/Stroke.h"
#include "engine/render/WorldPass.h"
#include "engine/scene/Object.h"

namespace Brindax::Engine {

// Four points lie at 0, 90, 180 and 270 degrees. The start is not repeated, as the loop flag
// closes the ring.
void LineRenderer::SetRing(Vec2 center, Vec2 radii, int count) {
    mPoints.clear();
    for (int index = 0; index < count; ++index) {
        mPoints.push_back(center + radii * DirectionOf(360.0f * static_cast<float>(index) / static_cast<float>(count)));
    }
    mbLoop = true;
}

void LineRenderer::draw(const WorldPass& pass) const {
    // Only the points are transformed; `mWidth` is passed on as it is.
    const Transform toWorld = mSpace == Space::Local ? GetObject().LocalToWorld() : Transform{};
    Stroke stroke(pass.PixelSize);
    for (const Vec2 point : mPoints) stroke.Add(toWorld.Apply(point), mWidth, mColor);
    pass.Triangles.Use(GetMaterial().get(), nullptr);
    stroke.Draw(pass.Triangles, mbLoop);
}

} // namespace Brindax::Engine
