#pragma once

#include "Gameplay.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "fighters/CharacterType.h"

namespace Brindax::Gameplay {

class PrototypeVisuals;

/// The winch's pictures, kept on the sprite library's object: each kind of fighter hanging, dropping, squashed and
/// bouncing, and the claw open and closed. A missing sheet reads as empty.
class WinchArtwork final : public Component {
public:
    static WinchArtwork& Get(PrototypeVisuals& visuals);

    /// Throws `ArgumentOutOfRangeError` for a kind that does not exist.
    const SpriteSheet& CharacterFrames(CharacterType type) const;
    const SpriteSheet& ClawFrames() const;

private:
    PrototypeVisuals& visuals() const;
};

} // namespace Brindax::Gameplay
