/*
 * Draws the penguin in flight and the burst that its hit leaves behind. The flight visual reads
 * the projectile after each frame and picks pose, angle, smoke and sound from it, without ever
 * steering it. Its puffs are a fixed ring of renderers under a root beside the penguin, which has
 * to be switched and discarded by hand. The burst knows nothing of the projectile: it runs on its
 * own clock and destroys its object at the end.
 */
#include "weapons/PettyPenguinFlightVisual.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"
#include "fighters/SlugController.h"
#include "presentation/WeaponSheetCuts.h"
#include "weapons/PenguinArtwork.h"
#include "weapons/PettyPenguinProjectile.h"

#include <numbers>

namespace Brindax::Gameplay {
namespace {

using Cuts::PenguinPose;

constexpr int PENGUIN_ORDER = 7;
constexpr int SMOKE_ORDER = 6;
constexpr Vec2 NOZZLE{-1.35f, 0.0f};
/// More than this many degrees between its way and its target, and the penguin looks lost.
constexpr float OFF_TARGET_DEGREES = 20.0f;
constexpr float DIVING_SPEED = -1.0f;
// A puff lives 0.65 seconds, so at this spacing about 17 of the 24 slots are in use and a slot has
// faded before its turn comes again. A shorter interval or a longer life needs a larger
// `SMOKE_COUNT`.
constexpr float SMOKE_INTERVAL = 0.04f;
constexpr float SMOKE_RISE = 0.15f;
constexpr float SMOKE_SMALLEST = 0.16f;
constexpr float SMOKE_GROWTH = 0.26f;
constexpr float SMOKE_ALPHA = 0.75f;

constexpr int CLOUD_ORDER = 10;
constexpr int OFFENDED_ORDER = 11;
constexpr float FOAM_FRAME_RATE = 5.0f;
constexpr float OFFENDED_APPEARS = 0.4f;
constexpr float OFFENDED_SWOONS = 1.4f;
constexpr float OFFENDED_RISE = 0.4f;
constexpr float FADE_SECONDS = 0.3f;

SpriteRenderer& addRenderer(Object& object, const MaterialPtr& material, int order) {
    auto& renderer = object.Add<SpriteRenderer>(nullptr, order);
    renderer.SetMaterial(material);
    return renderer;
}

// The order of the tests is the priority: a contact beats a dive, and a dive beats the look at the
// target. At 12 units per second, steering about 5 degrees below level is already a dive, engine
// or not.
PenguinPose flightPose(const PettyPenguinProjectile& penguin, Vec2 velocity, Vec2 position) {
    if (penguin.IsImpacting()) return PenguinPose::Impact;
    if (velocity.y < DIVING_SPEED) return PenguinPose::Diving;
    const SlugController* target = penguin.Target();
    if (!target) return PenguinPose::OnTarget;
    const Vec2 toTarget = target->Position() - position;
    const float lengths = LengthSquared(velocity) * LengthSquared(toTarget);
    // A penguin at rest or right on its target has no angle to measure, and the division below
    // would be by zero.
    if (lengths < 1e-30f) return PenguinPose::OnTarget;
    // Rounding can carry the quotient just past 1, where `acos` gives no number. Flying level with
    // the target 3 ahead and 1 up is 18 degrees off and on target; 2 up is 34 degrees and lost.
    const float cosine = std::clamp(Dot(velocity, toTarget) / std::sqrt(lengths), -1.0f, 1.0f);
    return std::acos(cosine) * RADIANS_TO_DEGREES > OFF_TARGET_DEGREES ? PenguinPose::OffTarget : PenguinPose::OnTarget;
}

} // namespace

void PettyPenguinFlightVisual::Initialize(PettyPenguinProjectile& projectile, PenguinArtwork& art,
                                          const MaterialPtr& material) {
    mProjectile = &projectile;
    mArt = &art;
    Object& penguin = GetObject();
    mRenderer = &addRenderer(penguin, material, PENGUIN_ORDER);
    if (!art.Poses().empty()) mRenderer->SetSprite(art.Poses()[0]);
    mExhaust = &penguin.CreateChild("Penguin smoke nozzle", NOZZLE);

    // Under the battle, so that the smoke stays where it was left.
    mSmokeRoot = &penguin.Parent()->CreateChild("Penguin white smoke trail");
    for (Puff& puff : mSmoke) {
        puff.Renderer = &addRenderer(mSmokeRoot->CreateChild("Penguin smoke puff"), material, SMOKE_ORDER);
        puff.Renderer->SetSprite(art.Smoke());
        puff.Renderer->SetEnabled(false);
    }
}

void PettyPenguinFlightVisual::OnAfterFrame(float deltaTime) {
    const PettyPenguinProjectile* penguin = mProjectile.Get();
    if (!penguin || !mRenderer) return;
    // The projectile's velocity is zero during the hold, so the velocity of the contact keeps the
    // penguin at the angle at which it struck.
    const Vec2 velocity = penguin->IsImpacting() ? penguin->ImpactVelocity() : penguin->Velocity();
    const SpriteSheet& poses = mArt ? mArt->Poses() : SpriteSheet{};
    const auto pose = static_cast<std::size_t>(flightPose(*penguin, velocity, GetObject().Position()));
    if (pose < poses.size()) mRenderer->SetSprite(poses[pose]);
    // Turning the sprite to a leftward heading would leave it on its back; the flip puts it
    // upright again.
    mRenderer->SetFlipY(velocity.x < 0.0f);
    if (LengthSquared(velocity) > 0.0f) GetObject().SetLocalRotation(DegreesOf(velocity));

    updateSmoke(deltaTime, penguin->Powered());
    // The flag is exchanged only once the penguin is impacting, so the sound starts on the first
    // such frame and not again during the hold.
    if (penguin->IsImpacting() && !std::exchange(mbImpactPlayed, true) && mArt) mArt->PlayImpact();
}

void PettyPenguinFlightVisual::OnEnable() {
    // The trail is no child of the penguin and would otherwise stay on show without it.
    if (mSmokeRoot) mSmokeRoot->SetActive(true);
}

void PettyPenguinFlightVisual::OnDisable() {
    if (mSmokeRoot) mSmokeRoot->SetActive(false);
}

void PettyPenguinFlightVisual::OnDestroy() {
    Discard(mSmokeRoot);
}

void PettyPenguinFlightVisual::updateSmoke(float deltaTime, bool emitting) {
    mSmokeTimer += deltaTime;
    if (emitting && mSmokeTimer >= SMOKE_INTERVAL) {
        // Keeps the remainder so that the spacing holds on average, but a long frame leaves one
        // puff, not several: after 0.1 seconds one is placed and 0.02 is carried over.
        mSmokeTimer = std::fmod(mSmokeTimer, SMOKE_INTERVAL);
        // Only the renderer survives in the slot; the puff keeps the nozzle's place at this
        // moment, not the nozzle itself.
        mSmoke[std::size_t(mNextSmoke)] = {mSmoke[std::size_t(mNextSmoke)].Renderer, mExhaust->Position(), 0.0f};
        mNextSmoke = (mNextSmoke + 1) % SMOKE_COUNT;
    }
    for (Puff& puff : mSmoke) {
        puff.Age += deltaTime;
        // Runs from 0 to 1 over the puff's life. Halfway, the scale is 0.16 + 0.13 = 0.29 and the
        // alpha 0.375.
        const float u = puff.Age / SMOKE_LIFETIME;
        puff.Renderer->SetEnabled(u < 1.0f);
        if (u >= 1.0f) continue;
        puff.Position.y += SMOKE_RISE * deltaTime;
        Object& object = puff.Renderer->GetObject();
        object.SetPosition(puff.Position);
        object.SetLocalRotation(0.0f);
        object.SetLocalScale(Vec2(SMOKE_SMALLEST + SMOKE_GROWTH * u));
        puff.Renderer->SetTint(Color{}.WithAlpha(SMOKE_ALPHA * (1.0f - u)));
    }
}

void PettyPenguinBurst::Initialize(const PenguinArtwork& art, const MaterialPtr& material, float direction) {
    mFoam = art.Foam();
    mPoses = art.Poses();
    mCloud = &addRenderer(GetObject(), material, CLOUD_ORDER);
    if (!mFoam.empty()) mCloud->SetSprite(mFoam[0]);
    mPenguin = &addRenderer(GetObject().CreateChild("Offended penguin"), material, OFFENDED_ORDER);
    mPenguin->SetFlipX(direction < 0.0f);
    mPenguin->SetEnabled(false);
}

void PettyPenguinBurst::OnFrame(float deltaTime) {
    mElapsed += deltaTime;
    const float e = mElapsed;
    // Each frame lasts 0.2 seconds, and the fourth stays from 0.6 seconds on. A sheet that is not
    // empty must hold all four.
    if (!mFoam.empty()) mCloud->SetSprite(mFoam[std::size_t(std::min(int(FOAM_FRAME_RATE * e), 3))]);
    // Full until 0.7 seconds and gone at 1.2, well before the penguin in front of it.
    mCloud->SetTint(Color{}.WithAlpha(Clamp01((1.2f - e) * 2.0f)));
    GetObject().SetLocalScale(Vec2(0.7f + 0.45f * Clamp01(4.0f * e)));

    mPenguin->SetEnabled(e >= OFFENDED_APPEARS);
    const auto pose = e < OFFENDED_SWOONS ? PenguinPose::Offended : PenguinPose::Swooning;
    if (std::size_t(pose) < mPoses.size()) mPenguin->SetSprite(mPoses[std::size_t(pose)]);
    Object& penguin = mPenguin->GetObject();
    penguin.SetLocalPosition({0.0f, OFFENDED_RISE * Clamp01((e - OFFENDED_APPEARS) * 3.0f)});
    // Trembles 6 degrees either way, between five and six times a second, until it swoons.
    penguin.SetLocalRotation(e < OFFENDED_SWOONS ? std::sin(35.0f * e) * 6.0f : 0.0f);
    mPenguin->SetTint(Color{}.WithAlpha(Clamp01((DURATION - e) / FADE_SECONDS)));
    if (e >= DURATION) GetObject().Destroy();
}

} // namespace Brindax::Gameplay
