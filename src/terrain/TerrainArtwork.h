#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "terrain/EdgeField.h"
#include "terrain/TerrainArtworkLayer.h"

namespace Brindax::Engine {
class SpriteRenderer;
}

namespace Brindax::Gameplay {

class DestructibleTerrain;

/// Dresses the terrain on its object in pictures that craters cut through: the landmass, and one for each object.
/// Destroying it brings back the terrain's plain colours.
class TerrainArtwork final : public Component {
public:
    static constexpr float LANDMASS_TEXTURE_TILING = 10.0f;
    static constexpr float LANDMASS_EDGE_WIDTH_PIXELS = 5.0f;
    static constexpr Color LANDMASS_EDGE_COLOR{0.25f, 0.65f, 0.12f, 1.0f};
    static constexpr float GRASS_FRINGE_TILING = 9.0f;
    static constexpr float GRASS_FRINGE_DEPTH_PIXELS = 24.0f;
    static constexpr float GRASS_FRINGE_OPACITY = 0.72f;

    /// `groundCoverage` is non-zero for those pixels of the mask that are landmass. Without a landmass texture they
    /// keep the terrain's own colours. Works once; bad arguments throw `ArgumentError` before anything is built.
    void Initialize(DestructibleTerrain& terrain, std::span<const std::uint8_t> groundCoverage,
                    std::span<const TerrainArtworkLayer> layers, const ShaderPtr& shader,
                    const TexturePtr& landmassTexture = nullptr, const TexturePtr& grassFringeTexture = nullptr);

    /// In the order of the layers. Throws `ArgumentOutOfRangeError` for any other index.
    SpriteRenderer& GetArtworkRenderer(int index) const;
    /// The child objects, including the landmass's.
    int LayerCount() const { return static_cast<int>(mLayers.size()); }

private:
    void OnDestroy() override;

    MaterialPtr createMaterial(const DestructibleTerrain& terrain, const ShaderPtr& shader, TexturePtr coverage) const;
    void addLandmass(const TerrainMask& mask, std::span<const std::uint8_t> groundCoverage, const TexturePtr& texture,
                     MaterialPtr material);
    void addLayer(const TerrainArtworkLayer& layer, float pixelsPerUnit, MaterialPtr material);

    std::optional<EdgeField> mEdges;
    std::vector<Ref<Object>> mLayers;
    std::vector<Ref<SpriteRenderer>> mArtworkRenderers;
    Ref<SpriteRenderer> mGroundRenderer;
    MaterialPtr mOriginalMaterial;
    bool mbGroundRendererWasEnabled = false;
};

} // namespace Brindax::Gameplay
