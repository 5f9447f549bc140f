/*
 * Builds the materials and child objects that draw the terrain's artwork, and undoes the change to
 * the ground renderer on destruction. `Initialize` checks its arguments, creates the edge field,
 * then makes one material for the ground and another shared by the object layers; both read the
 * same mask texture and edge field. Later changes reach the edge field through the mask's
 * `Changed` event, so the materials need no update of their own.
 */
#include "terrain/TerrainArtwork.h"

#include "engine/core/Errors.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"
#include "terrain/DestructibleTerrain.h"
#include "terrain/LandmassRenderer.h"

#include <glm/common.hpp>

namespace Brindax::Gameplay {
namespace {

constexpr int BEHIND_GROUND_ORDER = -1;
constexpr int LANDMASS_ORDER = 0;
constexpr int IN_FRONT_OF_GROUND_ORDER = 1;
/// Leaves room for a crop that overruns its texture by rounding.
constexpr float LARGEST_UV = 1.00001f;

// A NaN in the crop or size fails these comparisons and is rejected too. `Bounds` is only checked
// for being empty; placement uses `Pivot` and `Size`.
bool isValid(const TerrainArtworkLayer& layer) {
    const Rect& crop = layer.SourceUv;
    return layer.Texture && crop.Width > 0.0f && crop.Height > 0.0f && crop.X >= 0.0f && crop.Y >= 0.0f &&
           crop.Max().x <= LARGEST_UV && crop.Max().y <= LARGEST_UV && !layer.Bounds.IsEmpty() && layer.Size.x > 0.0f &&
           layer.Size.y > 0.0f;
}

TexturePtr createCoverageTexture(const TerrainMask& mask, std::span<const std::uint8_t> groundCoverage) {
    std::vector<std::uint8_t> alpha(groundCoverage.size());
    // Coverage may use any non-zero byte, so it is stretched to full alpha; a plain 1 would be
    // almost transparent.
    std::ranges::transform(groundCoverage, alpha.begin(), [](std::uint8_t pixel) { return pixel ? 255 : 0; });
    return Texture::FromAlpha("Initial ground coverage", {mask.Width(), mask.Height()}, alpha, TextureFilter::Point);
}

void dressAsLandmass(Material& material, const Texture& texture, const TexturePtr& grassFringe) {
    constexpr float TILING = TerrainArtwork::LANDMASS_TEXTURE_TILING;
    material.SetSampling(Material::MAIN_TEXTURE, {texture.Filter(), TextureWrap::Repeat, TextureWrap::Repeat});
    material.SetVector("_ArtworkTiling", {TILING, TILING, 0.0f, 0.0f});
    material.SetFloat("_EdgeWidthPixels", TerrainArtwork::LANDMASS_EDGE_WIDTH_PIXELS);
    material.SetColor("_EdgeColor", TerrainArtwork::LANDMASS_EDGE_COLOR);
    if (!grassFringe) return;

    material.SetTexture("_GrassFringeTex", grassFringe);
    // The fringe repeats sideways but is clamped vertically, so its top and bottom rows do not
    // bleed into each other.
    material.SetSampling("_GrassFringeTex", {grassFringe->Filter(), TextureWrap::Repeat, TextureWrap::Clamp});
    material.SetFloat("_GrassFringeTiling", TerrainArtwork::GRASS_FRINGE_TILING);
    material.SetFloat("_GrassFringeDepthPixels", TerrainArtwork::GRASS_FRINGE_DEPTH_PIXELS);
    material.SetFloat("_GrassFringeOpacity", TerrainArtwork::GRASS_FRINGE_OPACITY);
}

} // namespace

void TerrainArtwork::Initialize(DestructibleTerrain& terrain, std::span<const std::uint8_t> groundCoverage,
                                std::span<const TerrainArtworkLayer> layers, const ShaderPtr& shader,
                                const TexturePtr& landmassTexture, const TexturePtr& grassFringeTexture) {
    // `mEdges` doubles as the mark of a finished check: it is filled only after the arguments
    // pass, so a call that was rejected can be repeated.
    if (mEdges) throw InvalidOperationError("Initialize artwork once per terrain instance.");
    if (&terrain.GetObject() != &GetObject() || !terrain.IsInitialized() || !shader) {
        throw ArgumentError("Artwork requires initialized terrain, layers, and a shader.");
    }
    TerrainMask& mask = terrain.Mask();
    if (groundCoverage.size() != mask.PixelCount())
        throw ArgumentError("Ground coverage must match terrain dimensions.");
    if (!std::ranges::all_of(layers, isValid)) throw ArgumentError("Invalid artwork texture, crop or placement.");

    // Must come before `createMaterial`, which takes its texture from `mEdges`.
    mEdges.emplace(mask, groundCoverage);
    mask.Changed.Subscribe(*this, [this, &mask](RectInt dirty) { mEdges->Refresh(mask, dirty); });

    // `OnDestroy` restores these, so they are recorded before the material or the enabled state is
    // touched.
    mGroundRenderer = &terrain.GroundRenderer();
    mOriginalMaterial = mGroundRenderer->GetMaterial();
    mbGroundRendererWasEnabled = mGroundRenderer->IsEnabled();

    MaterialPtr ground = createMaterial(terrain, shader, createCoverageTexture(mask, groundCoverage));
    if (landmassTexture) {
        dressAsLandmass(*ground, *landmassTexture, grassFringeTexture);
        addLandmass(mask, groundCoverage, landmassTexture, std::move(ground));
        // The landmass child now draws the ground, and the terrain's own renderer would draw it a
        // second time.
        mGroundRenderer->SetEnabled(false);
    } else {
        mGroundRenderer->SetMaterial(std::move(ground));
    }

    // Objects get a white texture in place of the ground coverage, which describes landmass pixels
    // only. One material serves all the layers, so a change to it shows on each of them.
    const MaterialPtr objects = createMaterial(terrain, shader, Texture::White());
    objects->SetFloat("_IsObject", 1.0f);
    for (const TerrainArtworkLayer& layer : layers) addLayer(layer, mask.PixelsPerUnit(), objects);
}

SpriteRenderer& TerrainArtwork::GetArtworkRenderer(int index) const {
    if (index < 0 || index >= std::ssize(mArtworkRenderers)) throw ArgumentOutOfRangeError("index");
    return *mArtworkRenderers[static_cast<std::size_t>(index)];
}

void TerrainArtwork::OnDestroy() {
    // Null if `Initialize` never got past its checks. Otherwise both settings are put back, since
    // which of the two was changed depends on whether there was a landmass texture.
    if (mGroundRenderer) {
        mGroundRenderer->SetMaterial(mOriginalMaterial);
        mGroundRenderer->SetEnabled(mbGroundRendererWasEnabled);
    }
    for (Ref<Object>& layer : mLayers) Discard(layer);
}

MaterialPtr TerrainArtwork::createMaterial(const DestructibleTerrain& terrain, const ShaderPtr& shader,
                                           TexturePtr coverage) const {
    const TerrainMask& mask = terrain.Mask();
    const Vec2 size(mask.Width(), mask.Height());
    MaterialPtr material = Material::Create("Runtime masked artwork", shader);
    // Origin in xy and world size in zw: a mask of 200 by 100 pixels at 100 pixels per unit gives
    // a size of 2 by 1.
    material->SetVector("_WorldRect", Vec4(mask.Origin(), size / mask.PixelsPerUnit()));
    material->SetVector("_TerrainTexelSize", Vec4(1.0f / size, 0.0f, 0.0f));

    // A shader may cut the picture by the raw mask and coverage, or by the edge field that is made from the two.
    material->SetTexture("_TerrainMask", terrain.TerrainTexture());
    material->SetTexture("_CoverageTex", std::move(coverage));
    material->SetTexture("_EdgeField", mEdges->GetTexture());
    material->SetVector("_EdgeFieldRange", {EdgeField::DISTANCE_RANGE, EdgeField::DEPTH_RANGE, 0.0f, 0.0f});
    return material;
}

void TerrainArtwork::addLandmass(const TerrainMask& mask, std::span<const std::uint8_t> groundCoverage,
                                 const TexturePtr& texture, MaterialPtr material) {
    Object& object = GetObject().CreateChild("Destructible landmass texture");
    object.Add<LandmassRenderer>(texture, mask, groundCoverage, LANDMASS_ORDER).SetMaterial(std::move(material));
    mLayers.emplace_back(&object);
}

void TerrainArtwork::addLayer(const TerrainArtworkLayer& layer, float pixelsPerUnit, MaterialPtr material) {
    const Vec2 textureSize(layer.Texture->Size());
    // Turns the crop from fractions into texels and trims the overrun that `isValid` tolerates. On
    // a texture 1024 wide, X 0.5 and width 0.50001 end at about 1024.01, which is cut to 1024.
    const Vec2 corner = layer.SourceUv.Min() * textureSize;
    const Rect crop = Rect::Between(corner, glm::min(corner + layer.SourceUv.Size() * textureSize, textureSize));

    // The position is local to the terrain's object, so the mask's origin is not added.
    Object& object = GetObject().CreateChild("Detailed destructible artwork", layer.Pivot / pixelsPerUnit);
    object.SetLocalRotation(layer.RotationDegrees);
    // The sprite is cut at the mask's pixels per unit, so this ratio makes it cover `Size` mask
    // pixels: a crop 256 texels wide for a size of 64 is scaled by 0.25.
    object.SetLocalScale(layer.Size / crop.Size());
    auto& renderer =
        object.Add<SpriteRenderer>(Sprite::Cut(layer.Texture, crop, layer.SpritePivot, pixelsPerUnit),
                                   layer.DrawInFrontOfGround ? IN_FRONT_OF_GROUND_ORDER : BEHIND_GROUND_ORDER);
    renderer.SetMaterial(std::move(material));
    mLayers.emplace_back(&object);
    // The landmass is not listed here, which keeps these indices equal to those of the layers
    // passed in.
    mArtworkRenderers.emplace_back(&renderer);
}

} // namespace Brindax::Gameplay
