/*
 * Plays matches for both sides through the same taps, drags and keys that people use, and reports
 * to a `SoakWatch` what goes wrong. `PlayMatch` enters a battle, plays turn by turn until the
 * match ends or the limit is reached, and leaves by a rematch, a restart or the home screen.
 * Waiting goes through `runUntil`, which lets the watch observe the game as time passes. Choices
 * come from one seeded random source, so adding or moving a draw changes all that follows. The
 * battle can vanish or end between steps, so the steps check for it again and again.
 */
#include "playtest/SoakPlayers.h"

#include "battle/hud/MissileTrajectoryPreview.h"
#include "battle/hud/TouchControls.h"
#include "battle/orchestration/WeaponTraits.h"
#include "engine/core/Errors.h"
#include "engine/ui/Button.h"
#include "presentation/SceneNames.h"

#include <fmt/core.h>

namespace Brindax::Gameplay {

namespace {

/// A match that nobody has won by then is given up.
constexpr int MOST_TURNS = 60;
/// The longest wait for a turn, past the longest settling, an intro and a supply delivery.
constexpr double TURN_PATIENCE = 60.0;
constexpr double SECOND = 1.0;

/// The weapon picker's tiles, in the order of `PrototypeWeapon`.
constexpr std::array<std::string_view, 27> TILES{"weapon-rocket",
                                                 "weapon-pineapple",
                                                 "weapon-splode-toad",
                                                 "weapon-pimp-hand",
                                                 "weapon-wedgie-winch",
                                                 "weapon-petty-penguin",
                                                 "weapon-unhappy-meal",
                                                 "weapon-alien-assassin",
                                                 "weapon-fat-chance",
                                                 "weapon-kickback-jack",
                                                 "weapon-lint-lasso",
                                                 "weapon-flea-siphon",
                                                 "weapon-ego-pin",
                                                 "weapon-snap-tax",
                                                 "weapon-comeback-comb",
                                                 "weapon-pie-divider",
                                                 "weapon-yard-sardine",
                                                 "weapon-snack-fork",
                                                 "weapon-panic-accordion",
                                                 "weapon-odd-sock",
                                                 "weapon-candy-whistle",
                                                 "weapon-bounce-check",
                                                 "weapon-dinner-dinger",
                                                 "weapon-jelly-jury",
                                                 "weapon-silent-butt-deadly",
                                                 "weapon-jet-pack",
                                                 "weapon-grappling-hook"};

// The weapon's number is the index, so a new weapon needs its tile at the same place in the table.
// `nextWeapon` also takes the number of weapons from the table's length.
std::string_view tileOf(PrototypeWeapon weapon) {
    return TILES[static_cast<std::size_t>(weapon)];
}

// The way a weapon is brought to bear on the rival, which picks the steps that `use` takes.
enum class Reach { Launched, AtFeet, Hook, Flight, Targeted, CloseRange };

Reach reachOf(PrototypeWeapon weapon) {
    switch (weapon) {
    case PrototypeWeapon::Rocket:
    case PrototypeWeapon::AngryPineapple:
    case PrototypeWeapon::UnhappyMeal: return Reach::Launched;
    case PrototypeWeapon::SplodeToad:
    case PrototypeWeapon::SilentButtDeadly: return Reach::AtFeet;
    case PrototypeWeapon::GrapplingHook: return Reach::Hook;
    case PrototypeWeapon::JetPack: return Reach::Flight;
    case PrototypeWeapon::WedgieWinch:
    case PrototypeWeapon::PettyPenguin:
    case PrototypeWeapon::AlienAssassin:
    case PrototypeWeapon::FatChance: return Reach::Targeted;
    // A weapon not listed above is used from close by, and so is a new one until it gets a case.
    default: return Reach::CloseRange;
    }
}

std::string inLowerCase(std::string_view text) {
    std::string lower(text);
    // The cast to `unsigned char` is needed because `std::tolower` is undefined for negative
    // values other than EOF.
    for (char& letter : lower) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return lower;
}

/// Screens that phones, tablets and desktops have, with a notch on some.
struct ScreenShape {
    Vec2i Size;
    float Notch;
};
constexpr std::array SCREENS{ScreenShape{{1280, 720}, 0.0f},   ScreenShape{{720, 1280}, 0.0f},
                             ScreenShape{{2400, 1080}, 90.0f}, ScreenShape{{1080, 2400}, 90.0f},
                             ScreenShape{{1024, 768}, 0.0f},   ScreenShape{{800, 480}, 0.0f}};
constexpr std::array KEYS{Key::A,  Key::C,    Key::D,     Key::J,     Key::S,   Key::W,     Key::Left,  Key::Right,
                          Key::Up, Key::Down, Key::Space, Key::Enter, Key::Tab, Key::Shift, Key::Escape};

} // namespace

// `matchesBefore` only shifts the match numbers in the printed lines, so that they run on across
// games.
SoakPlayers::SoakPlayers(Driver& driver, SoakWatch& watch, int seed, bool mischief, int matchesBefore)
    : mDriver(driver), mWatch(watch), mRandom(seed), mbMischief(mischief), mMatchesBefore(matchesBefore) {}

void SoakPlayers::PlayMatch() {
    // Counted before anything can throw, as the loop in `soak` relies on each match begun to move
    // the total on.
    ++mMatches;
    const int number = mMatchesBefore + mMatches;
    const int shotsBefore = mShots;
    // After a rematch or a restart the next battle is already open, and the menus are skipped.
    if (!battle()) enterFromHome();
    if (!runUntil([this] { return battle() && battle()->Gates().CanAcceptBattleInput(); }, TURN_PATIENCE)) {
        mWatch.Fail("the match never let the first fighter aim: " + describe());
        return leaveMatch();
    }
    mWatch.RecordMatchStart(*battle());
    // A restless hand may start a new map, or leave for the home screen, in between turns.
    std::string sides = describeSides();
    for (int turn = 0; turn < MOST_TURNS && battle() && battle()->GetMatch().TurnState() != ETurnState::GameOver;
         ++turn) {
        // Taken while the battle is there, because `describeSides` needs one and the line about
        // leaving for home is printed after it has gone.
        sides = describeSides();
        if (mbMischief && mRandom.Next(3) == 0) makeMischief();
        if (!battle()) break;
        playTurn();
    }
    const int shots = mShots - shotsBefore;
    if (!battle()) {
        fmt::print("match {}: {}, left for the home screen after {} shots\n", number, sides, shots);
        return;
    }
    // The last turn may still be settling.
    awaitTurn();
    if (battle()->GetMatch().TurnState() == ETurnState::GameOver) {
        if (!runUntil([this] { return battle()->Hud().IsMatchResultVisible(); }, 10.0 * SECOND)) {
            mWatch.Fail("the match ended without its result card");
        }
        mWatch.RecordMatchEnd(*battle());
        const Match& match = battle()->GetMatch();
        // Only a match played to its end adds its family and fighters to the totals.
        mFamilies.insert(battle()->World().ShapeFamily);
        for (const auto& fighter : match.Combatants()) mKinds.insert(fighter->Type());
        fmt::print("match {}: {}, won by team {} after {} shots\n", number, describeSides(), match.WinningTeam(),
                   shots);
    } else {
        fmt::print("match {} undecided after {} turns and {} shots: {}\n", number, MOST_TURNS, shots, describe());
    }
    leaveMatch();
}

// Gives null outside the battle scene. It is looked up afresh on each call, since a restart, a new
// map or a way home may replace what an earlier call returned.
RandomWorldPreview* SoakPlayers::battle() {
    if (mDriver.GetRuntime().SceneName() != BATTLE_SCENE) return nullptr;
    return mDriver.GetScene().Find<RandomWorldPreview>();
}

void SoakPlayers::enterFromHome() {
    if (mDriver.GetRuntime().SceneName() != HOME_SCENE) mDriver.Start(HOME_SCENE);
    // Goes back page by page until the home page shows, or until there is no way back to tap.
    while (!mDriver.Shows("multiplayer") && tap("page-back")) {
    }
    // The clock is set from the seeded random numbers, so what the game draws from the time
    // follows the soak's seed and not the real date.
    mDriver.GetPlatform().SetUtcTicks(mRandom.NextRaw());
    tap("multiplayer");
    tap("local");
    for (int player = 1; player <= Match::TEAM_COUNT; ++player) {
        // The element's name holds the type in lower case: a type named "Slug" gives
        // "player-1-type-slug".
        tap(fmt::format("player-{}-type-{}", player, inLowerCase(NameOf(mRandom.Pick(ALL_TYPES)))));
    }
    // The throw ends this game, and `playGame` notes it as a failure before the next game takes
    // over.
    if (!tap("preview-random")) throw InvalidOperationError("The menu offers no random battle.");
}

bool SoakPlayers::awaitTurn() {
    // The wait also ends when the battle has gone or the match is over, so that neither passes for
    // a turn that failed to come.
    const bool ready = runUntil(
        [this] {
            return !battle() || battle()->Gates().CanAcceptBattleInput() ||
                   battle()->GetMatch().TurnState() == ETurnState::GameOver;
        },
        TURN_PATIENCE);
    // The controls show the new turn from the next frame on.
    run(1.0 / 60.0);
    if (!ready) {
        mWatch.Fail(fmt::format("no turn came within {} s: {}", TURN_PATIENCE, describe()));
    }
    // Asked again because `ready` is also true without a battle or after the match, and because
    // one more frame has run since.
    return ready && battle() && battle()->Gates().CanAcceptBattleInput();
}

/// Either fighter may die in a turn before the shot, in goop or of a fall, and the match ends there: then the player
/// stops at whatever step of the turn it has reached.
void SoakPlayers::playTurn() {
    if (!awaitTurn()) return;
    ++mTurns;
    RandomWorldPreview& field = *battle();
    mWatch.ExpectFooting(field);
    // For a bonus shot the weapon in hand is kept, and none is drawn from the deck.
    const bool bonus = field.GetMatch().BonusShotReady();
    PrototypeWeapon weapon = bonus ? field.Rack().SelectedWeapon() : nextWeapon();
    // If the choice was refused, the turn goes on with whatever weapon is in hand.
    if (!equip(weapon)) weapon = field.Rack().SelectedWeapon();
    // A bonus shot that would not fire is not tried again with a rocket.
    if (use(weapon) || bonus) return awaitShotEnd();
    // What cannot be used here now, a rocket can replace.
    if (!field.Gates().CanAcceptBattleInput()) return awaitShotEnd();
    // The rocket is used only if it could be equipped. If both weapons fail, that counts as a
    // failure only while the match is still on.
    if ((!equip(PrototypeWeapon::Rocket) || !use(PrototypeWeapon::Rocket)) && !isMatchOver()) {
        mWatch.Fail(fmt::format("neither the {} nor a rocket would fire: {}", WeaponName(weapon), describe()));
    }
    awaitShotEnd();
}

bool SoakPlayers::isMatchOver() {
    return !battle() || battle()->GetMatch().TurnState() == ETurnState::GameOver;
}

/// Every other turn a rocket, which wins matches; in between every weapon in turn, in a shuffled order.
PrototypeWeapon SoakPlayers::nextWeapon() {
    // `playTurn` has already counted this turn, so even counts bring the rocket. Without bonus
    // shots, the 27 weapons of a full deck are spread over 54 turns.
    if (mTurns % 2 == 0) return PrototypeWeapon::Rocket;
    if (mDeck.empty()) {
        for (std::size_t weapon = 0; weapon < TILES.size(); ++weapon)
            mDeck.push_back(static_cast<PrototypeWeapon>(weapon));
        // Each place, from the last down, swaps with a random one at or below it. It may draw
        // itself, without which some orders could not come up.
        for (std::size_t index = mDeck.size() - 1; index > 0; --index)
            std::swap(mDeck[index], mDeck[static_cast<std::size_t>(mRandom.Next(static_cast<int>(index) + 1))]);
    }
    const PrototypeWeapon weapon = mDeck.back();
    // The deck is a member and refills only when empty, so a match takes up where the last one
    // stopped and weapons late in the order get their turn.
    mDeck.pop_back();
    return weapon;
}

bool SoakPlayers::equip(PrototypeWeapon weapon) {
    RandomWorldPreview& field = *battle();
    // A grid that still coasts from being scrolled may take the tap on its neighbour, so the player looks again.
    for (int tries = 0; tries < 3 && field.Rack().SelectedWeapon() != weapon && !isMatchOver(); ++tries) {
        // The same button opens and closes the picker, so it is tapped only when the picker is
        // shut.
        if (!field.Gates().IsMatchMenuOpen() && !tap("change-weapon")) return false;
        run(0.2 * SECOND);
        tap(tileOf(weapon));
    }
    // A refused choice leaves the picker open.
    if (field.Gates().IsMatchMenuOpen()) tap("change-weapon");
    // The rack decides and not the tap, since a tap on a tile may be refused or land on its
    // neighbour.
    return field.Rack().SelectedWeapon() == weapon;
}

bool SoakPlayers::use(PrototypeWeapon weapon) {
    if (isMatchOver()) return false;
    RandomWorldPreview& field = *battle();
    const SlugController& shooter = *field.GetMatch().ActiveCombatant();
    // Relies on two fighters whose places in the list are their team numbers: for team 0 the rival
    // is at 1, for team 1 at 0.
    const SlugController& rival = *field.GetMatch().Combatants()[1 - shooter.Team()];
    const bool rightward = rival.Position().x > shooter.Position().x;
    switch (reachOf(weapon)) {
    case Reach::Launched:
        aimAt(rival);
        if (!fire()) return false;
        // This weapon can be set off a second time in flight. If that chance does not come within
        // two seconds, the first shot still counts.
        if (weapon == PrototypeWeapon::UnhappyMeal &&
            runUntil([&] { return field.Rack().IsSecondFireReady(); }, 2.0 * SECOND)) {
            run(0.4 * SECOND);
            mDriver.PressKey(Key::Space);
        }
        return true;
    case Reach::AtFeet: return fire();
    case Reach::Hook:
        // 110 degrees is 70 mirrored about the vertical, so the hook goes up and toward the rival
        // on either side.
        turnAimTo(rightward ? 70.0f : 110.0f);
        if (!fire()) return false;
        if (runUntil([&] { return field.Rack().IsSecondFireReady(); }, 3.0 * SECOND)) {
            holdKey(rightward ? Key::D : Key::A, 0.8 * SECOND);
            holdKey(Key::Up, 0.4 * SECOND);
            // Asked again because the swing may have ended while the keys were held, and then
            // there is nothing left to let go of.
            if (field.Rack().IsSecondFireReady()) tap("touch-fire");
        }
        return true;
    case Reach::Flight:
        if (!fire()) return false;
        // Held down while `holdKey` steers, so both keys act together. It must be released below,
        // or it would stay down into the next steps.
        mDriver.HoldKey(Key::W);
        holdKey(rightward ? Key::D : Key::A, 1.2 * SECOND);
        mDriver.ReleaseKey(Key::W);
        return true;
    // The shot is tried even when no free spot for the tap was found; `fire` then tells whether
    // the game took it.
    case Reach::Targeted: tapWorld(rival.Position()); return fire();
    case Reach::CloseRange: approach(rival, 1.2f); return fire();
    }
    return false;
}

/// A shot that ends the match may do so within the frames of the press, so the end of the match after it counts as
/// a shot; before it there is nothing to press.
bool SoakPlayers::fire() {
    if (isMatchOver()) return false;
    RandomWorldPreview& field = *battle();
    // Read before the press, so that the record names the weapon that was fired even if the
    // selection changes afterwards.
    const PrototypeWeapon weapon = field.Rack().SelectedWeapon();
    // Announced before the press because `tap` lets the watch observe the game at once. If the
    // turn is still at aiming afterwards, the announcement is withdrawn.
    mWatch.ExpectShot();
    // Half the time the key is used outright; otherwise it stands in when the button cannot be
    // tapped.
    if (mRandom.Next(2) == 0 || !tap("touch-fire")) mDriver.PressKey(Key::Space);
    mWatch.Observe();
    if (field.GetMatch().TurnState() == ETurnState::Aiming) {
        mWatch.ExpectNothing();
        return false;
    }
    ++mShots;
    mWeaponsFired.insert(weapon);
    return true;
}

void SoakPlayers::awaitShotEnd() {
    // Running out of time is not reported here. The next `awaitTurn` waits on and reports a turn
    // that does not come.
    runUntil([this] { return !battle() || battle()->GetMatch().TurnState() != ETurnState::ProjectileFlight; },
             SoakWatch::LONGEST_SHOT + SECOND);
}

/// Tries a few angles toward the rival. At each it raises or lowers the power until the aiming aid's end passes the
/// rival, and it keeps the angle whose end falls closest: a hill in the way calls for a steeper shot.
void SoakPlayers::aimAt(const SlugController& rival) {
    constexpr float CLOSE_ENOUGH = 1.5f;
    RandomWorldPreview& field = *battle();
    const float direction = rival.Position().x > field.GetMatch().ActiveCombatant()->Position().x ? 1.0f : -1.0f;
    const auto miss = [&] { return Length(field.Trajectory().Impact() - rival.Position()); };
    float best = 0.0f;
    // Infinity lets the first angle with a finite miss become the best so far.
    float bestMiss = std::numeric_limits<float>::infinity();
    for (const float elevation : {50.0f, 65.0f, 35.0f, 80.0f}) {
        powerToReach(rival, direction, elevation);
        if (miss() < bestMiss) {
            bestMiss = miss();
            best = elevation;
        }
        // The aim already stands at this angle and power, so there is nothing to set again.
        if (bestMiss < CLOSE_ENOUGH || isMatchOver()) return;
    }
    // The last angle tried is still set, so the best one is set up anew. With misses of 4, 2, 6
    // and 3 the second angle, 65 degrees, is restored.
    powerToReach(rival, direction, best);
}

void SoakPlayers::powerToReach(const SlugController& rival, float direction, float elevation) {
    RandomWorldPreview& field = *battle();
    // Angles run the same way round for both sides, so an elevation of 50 toward the left becomes
    // 130.
    turnAimTo(direction > 0.0f ? elevation : 180.0f - elevation);
    if (isMatchOver()) return;
    // Multiplying by the direction makes "past the rival" positive on both sides. Shooting left at
    // a rival at x 10 with the end at x 8 gives (8 - 10) * -1 = 2, which is beyond.
    const auto beyond = [&] { return (field.Trajectory().Impact().x - rival.Position().x) * direction > 0.0f; };
    // Lets the aiming aid follow the new angle before its end is compared with the rival.
    run(2.0 / 60.0);
    const bool wasBeyond = beyond();
    // A shot that goes too far loses power and one that falls short gains it, until the end of the
    // aid changes sides.
    const Key key = wasBeyond ? Key::Down : Key::Up;
    mDriver.HoldKey(key);
    runUntil(
        [&] {
            const float power = field.Aim().PowerPercent();
            return beyond() != wasBeyond || power <= 0.0f || power >= 100.0f || isMatchOver();
        },
        5.0 * SECOND);
    mDriver.ReleaseKey(key);
    run(1.0 / 60.0);
}

/// By the aim pad or by the arrow keys, at random.
void SoakPlayers::turnAimTo(float degrees) {
    if (isMatchOver()) return;
    RandomWorldPreview& field = *battle();
    // Wraps the difference into -180 to 180 to take the shorter way round. From 350 to 10 degrees,
    // -340 + 180 = -160 wraps to 200, and less 180 that is a turn of 20.
    const float turn = Repeat(degrees - field.Aim().AimAngle() + 180.0f, 360.0f) - 180.0f;
    if (std::abs(turn) < 0.5f) return;
    // An empty value also covers a pad that is hidden, disabled or out of reach, and the keys take
    // over.
    const std::optional<Vec2> pad = mRandom.Next(2) == 0 ? reach("touch-aim") : std::nullopt;
    if (pad) {
        mDriver.Press(*pad);
        mDriver.Drag({turn / TouchControls::AIM_DEGREES_PER_UNIT, 0.0f});
        mDriver.Release();
        mWatch.Observe();
    } else {
        // The hold grows with the turn: 110 degrees take two seconds.
        holdKey(turn > 0.0f ? Key::Right : Key::Left, std::abs(turn) / 55.0);
    }
}

/// Crawls toward the rival by the stick, and jumps where the ground is too steep.
void SoakPlayers::approach(const SlugController& rival, float distance) {
    RandomWorldPreview& field = *battle();
    const SlugController& shooter = *field.GetMatch().ActiveCombatant();
    const auto near = [&] { return std::abs(rival.Position().x - shooter.Position().x) < distance; };
    if (near() || !mDriver.Shows("touch-joystick")) return;
    const Rect stick = mDriver.Find("touch-joystick").Bounds();
    const float side = rival.Position().x > shooter.Position().x ? 1.0f : -1.0f;
    // Presses two units inside the stick's edge, nearly full tilt: on a stick 100 wide that is 48
    // from the center.
    mDriver.Press(stick.Center() + Vec2(side * (stick.Width * 0.5f - 2.0f), 0.0f));
    mWatch.Observe();
    // At most 24 steps of a quarter second, so a rival who cannot be reached costs six seconds and
    // the turn goes on.
    for (int step = 0; step < 24 && !near() && field.Gates().CanAcceptBattleInput(); ++step) {
        const float before = shooter.Position().x;
        runUntil(near, 0.25 * SECOND);
        // Hardly any movement in a step while on the ground means that the slope has stopped the
        // fighter.
        if (std::abs(shooter.Position().x - before) < 0.05f && shooter.IsGrounded()) {
            // The first finger still holds the stick, so the jump needs the second one.
            tap("touch-jump", Driver::SECOND_FINGER);
        }
    }
    // Reached however the loop ends, so the finger does not stay on the stick.
    mDriver.Release();
    mWatch.Observe();
}

/// Taps the open battlefield at a place in the world or above it, with the whole map in view when it is not on the
/// screen.
bool SoakPlayers::tapWorld(Vec2 position) {
    RandomWorldPreview& field = *battle();
    const auto spot = [&]() -> std::optional<Vec2> {
        // Something may cover the place itself, so spots higher above it are tried as well.
        for (const float above : {0.0f, 1.5f, 3.0f, 6.0f}) {
            const Vec2 panel =
                field.View().GetCamera().WorldToScreen(position + Vec2(0.0f, above)) / mDriver.Document().Scale();
            // The spot counts only if the viewport is the topmost thing picked there; otherwise
            // the tap would go to a control lying over it.
            if (mDriver.Document().Pick(panel) == &mDriver.Find("world-viewport")) return panel;
        }
        return std::nullopt;
    };
    // Only when no spot is free are the tools opened for the whole map. The second tap on their
    // button closes them again.
    if (!spot() && tap("touch-tools")) {
        if (mDriver.ShowsText("Whole map")) {
            mDriver.TapText("Whole map");
            mWatch.Observe();
        }
        tap("touch-tools");
    }
    // Sought again, because the view may have changed since the first try.
    const std::optional<Vec2> panel = spot();
    if (!panel) return false;
    mDriver.Tap(*panel);
    mWatch.Observe();
    return true;
}

/// Backs out of whatever was left open.
void SoakPlayers::tidy() {
    // Each pass closes one thing at most, as a dialog may lie over a menu. The limit keeps a
    // battle that will not resume from holding the soak forever.
    for (int tries = 0; tries < 6 && battle(); ++tries) {
        const InputGates& gates = battle()->Gates();
        if (!battle()->IsPaused() && !gates.IsMatchMenuOpen() && !gates.IsToolsOpen()) break;
        if (!tap("confirmation-cancel")) mDriver.PressKey(Key::Escape);
        mWatch.Observe();
    }
}

void SoakPlayers::leaveMatch() {
    // A match may still end by itself on the way out, as goop takes a fighter's last health, and then the way out is
    // the result card's. A match that has just begun is never over.
    for (int attempt = 0; attempt < 2 && battle(); ++attempt) {
        // A second attempt is only for a match that ended during the first. A match still running
        // by then is the new one, and is left for `PlayMatch` to play.
        if (attempt > 0 && battle()->GetMatch().TurnState() != ETurnState::GameOver) return;
        // The result card follows the end of the match, and comes in with a flourish.
        if (battle()->GetMatch().TurnState() == ETurnState::GameOver) {
            runUntil([this] { return battle()->Hud().IsMatchResultVisible(); }, 10.0 * SECOND);
            run(0.5 * SECOND);
        }
        const bool over = battle()->Hud().IsMatchResultVisible();
        const bool home = mRandom.Next(4) == 0;
        // When bound for home from a running match this is false without a tap, and the home
        // button below does the work.
        bool left = over ? tap(home ? "result-home" : "result-rematch")
                         : !home && tap("match-menu-actions") && tap("match-action-restart");
        if (!left) left = tap("touch-home");
        // Does nothing when no confirmation is shown, as `tap` then just returns false.
        tap("confirmation-confirm");
        tidy();
        if (!left) {
            mWatch.Fail("there was no way out of the match: " + describe());
            // Starts over from the home scene, so that the next match can still be played after
            // the failure is noted.
            return mDriver.Start(HOME_SCENE);
        }
    }
}

/// One of the things that a player's restless hands, a phone or a window manager might do.
void SoakPlayers::makeMischief() {
    HeadlessPlatform& platform = mDriver.GetPlatform();
    // A stray finger may well fire, or the tools end the turn.
    mWatch.ExpectShot();
    mWatch.ExpectTurnEnd();
    const Vec2 screen = mDriver.Document().Size();
    const auto anywhere = [&] {
        return Vec2(static_cast<float>(mRandom.NextDouble()) * screen.x,
                    static_cast<float>(mRandom.NextDouble()) * screen.y);
    };
    switch (mRandom.Next(10)) {
    case 0: {
        const int fingers = 1 + mRandom.Next(3);
        for (int finger = 1; finger <= fingers; ++finger) mDriver.Press(anywhere(), finger);
        // Only the first finger moves, by up to half the screen either way, while the others rest.
        mDriver.Drag(anywhere() - screen * 0.5f, 1, 1 + mRandom.Next(8));
        for (int finger = 1; finger <= fingers; ++finger) {
            // Each finger is either cancelled or lifted, so none stays down after the mischief.
            if (mRandom.Next(2) == 0) {
                mDriver.Cancel(finger);
            } else {
                mDriver.Release(finger);
            }
        }
        break;
    }
    case 1: mDriver.Tap(anywhere(), 1 + mRandom.Next(4)); break;
    case 2:
        mDriver.MoveTo(anywhere(), MOUSE_POINTER);
        mDriver.Wheel(anywhere(), static_cast<float>(mRandom.Next(-3, 4)));
        mDriver.Tap(anywhere(), MOUSE_POINTER);
        break;
    case 3: mDriver.PressKey(mRandom.Pick(KEYS)); break;
    case 4: {
        const ScreenShape& shape = mRandom.Pick(SCREENS);
        mDriver.SetScreen(shape.Size, shape.Notch);
        break;
    }
    case 5:
        // The focus is given back after at most a second, so the turn that follows does not begin
        // without it.
        platform.Send(FocusChange{false});
        run(mRandom.NextDouble() * SECOND);
        platform.Send(FocusChange{true});
        break;
    case 6:
        platform.Send(SystemPauseChange{true});
        run(mRandom.NextDouble() * SECOND);
        platform.Send(SystemPauseChange{false});
        break;
    case 7:
        if (tap("touch-pause")) run(mRandom.NextDouble() * SECOND);
        // Tapped even if the pause button was not, in case the game was already paused.
        tap("pause-resume");
        break;
    case 8:
        if (tap("touch-tools")) {
            const auto buttons = mDriver.Find("preview-tools").FindAll<Button>();
            if (!buttons.empty())
                tap(buttons[static_cast<std::size_t>(mRandom.Next(static_cast<int>(buttons.size())))]->Name());
            // The button may have asked for a confirmation. Left unanswered half the time, it is
            // cancelled by `tidy`.
            if (mRandom.Next(2) == 0) tap("confirmation-confirm");
            if (mRandom.Next(2) == 0) mDriver.Tap(anywhere());
        }
        break;
    default:
        if (tap(mRandom.Next(2) == 0 ? "match-menu-actions" : "touch-home")) {
            tap(mRandom.Pick(
                std::array<std::string_view, 3>{"match-action-restart", "match-action-new-map", "match-action-home"}));
            tap("confirmation-confirm");
        }
        break;
    }
    mWatch.Observe();
    tidy();
    // A stray touch may have fired. That shot is counted and waited out like a meant one, before
    // the turn's own shot.
    if (battle() && battle()->GetMatch().TurnState() == ETurnState::ProjectileFlight) {
        ++mShots;
        mWeaponsFired.insert(battle()->Rack().SelectedWeapon());
        awaitShotEnd();
    }
    // Withdraws the allowances made at the start, so that the turn is watched strictly again.
    mWatch.ExpectNothing();
}

std::string SoakPlayers::describeSides() {
    // Needs a battle, unlike `describe`, which also works without one.
    RandomWorldPreview& field = *battle();
    const Match& match = field.GetMatch();
    return fmt::format("map {} of family {}, {} against {}", field.World().Seed, field.World().ShapeFamily,
                       NameOf(match.Combatants()[0]->Type()), NameOf(match.Combatants()[1]->Type()));
}

std::string SoakPlayers::describe() {
    RandomWorldPreview* field = battle();
    if (!field) return fmt::format("in the scene \"{}\"", mDriver.GetRuntime().SceneName());
    const InputGates& gates = field->Gates();
    // May be null, so the text below says "no turns" in that case.
    const TurnController* turns = field->GetMatch().Turns();
    return fmt::format("{}; {}{}{}{}{}{}weapon {}, screen {}x{}", turns ? turns->DescribeState() : "no turns",
                       field->IsPaused() ? "paused, " : "", gates.IsMatchMenuOpen() ? "menu open, " : "",
                       gates.IsToolsOpen() ? "tools open, " : "", gates.IsIntroRunning() ? "intro, " : "",
                       field->GetMatch().IsSupplyPresenting() ? "delivery, " : "",
                       field->Hud().IsMatchResultVisible() ? "result shown, " : "",
                       WeaponName(field->Rack().SelectedWeapon()), mDriver.GetPlatform().GetScreen().Size.x,
                       mDriver.GetPlatform().GetScreen().Size.y);
}

// Gives nothing for an element that is hidden, disabled or cannot be brought into view, so callers
// can treat all three as a control that is not there. Other exceptions pass through.
std::optional<Vec2> SoakPlayers::reach(std::string_view name) {
    if (!mDriver.Shows(name)) return std::nullopt;
    Element& element = mDriver.Find(name);
    if (!element.IsEnabled()) return std::nullopt;
    try {
        return mDriver.Reach(element);
    } catch (const InvalidOperationError&) {
        return std::nullopt;
    }
}

bool SoakPlayers::tap(std::string_view name, int finger) {
    const std::optional<Vec2> center = reach(name);
    if (!center) return false;
    // A third of the taps with the usual finger are made with the mouse. A finger named by the
    // caller is kept, as another may be down at the same time.
    if (finger == Driver::FINGER && mRandom.Next(3) == 0) {
        mDriver.MoveTo(*center, MOUSE_POINTER);
        mDriver.Tap(*center, MOUSE_POINTER);
    } else {
        mDriver.Tap(*center, finger);
    }
    mWatch.Observe();
    return true;
}

void SoakPlayers::holdKey(Key key, double seconds) {
    mDriver.HoldKey(key);
    // One frame is taken off the wait: a hold of 0.4 s is 24 frames at 60 a second, of which 23
    // are waited here.
    run(seconds - 1.0 / 60.0);
    mDriver.ReleaseKey(key);
    mWatch.Observe();
}

void SoakPlayers::run(double seconds) {
    // The condition is never met, so the full time passes, with the watch observing throughout.
    runUntil([] { return false; }, seconds);
}

bool SoakPlayers::runUntil(const std::function<bool()>& done, double seconds) {
    return mDriver.RunUntil(
        [&] {
            // Observed before the condition is asked, so the watch also sees the state that ends
            // the wait.
            mWatch.Observe();
            return done();
        },
        seconds);
}

} // namespace Brindax::Gameplay
