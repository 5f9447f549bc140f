#pragma once

#include "battle/RandomWorldPreview.h"
#include "presentation/SceneNames.h"
#include "support/Driver.h"

namespace Brindax::Gameplay {

/// A battle on the same map every time, at the platform's 1280x720, ready for the first shot.
class ReadyBattle : public Driver {
public:
    static constexpr double PATIENCE = 40.0;

    ReadyBattle() {
        GetPlatform().SetUtcTicks(1123);
        Start(BATTLE_SCENE);
        RunUntil([this] { return Preview().Gates().CanAcceptBattleInput(); }, PATIENCE);
    }

    RandomWorldPreview& Preview() { return *GetScene().Find<RandomWorldPreview>(); }
    SlugController& Fighter(int team) { return *Preview().GetMatch().Combatants()[team]; }
};

} // namespace Brindax::Gameplay
