/*
 * Plants mines and keeps ticking them across turns. Start begins a shot and settles it at once,
 * while the mine joins mMines and lives on. Tick then advances them, drops those that are done and
 * reports whether one is still pinching. All the mines share one pinch voice, made in the
 * constructor and paused while the battle clock is frozen.
 */
#include "battle/orchestration/SilentMineFamily.h"

#include "battle/match/BattleClock.h"
#include "battle/match/BattleSignals.h"
#include "battle/match/Battlefield.h"
#include "battle/match/Match.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Object.h"
#include "terrain/DestructibleTerrain.h"
#include "weapons/SilentButtDeadlyMine.h"

namespace Brindax::Gameplay {

SilentMineFamily::SilentMineFamily(const WeaponContext& context)
    : WeaponFamily(context), mPinchVoice(SilentButtDeadlyMine::CreatePinchVoice(context.Root)) {
    mContext.Time.FrozenChanged.Subscribe(*this, [this](bool frozen) { mPinchVoice.SetPaused(frozen); });
}

bool SilentMineFamily::CanFire(PrototypeWeapon /*weapon*/) const {
    const SlugController* planter = mContext.CurrentMatch.ActiveCombatant();
    return planter && planter->IsGrounded();
}

bool SilentMineFamily::Start(const LaunchOrder& /*order*/) {
    SlugController& planter = *mContext.CurrentMatch.ActiveCombatant();
    const DestructibleTerrain& terrain = mContext.Field.Terrain();
    const auto support = SilentButtDeadlyMine::TryFindSupport(terrain.Mask(), planter);
    // The ground is searched first, so a fighter without support doesn't use up the turn. The shot
    // is started as an ordinary one, outside the ledger.
    if (!support || !mContext.CurrentMatch.Turns()->BeginShot(false)) return false;
    mContext.Signals.CancelTouchInput.Raise();
    auto& mine = mContext.Root.CreateChild("Silent Butt Deadly").Add<SilentButtDeadlyMine>();
    mine.Plant(terrain, *support, planter, mContext.Visuals, mPinchVoice);
    mMines.emplace_back(&mine);
    // Planting is the whole shot.
    mContext.CurrentMatch.Turns()->BeginSettling();
    return true;
}

void SilentMineFamily::Clear() {
    removeMines();
    mPinchVoice.Stop();
}

// Leaves the voice alone, so a pinch sound may play on after the match is decided; Clear stops it
// too.
void SilentMineFamily::removeMines() {
    for (auto& mine : mMines) Discard(mine);
    mMines.clear();
}

bool SilentMineFamily::Tick(float deltaTime) {
    if (mContext.CurrentMatch.TurnState() == ETurnState::GameOver) return false;
    bool pinching = false;
    // Newest first, so that when two mines fling at once the camera ends on the older one's victim.
    for (auto entry = mMines.size(); entry-- > 0;) {
        SilentButtDeadlyMine* mine = mMines[entry].Get();
        // A mine whose object is already gone counts as one that doesn't stay, so its empty entry
        // is erased below.
        const auto [stays, flung] = mine ? mine->Tick(deltaTime, mContext.CurrentMatch.Combatants())
                                         : SilentButtDeadlyMine::TickResult{false, nullptr};
        if (!stays) {
            Discard(mMines[entry]);
            // Going backwards makes this erase harmless: with three mines, erasing entry 1 moves
            // entry 2 down, but that one has been ticked and entry 0 comes next.
            mMines.erase(mMines.begin() + static_cast<std::ptrdiff_t>(entry));
            continue;
        }
        if (flung) {
            mContext.View.SetMeleeTarget(flung);
            mContext.View.SetLastImpactPosition(flung->Position());
        }
        pinching |= mine->IsPinching();
    }
    return pinching;
}

} // namespace Brindax::Gameplay
