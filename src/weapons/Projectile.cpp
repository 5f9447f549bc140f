/*
 * Keeps a projectile's body in step with its `Flight` and ends it in one way only: `Finish` for
 * age or water, `Explode` for an impact. `StartFlight` must come first, since it fills in the
 * flight and the callbacks that the others use.
 */
#include "weapons/Projectile.h"

#include "engine/Runtime.h"
#include "engine/physics/Body.h"
#include "engine/scene/Object.h"
#include "presentation/WaterSurfaceView.h"

namespace Brindax::Gameplay {

void Projectile::StartFlight(const Flight& flight, ImpactCallback impact, Callback finished) {
    mFlight = flight;
    mOnImpact = std::move(impact);
    mBody->SetPosition(flight.Position);
    Start(std::move(finished));
}

bool Projectile::Age(float deltaTime) {
    if (!mFlight.Age(deltaTime)) Finish();
    return IsActive();
}

void Projectile::Follow(FlightContact contact) {
    if (contact == FlightContact::None) {
        mBody->MoveTo(mFlight.Position);
        return;
    }
    // At a contact the body is put in place outright, not moved there as in free flight.
    mBody->SetPosition(mFlight.Position);
    if (contact == FlightContact::Water) {
        mFlight.Velocity = Vec2(0.0f);
        mFlight.Water->PlaySink(GetObject(), mFlight.Position);
        Finish();
    }
}

void Projectile::Explode(Vec2 point) {
    FinishWith([this, point] {
        if (mOnImpact) mOnImpact(point);
    });
}

const Physics& Projectile::GetPhysics() const {
    return GetRuntime().GetPhysics();
}

void Projectile::OnCreate() {
    mBody = &GetObject().Add<Body>(BodyType::Kinematic);
}

} // namespace Brindax::Gameplay
