/*
 * Draws a fighter from its locomotion state, either as one animated sprite or as a silhouette of
 * plain shapes. The root carries the sinking and the tilt that fit the picture to the ground,
 * while the sprite below it carries the frame, the flip and the pose's own offset and turn.
 * `Build` decides between the two, and a null `mSprite` marks the silhouette from then on. Each
 * frame takes either `Update` or `ShowHeldPose`.
 */
#include "fighters/FighterLook.h"

#include "engine/scene/Object.h"
#include "fighters/FighterLocomotion.h"
#include "presentation/PrototypeVisuals.h"

namespace Brindax::Gameplay {
namespace {

constexpr int SPRITE_ORDER = 4;
constexpr Vec2 HELD_POSE_POSITION{0.0f, -0.25f};

constexpr float DEEPEST_SETTLE = 0.35f;
constexpr float SETTLE_SPEED = 4.0f;
constexpr float TILT_RATE = 10.0f;
constexpr float WADDLE_DEGREES = 5.0f;
constexpr float WADDLE_RATE = 14.0f;

void drawSilhouette(Object& root, const PrototypeVisuals& visuals, int team) {
    constexpr Color FIRST_TEAM_SKIN{0.35f, 0.94f, 0.72f};
    constexpr Color OTHER_TEAM_SKIN{1.0f, 0.57f, 0.38f};
    const Color skin = team == 0 ? FIRST_TEAM_SKIN : OTHER_TEAM_SKIN;
    visuals.Shape(root, "Footless body", {0.0f, 0.0f}, {1.05f, 0.55f}, skin, 2);
    for (const float x : {-0.19f, 0.19f}) {
        visuals.Shape(root, "Eyestalk", {x, 0.36f}, {0.075f, 0.4f}, skin, 3);
        visuals.Shape(root, "Eye", {x, 0.55f}, Vec2(0.19f), Color{}, 4);
        visuals.Shape(root, "Pupil", {x + 0.02f, 0.55f}, Vec2(0.075f), {0.04f, 0.1f, 0.16f}, 5);
    }
    visuals.Shape(root, "Mouth", {0.09f, 0.04f}, {0.2f, 0.055f}, {0.07f, 0.12f, 0.16f}, 4);
}

FighterMotion motionOf(const FighterLocomotion& locomotion, bool isAlive) {
    return {.IsAlive = isAlive,
            .IsGrounded = locomotion.IsGrounded(),
            .IsWalking = locomotion.IsWalking(),
            .IsStill = locomotion.IsStill(),
            .VerticalSpeed = locomotion.VerticalSpeed(),
            .Facing = locomotion.Facing(),
            .BackflipProgress = locomotion.CurrentJump().BackflipProgress(),
            .JumpFacing = locomotion.CurrentJump().Facing()};
}

} // namespace

FighterLook::FighterLook(Object& fighter) : mRoot(fighter.CreateChild("Slug silhouette")) {}

void FighterLook::Build(CharacterFrames frames, const PrototypeVisuals& visuals, int team, int facing) {
    // Without frames `mSprite` stays null, which `Update` and `Straighten` test for.
    if (frames.Animation.empty()) {
        drawSilhouette(mRoot, visuals, team);
        mAnimator.SetFrames(std::move(frames));
        return;
    }
    mSprite = &visuals.CreateSprite(mRoot, {}, nullptr, SPRITE_ORDER);
    mSprite->SetFlipX(facing < 0);
    ChangeFrames(std::move(frames));
}

// Needs the sprite from `Build` and at least one frame; `SetCharacterType` checks both before it
// calls this.
void FighterLook::ChangeFrames(CharacterFrames frames) {
    mSprite->GetObject().SetName(std::string("Animated ").append(NameOf(frames.Type)));
    mSprite->SetSprite(frames.Animation.front());
    // The move comes last, because the name and the first picture are still read from `frames`
    // above.
    mAnimator.SetFrames(std::move(frames));
    Straighten();
}

void FighterLook::Update(const FighterLocomotion& locomotion, bool isAlive, float deltaTime) {
    if (mSprite) {
        show(mAnimator.Advance(motionOf(locomotion, isAlive), deltaTime), locomotion.Facing());
        // The body of a dead fighter stays on show until its animation has run out.
        if (mAnimator.HasFinishedDying()) mRoot.SetActive(false);
        if (isAlive) settle(locomotion, deltaTime);
    }
    if (isAlive) tilt(locomotion, deltaTime);
}

void FighterLook::ShowHeldPose(const SpritePtr& pose, float rotation, int facing, float deltaTime) {
    // `Advance` would choose a frame of its own, so only the hurt effect moves on while a pose is
    // held.
    mAnimator.AdvanceHurt(deltaTime);
    mRoot.SetLocalPosition(Vec2(0.0f));
    mRoot.SetLocalRotation(0.0f);
    show({pose, HELD_POSE_POSITION, rotation}, facing);
}

void FighterLook::Straighten() {
    if (!mSprite) return;
    mSprite->GetObject().SetLocalPosition(mAnimator.RestPosition());
    mSprite->GetObject().SetLocalRotation(0.0f);
}

void FighterLook::show(const FighterPose& pose, int facing) {
    mSprite->SetSprite(pose.Frame);
    mSprite->SetFlipX(facing < 0);
    mSprite->GetObject().SetLocalPosition(pose.Position);
    mSprite->GetObject().SetLocalRotation(pose.Rotation);
}

// The capsule stays level, so on a slope it rests on one end and would leave the picture hovering.
void FighterLook::settle(const FighterLocomotion& locomotion, float deltaTime) {
    // In the air the target is 0, so the root rises back to the body's own height. On the ground
    // it sinks by the gap, but by no more than 0.35.
    const float gap = locomotion.IsGrounded() ? std::min(locomotion.Footing().GapToTerrain(), DEEPEST_SETTLE) : 0.0f;
    // A step of 0.02 seconds moves the root by at most 0.08, so a ragged edge does not make the
    // picture jump.
    mRoot.SetLocalPosition({0.0f, MoveTowards(mRoot.LocalPosition().y, -gap, SETTLE_SPEED * deltaTime)});
}

void FighterLook::tilt(const FighterLocomotion& locomotion, float deltaTime) {
    float degrees = 0.0f;
    if (locomotion.IsGrounded()) {
        degrees = DegreesOf(locomotion.Footing().Tangent());
        if (mSprite && locomotion.IsWalking()) {
            degrees += WADDLE_DEGREES * std::sin(WADDLE_RATE * mAnimator.Time()) * float(locomotion.Facing());
        }
    }
    // Each frame closes a share of the remaining angle: 0.02 seconds gives 0.2, so a turn from 0
    // to 30 degrees starts with 6. The clamp keeps a frame longer than 0.1 seconds from
    // overshooting.
    mRoot.SetLocalRotation(Lerp(mRoot.LocalRotation(), degrees, Clamp01(TILT_RATE * deltaTime)));
}

} // namespace Brindax::Gameplay
