/*
 * Keeps a copy on the device of each texture that gets bound, and brings it up to date while
 * binding it. `Bind` sends the whole picture the first time and later just the edited box, then
 * pairs the texture with a sampler object shared by equal samplings. The textures are held weakly,
 * so a copy does not keep its texture alive; `DropUnused` has to be called to free it.
 */
#include "engine/render/device/TextureCache.h"

#include "engine/render/device/Vertex.h"

#include <GLES3/gl3.h>

#include <array>
#include <bit>

namespace Brindax::Engine {

namespace {

// By `TextureFilter` and by `TextureWrap`.
constexpr std::array<GLint, 3> MINIFYING_FILTERS{GL_NEAREST, GL_LINEAR, GL_LINEAR_MIPMAP_NEAREST};
// Mipmaps serve only for shrinking, so the third filter enlarges as the linear one does.
constexpr std::array<GLint, 3> MAGNIFYING_FILTERS{GL_NEAREST, GL_LINEAR, GL_LINEAR};
constexpr std::array<GLint, 3> WRAPS{GL_CLAMP_TO_EDGE, GL_REPEAT, GL_MIRRORED_REPEAT};

/// Gives the bound texture its size. Its storage is immutable, so that any sampler finds it complete.
void Allocate(const Texture& texture) {
    const auto longestSide = static_cast<unsigned>(std::max(texture.Width(), texture.Height()));
    // A full chain ends at a single texel: a longest side of 256 gives 9 levels, and 100 gives 7
    // (100, 50, 25, 12, 6, 3, 1).
    const int levels = texture.Filter() == TextureFilter::Mipmapped ? static_cast<int>(std::bit_width(longestSide)) : 1;
    glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, texture.Width(), texture.Height());
}

void Send(const Image& image, const RectInt& box, TextureFilter filter) {
    std::vector<Premultiplied> texels(static_cast<std::size_t>(box.Width * box.Height));
    auto next = texels.begin();
    for (int y = box.Y; y < box.Y + box.Height; ++y) {
        // The rows of a box are apart in the image, so they are packed one after another for the
        // upload.
        const Color32* row = &image.At(box.X, y);
        next = std::transform(row, row + box.Width, next, [](Color32 texel) { return Premultiplied::From(texel); });
    }
    glTexSubImage2D(GL_TEXTURE_2D, 0, box.X, box.Y, box.Width, box.Height, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    // The smaller levels are made anew from level 0, or they would still show the picture before
    // the edit.
    if (filter == TextureFilter::Mipmapped) glGenerateMipmap(GL_TEXTURE_2D);
}

} // namespace

void TextureCache::Bind(unsigned unit, const TexturePtr& texture, Sampling sampling) {
    // Keys are compared by owner, so an expired one keeps its place in the map until it is
    // dropped.
    const auto [entry, isNew] = mTextures.try_emplace(texture, 0u);
    if (isNew) glGenTextures(1, &entry->second);
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, entry->second);

    const RectInt edited = texture->TakeEditedBox();
    if (isNew) {
        Allocate(*texture);
        Send(*texture->ReadPixels(), {0, 0, texture->Width(), texture->Height()}, texture->Filter());
    } else if (!edited.IsEmpty()) {
        Send(texture->Pixels(), edited, texture->Filter());
    }
    // A sampler object overrides the texture's own parameters, so one texture can be drawn with
    // different samplings at once.
    glBindSampler(unit, samplerFor(sampling));
}

void TextureCache::DropUnused() {
    std::erase_if(mTextures, [](const auto& entry) {
        if (entry.first.expired()) glDeleteTextures(1, &entry.second);
        return entry.first.expired();
    });
}

unsigned TextureCache::samplerFor(Sampling sampling) {
    unsigned& sampler = mSamplers[sampling];
    // A new entry starts at 0, a name that OpenGL gives to no sampler.
    if (sampler == 0) {
        const auto filter = static_cast<std::size_t>(sampling.Filter);
        glGenSamplers(1, &sampler);
        glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, MINIFYING_FILTERS[filter]);
        glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, MAGNIFYING_FILTERS[filter]);
        glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, WRAPS[static_cast<std::size_t>(sampling.WrapX)]);
        glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, WRAPS[static_cast<std::size_t>(sampling.WrapY)]);
    }
    return sampler;
}

} // namespace Brindax::Engine
