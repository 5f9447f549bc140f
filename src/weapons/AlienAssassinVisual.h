#pragma once

#include "Gameplay.h"
#include "engine/scene/Component.h"

namespace Brindax::Engine {
class SpriteRenderer;
} // namespace Brindax::Engine

namespace Brindax::Gameplay {

class AlienAssassinAttack;
class AssassinArtwork;
class PrototypeVisuals;

/// Draws the alien assassin's strike from its state: the alien, its cloak, the wanted poster with the victim's face,
/// the blade, the gun's charge, the beam and its impact, the eyes that linger, and the mark over the victim.
class AlienAssassinVisual final : public Component {
public:
    /// `art` must hold its poses and effects.
    void Initialize(AlienAssassinAttack& attack, const AssassinArtwork& art, PrototypeVisuals& visuals);

private:
    void OnAfterFrame(float deltaTime) override;

    void pose();

    Ref<AlienAssassinAttack> mAttack;
    Ref<const AssassinArtwork> mArt;
    SpriteRenderer* mBody = nullptr;
    SpriteRenderer* mRift = nullptr;
    SpriteRenderer* mPanel = nullptr;
    SpriteRenderer* mPortrait = nullptr;
    SpriteRenderer* mSlash = nullptr;
    SpriteRenderer* mCharge = nullptr;
    SpriteRenderer* mBeam = nullptr;
    SpriteRenderer* mImpact = nullptr;
    SpriteRenderer* mEyes = nullptr;
    SpriteRenderer* mMark = nullptr;
    float mPortraitScale = 1.0f;
};

} // namespace Brindax::Gameplay
