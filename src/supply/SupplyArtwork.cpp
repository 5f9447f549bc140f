/*
 * Provides the sprites for supply drops, either loaded from a picture and scaled to a width in
 * units, or computed pixel by pixel as a round alpha mask.
 */
#include "supply/SupplyArtwork.h"

#include "engine/core/Errors.h"
#include "engine/resources/Resources.h"

namespace Brindax::Gameplay {

SpritePtr LoadSupplySprite(Resources& resources, const std::string& path, float width) {
    const TexturePtr texture = resources.LoadTexture(path);
    if (!texture) throw InvalidOperationError("Missing supply drop artwork: " + path);
    // A picture 600 pixels wide shown 6 units wide needs 100 pixels per unit.
    return Sprite::Whole(texture, Vec2(0.5f), static_cast<float>(texture->Width()) / width, path);
}

SpritePtr MakeSoftDisc(const std::string& name, int pixels, float (*alphaAt)(float distance)) {
    const float radius = 0.5f * static_cast<float>(pixels);
    std::vector<std::uint8_t> alpha;
    for (int y = 0; y < pixels; ++y) {
        for (int x = 0; x < pixels; ++x) {
            // Measured from the pixel's centre, which keeps the disc symmetrical. Corner pixels
            // come out beyond 1 and are clamped to the rim.
            const float distance = Distance(Vec2(x, y) + 0.5f, Vec2(radius)) / radius;
            alpha.push_back(static_cast<std::uint8_t>(RoundToInt(255.0f * alphaAt(Clamp01(distance)))));
        }
    }
    return Sprite::Whole(Texture::FromAlpha(name, Vec2i(pixels), alpha), Vec2(0.5f), 2.0f * radius, name);
}

} // namespace Brindax::Gameplay
