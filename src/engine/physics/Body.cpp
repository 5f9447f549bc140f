#include "engine/physics/Body.h"

#include "engine/Runtime.h"
#include "engine/physics/Native.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Object.h"

namespace Brindax::Engine {
namespace {

constexpr float GRIP_SPEED = 0.15f;
/// Gripping at once would stall a body that is only slow for a moment, at the foot of each step of a steep climb.
constexpr float GRIP_DELAY = 0.1f;
/// Lets whole steps add up to the delay in spite of rounding.
constexpr float GRIP_DELAY_TOLERANCE = 1e-4f;

bool isSlowerThan(Vec2 velocity, float speed) {
    return LengthSquared(velocity) < speed * speed;
}

} // namespace

Vec2 Body::Position() const {
    return FromNative(mNative->GetPosition());
}

void Body::SetPosition(Vec2 position) {
    mNative->SetTransform(ToNative(position), 0.0f);
    mPreviousPosition = position;
    mDestination.reset();
    GetObject().SetLocalPosition(position);
    Wake();
}

void Body::TurnTo(float degrees) {
    if (!mTurn) mTurn = {degrees, degrees};
    mTurn->Next = degrees;
}

Vec2 Body::Velocity() const {
    return FromNative(mNative->GetLinearVelocity());
}

void Body::SetVelocity(Vec2 velocity) {
    // Any speed at all restarts the wait for sleep, which a caller that hands back the solver's noise does not intend.
    mNative->SetLinearVelocity(ToNative(isSlowerThan(velocity, b2_linearSleepTolerance) ? Vec2(0.0f) : velocity));
}

void Body::AddImpulse(Vec2 impulse) {
    SetVelocity(Velocity() + impulse / MASS);
}

void Body::AddForce(Vec2 force) {
    mNative->ApplyForceToCenter(ToNative(force), force != Vec2(0.0f));
}

float Body::GravityScale() const {
    return mNative->GetGravityScale();
}

void Body::SetGravityScale(float scale) {
    mNative->SetGravityScale(scale);
    Wake();
}

void Body::SetSimulated(bool simulated) {
    mbSimulated = simulated;
    mNative->SetEnabled(mbSimulated && IsActiveAndEnabled());
}

bool Body::IsSleeping() const {
    return !mNative->IsAwake();
}

void Body::Wake() {
    mNative->SetAwake(true);
}

std::optional<RestingFriction> Body::FrictionAtRest() const {
    if (mSlowTime < GRIP_DELAY - GRIP_DELAY_TOLERANCE) return std::nullopt;
    return mRestingFriction;
}

void Body::OnCreate() {
    GetObject().IgnoreParentTransform();
    mPreviousPosition = GetObject().Position();
    mNative = GetRuntime().GetPhysics().createBody(mPreviousPosition);
    mNative->SetEnabled(false);
    mNative->SetType(mType == BodyType::Dynamic ? b2_dynamicBody : b2_kinematicBody);
    mNative->SetFixedRotation(true);
    mNative->SetBullet(true);
}

void Body::OnEnable() {
    GetRuntime().GetPhysics().mBodies.push_back(this);
    mNative->SetEnabled(mbSimulated);
}

void Body::OnDisable() {
    std::erase(GetRuntime().GetPhysics().mBodies, this);
    mNative->SetEnabled(false);
}

void Body::beforeStep(float deltaTime) {
    // Box2D works the mass out afresh whenever a fixture goes. Ours have no density, so it would come to nothing.
    const b2MassData mass{MASS, b2Vec2(0.0f, 0.0f), 0.0f};
    mNative->SetMassData(&mass);

    mPreviousPosition = Position();
    if (mTurn) mTurn = {mTurn->To, mTurn->Next, mTurn->Next};

    if (const auto destination = std::exchange(mDestination, std::nullopt); destination && mbSimulated) {
        if (mType == BodyType::Kinematic) {
            mNative->SetTransform(ToNative(*destination), 0.0f);
        } else {
            mVelocityAfterMove = Velocity();
            const Vec2 fall = Physics::GRAVITY * (GravityScale() * deltaTime);
            mNative->SetLinearVelocity(ToNative((*destination - Position()) / deltaTime - fall));
        }
    }
    mSlowTime = isSlowerThan(Velocity(), GRIP_SPEED) ? mSlowTime + deltaTime : 0.0f;
}

void Body::afterStep() {
    if (const auto velocity = std::exchange(mVelocityAfterMove, std::nullopt)) SetVelocity(*velocity);
}

void Body::placeObject(float fraction) {
    GetObject().SetLocalPosition(Lerp(mPreviousPosition, Position(), fraction));
    if (mTurn) GetObject().SetLocalRotation(mTurn->From + std::remainder(mTurn->To - mTurn->From, 360.0f) * fraction);
}

} // namespace Brindax::Engine
