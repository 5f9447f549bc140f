#pragma once

#include "Gameplay.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace Brindax::Gameplay {

class PrototypeVisuals;

/// The Maggot's frames, kept on the sprite library's object.
class MaggotArtwork final : public Component {
public:
    /// Cuts the sheets on first use. If one is missing or malformed it fails with an `InvalidOperationError` and keeps
    /// nothing, so that the next call tries again.
    static MaggotArtwork& Get(PrototypeVisuals& visuals);

    /// Eight rows of eight.
    const SpriteSheet& Animation() const { return mAnimation; }
    /// Four actions of eight.
    const SpriteSheet& Idles() const { return mIdles; }
    const SpriteSheet& Water() const { return mWater; }

private:
    void slice();

    SpriteSheet mAnimation;
    SpriteSheet mIdles;
    SpriteSheet mWater;
};

} // namespace Brindax::Gameplay
