#pragma once

#include "Gameplay.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace Brindax::Gameplay {

class PrototypeVisuals;

/// The Zlarp's frames, kept on the sprite library's object.
class ZlarpArtwork final : public Component {
public:
    /// Cuts all four sheets on first use, or fails with an `InvalidOperationError` and keeps none of them.
    static ZlarpArtwork& Get(PrototypeVisuals& visuals);

    const SpriteSheet& Animation() const { return mSheets.Animation; }
    const SpriteSheet& Backflip() const { return mSheets.Backflip; }
    const SpriteSheet& Death() const { return mSheets.Death; }
    const SpriteSheet& Water() const { return mSheets.Water; }

private:
    struct Sheets {
        SpriteSheet Animation;
        SpriteSheet Backflip;
        SpriteSheet Death;
        SpriteSheet Water;
    };

    Sheets mSheets;
};

} // namespace Brindax::Gameplay
