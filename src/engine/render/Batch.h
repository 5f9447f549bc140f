#pragma once

#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/device/Vertex.h"

namespace Brindax::Engine {

class Device;

/// Gathers triangles, and hands them to the device in one call for as long as they share a material and a texture.
class Batch {
public:
    using Index = std::uint32_t;

    explicit Batch(Device& device);

    /// Chooses how the next triangles are drawn. With neither, they get the plain colours of their vertices.
    void Use(const Material* material, const TexturePtr& texture);
    /// The index that the next vertex will get. Indices hold until the next `Use`, `SetClip` or `Flush`.
    Index NextIndex() const { return static_cast<Index>(mVertices.size()); }
    void AddVertex(const Vertex& vertex) { mVertices.push_back(vertex); }
    void AddTriangle(Index a, Index b, Index c) { mIndices.insert(mIndices.end(), {a, b, c}); }
    /// The corners go round the quad.
    void AddQuad(Index a, Index b, Index c, Index d) { mIndices.insert(mIndices.end(), {a, b, c, a, c, d}); }
    /// Shows `region`, in texels of the texture in use, on `box` as the transform places it.
    void AddRect(const Transform& transform, const Rect& box, const Rect& region, Premultiplied tint);

    /// In pixels from the top left.
    void SetClip(const Rect& clip);
    void Flush();

private:
    Device& mDevice;
    Material mSpriteMaterial;
    Material mPlainMaterial;
    const Material* mMaterial = nullptr;
    TexturePtr mTexture;
    std::vector<Vertex> mVertices;
    std::vector<Index> mIndices;
};

} // namespace Brindax::Engine
