#pragma once

#include "battle/view/BattleCamera.h"
#include "weapons/PrototypeWeapon.h"

#include <optional>
#include <string>

namespace Brindax::Gameplay {

class BattleClock;
class Battlefield;
class InputGates;
class Match;
class PrototypeVisuals;
class ShotEffects;
class ShotLedger;
struct BattleSignals;

/// All of the battle that a weapon may touch.
struct WeaponContext {
    /// The parent of every weapon object.
    Object& Root;
    PrototypeVisuals& Visuals;
    Battlefield& Field;
    Match& CurrentMatch;
    BattleClock& Time;
    const InputGates& Gates;
    BattleSignals& Signals;
    BattleCamera& View;
    ShotEffects& Effects;
    ShotLedger& Shots;

    /// Writes the line that follows every blast.
    void LogImpact() const;
};

/// The controls at the moment of firing.
struct LaunchOrder {
    PrototypeWeapon Weapon;
    /// In degrees.
    float Angle;
    /// In units per second.
    float Power;
};

struct FuseCountdown {
    /// Where the burning thing is, in the world.
    Vec2 Position;
    int Seconds;
};

/// Starts the weapons of one kind, and looks after them until their shot ends.
class WeaponFamily : public Tracked {
public:
    explicit WeaponFamily(const WeaponContext& context) : mContext(context) {}
    virtual ~WeaponFamily() = default;

    virtual bool Handles(PrototypeWeapon weapon) const = 0;
    /// Called only while battle input is accepted. A refusal is silent and creates nothing.
    virtual bool Start(const LaunchOrder& order) = 0;
    /// Removes all that the family has made, silently: it does not end the shot.
    virtual void Clear() = 0;

    /// Removes what must not run on while the battle is disabled, and tells whether that cut a shot short.
    virtual bool Interrupt() { return false; }

    /// Each frame, whatever is selected: markers and animation.
    virtual void Update(float /*deltaTime*/) {}
    /// Each fixed step of a running match, before the turn rules. True holds the turn.
    virtual bool Tick(float /*deltaTime*/) { return false; }
    /// Each fixed step once the match is decided, after the turn rules: nothing may hurt anyone any more.
    virtual void MatchDecided() {}

    // The rack asks these of the selected weapon's family only.

    /// The weapon has been chosen, or its team's turn has come.
    virtual void Equip(PrototypeWeapon /*weapon*/) {}
    /// Whether Fire is offered while aiming.
    virtual bool CanFire(PrototypeWeapon /*weapon*/) const { return true; }
    /// A tap on the battlefield while aiming. True when it chose a target.
    virtual bool SelectTargetAt(Vec2 /*position*/) { return false; }
    virtual SlugController* LockedTarget() const { return nullptr; }
    virtual bool HasTarget() const { return LockedTarget() != nullptr; }
    /// Whether the shot in flight takes a second Fire, which `SecondFire` then gives it.
    virtual bool IsSecondFireReady() const { return false; }
    virtual void SecondFire() {}
    /// Whether the shot in flight takes the stick, which `Steer` then gives it, each axis from -1 to 1.
    virtual bool IsSteerable() const { return false; }
    virtual void Steer(Vec2 /*stick*/) {}
    virtual std::optional<FuseCountdown> Countdown() const { return std::nullopt; }

    /// What the camera should show, while a shot of this family wants it.
    virtual std::optional<Framing> CameraFraming() const { return std::nullopt; }
    /// What the status line says, while a shot of this family runs.
    virtual std::optional<std::string> Status() const = 0;

protected:
    const WeaponContext& mContext;
};

} // namespace Brindax::Gameplay
