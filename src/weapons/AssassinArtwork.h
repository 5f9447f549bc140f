#pragma once

#include "Gameplay.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "fighters/CharacterType.h"

namespace Brindax::Gameplay {

class PrototypeVisuals;

/// The alien assassin's poses and effects, kept on the sprite library's object. Both read as empty unless both sheets
/// are there.
class AssassinArtwork final : public Component {
public:
    static AssassinArtwork& Get(PrototypeVisuals& visuals);
    /// The first frame of a fighter of that kind, for the wanted poster; none without its frames.
    static SpritePtr Portrait(PrototypeVisuals& visuals, CharacterType type);

    /// The eight of `Cuts::AssassinPose`.
    const SpriteSheet& Poses() const { return pick(mPoses); }
    /// The six of `Cuts::AssassinEffect`.
    const SpriteSheet& Effects() const { return pick(mEffects); }

private:
    const SpriteSheet& pick(const SpriteSheet* sheet) const;
    void load();

    const SpriteSheet* mPoses = nullptr;
    const SpriteSheet* mEffects = nullptr;
};

} // namespace Brindax::Gameplay
