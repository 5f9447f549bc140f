/*
 * Ties the object's body to a static post at the anchor with a Box2D distance joint that exists
 * only between enabling and disabling. The minimum length of zero leaves the rope free to slacken.
 */
#include "engine/physics/Rope.h"

#include "engine/Runtime.h"
#include "engine/core/Errors.h"
#include "engine/physics/Body.h"
#include "engine/physics/Native.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Object.h"

namespace Brindax::Engine {

void Rope::SetLength(float length) {
    mLength = length;
    if (!mJoint) return;
    mJoint->SetMaxLength(length);
    // Changing the limit does not wake a sleeping body, which would otherwise hang at the old
    // length.
    mLoad->SetAwake(true);
}

void Rope::OnCreate() {
    const Body* body = GetObject().Find<Body>();
    if (!body) throw InvalidOperationError("A rope needs a body on its object.");
    mLoad = body->mNative;
    mPost = GetRuntime().GetPhysics().createBody(mAnchor);
}

void Rope::OnEnable() {
    if (!mLoad) return;
    b2DistanceJointDef definition;
    definition.bodyA = mPost.get();
    definition.bodyB = mLoad.get();
    definition.length = mLength;
    definition.minLength = 0.0f;
    definition.maxLength = mLength;
    mJoint = static_cast<b2DistanceJoint*>(mLoad->GetWorld()->CreateJoint(&definition));
    mLoad->SetAwake(true);
}

void Rope::OnDisable() {
    // Clearing the pointer lets `SetLength` merely store a length while disabled, for `OnEnable`
    // to use.
    if (mJoint) mLoad->GetWorld()->DestroyJoint(std::exchange(mJoint, nullptr));
}

} // namespace Brindax::Engine
