/*
 * Builds sprites through one checked path: Whole works out the region and passes it to Cut, which
 * validates and shares the result.
 */
#include "engine/render/Sprite.h"

#include "engine/core/Errors.h"

namespace Brindax::Engine {

SpritePtr Sprite::Cut(TexturePtr texture, Rect region, Vec2 pivot, float pixelsPerUnit, std::string name) {
    // Written as a negation so that a NaN size or scale is refused too.
    if (!texture || !(region.Width > 0.0f && region.Height > 0.0f && pixelsPerUnit > 0.0f)) {
        throw ArgumentError("A sprite needs a texture, a region and a scale.");
    }
    return std::make_shared<const Sprite>(Sprite{std::move(texture), region, pivot, pixelsPerUnit, std::move(name)});
}

SpritePtr Sprite::Whole(TexturePtr texture, Vec2 pivot, float pixelsPerUnit, std::string name) {
    const Rect region = texture ? Rect::Between(Vec2(0.0f), Vec2(texture->Size())) : Rect{};
    return Cut(std::move(texture), region, pivot, pixelsPerUnit, std::move(name));
}

} // namespace Brindax::Engine
