/*
 * Poses two flies while the mine waits and a hand while it pinches. Initialize must run first,
 * since it creates the sprites that both pose methods move. Each pose is worked out afresh from
 * the time or progress passed in; only mbClosed is remembered from one pinch pose to the next, so
 * that the closing of the hand is reported once. The change is one-way: SetPinchPose hides the
 * flies, and SetArmedPose does not show them again.
 */
#include "weapons/SilentMineVisual.h"

#include "engine/Runtime.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Object.h"
#include "presentation/PrototypeVisuals.h"

namespace Brindax::Gameplay {
namespace {

constexpr int SORTING_ORDER = 10;

// The flies circle an ellipse above the mine, with a wobble of their own.
constexpr float FLY_ANGULAR_SPEED = 5.4f;
constexpr Vec2 FLY_ORBIT{0.38f, 0.14f};
constexpr float FLY_ORBIT_HEIGHT = 0.32f;
constexpr float FLY_WOBBLE = 0.035f;
constexpr float FLY_WOBBLE_RATE = 2.3f;
constexpr float FLY_SWELL = 0.11f;
constexpr float FLY_TILT = 14.0f;

// The hand comes in until `CLOSE_AT`, pinches, and lets go from `RELEASE_AT`.
constexpr float CLOSE_AT = 0.3f;
constexpr float RELEASE_AT = 0.78f;
constexpr float APPROACH_DISTANCE = 0.65f;
constexpr float APPROACH_DROP = 0.25f;
constexpr float RELEASE_DISTANCE = 0.26f;
constexpr float APPROACH_SHRINK = 0.52f;
constexpr float RELEASE_SHRINK = 0.24f;

} // namespace

SpritePtr SilentMineVisual::Icon(Resources& resources) {
    return resources.LoadSprite("Weapons/silent-mine-icon");
}

void SilentMineVisual::Initialize(const PrototypeVisuals& visuals) {
    Resources& resources = GetRuntime().GetResources();
    const SpritePtr fly = resources.LoadSprite("Weapons/silent-mine-fly");
    mOpenHand = resources.LoadSprite("Weapons/silent-mine-hand-open");
    mPinchingHand = resources.LoadSprite("Weapons/silent-mine-hand-pinch");
    mFlies = {&visuals.CreateSprite(GetObject(), "Circling fly A", fly, SORTING_ORDER),
              &visuals.CreateSprite(GetObject(), "Circling fly B", fly, SORTING_ORDER)};
    mHand = &visuals.CreateSprite(GetObject(), "Nose pinch", mOpenHand, SORTING_ORDER);
    mHand->GetObject().SetActive(false);
    SetArmedPose(0.0f);
}

void SilentMineVisual::SetArmedPose(float elapsed) {
    for (std::size_t i = 0; i < mFlies.size(); ++i) {
        // Adding PI for the second fly keeps it half a turn from the first on the ellipse.
        const float angle = FLY_ANGULAR_SPEED * elapsed + static_cast<float>(i) * PI;
        Object& fly = mFlies[i]->GetObject();
        fly.SetLocalPosition({FLY_ORBIT.x * std::cos(angle), FLY_ORBIT_HEIGHT + FLY_ORBIT.y * std::sin(angle) +
                                                                 FLY_WOBBLE * std::sin(FLY_WOBBLE_RATE * angle)});
        fly.SetLocalScale(Vec2(1.0f + FLY_SWELL * std::sin(angle)));
        fly.SetLocalRotation(FLY_TILT * std::sin(2.0f * angle));
        mFlies[i]->SetFlipX(std::sin(angle) > 0.0f);
    }
}

bool SilentMineVisual::SetPinchPose(Vec2 faceWorld, int facing, float progress) {
    for (SpriteRenderer* fly : mFlies) fly->GetObject().SetActive(false);
    Object& hand = mHand->GetObject();
    hand.SetActive(true);
    mHand->SetFlipX(facing < 0);

    // Stays 0 until progress 0.78 and then grows to 1; at 0.89 it is 0.11 / 0.22 = 0.5.
    const float release = Clamp01((progress - RELEASE_AT) / (1.0f - RELEASE_AT));
    const float away = 1.0f - SmoothStep(progress / CLOSE_AT);
    const bool pinching = progress >= CLOSE_AT && release <= 0.0f;
    // The exchange yields the old value, so only the first pinching call returns true, even if
    // progress jumps past 0.3 itself.
    const bool closes = pinching && !std::exchange(mbClosed, true);
    if (!pinching) mbClosed = false;
    mHand->SetSprite(pinching ? mPinchingHand : mOpenHand);

    // The hand comes from in front of the face and withdraws the same way, whichever way the
    // victim looks.
    const float side = facing >= 0 ? 1.0f : -1.0f;
    hand.SetPosition({faceWorld.x + side * (RELEASE_DISTANCE * release + APPROACH_DISTANCE * away),
                      faceWorld.y - APPROACH_DROP * away});
    // The scale grows from 0.48 at the start to 1 at the nose, then falls to 0.76 at the end.
    hand.SetLocalScale(Vec2(1.0f - APPROACH_SHRINK * away - RELEASE_SHRINK * release));
    mHand->SetAlpha(1.0f - release);
    return closes;
}

} // namespace Brindax::Gameplay
