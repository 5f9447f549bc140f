/*
 * Folds the pause reasons and the enabled flag into one frozen state, and touches the clock only
 * when that state flips.
 */
#include "battle/match/BattleClock.h"

namespace Brindax::Gameplay {

void BattleClock::SetPausedBy(PauseReason reason, bool paused) {
    mReasons[static_cast<std::size_t>(reason)] = paused;
    syncBattleClock();
}

void BattleClock::SetBattleEnabled(bool enabled) {
    mbBattleEnabled = enabled;
    syncBattleClock();
}

void BattleClock::syncBattleClock() {
    const bool frozen = mbBattleEnabled && IsPaused();
    if (frozen == mbClockSuspended) return;
    mbClockSuspended = frozen;
    FrozenChanged.Raise(frozen);
    // Reached only on a flip: a second reason during a freeze would otherwise save the scale 0.
    if (frozen) mTimeScaleBeforePause = mClock.TimeScale();
    mClock.SetTimeScale(frozen ? 0.0f : mTimeScaleBeforePause);
}

} // namespace Brindax::Gameplay
