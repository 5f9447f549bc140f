/*
 * Hangs one square sprite under the camera with a single shader material, which the constructor
 * sets up and Select later fills with a panorama and a hue. Since the sprite draws with the
 * material kept here, Select changes the picture without touching the scene.
 */
#include "battle/view/Skyline.h"

#include "engine/Runtime.h"
#include "engine/core/Errors.h"
#include "engine/core/SeededRandom.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Object.h"
#include "worldgen/GeneratedWorld.h"

namespace Brindax::Gameplay {

namespace {

constexpr int SORTING_ORDER = -50;
constexpr int SEED_SALT = 0x51C71E;
constexpr std::string_view PANORAMA_PROPERTY = "_SkylineTex";

} // namespace

Skyline::Skyline(Camera& camera) : mResources(camera.GetObject().GetRuntime().GetResources()) {
    const ShaderPtr shader = mResources.LoadShader("BattleSkyline");
    if (!shader) throw InvalidOperationError("Missing battle skyline shader.");

    mMaterial = Material::Create("Generated skyline", shader);
    mMaterial->SetOpaque(true);
    mMaterial->SetVector("_MapSize", {GeneratedWorld::SIZE, 0.0f, 0.0f});
    mMaterial->SetSampling(PANORAMA_PROPERTY, {.Filter = TextureFilter::Mipmapped, .WrapX = TextureWrap::Repeat});

    const TexturePtr& white = Texture::White();
    const SpritePtr square = Sprite::Whole(white, Vec2(0.5f), static_cast<float>(white->Width()));
    camera.GetObject().CreateChild("Battle skyline").Add<SpriteRenderer>(square, SORTING_ORDER).SetMaterial(mMaterial);
}

std::string_view Skyline::Select(int seed) {
    // The theme is drawn before the hue, so swapping the draws or reordering THEMES would change
    // the skyline that an existing seed gives.
    SeededRandom random(seed ^ SEED_SALT);
    const std::string_view theme = THEMES[static_cast<std::size_t>(random.Next(static_cast<int>(THEMES.size())))];
    TexturePtr panorama = mResources.LoadTexture(std::string("Skylines/").append(theme));
    if (!panorama) throw InvalidOperationError(std::string("Missing skyline panorama: ").append(theme));

    mMaterial->SetTexture(PANORAMA_PROPERTY, std::move(panorama));
    mMaterial->SetFloat("_HueShift", static_cast<float>(random.NextDouble()));
    // The view points into THEMES, which is static, so it stays valid for the caller.
    return theme;
}

} // namespace Brindax::Gameplay
