/*
 * Flies a body by the stick for ten seconds and shows a pack with flames on the fighter's back.
 * `Begin` saves the gravity scale and the start time, `Steer` stores the stick, `Thrust` turns it
 * into a velocity, and `End` gives the gravity back. The start time doubles as the active flag. A
 * second `Begin` within one flight would save the zero scale and lose the real one.
 */
#include "fighters/FighterJetPack.h"

#include "engine/core/Clock.h"
#include "engine/physics/Body.h"
#include "engine/scene/Object.h"
#include "presentation/PrototypeVisuals.h"

namespace Brindax::Gameplay {
namespace {

constexpr double JET_PACK_DURATION = 10.0;
constexpr float JET_PACK_SPEED = 6.0f;

/// On a fighter that faces right.
constexpr Vec2 MOUNT_POSITION{-0.36f, 0.43f};
constexpr float PACK_HEIGHT = 0.9f;
constexpr int PACK_ORDER = 6;
constexpr Vec2 EXHAUST_POSITION{0.0f, -0.32f};

// The flames' length, as a scale.
constexpr float IDLE_FLAME = 0.75f;
constexpr float THRUST_FLAME = 0.45f;
constexpr float FLICKER = 0.13f;
constexpr float FLICKER_RATE = 28.0f;

} // namespace

float FighterJetPack::SecondsRemaining() const {
    // A flight that began at 5.0 has 2.5 seconds left at fixed time 12.5.
    return mStart ? std::max(0.0f, static_cast<float>(JET_PACK_DURATION - (mClock.FixedTime() - *mStart))) : 0.0f;
}

void FighterJetPack::Begin() {
    mSavedGravityScale = mBody.GravityScale();
    mBody.SetGravityScale(0.0f);
    mBody.SetVelocity(Vec2(0.0f));
    mStart = mClock.FixedTime();
}

void FighterJetPack::End() {
    mStart.reset();
    mInput = Vec2(0.0f);
    mBody.SetGravityScale(mSavedGravityScale);
    Discard(mMount);
}

void FighterJetPack::Steer(Vec2 stick) {
    // Only a stick longer than 1 is shortened, so (1, 1) flies no faster than (1, 0), and half a
    // stick gives half speed.
    mInput = LengthSquared(stick) > 1.0f ? Normalized(stick) : stick;
}

void FighterJetPack::Thrust() {
    mBody.SetVelocity(mInput * JET_PACK_SPEED);
}

void FighterJetPack::BuildVisual(Object& parent, SpritePtr packSprite, const PrototypeVisuals& visuals) {
    mMount = &parent.CreateChild("Jet Pack");
    const Vec2 scale(PACK_HEIGHT / packSprite->Size().y);
    visuals.CreateSprite(*mMount, "Strapped pack", std::move(packSprite), PACK_ORDER).GetObject().SetLocalScale(scale);

    mExhaust = &mMount->CreateChild("Jet exhaust", EXHAUST_POSITION);
    for (const float x : {-0.17f, 0.07f}) {
        visuals.Shape(*mExhaust, "Flame", {x, -0.15f}, {0.16f, 0.43f}, {1.0f, 0.38f, 0.09f}, 4);
        visuals.Shape(*mExhaust, "Flame core", {x, -0.07f}, {0.09f, 0.26f}, {1.0f, 0.91f, 0.4f}, 5);
    }
}

void FighterJetPack::UpdateVisual(int facing) {
    if (!mMount) return;
    const Vec2 mirror(facing, 1.0f);
    mMount->SetLocalPosition(MOUNT_POSITION * mirror);
    mMount->SetLocalScale(mirror);
    const float flicker = FLICKER * std::sin(FLICKER_RATE * mClock.Time());
    // At rest the length swings between 0.62 and 0.88, at full stick between 1.07 and 1.33.
    mExhaust->SetLocalScale({1.0f, IDLE_FLAME + THRUST_FLAME * Length(mInput) + flicker});
}

} // namespace Brindax::Gameplay
