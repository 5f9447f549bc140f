#pragma once

#include "Gameplay.h"
#include "engine/core/Clock.h"
#include "engine/core/Event.h"

#include <bitset>

namespace Brindax::Gameplay {

enum class PauseReason { User, System, NoFocus, Confirmation, Count };

/// Stops game time for as long as there is any reason to.
class BattleClock {
public:
    explicit BattleClock(Clock& clock) : mClock(clock) {}

    bool IsPaused() const { return mReasons.any(); }
    bool IsPausedBy(PauseReason reason) const { return mReasons[static_cast<std::size_t>(reason)]; }
    void SetPausedBy(PauseReason reason, bool paused);

    /// A battle that is not enabled lets time run, whatever the reasons.
    bool IsBattleEnabled() const { return mbBattleEnabled; }
    void SetBattleEnabled(bool enabled);

    /// True just before time stops, false just before it runs again. Sounds pause with it.
    Event<bool> FrozenChanged;

private:
    void syncBattleClock();

    Clock& mClock;
    std::bitset<static_cast<std::size_t>(PauseReason::Count)> mReasons;
    float mTimeScaleBeforePause = 1.0f;
    bool mbBattleEnabled = true;
    bool mbClockSuspended = false;
};

} // namespace Brindax::Gameplay
