#include "battle/RandomWorldPreview.h"
#include "battle/orchestration/WeaponTraits.h"
#include "engine/core/Errors.h"
#include "playtest/Command.h"
#include "playtest/SoakPlayers.h"
#include "presentation/SceneNames.h"

#include <fmt/core.h>

#include <chrono>
#include <thread>

namespace Brindax::Gameplay {

namespace {

constexpr std::size_t SLOWEST_SHOWN = 8;
/// No finger reaches Play sooner than this after the menu shows. Until then the menu makes its frames at the game's
/// pace, and the work that it starts in the background goes on.
constexpr auto FIRST_TAP = std::chrono::milliseconds(300);

struct SlowFrame {
    double Milliseconds = 0.0;
    std::string What;
};

/// What the game was doing in a frame: the scene, and in a battle the weapon in hand and whether the map is new.
std::string describe(Driver& driver, int& lastSeed) {
    RandomWorldPreview* battle = driver.GetScene().Find<RandomWorldPreview>();
    if (!battle) return driver.GetRuntime().SceneName();
    const bool newMap = std::exchange(lastSeed, battle->World().Seed) != battle->World().Seed;
    return fmt::format("battle, {}{}", WeaponName(battle->Rack().SelectedWeapon()), newMap ? ", a new map" : "");
}

void waitForTheFirstTap(Driver& driver) {
    const auto frameTime = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(driver.GetPlatform().NextFrameTime()));
    const auto tap = std::chrono::steady_clock::now() + FIRST_TAP;
    for (auto frame = std::chrono::steady_clock::now(); frame < tap; frame += frameTime) {
        std::this_thread::sleep_until(frame);
        driver.RunFrames(1);
    }
}

/// Plays whole matches in one fresh game, as the soak's players do, and lists the slowest frames' work, drawing aside,
/// with what the game was doing in them. The first opening of the picker and each weapon's first shot are among
/// those frames.
int measureFrames(Command::Arguments arguments) {
    if (arguments.size() != 2) throw ArgumentError("Name the number of matches and a seed.");
    const int matches = ParseInteger(arguments[0]);
    const int seed = ParseInteger(arguments[1]);
    Driver driver;
    driver.GetPlatform().SeedRandom(seed);
    driver.SetScreen({1280, 720});
    std::vector<SlowFrame> slowest;
    int lastSeed = 0;
    driver.ObserveFrames([&](double milliseconds) {
        const std::string what = describe(driver, lastSeed);
        if (slowest.size() == SLOWEST_SHOWN && milliseconds <= slowest.back().Milliseconds) return;
        if (slowest.size() == SLOWEST_SHOWN) slowest.pop_back();
        const auto place =
            std::ranges::find_if(slowest, [&](const SlowFrame& frame) { return frame.Milliseconds < milliseconds; });
        slowest.insert(place, {milliseconds, what});
    });
    driver.Start(HOME_SCENE);
    waitForTheFirstTap(driver);
    SoakWatch watch(driver);
    SoakPlayers players(driver, watch, seed, false);
    while (players.Matches() < matches) players.PlayMatch();
    for (const std::string& failure : watch.Failures()) fmt::print("{}\n", failure);
    for (const SlowFrame& frame : slowest) fmt::print("{:7.1f} ms  {}\n", frame.Milliseconds, frame.What);
    fmt::print("matches={} shots={} weapons={}\n", players.Matches(), players.Shots(), players.WeaponsFired().size());
    return watch.Failures().empty() ? 0 : 1;
}

const Command FRAMES("frames", "MATCHES SEED", measureFrames);

} // namespace

} // namespace Brindax::Gameplay
