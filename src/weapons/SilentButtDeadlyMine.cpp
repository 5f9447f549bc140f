/*
 * Runs a planted mine through two phases that share one clock, mElapsed: armed, then pinching.
 * Plant must come before Tick, since it sets the terrain, support and visual that Tick uses. While
 * armed, a step checks the ground, animates the flies and looks for a victim; finding one rewinds
 * the clock and starts the pinch in the same step. From then on only pinch runs, which flings the
 * victim partway through and reports the mine spent at the end, or early if the victim is lost
 * before the fling.
 */
#include "weapons/SilentButtDeadlyMine.h"

#include "engine/Runtime.h"
#include "engine/audio/AudioSource.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Object.h"
#include "fighters/SlugController.h"
#include "terrain/DestructibleTerrain.h"
#include "weapons/Facing.h"
#include "weapons/SilentMineVisual.h"

namespace Brindax::Gameplay {
namespace {

constexpr float FOOT_REACH_SQUARED = SilentButtDeadlyMine::FOOT_REACH * SilentButtDeadlyMine::FOOT_REACH;

/// The middle of a pixel's top edge.
Vec2 topOf(const TerrainMask& mask, Vec2i pixel) {
    return mask.PixelCenterToWorld(pixel.x, pixel.y) + Vec2(0.0f, 0.5f / mask.PixelsPerUnit());
}

} // namespace

std::optional<Vec2i> SilentButtDeadlyMine::TryFindSupport(const TerrainMask& mask, const SlugController& planter) {
    if (!planter.IsGrounded()) return std::nullopt;
    const Rect bounds = planter.HitCollider().Bounds();
    const Vec2 feet(bounds.Center().x, bounds.Y);
    const Vec2i low = mask.WorldToPixel({bounds.X, bounds.Y - FOOT_REACH});
    // The search stops at mid-body height, so a ledge beside the fighter's head is no support.
    const Vec2i high = mask.WorldToPixel({bounds.X + bounds.Width, bounds.Center().y});

    std::optional<Vec2i> support;
    float best = UNLIMITED;
    for (int x = low.x; x <= high.x; ++x) {
        for (int y = low.y; y <= high.y; ++y) {
            if (!mask.IsSolid(x, y) || mask.IsSolid(x, y + 1)) continue;
            const Vec2 top = topOf(mask, {x, y});
            const float distanceSquared = LengthSquared(top - feet);
            const Vec2 closest = planter.HitCollider().ClosestPoint(top);
            // The pixel nearest the feet wins, but the reach is measured from the body's outline;
            // on a tie the first one found stays.
            if (distanceSquared < best && LengthSquared(closest - top) <= FOOT_REACH_SQUARED) {
                best = distanceSquared;
                support = Vec2i(x, y);
            }
        }
    }
    return support;
}

AudioSource& SilentButtDeadlyMine::CreatePinchVoice(Object& parent) {
    return parent.CreateChild("Silent Butt Deadly pinch")
        .Add<AudioSource>(parent.GetRuntime().GetResources().LoadSound("Weapons/silent-mine-pinch-fart"));
}

void SilentButtDeadlyMine::Plant(const DestructibleTerrain& terrain, Vec2i support, SlugController& planter,
                                 const PrototypeVisuals& visuals, AudioSource& voice) {
    mTerrain = &terrain;
    mSupport = support;
    mPlanter = &planter;
    GetObject().SetPosition(topOf(terrain.Mask(), support));
    mVisual = &GetObject().Add<SilentMineVisual>();
    mVisual->Initialize(visuals);
    mPinchFart = &voice;
}

SilentButtDeadlyMine::TickResult SilentButtDeadlyMine::Tick(float seconds, const FighterList& fighters) {
    mElapsed += seconds;
    if (!mbPinching) {
        const DestructibleTerrain* terrain = mTerrain.Get();
        // Only an armed mine needs its ground: once the pinch has begun, losing the pixel no
        // longer ends it.
        if (!terrain || !terrain->Mask().IsSolid(mSupport.x, mSupport.y)) return {false, nullptr};
        mVisual->SetArmedPose(mElapsed);
        if (!lookForVictim(fighters)) return {true, nullptr};
    }
    return pinch();
}

bool SilentButtDeadlyMine::lookForVictim(const FighterList& fighters) {
    for (const auto& entry : fighters) {
        SlugController* fighter = entry.Get();
        if (!fighter || fighter->Health() <= 0.0f) continue;
        const bool touching = touches(*fighter);
        // The planter is skipped even in the step that finds it clear of the mine; from the next
        // one it counts like anyone else.
        if (fighter == mPlanter.Get()) {
            if (!touching) mPlanter = nullptr;
            continue;
        }
        if (touching && fighter->IsGrounded() && !fighter->IsWinchControlled()) {
            mVictim = fighter;
            mElapsed = 0.0f;
            mbPinching = true;
            return true;
        }
    }
    return false;
}

bool SilentButtDeadlyMine::touches(const SlugController& fighter) const {
    const Vec2 mine = GetObject().Position();
    const ShapeCollider& body = fighter.HitCollider();
    // A mine above the middle of the body is not underfoot, however close it is.
    if (mine.y > body.Bounds().Center().y) return false;
    return LengthSquared(body.ClosestPoint(mine) - mine) <= FOOT_REACH_SQUARED;
}

SilentButtDeadlyMine::TickResult SilentButtDeadlyMine::pinch() {
    const float progress = Clamp01(mElapsed / PINCH_DURATION);
    SlugController* flung = nullptr;
    // Face and facing follow the victim until the release and then stay as they were, so the hand
    // does not chase the flung fighter.
    if (!mbReleased) {
        SlugController* victim = mVictim.Get();
        if (!victim || !victim->IsAlive() || victim->IsWinchControlled()) return {false, nullptr};
        mFacing = victim->FacingDirection();
        mFace = victim->MeleeAnchor();
        // The fling comes at 0.72 * 0.48 = 0.3456 seconds; mbReleased keeps later steps from
        // repeating it.
        if (progress >= RELEASE_PROGRESS) {
            victim->ReceiveKnockback(0.0f, Facing(FLING_VELOCITY, mFacing));
            flung = victim;
            mbReleased = true;
        }
    }
    if (mVisual->SetPinchPose(mFace, mFacing, progress) && mPinchFart) mPinchFart->PlayOneShot(mPinchFart->Clip());
    // One long step can pass both the release and the end, and then returns a flung fighter with
    // Stays false.
    return {progress < 1.0f, flung};
}

} // namespace Brindax::Gameplay
