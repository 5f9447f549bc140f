/*
 * Times and compares what a running battle does from one look to the next, and collects each
 * breach as a line of text while the game goes on. Observe takes the game time since the previous
 * look, turns logged errors into failures, then hands that time to the checks on the turn and on
 * the fighters. An expectation has to be set before the look that sees the shot or the turn's end,
 * or the change counts as unasked. The records of a match feed one running hash and a table of
 * object counts by map seed.
 */
#include "playtest/SoakWatch.h"

#include "battle/orchestration/WeaponTraits.h"
#include "terrain/DestructibleTerrain.h"

#include <fmt/format.h>

#include <bit>
#include <cmath>

namespace Brindax::Gameplay {

namespace {

/// A fighter's middle may dip into the ground for a moment as it lands hard; any longer and it is stuck.
constexpr double LONGEST_BURIAL = 0.5;

bool isFinite(Vec2 value) {
    return std::isfinite(value.x) && std::isfinite(value.y);
}

} // namespace

void SoakWatch::Observe() {
    const float clock = mDriver.GetRuntime().GetClock().UnscaledTime();
    // A clock that reads less than at the last look counts as no time passed: 3.0 after 40.0 gives
    // 0, not -37.
    const double elapsed = std::max(0.0, static_cast<double>(clock - mLastClock));
    mLastClock = clock;
    mGameSeconds += elapsed;
    readLog();
    auto* battle = mDriver.GetScene().Find<RandomWorldPreview>();
    if (battle != mBattle) {
        // Another battle, or none, restarts the state timer and drops open expectations, so that
        // neither is carried over from one match to the next.
        mBattle = battle;
        mLastState = battle ? battle->GetMatch().TurnState() : ETurnState::Aiming;
        mStateSeconds = 0.0;
        mbShotExpected = mbTurnEndExpected = false;
    }
    if (!battle || !battle->GetMatch().Turns()) return;
    // A pause passes on zero time: the checks still run, but neither a settling nor a burial grows
    // older.
    watchTurns(*battle, battle->IsPaused() ? 0.0 : elapsed);
    watchFighters(*battle, battle->IsPaused() ? 0.0 : elapsed);
}

void SoakWatch::ExpectFooting(RandomWorldPreview& battle) {
    const SlugController* fighter = battle.GetMatch().ActiveCombatant();
    // One that is still on its way, from a jump that came with the turn, may yet land.
    if (!fighter || !fighter->IsAlive() || fighter->IsGrounded() || !fighter->IsSettled()) return;
    Fail(fmt::format("on map {}, {} cannot move at the start of its turn: it stands on nothing: {}",
                     battle.World().Seed, battle.GetMatch().FighterLabel(*fighter),
                     battle.GetMatch().Turns()->DescribeState()));
}

void SoakWatch::RecordMatchEnd(RandomWorldPreview& battle) {
    const auto pixels = battle.GetBattlefield().Terrain().Mask().Pixels();
    // The hash runs on from match to match, ground first and then the fighters in their listed
    // order. That order must stay fixed for the hashes of two runs to be comparable.
    fold(pixels.data(), pixels.size());
    for (const auto& fighter : battle.GetMatch().Combatants()) {
        const std::array<float, 3> state{fighter->Position().x, fighter->Position().y, fighter->Health()};
        fold(state.data(), sizeof(state));
    }
}

void SoakWatch::RecordMatchStart(RandomWorldPreview& battle) {
    // A match may begin with the opening delivery's crate on the ground or already taken, so supplies are not counted.
    const auto isSupply = [](std::string_view name) { return name.starts_with("Ammo") || name.starts_with("Health"); };
    std::map<std::string, int> objects;
    int total = 0;
    for (const auto& object : mDriver.GetScene().Objects()) {
        if (isSupply(object->Name())) continue;
        ++objects[object->Name()];
        ++total;
    }
    // The first match on a map just stores its counts. A later one is compared with the match
    // before it on the same seed.
    const auto [known, added] = mObjectsBySeed.try_emplace(battle.World().Seed, objects);
    if (added) return;
    int before = 0;
    std::vector<std::string> grown;
    for (const auto& [name, count] : known->second) before += count;
    for (const auto& [name, count] : objects) {
        const auto earlier = known->second.find(name);
        // With 3 of a name earlier and 5 now, 2 are listed. A name not seen before counts from
        // zero, and one that shrank is left out.
        const int more = count - (earlier == known->second.end() ? 0 : earlier->second);
        if (more > 0) grown.push_back(fmt::format("{} × \"{}\"", more, name));
    }
    // A fighter of another kind has other names, so only a growth in all counts is a leftover.
    if (total > before) {
        Fail(fmt::format("the last match on map {} left {} objects over: {}", battle.World().Seed, total - before,
                         fmt::join(grown, ", ")));
    }
    // The new counts replace the old ones even after a failure, so a leftover is reported once:
    // totals of 40, 42 and 42 fail at the second match alone.
    known->second = std::move(objects);
}

void SoakWatch::Fail(std::string what) {
    mFailures.push_back(std::move(what));
}

void SoakWatch::readLog() {
    HeadlessPlatform& platform = mDriver.GetPlatform();
    for (const auto& line : platform.LogLines()) {
        if (line.Level == LogLevel::Error) Fail("logged error: " + line.Text);
    }
    // Cleared once read, or the same error would be reported again at the next look.
    platform.ClearLog();
}

void SoakWatch::watchTurns(RandomWorldPreview& battle, double elapsed) {
    const ETurnState state = battle.GetMatch().TurnState();
    if (state == mLastState) {
        mStateSeconds += elapsed;
        if (state == ETurnState::Settling) mLongestSettling = std::max(mLongestSettling, mStateSeconds);
        if (state == ETurnState::Settling && mStateSeconds > LONGEST_SETTLING) {
            Fail(fmt::format("the settling has lasted over {} s: {}", LONGEST_SETTLING,
                             battle.GetMatch().Turns()->DescribeState()));
            // From so far below zero the timer does not get back to the limit in any practical
            // run, so one stay in a state fails once. The next change of state sets it to 0.
            mStateSeconds = -1e9;
        }
        if (state == ETurnState::ProjectileFlight && mStateSeconds > LONGEST_SHOT) {
            Fail(fmt::format("a shot of the {} has not ended after {} s", WeaponName(battle.Rack().SelectedWeapon()),
                             LONGEST_SHOT));
            mStateSeconds = -1e9;
        }
        return;
    }
    // A shot that the player did not start, or that ends again once the turn has moved on, shows as a change of
    // state that nobody asked for.
    const bool started =
        state == ETurnState::ProjectileFlight || (mLastState == ETurnState::Aiming && state == ETurnState::Settling);
    // A shot too quick to be seen in flight shows as Aiming to Settling, just as a turn ended
    // without a shot does. Either expectation therefore excuses either change.
    if (started && !mbShotExpected && !mbTurnEndExpected) {
        Fail(fmt::format("the turn went from {} to {} unasked", NameOf(mLastState), NameOf(state)));
    }
    // An expectation is used up by one start. Other changes, such as flight to settling, leave it
    // standing.
    if (started) mbShotExpected = mbTurnEndExpected = false;
    mLastState = state;
    mStateSeconds = 0.0;
}

void SoakWatch::watchFighters(RandomWorldPreview& battle, double elapsed) {
    const TerrainMask& ground = battle.GetBattlefield().Terrain().Mask();
    bool buried = false;
    for (const auto& fighter : battle.GetMatch().Combatants()) {
        if (!isFinite(fighter->Position()) || !isFinite(fighter->Velocity()) || !std::isfinite(fighter->Health())) {
            Fail(fmt::format("{} has a value that is not finite: at ({}, {}), moving ({}, {}), health {}",
                             battle.GetMatch().FighterLabel(*fighter), fighter->Position().x, fighter->Position().y,
                             fighter->Velocity().x, fighter->Velocity().y, fighter->Health()));
            // A position that is not finite must not reach the lookup in the ground below.
            continue;
        }
        if (fighter->IsAlive() && ground.IsSolidWorld(fighter->Position())) {
            buried = true;
            // Fails at the look that crosses the limit: with 0.45 s behind it and 0.1 s more, 0.55
            // is over 0.5 while 0.45 was not. At the next look the old time is already over, so it
            // stays quiet.
            if (mBuriedSeconds + elapsed > LONGEST_BURIAL && mBuriedSeconds <= LONGEST_BURIAL) {
                Fail(fmt::format("{} is inside the ground at ({:.2f}, {:.2f})",
                                 battle.GetMatch().FighterLabel(*fighter), fighter->Position().x,
                                 fighter->Position().y));
            }
        }
    }
    // Updated after the loop, so that each fighter is tested against the same old time. One timer
    // serves them all, and a look with nobody buried sets it to zero.
    mBuriedSeconds = buried ? mBuriedSeconds + elapsed : 0.0;
    const Camera& camera = battle.View().GetCamera();
    if (!isFinite(camera.Position()) || !std::isfinite(camera.HalfHeight()) ||
        !std::isfinite(battle.Aim().AimAngle()) || !std::isfinite(battle.Aim().PowerPercent())) {
        Fail("the camera or the aim is not finite");
    }
}

void SoakWatch::fold(const void* bytes, std::size_t count) {
    constexpr std::uint64_t PRIME = 1099511628211ull;
    const auto* byte = static_cast<const unsigned char*>(bytes);
    // This is 64-bit FNV-1a: xor first, then multiply, with overflow wrapping as unsigned
    // arithmetic defines. Each byte works on the result of those before it, so their order counts.
    for (std::size_t index = 0; index < count; ++index) mHash = (mHash ^ byte[index]) * PRIME;
}

} // namespace Brindax::Gameplay
