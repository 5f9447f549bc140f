/*
 * Creates sprites that share one material, and cuts sheets the first time they are asked for.
 * `Initialize` has to run first, since `AddSprite` hands out `mMaterial` and `Shape` draws with
 * `mDisc`. `Shape` and `CreateSprite` both end in `AddSprite`, so the material is set in one
 * place.
 */
#include "presentation/PrototypeVisuals.h"

#include "engine/Runtime.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Object.h"
#include "presentation/SheetCutter.h"

namespace Brindax::Gameplay {
namespace {

/// A white disc, one unit across.
SpritePtr createDisc() {
    constexpr int SIDE = 32;
    constexpr float RADIUS = 15.5f;
    Image image = Image::Filled(Vec2i(SIDE), {255, 255, 255, 0});
    for (int y = 0; y < SIDE; ++y) {
        for (int x = 0; x < SIDE; ++x) {
            // Measured from pixel centres, which keeps the disc symmetric about (16, 16). Pixel
            // (0, 15) lies about 15.51 away and stays clear, so the outermost pixels form a
            // transparent border.
            if (Distance(Vec2(x, y) + 0.5f, Vec2(SIDE * 0.5f)) < RADIUS) image.At(x, y).A = 255;
        }
    }
    return Sprite::Whole(Texture::FromImage("Disc", std::move(image)), Vec2(0.5f), SIDE, "Disc");
}

} // namespace

void PrototypeVisuals::Initialize(MaterialPtr material) {
    mMaterial = material ? std::move(material) : Material::Create("Shared sprite material");
    mDisc = createDisc();
}

SpriteRenderer& PrototypeVisuals::AddSprite(Object& object, SpritePtr sprite, int order) const {
    auto& renderer = object.Add<SpriteRenderer>(std::move(sprite), order);
    renderer.SetMaterial(mMaterial);
    return renderer;
}

SpriteRenderer& PrototypeVisuals::CreateSprite(Object& parent, std::string name, SpritePtr sprite, int order,
                                               Vec2 position) const {
    return AddSprite(parent.CreateChild(std::move(name), position), std::move(sprite), order);
}

Object& PrototypeVisuals::Shape(Object& parent, std::string name, Vec2 position, Vec2 size, Color color,
                                int order) const {
    SpriteRenderer& renderer = CreateSprite(parent, std::move(name), mDisc, order, position);
    renderer.SetTint(color);
    // The disc's picture is one unit wide, so the scale is the size.
    renderer.GetObject().SetLocalScale(size);
    return renderer.GetObject();
}

const SpriteSheet& PrototypeVisuals::Frames(const Cuts::Sheet& sheet) {
    // Sheets are told apart by address, so a copy of one would be cut again. Adding to a
    // `std::map` moves no entry, which keeps references handed out earlier good.
    SpriteSheet& frames = mSheets[&sheet];
    if (frames.empty()) frames = CutSheet(GetRuntime().GetResources().LoadTexture(sheet.Path), sheet);
    return frames;
}

SpritePtr PrototypeVisuals::Picture(const Cuts::Sheet& sheet) {
    const SpriteSheet& frames = Frames(sheet);
    return frames.empty() ? nullptr : frames.front();
}

} // namespace Brindax::Gameplay
