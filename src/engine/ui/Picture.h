#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Element.h"

namespace Brindax::Engine {

/// Shows a part of a texture, scaled to fit its content box. Its size is up to its style. It is not pickable at first.
class Picture final : public Element {
public:
    Picture() { SetPickable(false); }

    std::string_view TypeName() const override { return "picture"; }

    const TexturePtr& GetTexture() const { return mTexture; }
    /// In texels from the texture's top left corner.
    const Rect& SourceRect() const { return mSourceRect; }
    /// Shows all of it without a `sourceRect`, and nothing without a texture.
    void SetTexture(TexturePtr texture, std::optional<Rect> sourceRect = {});
    /// Shows nothing without a sprite.
    void SetSprite(const SpritePtr& sprite);
    void SetTint(Color tint) { mTint = tint; }

    void PaintContent(const ContentPainter& painter) const override;

private:
    TexturePtr mTexture;
    Rect mSourceRect;
    Color mTint;
};

} // namespace Brindax::Engine
