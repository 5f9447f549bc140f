#pragma once

#include "fighters/FighterList.h"

#include <map>
#include <string>
#include <string_view>

namespace Brindax::Gameplay {

enum class ETurnState { Aiming, ProjectileFlight, Settling, GameOver };

std::string_view NameOf(ETurnState state);

/// Decides whose turn it is, when it may pass, and who has won. Teams alternate, and so do the fighters of a team.
class TurnController {
public:
    static constexpr int NO_TEAM = -1;
    /// How long every living fighter must have been at rest before the turn passes.
    static constexpr float STABLE_DURATION = 0.3f;
    static constexpr float OVERDUE_SETTLE_DURATION = 12.0f;

    /// The first fighter begins. The list is shared, not copied: it and its fighters must outlast the controller.
    /// Fails with an `ArgumentError` for fewer than two fighters.
    explicit TurnController(const FighterList& slugs);
    explicit TurnController(FighterList&&) = delete;

    ETurnState State() const { return mState; }
    /// It may be dead, until a `Tick` passes the turn.
    SlugController& ActiveSlug() const;
    /// The active fighter has been granted another shot, which only `BeginShot(true)` starts.
    bool BonusShotReady() const { return mbBonusShotReady; }
    /// `NO_TEAM` while the game goes on, and for a draw.
    int WinningTeam() const { return mWinningTeam; }
    bool SettlementNeedsAttention() const;

    /// Starts the active fighter's shot, if it is alive and aiming, and stops it walking.
    bool BeginShot(bool useBonusShot);
    /// Ends the shot, and starts the wait for everyone to come to rest afresh.
    void BeginSettling();
    /// One fixed step. Nothing is judged while a shot is in flight. A settled turn waits for `canAdvanceTurn`; then
    /// `grantExtraShot` gives the same fighter a bonus shot instead of passing it.
    void Tick(float deltaTime, bool canAdvanceTurn, bool grantExtraShot);
    void Reset();

    /// One line for the log.
    std::string DescribeState() const;

private:
    bool endGameIfDecided();
    bool waitUntilStable(float deltaTime);
    void activateNextTeam();

    const FighterList& mSlugs;
    std::map<int, int> mLastSlugByTeam;
    float mStableTime = 0.0f;
    float mSettleTime = 0.0f;
    int mActiveIndex = 0;
    ETurnState mState = ETurnState::Aiming;
    bool mbBonusShotReady = false;
    int mWinningTeam = NO_TEAM;
};

} // namespace Brindax::Gameplay
