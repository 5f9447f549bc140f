/*
 * Plays many matches in a row without a person and tells how they went. `soak` starts one game
 * after another until the matches asked for are played, and each game adds its counts, failures
 * and hash to the shared totals. A game lasts until the matches are done or something in a match
 * throws. The exit status is 1 if there was a failure.
 */
#include "engine/core/Errors.h"
#include "playtest/Command.h"
#include "playtest/SoakPlayers.h"
#include "presentation/SceneNames.h"
#include "worldgen/RandomWorldGenerator.h"

#include <fmt/core.h>

#include <chrono>

namespace Brindax::Gameplay {

namespace {

struct SoakOptions {
    int Matches = 0;
    int Seed = 0;
    bool Mischief = false;
};

SoakOptions parse(Command::Arguments arguments) {
    SoakOptions options;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const std::string_view word = arguments[index];
        const bool valued = word == "--matches" || word == "--seed";
        // Checked before the value is read, since `++index` below would otherwise step past the
        // last argument.
        if (valued && index + 1 == arguments.size()) throw ArgumentError(fmt::format("{} needs a number.", word));
        if (word == "--matches") {
            options.Matches = ParseInteger(arguments[++index]);
        } else if (word == "--seed") {
            options.Seed = ParseInteger(arguments[++index]);
        } else if (word == "--monkey") {
            options.Mischief = true;
        } else {
            throw ArgumentError(fmt::format("Unknown option: {}", word));
        }
    }
    // Zero is also the default, so leaving out `--matches` ends here too.
    if (options.Matches < 1) throw ArgumentError("Play at least one match.");
    return options;
}

/// What the soak has seen so far, over every game that it had to start afresh.
struct SoakTotals {
    int Matches = 0;
    int Shots = 0;
    std::set<PrototypeWeapon> Weapons;
    std::set<std::string> Families;
    std::set<CharacterType> Kinds;
    std::vector<std::string> Failures;
    double GameSeconds = 0.0;
    double LongestSettling = 0.0;
    std::uint64_t Hash = 0;
};

/// Plays matches in one game until all are played, or until the game throws; then the next game takes over.
void playGame(const SoakOptions& options, SoakTotals& totals) {
    Driver driver;
    // The matches already played shift the seed, so that a new game does not repeat the one that
    // threw. With seed 7 and a throw in the third match, the next game gets 10.
    driver.GetPlatform().SeedRandom(options.Seed + totals.Matches);
    driver.SetScreen({1280, 720});
    driver.Start(HOME_SCENE);
    SoakWatch watch(driver);
    SoakPlayers players(driver, watch, options.Seed + totals.Matches, options.Mischief, totals.Matches);
    const int first = totals.Matches;
    try {
        while (first + players.Matches() < options.Matches) {
            // Only failures added during this match are printed with its number.
            const std::size_t failuresBefore = watch.Failures().size();
            players.PlayMatch();
            for (std::size_t index = failuresBefore; index < watch.Failures().size(); ++index)
                fmt::print("match {}: {}\n", first + players.Matches(), watch.Failures()[index]);
        }
    } catch (const std::exception& failure) {
        watch.Fail(fmt::format("the game threw: {}", failure.what()));
        fmt::print("match {}: the game threw: {}\n", first + players.Matches(), failure.what());
    }
    // `PlayMatch` counts a match as it begins, so one that threw is counted too. Otherwise `soak`
    // could start the same match over and over.
    totals.Matches = first + players.Matches();
    totals.Shots += players.Shots();
    totals.Weapons.insert(players.WeaponsFired().begin(), players.WeaponsFired().end());
    totals.Families.insert(players.FamiliesPlayed().begin(), players.FamiliesPlayed().end());
    totals.Kinds.insert(players.KindsPlayed().begin(), players.KindsPlayed().end());
    totals.GameSeconds += watch.GameSeconds();
    totals.LongestSettling = std::max(totals.LongestSettling, watch.LongestSettling());
    // Multiplying before adding makes the hash depend on the order of the games as well as on
    // their hashes.
    totals.Hash = totals.Hash * 31 + watch.Hash();
    totals.Failures.insert(totals.Failures.end(), watch.Failures().begin(), watch.Failures().end());
}

int soak(Command::Arguments arguments) {
    const SoakOptions options = parse(arguments);
    const auto started = std::chrono::steady_clock::now();
    SoakTotals totals;
    while (totals.Matches < options.Matches) playGame(options, totals);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    fmt::print("played on {} of {} landmass families with {} kinds of fighter\n", totals.Families.size(),
               RandomWorldGenerator::SHAPE_FAMILIES.size(), totals.Kinds.size());
    if (!totals.Failures.empty()) {
        fmt::print("{} failures; reproduce with: playtest soak --matches {} --seed {}{}\n", totals.Failures.size(),
                   options.Matches, options.Seed, options.Mischief ? " --monkey" : "");
    }
    // The speed is game time over real time: 1200 game seconds played in 60 real ones print as 20.
    // The lower bound on the divisor keeps it from being zero.
    fmt::print("matches={} shots={} weapons={} failures={} longest-settling={:.2f}s speed={:.0f} hash={:016x}\n",
               totals.Matches, totals.Shots, totals.Weapons.size(), totals.Failures.size(), totals.LongestSettling,
               totals.GameSeconds / std::max(seconds, 1e-9), totals.Hash);
    return totals.Failures.empty() ? 0 : 1;
}

const Command SOAK("soak", "--matches N --seed S [--monkey]", soak);

} // namespace

} // namespace Brindax::Gameplay
