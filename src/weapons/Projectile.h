#pragma once

#include "weapons/Flight.h"
#include "weapons/Weapon.h"

namespace Brindax::Engine {
class Body;
} // namespace Brindax::Engine

namespace Brindax::Gameplay {

/// A weapon whose object follows a `Flight`, on a kinematic body that it adds itself. A subclass's `Advance` sweeps the
/// flight, hands the result to `Follow`, and decides what a solid contact means.
class Projectile : public Weapon {
public:
    /// Gets the point at which to apply the blast.
    using ImpactCallback = std::function<void(Vec2 point)>;

    /// The simulated position. The object's trails it, for drawing.
    Vec2 Position() const { return mFlight.Position; }
    Vec2 Velocity() const { return mFlight.Velocity; }

protected:
    /// Places the object and starts. `Explode` reports to `impact`, `Finish` to `finished`; either may be empty.
    void StartFlight(const Flight& flight, ImpactCallback impact, Callback finished);

    /// `Flight::Age`, which finishes the weapon when it fails.
    bool Age(float deltaTime);
    /// Brings the object to the flight's position: smoothly in free flight, at once at a contact. In the water the
    /// weapon then sinks and finishes.
    void Follow(FlightContact contact);
    /// Ends the weapon and reports the impact.
    void Explode(Vec2 point);

    Flight& GetFlight() { return mFlight; }
    const Flight& GetFlight() const { return mFlight; }
    Body& GetBody() const { return *mBody; }
    const Physics& GetPhysics() const;

private:
    void OnCreate() final;

    Flight mFlight;
    ImpactCallback mOnImpact;
    Body* mBody = nullptr;
};

} // namespace Brindax::Gameplay
