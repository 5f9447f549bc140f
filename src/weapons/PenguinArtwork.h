#pragma once

#include "Gameplay.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace Brindax::Engine {
class AudioSource;
} // namespace Brindax::Engine

namespace Brindax::Gameplay {

class PrototypeVisuals;

/// What the Petty Penguin shows and plays, kept on the sprite library's object and made when first asked for.
class PenguinArtwork final : public Component {
public:
    static PenguinArtwork& Get(PrototypeVisuals& visuals);

    /// The six poses of `Cuts::PenguinPose`; empty while the sheet is missing.
    const SpriteSheet& Poses() const;
    /// The four frames of the foam cloud; empty while the sheet is missing.
    const SpriteSheet& Foam() const;
    /// A soft white puff, a unit across.
    const SpritePtr& Smoke();
    /// The whump and foam of a hit, the same every time.
    void PlayImpact();
    void StopImpact();

private:
    PrototypeVisuals& visuals() const;

    SpritePtr mSmoke;
    AudioClipPtr mImpact;
    AudioSource* mAudio = nullptr;
};

} // namespace Brindax::Gameplay
