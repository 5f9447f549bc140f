#pragma once

#include "Gameplay.h"
#include "engine/platform/Keyboard.h"

namespace Brindax::Gameplay {

class InputGates;
class Match;
class TeamAim;
class TurnDriver;
class WeaponRack;

/// The keys of the battle: A and D crawl, the arrows aim, J jumps, Space fires, C changes the fighter's kind.
class KeyboardControls {
public:
    KeyboardControls(const Keyboard& keys, const InputGates& gates, const Match& match, TeamAim& aim, WeaponRack& rack,
                     TurnDriver& turns)
        : mKeys(keys), mGates(gates), mMatch(match), mAim(aim), mRack(rack), mTurns(turns) {}

    /// What the keys add to the stick.
    Vec2 MoveDirection() const;
    /// Applies the other keys, once per frame.
    void Apply(float deltaTime);

private:
    void adjustAim(float deltaTime);

    const Keyboard& mKeys;
    const InputGates& mGates;
    const Match& mMatch;
    TeamAim& mAim;
    WeaponRack& mRack;
    TurnDriver& mTurns;
};

} // namespace Brindax::Gameplay
