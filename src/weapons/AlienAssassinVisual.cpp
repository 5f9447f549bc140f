/*
 * Shows the strike as a set of sprites, each made once and then switched, moved and scaled to fit
 * the current phase. Initialize creates them and poses them at once, and OnAfterFrame poses them
 * again after each frame. The pose is worked out afresh from the attack's phase, clock and
 * positions, so no animation state is kept here. The attack itself is only read.
 */
#include "weapons/AlienAssassinVisual.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"
#include "fighters/SlugController.h"
#include "presentation/PrototypeVisuals.h"
#include "presentation/WeaponSheetCuts.h"
#include "weapons/AlienAssassinAttack.h"
#include "weapons/AssassinArtwork.h"

#include <array>

namespace Brindax::Gameplay {
namespace {

using Cuts::AssassinEffect;
using Cuts::AssassinPose;
using Phase = AlienAssassinAttack::AssassinPhase;

constexpr Color PORTRAIT_TINT{0.5f, 1.0f, 0.3f, 0.9f};
constexpr Color RIFT_TINT{0.65f, 1.0f, 0.8f, 0.65f};
// The longer side of the portrait is scaled to this.
constexpr float PORTRAIT_SIDE = 0.65f;
constexpr Vec2 PANEL_OFFSET{1.05f, 1.4f};
constexpr float PANEL_SCALE = 0.55f;
constexpr float RIFT_HEIGHT = 0.85f;
// Matches the muzzle offset in the attack, so the charge glows where the beam will start. Change
// both together.
constexpr Vec2 MUZZLE{0.75f, 1.15f};
constexpr float MARK_HEIGHT = 1.2f;

const SpritePtr& effect(const AssassinArtwork& art, AssassinEffect which) {
    // The enum value is the index, so the sheet must keep the enum's order and hold all its
    // entries.
    return art.Effects()[std::size_t(which)];
}

AssassinPose poseOf(Phase phase, float t) {
    switch (phase) {
    // The blade sweep in pose() appears at the same 0.35, so change both together.
    case Phase::Uppercut: return t < 0.35f ? AssassinPose::WindUp : AssassinPose::Uppercut;
    case Phase::Charging: return AssassinPose::Charging;
    case Phase::Firing: return AssassinPose::Firing;
    case Phase::Recoiling: return AssassinPose::Recoiling;
    case Phase::Smug: return AssassinPose::Smug;
    case Phase::Cloaking:
    case Phase::Eyes:
    case Phase::Finished: return AssassinPose::Cloaking;
    // Marking, Decloaking and Checking share this pose. The body is hidden during Marking.
    default: return AssassinPose::Checking;
    }
}

void place(SpriteRenderer& renderer, bool shown, Vec2 position, Vec2 scale, float degrees = 0.0f) {
    renderer.SetEnabled(shown);
    Object& object = renderer.GetObject();
    object.SetPosition(position);
    object.SetLocalScale(scale);
    object.SetLocalRotation(degrees);
}

float smoothStep(float t) {
    return t * t * (3.0f - 2.0f * t);
}

} // namespace

void AlienAssassinVisual::Initialize(AlienAssassinAttack& attack, const AssassinArtwork& art,
                                     PrototypeVisuals& visuals) {
    mAttack = &attack;
    mArt = &art;
    const auto add = [&](const char* name, SpritePtr sprite, int order) {
        return &visuals.CreateSprite(GetObject(), name, std::move(sprite), order);
    };
    mBody = add("Assassin body", art.Poses()[0], 8);
    mRift = add("Assassin cloak distortion", effect(art, AssassinEffect::Rift), 7);
    mPanel = add("Assassin wanted hologram", effect(art, AssassinEffect::Panel), 10);
    const SlugController* target = attack.Target();
    SpritePtr portrait = target ? AssassinArtwork::Portrait(visuals, target->Type()) : nullptr;
    // A portrait of 1.3 by 0.9 gets the scale 0.65 / 1.3 = 0.5. The floor of 0.01 prevents a
    // division by zero. The size has to be read before the sprite is moved away below.
    if (portrait) mPortraitScale = PORTRAIT_SIDE / std::max(0.01f, std::max(portrait->Size().x, portrait->Size().y));
    mPortrait = add("Assassin victim portrait", std::move(portrait), 11);
    mPortrait->SetTint(PORTRAIT_TINT);
    mSlash = add("Assassin blade sweep", effect(art, AssassinEffect::Slash), 9);
    mCharge = add("Assassin charging muzzle", effect(art, AssassinEffect::Flare), 10);
    mBeam = add("Assassin green laser", effect(art, AssassinEffect::Beam), 12);
    mImpact = add("Assassin laser impact", effect(art, AssassinEffect::Flare), 13);
    mEyes = add("Assassin floating eyes", effect(art, AssassinEffect::Eyes), 9);
    mMark = add("Assassin victim mark", effect(art, AssassinEffect::Rift), 10);
    // Sets every sprite to the current phase at once, instead of leaving them as created until the
    // next frame ends.
    pose();
}

void AlienAssassinVisual::OnAfterFrame(float /*deltaTime*/) {
    // Without an attack the sprites keep their last pose.
    if (mAttack && mArt) pose();
}

void AlienAssassinVisual::pose() {
    const AlienAssassinAttack& attack = *mAttack;
    const Phase phase = attack.Phase();
    const float facing = float(attack.Facing());
    const Vec2 at = attack.Position();
    // Finished lasts no time, so the lower bound avoids dividing by zero.
    const float t = Clamp01(attack.PhaseElapsed() / std::max(attack.PhaseDuration(), 0.001f));
    const bool flipped = facing < 0.0f;

    mBody->SetSprite(mArt->Poses()[std::size_t(poseOf(phase, t))]);
    mBody->SetFlipX(flipped);
    place(*mBody, phase != Phase::Marking && phase != Phase::Eyes, at, Vec2(1.0f));
    // The body fades in over Decloaking and out over Cloaking.
    mBody->SetAlpha(phase == Phase::Decloaking ? t : phase == Phase::Cloaking ? 1.0f - t : 1.0f);

    place(*mRift, phase == Phase::Marking || phase == Phase::Decloaking || phase == Phase::Cloaking,
          at + Vec2(0.0f, RIFT_HEIGHT), {0.65f + 0.04f * std::sin(35.0f * attack.Elapsed()), 0.95f});
    mRift->SetTint(RIFT_TINT);

    const Vec2 poster = at + Vec2(PANEL_OFFSET.x * facing, PANEL_OFFSET.y);
    place(*mPanel, phase == Phase::Checking, poster, Vec2(PANEL_SCALE));
    const SpritePtr& portrait = mPortrait->GetSprite();
    // A sprite's origin need not be its middle. Taking off the scaled centre puts the middle of
    // the face on the poster.
    const Vec2 portraitCenter = portrait ? portrait->Bounds().Center() * mPortraitScale : Vec2(0.0f);
    place(*mPortrait, phase == Phase::Checking && portrait, poster - portraitCenter, Vec2(mPortraitScale));

    mSlash->SetFlipX(flipped);
    place(*mSlash, phase == Phase::Uppercut && t > 0.35f, {at.x + MUZZLE.x * facing, at.y + 0.5f + t}, Vec2(0.8f));
    place(*mCharge, phase == Phase::Charging, at + Vec2(MUZZLE.x * facing, MUZZLE.y), Vec2(0.08f + 0.37f * t));

    const Vec2 beam = attack.BeamEnd() - attack.BeamOrigin();
    // The sprite is centred between the beam's ends and turned along it. Half the length as scale
    // makes a sprite two units wide span it exactly: a beam of 18 gets 9. The thickness swells
    // from 1.15 to 1.5 and back.
    place(*mBeam, phase == Phase::Firing, (attack.BeamOrigin() + attack.BeamEnd()) * 0.5f,
          {0.5f * Length(beam), 1.15f + 0.35f * std::sin(PI * t)}, DegreesOf(beam));
    place(*mImpact, phase == Phase::Firing, attack.BeamEnd(), Vec2(0.45f + 0.75f * t));

    mEyes->SetFlipX(flipped);
    place(*mEyes, phase == Phase::Eyes, {at.x + 0.05f * facing, at.y + 0.86f}, Vec2(0.36f));
    // The eyes stay fully visible for the first 0.3 of the phase, then fade smoothly. At t = 0.65
    // the alpha is 0.5.
    mEyes->SetAlpha(1.0f - smoothStep(Clamp01((t - 0.3f) / 0.7f)));

    const SlugController* target = attack.Target();
    // The target can disappear during the strike. The mark is then hidden, and the alien's
    // position only fills the argument.
    const Vec2 mark = target ? target->ProjectileHitCollider().Bounds().Center() + Vec2(0.0f, MARK_HEIGHT) : at;
    place(*mMark, phase == Phase::Marking && target, mark, Vec2(0.3f + 0.1f * t));
}

} // namespace Brindax::Gameplay
