#pragma once

#include "Gameplay.h"
#include "engine/core/Ref.h"

namespace Brindax::Engine {
class UiDocument;
} // namespace Brindax::Engine

namespace Brindax::Gameplay {

class BattleCamera;
class BattleClock;
class Battlefield;
class InputGates;
class Match;
class PrototypeVisuals;
class ShotLedger;
class TeamAim;
class TurnDriver;
class WeaponRack;
struct BattleSignals;

/// What the interface asks of the battle that holds it.
class HudHost {
public:
    /// The player's own pause.
    virtual void SetPaused(bool paused) = 0;
    /// The same map made whole again, with new fighters and the opening delivery.
    virtual void RestartMatch() = 0;
    /// The next map in the seed's order.
    virtual void RollNewMap() = 0;
    /// Back to the menu.
    virtual void LeaveToHome() = 0;

protected:
    ~HudHost() = default;
};

/// All of the battle that the interface may touch.
struct HudContext {
    UiDocument& Document;
    PrototypeVisuals& Visuals;
    Battlefield& Field;
    Match& CurrentMatch;
    BattleClock& Time;
    InputGates& Gates;
    BattleSignals& Signals;
    BattleCamera& View;
    ShotLedger& Shots;
    WeaponRack& Rack;
    TurnDriver& Turns;
    TeamAim& Aim;
    HudHost& Host;

    /// Ends whatever the fingers hold, everywhere in the battle.
    void CancelTouchInput() const;
};

/// What one part of the interface asks of the others.
class HudPanels {
public:
    virtual void CloseMatchMenu() = 0;
    virtual void SetToolsOpen(bool open) = 0;
    virtual void RequestReturnHome() = 0;
    virtual void RequestRestart() = 0;
    virtual void RequestNewMap() = 0;

protected:
    ~HudPanels() = default;
};

} // namespace Brindax::Gameplay
