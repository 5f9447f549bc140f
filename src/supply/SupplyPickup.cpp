/*
 * Runs a crate from its drop to its collection. Fixed steps move a kinematic body by hand, either
 * falling or checking that the ground is still there, and frames animate only the artwork and glow
 * of a landed crate. One landed flag links the two, and changing it also resets the animation.
 * Initialize must come first, because the steps use the body, artwork and glow without checking
 * them.
 */
#include "supply/SupplyPickup.h"

#include "engine/Runtime.h"
#include "engine/physics/Physics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"
#include "fighters/SlugController.h"
#include "supply/SupplyArtwork.h"
#include "terrain/PhysicsLayers.h"
#include "worldgen/GeneratedWorld.h"

namespace Brindax::Gameplay {

namespace {

constexpr Vec2 DOWN{0.0f, -1.0f};
constexpr float GRAVITY = 9.8f;
constexpr float COLLISION_FRACTION = 0.78f;
constexpr float RESTING_GAP = 0.01f;
// Must exceed RESTING_GAP, or a resting crate would not find the ground it hovers over and would
// start to fall again.
constexpr float SUPPORT_REACH = 0.08f;

constexpr int GLOW_PIXELS = 64;
constexpr float GLOW_SCALE = 2.5f;
constexpr float BOB_RADIANS_PER_SECOND = 3.0f;
constexpr float LOWEST_BOB = 0.04f;
constexpr float HIGHEST_BOB = 0.16f;
constexpr float FAINTEST_GLOW = 0.55f;
constexpr float BRIGHTEST_GLOW = 0.8f;

// Falls from 1 at the centre through 0.25 halfway out to 0 at the rim.
float GlowAlpha(float distance) {
    return (1.0f - distance) * (1.0f - distance);
}

std::optional<CastHit> GroundBelow(const Body& crate, float size, float distance) {
    return crate.GetRuntime().GetPhysics().Cast(Shape::Box(Vec2(size)), crate.Position(), DOWN, distance, TERRAIN_MASK);
}

} // namespace

void SupplyPickup::Initialize(FighterList combatants, float size, SpriteRenderer& artwork, Collect collect,
                              Color glowColor, std::string glowName) {
    mCombatants = std::move(combatants);
    mCollect = std::move(collect);
    // The box is smaller than the picture: a crate 2 units wide collides as 1.56.
    mSize = size * COLLISION_FRACTION;
    mArtwork = &artwork.GetObject();

    Object& glow = GetObject().CreateChild(std::move(glowName));
    // The disc is one unit wide, so its scale is its width in units.
    glow.SetLocalScale(Vec2(GLOW_SCALE * size));
    mGlow = &glow.Add<SpriteRenderer>(MakeSoftDisc("Crate glow", GLOW_PIXELS, GlowAlpha), artwork.Order() - 1);
    mGlow->SetTint(glowColor);
    mGlow->SetEnabled(false);

    mBody = &GetObject().Add<Body>(BodyType::Kinematic);
    GetObject().Add<ShapeCollider>(Shape::Box(Vec2(mSize)), ColliderRole::Trigger);
}

void SupplyPickup::OnFixedStep(float deltaTime) {
    if (mbLanded) {
        // The very box that landed: a narrower one can miss the ledge that caught it, and it would land for ever.
        if (GroundBelow(*mBody, mSize, SUPPORT_REACH)) return;
        // The fall begins in this same step, from rest, since landing set the velocity to zero.
        setLanded(false);
    }
    fall(deltaTime);
}

void SupplyPickup::OnFrame(float deltaTime) {
    if (!mbLanded) return;
    mBobTime += deltaTime;
    const float swing = 0.5f * (std::sin(BOB_RADIANS_PER_SECOND * mBobTime) + 1.0f);
    // Only the child objects move, so the collision box stays on the ground while the picture
    // bobs.
    lift(Lerp(LOWEST_BOB, HIGHEST_BOB, swing));
    mGlow->SetAlpha(Lerp(FAINTEST_GLOW, BRIGHTEST_GLOW, swing));
}

void SupplyPickup::OnTriggerOverlap(Collider& other) {
    auto* fighter = other.GetObject().Find<SlugController>();
    if (!GetObject().IsActive() || !fighter || !fighter->IsAlive()) return;
    // Other fighters in the scene may touch the crate without taking it; only those handed to
    // Initialize count.
    if (std::ranges::find(mCombatants, Ref(fighter)) == mCombatants.end()) return;

    // Removed first, so that a second touch in this step finds nothing.
    GetObject().Remove();
    mCollect(*fighter);
}

void SupplyPickup::fall(float deltaTime) {
    // The speed grows before it is used: from rest, a step of 0.02 s gives a speed of 0.196 and a
    // drop of 0.00392.
    mVelocity += deltaTime * GRAVITY;
    const float distance = mVelocity * deltaTime;
    // The box is swept over the whole distance of this step, so a fast crate cannot pass through
    // thin ground.
    if (const std::optional<CastHit> ground = GroundBelow(*mBody, mSize, distance)) {
        // The centroid is where the box's centre is on contact; subtracting DOWN raises it by the
        // gap.
        mBody->MoveTo(ground->Centroid - DOWN * RESTING_GAP);
        mVelocity = 0.0f;
        return setLanded(true);
    }

    const Vec2 next = mBody->Position() + DOWN * distance;
    mBody->MoveTo(next);
    if (next.y < GeneratedWorld::WaterSurfaceHeight) GetObject().Remove();
}

void SupplyPickup::setLanded(bool landed) {
    mbLanded = landed;
    mGlow->SetEnabled(landed);
    // The next landing then starts mid-swing, as sin(0) gives a swing of 0.5 and a lift of 0.1.
    mBobTime = 0.0f;
    lift(0.0f);
}

void SupplyPickup::lift(float height) {
    mArtwork->SetLocalPosition({0.0f, height});
    mGlow->GetObject().SetLocalPosition({0.0f, height});
}

} // namespace Brindax::Gameplay
