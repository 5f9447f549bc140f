#pragma once

#include "Gameplay.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

namespace Brindax::Engine {
class Body;
class Clock;
class Object;
} // namespace Brindax::Engine

namespace Brindax::Gameplay {

class PrototypeVisuals;

/// Weightless flight by the stick for a limited time, and the pack on the fighter's back.
class FighterJetPack {
public:
    FighterJetPack(Body& body, const Clock& clock) : mBody(body), mClock(clock) {}

    bool IsActive() const { return mStart.has_value(); }
    float SecondsRemaining() const;

    /// Stops the body and takes its gravity away, until `End`.
    void Begin();
    void End();
    void Steer(Vec2 stick);
    /// One fixed step of flight.
    void Thrust();

    void BuildVisual(Object& parent, SpritePtr packSprite, const PrototypeVisuals& visuals);
    /// Keeps the pack on the back, and the flames flickering.
    void UpdateVisual(int facing);

private:
    Body& mBody;
    const Clock& mClock;
    std::optional<double> mStart;
    float mSavedGravityScale = 0.0f;
    Vec2 mInput{0.0f};
    Ref<Object> mMount;
    Ref<Object> mExhaust;
};

} // namespace Brindax::Gameplay
