/*
 * Draws each line as a rectangle of its own, placed by a transform built from the line.
 */
#include "engine/render/LineMeshRenderer.h"

#include "engine/render/Batch.h"
#include "engine/render/WorldPass.h"
#include "engine/scene/Object.h"

namespace Brindax::Engine {

void LineMeshRenderer::draw(const WorldPass& pass) const {
    const Transform toWorld = GetObject().LocalToWorld();
    const auto tint = Premultiplied::From(mColor);
    pass.Triangles.Use(GetMaterial().get(), nullptr);
    for (const Line& line : mLines) {
        const Vec2 along = toWorld.ApplyToDirection(line.To - line.From);
        // A quarter turn from the line, one pixel long in world units. The rectangle spans -0.5 to
        // 0.5 along it, which centres the line.
        const Vec2 across = Normalized({-along.y, along.x}) * pass.PixelSize;
        pass.Triangles.AddRect({along, across, toWorld.Apply(line.From)}, {0.0f, -0.5f, 1.0f, 1.0f}, {}, tint);
    }
}

} // namespace Brindax::Engine
