/*
 * Animates a growing, fading cloud picture and an expanding ring, both as functions of one elapsed
 * time. That time advances in `OnFrame`, not in the empty `Advance`, so the effect follows drawn
 * frames. `Initialize` must come first, since the other methods use the renderers it creates.
 */
#include "weapons/FatChanceCloud.h"

#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"
#include "weapons/FatChanceAirdrop.h"

#include <array>
#include <numbers>

namespace Brindax::Gameplay {
namespace {

constexpr int CLOUD_ORDER = 12;
constexpr int SHOCKWAVE_ORDER = 13;
constexpr float SMALLEST = 0.12f;
constexpr float GROWTH_SECONDS = 0.7f;
constexpr float FADE_SECONDS = 0.85f;
constexpr int SHOCKWAVE_POINTS = 48;
constexpr float SHOCKWAVE_WIDTH = 0.15f;
constexpr float SHOCKWAVE_SECONDS = 0.55f;
/// The ring reaches the crater's edge in half a second.
constexpr float SHOCKWAVE_SPEED = 2.0f;
constexpr Color SHOCKWAVE_COLOR{1.0f, 0.85f, 0.4f};

} // namespace

// The cloud sits on a child so that its scale does not touch the ring, whose points are local to
// this object.
void FatChanceCloud::Initialize(SpritePtr cloud, const MaterialPtr& material, Callback finished) {
    mRenderer = &GetObject().CreateChild("Rising mushroom cloud").Add<SpriteRenderer>(std::move(cloud), CLOUD_ORDER);
    mRenderer->SetMaterial(material);
    mRenderer->GetObject().SetLocalScale(Vec2(SMALLEST));
    mShockwave =
        &GetObject().Add<LineRenderer>(SHOCKWAVE_COLOR, SHOCKWAVE_WIDTH, SHOCKWAVE_ORDER, LineRenderer::Space::Local);
    mShockwave->SetMaterial(material);
    mShockwave->SetLoop(true);
    Start(std::move(finished));
}

float FatChanceCloud::Height() const {
    const SpritePtr& sprite = mRenderer->GetSprite();
    return sprite ? sprite->Size().y : 0.0f;
}

// Halfway between the picture's height above this position and the blast radius below it: a height
// of 11 and a radius of 7 give an offset of 2 upward.
Vec2 FatChanceCloud::CameraCenter() const {
    return GetObject().Position() + Vec2(0.0f, (Height() - FatChanceAirdrop::BLAST.Radius) / 2.0f);
}

void FatChanceCloud::OnFrame(float deltaTime) {
    if (!IsActive()) return;
    mElapsed += deltaTime;
    const float e = mElapsed;
    const float k = Clamp01(e / GROWTH_SECONDS);
    // Eases in and out. Halfway through the growth `s` is 0.5 and the scale 0.56.
    const float s = k * k * (3.0f - 2.0f * k);
    mRenderer->GetObject().SetLocalScale(Vec2(s + SMALLEST * (1.0f - s)));
    // Fully opaque until 2.15 seconds, then fading to nothing at 3.
    mRenderer->SetTint(Color{}.WithAlpha(Clamp01((LIFETIME - e) / FADE_SECONDS)));

    mShockwave->SetEnabled(e < SHOCKWAVE_SECONDS);
    mShockwave->SetColor(SHOCKWAVE_COLOR.WithAlpha(1.0f - e / SHOCKWAVE_SECONDS));
    mShockwave->SetRing(Vec2(0.0f), Clamp01(SHOCKWAVE_SPEED * e) * FatChanceAirdrop::BLAST.Radius, SHOCKWAVE_POINTS);
    if (e >= LIFETIME) Finish();
}

} // namespace Brindax::Gameplay
