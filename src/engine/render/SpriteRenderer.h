#pragma once

#include "engine/core/Transform.h"
#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"

namespace Brindax::Engine {

/// Shows a sprite, if it has one, with its pivot on the object.
class SpriteRenderer final : public Drawable {
public:
    explicit SpriteRenderer(SpritePtr sprite = nullptr, int order = 0) : Drawable(order), mSprite(std::move(sprite)) {}

    const SpritePtr& GetSprite() const { return mSprite; }
    void SetSprite(SpritePtr sprite) { mSprite = std::move(sprite); }

    Color Tint() const { return mTint; }
    void SetTint(Color tint) { mTint = tint; }
    void SetAlpha(float alpha) { mTint.A = alpha; }

    // Flips mirror the picture about its pivot.
    bool FlipX() const { return mbFlipX; }
    void SetFlipX(bool flip) { mbFlipX = flip; }
    bool FlipY() const { return mbFlipY; }
    void SetFlipY(bool flip) { mbFlipY = flip; }

    /// With a size, in the object's units, the sprite repeats from the bottom left to fill it, and the pivot is a
    /// fraction of that size. It outlasts a change of sprite.
    std::optional<Vec2> TiledSize() const { return mTiledSize; }
    void SetTiledSize(std::optional<Vec2> size) { mTiledSize = size; }

    /// The upright box around what is drawn; without a sprite, the object's position.
    Rect WorldBounds() const;

private:
    void draw(const WorldPass& pass) const override;
    Rect localBounds() const;
    Transform flippedToWorld() const;

    SpritePtr mSprite;
    Color mTint;
    std::optional<Vec2> mTiledSize;
    bool mbFlipX = false;
    bool mbFlipY = false;
};

} // namespace Brindax::Engine
