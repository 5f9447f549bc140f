/*
 * Turns a sprite into textured rectangles for the batch: one for a plain sprite, a grid for a
 * tiled one. WorldBounds and draw take their box from the same helpers, so culling agrees with the
 * reported bounds.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/Batch.h"
#include "engine/render/WorldPass.h"
#include "engine/scene/Object.h"

#include <glm/common.hpp>

namespace Brindax::Engine {

namespace {

Rect BoundsOf(const Rect& box, const Transform& transform) {
    // Both turned edges add their extent along each world axis: a 2 by 1 box turned by 45 degrees
    // spans about 1.41 + 0.71 = 2.12 both ways.
    const Vec2 size = glm::abs(transform.AxisX * box.Width) + glm::abs(transform.AxisY * box.Height);
    return Rect::Around(transform.Apply(box.Center()), size);
}

} // namespace

Rect SpriteRenderer::WorldBounds() const {
    return BoundsOf(localBounds(), flippedToWorld());
}

void SpriteRenderer::draw(const WorldPass& pass) const {
    if (!mSprite || mTint.A <= 0.0f) return;
    const Transform toWorld = flippedToWorld();
    const Rect bounds = localBounds();
    if (!BoundsOf(bounds, toWorld).Overlaps(pass.View)) return;

    pass.Triangles.Use(GetMaterial().get(), mSprite->Source);
    const auto tint = Premultiplied::From(mTint);
    if (!mTiledSize) return pass.Triangles.AddRect(toWorld, bounds, mSprite->Region, tint);

    const Vec2 tile = mSprite->Size();
    // Rounded up, so a partly filled cell counts: 2.5 tiles across make 3 columns, the last
    // clipped to half a tile.
    const Vec2i count(glm::ceil(bounds.Size() / tile));
    for (int index = 0; index < count.x * count.y; ++index) {
        const Vec2 cell(index % count.x, index / count.x);
        const Rect box =
            Rect::Between(bounds.Min() + cell * tile, glm::min(bounds.Min() + (cell + 1.0f) * tile, bounds.Max()));
        // A clipped box takes only the texels it covers, so its picture is cut off, not squeezed.
        const Vec2 corner = mSprite->Region.Min();
        pass.Triangles.AddRect(toWorld, box, Rect::Between(corner, corner + box.Size() * mSprite->PixelsPerUnit), tint);
    }
}

Rect SpriteRenderer::localBounds() const {
    if (!mSprite) return {};
    if (!mTiledSize) return mSprite->Bounds();
    return Rect::Between(-mSprite->Pivot * *mTiledSize, (1.0f - mSprite->Pivot) * *mTiledSize);
}

Transform SpriteRenderer::flippedToWorld() const {
    Transform toWorld = GetObject().LocalToWorld();
    if (mbFlipX) toWorld.AxisX = -toWorld.AxisX;
    if (mbFlipY) toWorld.AxisY = -toWorld.AxisY;
    return toWorld;
}

} // namespace Brindax::Engine
