/*
 * Drives a hook through two states, flying and attached, told apart by whether an active rope
 * exists. In flight `Advance` traces the tip forward until it meets ground, water or the end of
 * its reach; ground leads to `attach`, which puts a rope and a slippery material on the fighter.
 * From then on each step checks the support, then turns the stored input into rope length and
 * forces on the body. `OnStop` undoes what `attach` did. `Trace` shares the segment test with the
 * flight, so the aiming line and the hook stop by the same rules.
 */
#include "weapons/GrapplingHook.h"

#include "engine/Runtime.h"
#include "engine/physics/Body.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rope.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Object.h"
#include "fighters/SlugController.h"
#include "presentation/PrototypeVisuals.h"
#include "presentation/WaterSurfaceView.h"
#include "terrain/DestructibleTerrain.h"
#include "terrain/PhysicsLayers.h"

namespace Brindax::Gameplay {
namespace {

constexpr Color ROPE_COLOR{1.0f, 0.77f, 0.36f};
constexpr float ROPE_WIDTH = 0.065f;
constexpr int ROPE_ORDER = 9;
constexpr int HEAD_ORDER = 10;
/// The hook's picture points this way.
constexpr float HEAD_DRAWN_ANGLE = 45.0f;
/// A slack rope sags by half its slack, but no further than this.
constexpr float MOST_SAG = 0.7f;
/// A hook this close to its ground still holds.
constexpr float SUPPORT_TOLERANCE = 0.01f;
/// Closer than this, the rope has no direction.
constexpr float SHORTEST_ROPE = 0.001f;

} // namespace

Vec2 GrapplingHook::Trace(const Physics& physics, Vec2 origin, Vec2 direction, const WaterSurfaceView* water) {
    return traceSegment(physics, origin, direction, MAX_REACH, water).End;
}

// Water shortens the ray before the ground is looked for, so ground below the surface cannot be
// caught.
GrapplingHook::Segment GrapplingHook::traceSegment(const Physics& physics, Vec2 start, Vec2 direction, float distance,
                                                   const WaterSurfaceView* water) {
    float usable = distance;
    if (water) {
        const float surface = water->SurfaceHeight();
        if (start.y <= surface) {
            usable = 0.0f;
        } else if (direction.y < 0.0f) {
            // From 3 units above the water with a downward part of -0.6, the ray may run 5 units.
            usable = std::min(distance, (surface - start.y) / direction.y);
        }
    }
    if (usable > 0.0f) {
        if (const auto hit = physics.CastRay(start, direction, usable, QueryFilter::WithoutTriggers(TERRAIN_MASK)))
            return {hit->Point, hit->Other, true};
    }
    // A `usable` shorter than the distance means that water cut the ray. A start at or below the
    // surface stops on the spot.
    return {start + direction * usable, nullptr, usable < distance};
}

void GrapplingHook::Launch(SlugController& actor, Vec2 origin, Vec2 direction, PrototypeVisuals& visuals,
                           Callback finished, const WaterSurfaceView* water) {
    mActor = &actor;
    mWater = water;
    mDirection = Normalized(direction);
    mTip = origin;
    mRemaining = MAX_REACH;
    Start(std::move(finished));

    mRopeLine = &GetObject().Add<LineRenderer>(ROPE_COLOR, ROPE_WIDTH, ROPE_ORDER);
    mRopeLine->SetMaterial(visuals.SharedMaterial());
    SpriteRenderer& head = visuals.CreateSprite(GetObject(), "Hook head", visuals.GrapplingHookSprite(), HEAD_ORDER);
    // A shot straight up, at 90 degrees, turns the picture by 45.
    head.GetObject().SetLocalRotation(DegreesOf(mDirection) - HEAD_DRAWN_ANGLE);
    mHead = &head.GetObject();
    drawRope();
}

void GrapplingHook::SetInput(float horizontalPump, float reel) {
    mPump = std::clamp(horizontalPump, -1.0f, 1.0f);
    mReel = std::clamp(reel, -1.0f, 1.0f);
}

bool GrapplingHook::IsAttached() const {
    const Rope* rope = mRope.Get();
    return rope && rope->IsActiveAndEnabled();
}

float GrapplingHook::RopeLength() const {
    return IsAttached() ? mRope->Length() : 0.0f;
}

void GrapplingHook::Advance(float deltaTime) {
    const SlugController* actor = mActor.Get();
    if (!actor || !actor->IsAlive() || !actor->GetBody().IsSimulated()) return Finish();
    if (!IsAttached()) return fly(deltaTime);
    if (!hasSupport()) return Finish();
    // The sign of the input picks at most one of the two; at zero the rope keeps its length.
    if (mReel > 0.0f) reelIn(deltaTime);
    if (mReel < 0.0f) payOut(deltaTime);
    pump();
}

void GrapplingHook::fly(float deltaTime) {
    // The last step is cut to the reach that is left. A flight of full reach takes about 0.57
    // seconds.
    const float step = std::min(mRemaining, deltaTime * FLIGHT_SPEED);
    const Segment segment = traceSegment(GetRuntime().GetPhysics(), mTip, mDirection, step, mWater.Get());
    mTip = segment.End;
    mRemaining -= step;
    // Tested before the reach, so ground met at the very end of it still holds.
    if (segment.Surface) return attach(*segment.Surface);
    if (segment.Stopped || mRemaining <= 0.0f) Finish();
}

void GrapplingHook::attach(Collider& surface) {
    mSurface = &surface;
    if (DestructibleTerrain* terrain = surface.GetObject().Find<DestructibleTerrain>()) {
        mTerrain = terrain;
        // Remembered so that `hasSupport` can tell when the terrain has changed.
        mTerrainSync = terrain->SynchronizationCount();
    }
    SlugController& actor = *mActor;
    const float length = std::clamp(Distance(actor.Position(), mTip), MINIMUM_LENGTH, MAX_REACH);
    mRope = &actor.GetObject().Add<Rope>(mTip, length);
    // The saved material also tells `OnStop` that the fighter was altered and must be restored.
    mPreviousMaterial = actor.HitCollider().Material();
    actor.HitCollider().SetMaterial(SWING_MATERIAL);
    actor.SetGrappleControl(true);
    actor.GetBody().Wake();
}

bool GrapplingHook::hasSupport() {
    const Collider* surface = mSurface.Get();
    if (!surface || !surface->IsPresent()) return false;
    if (const DestructibleTerrain* terrain = mTerrain.Get()) {
        // The distance is measured again only after the terrain has synchronized anew. A surface
        // without terrain is measured at each call.
        if (terrain->SynchronizationCount() == mTerrainSync) return true;
        mTerrainSync = terrain->SynchronizationCount();
    }
    return surface->DistanceTo(mTip) <= SUPPORT_TOLERANCE;
}

void GrapplingHook::reelIn(float deltaTime) {
    const float length = Distance(mTip, mActor->Position());
    // The speed is capped so that one step cannot pass the minimum length: at 0.80 units and a
    // step of 0.02 seconds it is 2.5 instead of 4.5.
    const float speed = std::min(mReel * REEL_SPEED, std::max(length - MINIMUM_LENGTH, 0.0f) / deltaTime);
    // Starts from the real distance rather than the rope's length, so reeling in takes up any
    // slack at once.
    mRope->SetLength(std::clamp(length - deltaTime * speed, MINIMUM_LENGTH, MAX_REACH));
    // A positive speed implies a length above the minimum, so the division is by more than zero.
    if (speed > 0.0f) driveAlongRope((mTip - mActor->Position()) / length, speed, deltaTime);
}

void GrapplingHook::payOut(float deltaTime) {
    float speed = -mReel * PAYOUT_SPEED;
    // Grows from the rope's own length, so slack builds up if the fighter does not move away as
    // fast.
    mRope->SetLength(std::min(mRope->Length() + speed * deltaTime, MAX_REACH));
    const Vec2 away = mActor->Position() - mTip;
    const float length = Length(away);
    if (length >= MAX_REACH) return;
    speed = std::min(speed, (MAX_REACH - length) / deltaTime);
    // With the fighter practically at the hook there is no direction to take, so it is pushed back
    // against the hook's flight.
    driveAlongRope(length > SHORTEST_ROPE ? away / length : -mDirection, speed, deltaTime);
}

void GrapplingHook::pump() {
    if (mPump == 0.0f) return;
    Body& body = mActor->GetBody();
    // The speed toward the pump's side, whichever side that is. Moving the other way gives a
    // negative value, so pumping against a swing is allowed.
    const float towardPump = mPump > 0.0f ? body.Velocity().x : -body.Velocity().x;
    if (towardPump < PUMP_TOP_SPEED) body.AddForce({PUMP_ACCELERATION * mPump * Body::MASS, 0.0f});
}

void GrapplingHook::driveAlongRope(Vec2 direction, float speed, float deltaTime) {
    Body& body = mActor->GetBody();
    body.Wake();
    const float missing = speed - Dot(direction, body.Velocity());
    // Only speeds up, never brakes. With 0.2 of speed missing and a step of 0.02 seconds it asks
    // for 10; from rest, a reel at 4.5 would ask for 225 and gets 30.
    const float acceleration = std::clamp(missing / deltaTime, 0.0f, REEL_ACCELERATION);
    body.AddForce(direction * (Body::MASS * acceleration));
}

void GrapplingHook::OnAfterFrame(float /*deltaTime*/) {
    if (IsActive() && mActor) drawRope();
}

void GrapplingHook::drawRope() {
    const Vec2 hand = mActor->GetObject().Position();
    // A rope of 10 over a distance of 9 sags by 0.5. Before attachment the length reads 0, so the
    // line is drawn straight.
    const float sag = std::min(0.5f * std::max(RopeLength() - Distance(hand, mTip), 0.0f), MOST_SAG);
    mRopeLine->SetPoints({hand, (hand + mTip) * 0.5f - Vec2(0.0f, sag), mTip});
    mHead->SetPosition(mTip);
}

void GrapplingHook::OnStop() {
    // The reference is emptied before the rope is destroyed, so the hook already reads as
    // detached.
    if (Rope* rope = std::exchange(mRope, nullptr).Get()) rope->DestroyComponent();
    if (!mPreviousMaterial) return;
    if (SlugController* actor = mActor.Get()) {
        // Taking the material out of the optional keeps a second stop from restoring it again.
        actor->HitCollider().SetMaterial(*std::exchange(mPreviousMaterial, std::nullopt));
        actor->SetGrappleControl(false);
    }
}

} // namespace Brindax::Gameplay
