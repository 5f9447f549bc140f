/*
 * Keeps a texture and the region of it to show, with rows counted from the top, and turns that
 * region over when it paints. A sprite is reduced to the same two values.
 */
#include "engine/ui/Picture.h"

#include "engine/ui/Painter.h"

namespace Brindax::Engine {

namespace {

/// Between counting rows from the top and from the bottom, either way.
Rect flipped(const Rect& region, const Texture& texture) {
    // In a texture 100 high, a region at Y 10 with height 20 moves to 70, and back to 10 when
    // flipped again.
    return {region.X, static_cast<float>(texture.Height()) - region.Y - region.Height, region.Width, region.Height};
}

} // namespace

void Picture::SetTexture(TexturePtr texture, std::optional<Rect> sourceRect) {
    mTexture = std::move(texture);
    mSourceRect = mTexture ? sourceRect.value_or(Rect::Between(Vec2(0.0f), mTexture->Size())) : Rect();
}

void Picture::SetSprite(const SpritePtr& sprite) {
    if (sprite) {
        SetTexture(sprite->Source, flipped(sprite->Region, *sprite->Source));
    } else {
        SetTexture(nullptr);
    }
}

void Picture::PaintContent(const ContentPainter& painter) const {
    if (!mTexture) return;
    // The top left radius serves for all four corners, and is scaled here because `DrawFitted`
    // takes pixels.
    painter.DrawFitted(mTexture, flipped(mSourceRect, *mTexture), ImageFit::Contain, mTint,
                       CornerRadii::All(ShownPaint().TopLeftRadius * painter.Scale));
}

} // namespace Brindax::Engine
