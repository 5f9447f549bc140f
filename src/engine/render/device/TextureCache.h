#pragma once

#include "engine/render/Material.h"

namespace Brindax::Engine {

/// The device's copies of the textures that have been drawn.
class TextureCache {
public:
    /// Sends the texture, or what has been edited since it was last bound.
    void Bind(unsigned unit, const TexturePtr& texture, Sampling sampling);
    /// Frees the copies of the textures that no longer exist.
    void DropUnused();

private:
    unsigned samplerFor(Sampling sampling);

    std::map<std::weak_ptr<Texture>, unsigned, std::owner_less<>> mTextures;
    std::map<Sampling, unsigned> mSamplers;
};

} // namespace Brindax::Engine
