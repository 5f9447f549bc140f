#pragma once

#include "Gameplay.h"
#include "engine/render/Sprite.h"
#include "fighters/CharacterType.h"

namespace Brindax::Gameplay {

class PrototypeVisuals;

/// All the sheets of one kind of fighter. One that the kind lacks, or that is missing, is empty.
struct CharacterFrames {
    CharacterType Type = CharacterType::Slug;
    SpriteSheet Animation;
    SpriteSheet Backflip;
    SpriteSheet Death;
    SpriteSheet Water;
    SpriteSheet Idles;

    /// A kind that is not defined gets the Grub's. The failures of the Maggot's and the Zlarp's holders pass through.
    static CharacterFrames Load(CharacterType type, PrototypeVisuals& visuals);
};

} // namespace Brindax::Gameplay
