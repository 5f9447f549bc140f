/*
 * Follows the winch from its target lock through lift, drop and bounces, and checks that it lets
 * its target go however the shot ends. The tests that fire it start on a map where the rival can
 * be targeted, choose the weapon, tap Fire and then watch the current winch and the rival's health
 * and control flag. The winch exists only while its shot runs, so it has to be fetched again or
 * checked before it is used. The last test looks at the artwork alone and needs no shot.
 */
#include "ThrownBattle.h"

#include "battle/orchestration/WinchFamily.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Errors.h"
#include "presentation/PrototypeVisuals.h"
#include "weapons/WedgieWinch.h"
#include "weapons/WinchArtwork.h"

namespace Brindax::Gameplay {
namespace {

using Phase = WedgieWinch::WinchPhase;

class Winch : public ThrownBattle {
protected:
    WinchFamily& winches() { return family<WinchFamily>(); }
    /// The first map whose rival has open sky above it.
    void startUnderOpenSky() {
        // Seeds run from 1 to at most 40, with a whole battle started for each, since the limit is
        // tested after the start. If none fits, the assertion below ends this helper.
        int seed = 0;
        do {
            start(++seed);
        } while (!WedgieWinch::CanTarget(&fighter(1)) && seed < 40);
        ASSERT_TRUE(WedgieWinch::CanTarget(&fighter(1)));
    }
};

TEST_F(Winch, LiftsDropsAndBouncesTheRivalThreeTimes) {
    startUnderOpenSky();
    choose(PrototypeWeapon::WedgieWinch);
    EXPECT_EQ(battle().Rack().LockedTarget(), &fighter(1));
    RunFrames();
    ASSERT_TRUE(GetScene().FindObject("Winch target marker"));
    Tap("touch-fire");
    const WedgieWinch* winch = winches().CurrentWinch();
    ASSERT_TRUE(winch);

    const float ground = fighter(1).Position().y;
    // The first phase is recorded by hand so that back() has something to compare with. After that
    // a phase is added only when it differs from the last one.
    std::vector<Phase> phases{winch->Phase()};
    float highest = ground;
    ASSERT_TRUE(RunUntil(
        [&] {
            // This has to come first: once the shot is over the winch is gone, and the pointer
            // taken before the loop must not be read any more.
            if (!winches().CurrentWinch()) return true;
            if (phases.back() != winch->Phase()) phases.push_back(winch->Phase());
            highest = std::max(highest, fighter(1).Position().y);
            return false;
        },
        25.0));
    // Three impacts, each followed by a bounce, match the three portions of damage checked below.
    const std::vector<Phase> expected{Phase::Descending, Phase::Lifting,  Phase::Holding, Phase::Dropping,
                                      Phase::Impact,     Phase::Bouncing, Phase::Impact,  Phase::Bouncing,
                                      Phase::Impact,     Phase::Bouncing};
    EXPECT_EQ(phases, expected);
    EXPECT_NEAR(highest, ground + WedgieWinch::LIFT_HEIGHT, 0.1f);
    EXPECT_FLOAT_EQ(fighter(1).Health(), 100.0f - 3 * WedgieWinch::DAMAGE_PER_BOUNCE);
    EXPECT_FALSE(fighter(1).IsWinchControlled());
    ASSERT_TRUE(awaitInput());
    EXPECT_EQ(activeTeam(), 1);
}

TEST_F(Winch, MissesAFighterThatCrawledAway) {
    startUnderOpenSky();
    choose(PrototypeWeapon::WedgieWinch);
    Tap("touch-fire");
    RunSeconds(0.5);
    // The rival is moved one unit sideways and half a unit up while the winch is still on its way,
    // so the winch finds nobody where it aimed.
    fighter(1).ResetSlug(fighter(1).Position() + Vec2(1.0f, 0.5f));
    ASSERT_TRUE(awaitSettling());
    EXPECT_EQ(fighter(1).Health(), 100.0f);
    EXPECT_FALSE(fighter(1).IsWinchControlled());
}

TEST_F(Winch, LetsGoWhenItsShooterDies) {
    startUnderOpenSky();
    choose(PrototypeWeapon::WedgieWinch);
    Tap("touch-fire");
    ASSERT_TRUE(RunUntil([this] { return winches().CurrentWinch()->Phase() == Phase::Lifting; }, 5.0));
    fighter(0).ReceiveHazardDamage(100.0f);
    RunSteps(2);
    EXPECT_FALSE(winches().CurrentWinch());
    EXPECT_FALSE(fighter(1).IsWinchControlled());
}

TEST_F(Winch, CanWinchItsOwnShooterAndATapOnNobodyClearsTheLock) {
    startUnderOpenSky();
    choose(PrototypeWeapon::WedgieWinch);
    // The map was chosen for the open sky above the rival only, so the shooter may or may not be a
    // valid target. The rack has to agree with CanTarget either way.
    EXPECT_EQ(battle().Rack().SelectTargetAt(fighter(0).Position()), WedgieWinch::CanTarget(&fighter(0)));
    // A point five units above the rival holds no fighter. The failed selection also drops the
    // earlier lock, which is why the weapon can no longer fire.
    EXPECT_FALSE(battle().Rack().SelectTargetAt(fighter(1).Position() + Vec2(0.0f, 5.0f)));
    EXPECT_FALSE(battle().Rack().CanFire());
    EXPECT_FALSE(battle().Rack().FireSelectedWeapon(0.0f, 20.0f));
}

TEST_F(Winch, LeavesNothingBehindAndPausesItsSounds) {
    startUnderOpenSky();
    battle().RestartMatch();
    RunFrames();
    const std::size_t objects = GetScene().Objects().size();
    for (const double seconds : {0.1, 4.0, 9.0}) {
        ASSERT_TRUE(awaitInput());
        choose(PrototypeWeapon::WedgieWinch);
        Tap("touch-fire");
        RunSeconds(seconds);
        const auto* audio = winches().CurrentWinch()->GetObject().Find<AudioSource>();
        const bool playing = audio->IsPlaying();
        // A sound is required only early in the shot, at 0.1 seconds. At 4 and 9 seconds it may
        // have ended, and unpausing must then restore silence rather than start it again.
        EXPECT_TRUE(playing || seconds > 1.0);
        battle().SetPaused(true);
        RunSeconds(0.5);
        EXPECT_FALSE(audio->IsPlaying());
        battle().SetPaused(false);
        RunFrames();
        EXPECT_EQ(audio->IsPlaying(), playing) << seconds;
        battle().RestartMatch();
        RunFrames();
        // The restart was made on a running battle, and this makes sure that the next round does
        // not wait for input in a paused one.
        battle().SetPaused(false);
        EXPECT_EQ(GetScene().Objects().size(), objects) << seconds;
        EXPECT_FALSE(fighter(1).IsWinchControlled());
    }
}

TEST_F(Winch, HasFourPosesForEveryKindAndRefusesAnUnknownOne) {
    start();
    WinchArtwork& art =
        WinchArtwork::Get(GetScene().Find<RandomWorldPreview>()->GetObject().FindOrAdd<PrototypeVisuals>());
    for (const CharacterType type : ALL_TYPES) EXPECT_EQ(art.CharacterFrames(type).size(), 4u);
    EXPECT_EQ(art.ClawFrames().size(), 2u);
    // Four is a value outside the known kinds, so the cast builds a kind that the artwork has to
    // reject with an exception.
    EXPECT_THROW(art.CharacterFrames(CharacterType(4)), ArgumentOutOfRangeError);
}

} // namespace
} // namespace Brindax::Gameplay
