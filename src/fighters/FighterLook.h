#pragma once

#include "fighters/FighterAnimator.h"

namespace Brindax::Engine {
class Object;
class SpriteRenderer;
} // namespace Brindax::Engine

namespace Brindax::Gameplay {

class FighterLocomotion;

/// The objects that show a fighter: a root that hugs the ground, and under it an animated sprite or a silhouette.
class FighterLook {
public:
    explicit FighterLook(Object& fighter);

    Object& Root() const { return mRoot; }
    /// None for a silhouette.
    const SpriteRenderer* Sprite() const { return mSprite; }
    FighterAnimator& Animator() { return mAnimator; }

    /// Builds the sprite, or the team's silhouette when `frames` has no animation.
    void Build(CharacterFrames frames, const PrototypeVisuals& visuals, int team, int facing);
    /// Makes the sprite show another kind.
    void ChangeFrames(CharacterFrames frames);

    /// Animates, and follows the ground, for one frame.
    void Update(const FighterLocomotion& locomotion, bool isAlive, float deltaTime);
    /// In place of `Update`: shows someone else's picture of the fighter, with the root upright.
    void ShowHeldPose(const SpritePtr& pose, float rotation, int facing, float deltaTime);
    /// Takes a spin or a held pose's turn off the sprite at once.
    void Straighten();

private:
    void show(const FighterPose& pose, int facing);
    void settle(const FighterLocomotion& locomotion, float deltaTime);
    void tilt(const FighterLocomotion& locomotion, float deltaTime);

    Object& mRoot;
    SpriteRenderer* mSprite = nullptr;
    FighterAnimator mAnimator;
};

} // namespace Brindax::Gameplay
