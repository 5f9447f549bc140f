/*
 * Collects vertices and indices in memory and draws them together. Use and SetClip flush before
 * they change anything, because the waiting triangles belong to the state in which they were
 * added; Use skips this when material and texture stay the same. Use has to come before the first
 * triangles, since Flush draws with the material it chose.
 */
#include "engine/render/Batch.h"

#include "engine/render/device/Device.h"

namespace Brindax::Engine {

namespace {

constexpr std::string_view PLAIN_SHADER = "void main() { fragColor = vColor; }\n";

} // namespace

Batch::Batch(Device& device)
    : mDevice(device), mSpriteMaterial("Sprite", Shader::ForSprites()),
      mPlainMaterial("Plain", std::make_shared<const Shader>("Plain", PLAIN_SHADER)) {}

void Batch::Use(const Material* material, const TexturePtr& texture) {
    if (!material) material = texture ? &mSpriteMaterial : &mPlainMaterial;
    if (material == mMaterial && texture == mTexture) return;
    Flush();
    mMaterial = material;
    mTexture = texture;
}

void Batch::AddRect(const Transform& transform, const Rect& box, const Rect& region, Premultiplied tint) {
    // Without a texture the division is by 1, which leaves the coordinates as given.
    const Vec2 textureSize = mTexture ? Vec2(mTexture->Size()) : Vec2(1.0f);
    const Index first = NextIndex();
    for (const Vec2 corner : {Vec2(0.0f, 0.0f), Vec2(1.0f, 0.0f), Vec2(1.0f, 1.0f), Vec2(0.0f, 1.0f)}) {
        const Vec2 texel = region.Min() + corner * region.Size();
        AddVertex({transform.Apply(box.Min() + corner * box.Size()), texel / textureSize, tint});
    }
    AddQuad(first, first + 1, first + 2, first + 3);
}

void Batch::SetClip(const Rect& clip) {
    Flush();
    mDevice.SetClip(clip);
}

void Batch::Flush() {
    if (!mIndices.empty()) mDevice.Draw(*mMaterial, mTexture, mVertices, mIndices);
    // Vertices go even if no triangle used them, so that NextIndex starts from 0 again.
    mVertices.clear();
    mIndices.clear();
}

} // namespace Brindax::Engine
