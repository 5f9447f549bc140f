#pragma once

#include "battle/RandomWorldPreview.h"
#include "support/Driver.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Brindax::Gameplay {

/// Looks at the battle between the players' actions, and writes down whatever should never happen.
class SoakWatch {
public:
    static constexpr double LONGEST_SETTLING = 12.0;
    /// A jet pack flies for ten seconds and may fall for a while after.
    static constexpr double LONGEST_SHOT = 45.0;

    explicit SoakWatch(Driver& driver) : mDriver(driver) {}

    /// After every action. Reads the log and the battle, when one is on.
    void Observe();
    /// The player has just asked for a shot, and may see it begin and end before the next look. A mine ends at once.
    void ExpectShot() { mbShotExpected = true; }
    /// The player has ended the turn without a shot.
    void ExpectTurnEnd() { mbTurnEndExpected = true; }
    void ExpectNothing() { mbShotExpected = mbTurnEndExpected = false; }
    /// At the start of a turn: the fighter whose turn it is, once at rest, stands, so that it can jump and crawl.
    void ExpectFooting(RandomWorldPreview& battle);
    /// The match is over: folds the ground, the fighters and their health into the hash.
    void RecordMatchEnd(RandomWorldPreview& battle);
    /// Counts what the scene holds once the battle is under way. A match leaves nothing behind it.
    void RecordMatchStart(RandomWorldPreview& battle);
    void Fail(std::string what);

    const std::vector<std::string>& Failures() const { return mFailures; }
    std::uint64_t Hash() const { return mHash; }
    /// The game time that has passed, pauses included.
    double GameSeconds() const { return mGameSeconds; }
    /// The game time of the longest settlement, from the shot's end to the next turn, pauses left out.
    double LongestSettling() const { return mLongestSettling; }

private:
    void readLog();
    void watchTurns(RandomWorldPreview& battle, double elapsed);
    void watchFighters(RandomWorldPreview& battle, double elapsed);
    void fold(const void* bytes, std::size_t count);

    Driver& mDriver;
    std::vector<std::string> mFailures;
    std::uint64_t mHash = 14695981039346656037ull;
    float mLastClock = 0.0f;
    double mGameSeconds = 0.0;
    const RandomWorldPreview* mBattle = nullptr;
    ETurnState mLastState = ETurnState::Aiming;
    double mStateSeconds = 0.0;
    double mLongestSettling = 0.0;
    double mBuriedSeconds = 0.0;
    bool mbShotExpected = false;
    bool mbTurnEndExpected = false;
    /// How many objects of each name the scene held at the start of the last match on each map.
    std::map<int, std::map<std::string, int>> mObjectsBySeed;
};

} // namespace Brindax::Gameplay
