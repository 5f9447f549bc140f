#pragma once

#include "battle/RandomWorldPreview.h"
#include "engine/ui/Button.h"
#include "presentation/SceneNames.h"
#include "support/Driver.h"

#include <gmock/gmock.h>

namespace Brindax::Gameplay {

/// A battle on a known map, played through the interface.
class HudTest : public testing::Test, protected Driver {
public:
    static constexpr double PATIENCE = 40.0;

protected:
    /// Starts the battle and waits until the first fighter may aim.
    void startBattle() {
        GetPlatform().SetUtcTicks(1123);
        Start(BATTLE_SCENE);
        ASSERT_TRUE(awaitInput());
    }
    RandomWorldPreview& battle() { return *GetScene().Find<RandomWorldPreview>(); }
    SlugController& fighter(int team) { return *battle().GetMatch().Combatants()[team]; }
    Camera& camera() { return battle().View().GetCamera(); }
    /// Waits until the fighter may aim, and one frame more, in which the controls show it.
    bool awaitInput() {
        const bool ready = RunUntil([this] { return battle().Gates().CanAcceptBattleInput(); }, PATIENCE);
        RunFrames();
        return ready;
    }
    bool awaitTurnOf(int team) {
        const bool ready = RunUntil(
            [this, team] {
                return battle().Gates().CanAcceptBattleInput() && battle().GetMatch().ActiveCombatant()->Team() == team;
            },
            PATIENCE);
        RunFrames();
        return ready;
    }
    bool missileFlies() { return GetScene().FindObject("Preview missile") != nullptr; }

    /// A point of the open battlefield, clear of every control: the middle of the screen.
    Vec2 openField() { return Document().Size() * 0.5f; }
    /// Drags the aim pad with `pointer` so that the aim turns by `degrees`.
    void dragAim(float degrees, int pointer = FINGER) {
        Press("touch-aim", pointer);
        Drag({degrees / TouchControls::AIM_DEGREES_PER_UNIT, 0.0f}, pointer);
        Release(pointer);
    }
};

} // namespace Brindax::Gameplay
