/*
 * Checks how a turn passes from aiming through flight and settling to the next fighter or to the
 * end of the game. `Turns` lands the fighters, puts a `TurnController` over them and offers small
 * steps for shooting, killing and ticking. A table of cases combines these steps and compares the
 * final state, active fighter, winner and bonus. Time moves for the machine just when a case ticks
 * it, so each case decides how long the fighters have rested. Two further tests cover the warning
 * about long settling and the text that describes the machine.
 */
#include "engine/core/Errors.h"
#include "engine/scene/Object.h"
#include "support/FighterArena.h"
#include "turns/TurnController.h"

#include <gmock/gmock.h>

namespace Brindax::Gameplay {
namespace {

constexpr float STEP = 0.02f;

/// Fighters at rest, a few units apart on flat ground, and the machine over them. It is ticked by hand, so that the
/// fighters are only as settled as a case makes them.
class Turns : public FighterArena {
public:
    // Takes the teams as an argument, so the tests construct it directly instead of through
    // TEST_F. Entry i is the team of fighter i.
    explicit Turns(const std::vector<int>& teams) {
        SetFlatGround();
        for (std::size_t i = 0; i < teams.size(); ++i) {
            Fighters.emplace_back(&Land({5.0f + 4.0f * float(i), FLOOR + 0.5f}, teams[i]));
        }
        // Built last, because the machine's constructor rejects a list of fewer than two fighters.
        Machine.emplace(Fighters);
    }

    void tick(float seconds, bool canAdvance = true, bool extraShot = false) {
        // Rounding keeps a float error from losing a step: 0.28 / 0.02 may land just below 14,
        // which a bare cast would cut to 13.
        for (int step = 0; step < static_cast<int>(std::lround(seconds / STEP)); ++step) {
            Machine->Tick(STEP, canAdvance, extraShot);
        }
    }

    /// A shot that harms nobody, and the settling after it.
    void shoot() {
        // Asks for a bonus shot exactly when one is waiting, since the machine refuses an ordinary
        // shot then. A failed ASSERT leaves this helper, not the test that called it.
        ASSERT_TRUE(Machine->BeginShot(Machine->BonusShotReady()));
        Machine->BeginSettling();
    }

    // Compares addresses, so it tells apart fighters of the same team. The result is -1 if the
    // active one is not in the list.
    int indexOfActive() const {
        for (std::size_t i = 0; i < Fighters.size(); ++i) {
            if (Fighters[i].Get() == &Machine->ActiveSlug()) return static_cast<int>(i);
        }
        return -1;
    }

    // 100 is the whole health of a fresh fighter, as `hp=100.0` in the last test shows, so one hit
    // is enough.
    void kill(int index) { Fighters[static_cast<std::size_t>(index)]->ReceiveHazardDamage(100.0f); }

    /// A shot that kills `victims`, with the first step of the settling after it.
    void shootDead(std::initializer_list<int> victims) {
        ASSERT_TRUE(Machine->BeginShot(false));
        for (const int victim : victims) kill(victim);
        Machine->BeginSettling();
        tick(STEP);
    }

    FighterList Fighters;
    // Optional because it can be made only after the list is filled. Declared after `Fighters`, it
    // is also destroyed before them.
    std::optional<TurnController> Machine;
};

TEST(TurnController, FollowsItsRules) {
    struct Case {
        const char* Name;
        std::vector<int> Teams;
        // A plain function pointer, so a case's lambda can capture nothing and must reach
        // everything through its argument.
        void (*Play)(Turns&);
        ETurnState State;
        int Active;
        int Winner = TurnController::NO_TEAM;
        bool Bonus = false;
    };
    const Case cases[] = {
        {"a settled, permitted turn passes",
         {0, 1},
         [](Turns& t) {
             t.shoot();
             // 16 steps, one more than the 15 that make up 0.3 s, so rounding in the summed time
             // cannot decide the result.
             t.tick(0.32f);
         },
         ETurnState::Aiming,
         1},
        {"and passes back",
         {0, 1},
         [](Turns& t) {
             t.shoot();
             t.tick(0.32f);
             t.shoot();
             t.tick(0.32f);
         },
         ETurnState::Aiming,
         0},
        {"not before 0.3 s of rest",
         {0, 1},
         [](Turns& t) {
             t.shoot();
             // 14 steps give 0.28 s of rest, one step short of the limit.
             t.tick(0.28f);
         },
         ETurnState::Settling,
         0},
        {"nor while it is withheld",
         {0, 1},
         [](Turns& t) {
             t.shoot();
             t.tick(0.5f, false);
         },
         ETurnState::Settling,
         0},
        {"but at once when it is granted",
         {0, 1},
         [](Turns& t) {
             t.shoot();
             t.tick(0.5f, false);
             // The rest gathered while the turn was withheld still counts, so a single permitted
             // step passes it.
             t.tick(STEP);
         },
         ETurnState::Aiming,
         1},
        {"one moving step starts the count again",
         {0, 1},
         [](Turns& t) {
             t.shoot();
             t.tick(0.2f);
             t.Fighters[1]->GetBody().SetVelocity({0.2f, 0.0f});
             // The rest is 0.2 s before this step and 0.28 s after it. Together they would exceed
             // 0.3 s, so the turn stays put only if the count went back to zero.
             t.tick(STEP);
             t.Fighters[1]->GetBody().SetVelocity(Vec2(0.0f));
             t.tick(0.28f);
         },
         ETurnState::Settling,
         0},
        {"nothing is judged in flight",
         {0, 1},
         [](Turns& t) {
             ASSERT_TRUE(t.Machine->BeginShot(false));
             t.kill(1);
             t.tick(1.0f);
         },
         ETurnState::ProjectileFlight,
         0},
        {"both dying is a draw",
         {0, 1},
         [](Turns& t) {
             // The expected winner is left at `NO_TEAM`, which is what sets a draw apart from a
             // win.
             t.shootDead({0, 1});
         },
         ETurnState::GameOver,
         0},
        {"dying by one's own shot hands the win over",
         {0, 1},
         [](Turns& t) { t.shootDead({0}); },
         ETurnState::GameOver,
         0,
         1},
        {"the game stays over",
         {0, 1},
         [](Turns& t) {
             t.kill(1);
             t.tick(STEP);
             // Neither a new settling nor another second of ticks may reopen the game or change
             // its winner.
             t.Machine->BeginSettling();
             t.tick(1.0f);
         },
         ETurnState::GameOver,
         0,
         0},
        {"an extra shot keeps the fighter",
         {0, 1},
         [](Turns& t) {
             t.shoot();
             t.tick(0.32f, true, true);
         },
         ETurnState::Aiming,
         0,
         TurnController::NO_TEAM,
         true},
        {"only a bonus shot spends it",
         {0, 1},
         [](Turns& t) {
             t.shoot();
             t.tick(0.32f, true, true);
             // The refused shot must leave the bonus in place, or the next line would fail.
             EXPECT_FALSE(t.Machine->BeginShot(false));
             EXPECT_TRUE(t.Machine->BeginShot(true));
         },
         ETurnState::ProjectileFlight,
         0},
        {"a fighter that dies while aiming passes its turn",
         {0, 0, 1},
         [](Turns& t) {
             t.kill(0);
             t.tick(STEP);
             EXPECT_EQ(t.Machine->State(), ETurnState::Settling);
             // The turn goes to the other team's fighter 2, not to the living teammate 1.
             t.tick(0.32f);
         },
         ETurnState::Aiming,
         2},
        {"a team's fighters take turns",
         {0, 0, 1},
         [](Turns& t) {
             std::vector<int> order{t.indexOfActive()};
             for (int turn = 0; turn < 4; ++turn) {
                 t.shoot();
                 t.tick(0.32f);
                 order.push_back(t.indexOfActive());
             }
             // The teams alternate, and each goes on from its own last fighter: team 0 plays 0, 1,
             // 0 while team 1 has just fighter 2.
             EXPECT_EQ(order, (std::vector<int>{0, 2, 1, 2, 0}));
         },
         ETurnState::Aiming,
         0},
        {"the dead are skipped",
         {0, 0, 1},
         [](Turns& t) {
             t.kill(1);
             t.shoot();
             t.tick(0.32f);
             t.shoot();
             t.tick(0.32f);
         },
         ETurnState::Aiming,
         0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        // A new arena for each case keeps deaths and bonuses from leaking into the next.
        Turns turns(test.Teams);
        test.Play(turns);
        EXPECT_EQ(turns.Machine->State(), test.State);
        EXPECT_EQ(turns.indexOfActive(), test.Active);
        EXPECT_EQ(turns.Machine->WinningTeam(), test.Winner);
        EXPECT_EQ(turns.Machine->BonusShotReady(), test.Bonus);
    }
}

TEST(TurnController, AsksForAttentionOnlyAfterTwelveSecondsOfSettling) {
    Turns turns({0, 1});
    // This speed counts as moving, so the settling begun below cannot finish by itself.
    turns.Fighters[1]->GetBody().SetVelocity({0.2f, 0.0f});
    turns.tick(13.0f);
    // The 13 s spent aiming do not count towards the twelve.
    EXPECT_FALSE(turns.Machine->SettlementNeedsAttention());
    turns.shoot();
    turns.tick(11.96f);
    EXPECT_FALSE(turns.Machine->SettlementNeedsAttention());
    // 598 steps have made 11.96 s; two more reach 12 s.
    turns.tick(2 * STEP);
    EXPECT_TRUE(turns.Machine->SettlementNeedsAttention());
    // The request for attention is a signal and does not end the settling.
    EXPECT_EQ(turns.Machine->State(), ETurnState::Settling);
}

TEST(TurnController, NeedsTwoFightersAndDescribesItself) {
    FighterList one;
    // An empty list is below the minimum of two.
    EXPECT_THAT([&] { TurnController machine(one); },
                testing::ThrowsMessage<ArgumentError>("At least two slugs are required."));

    Turns turns({0, 1});
    // The name turns up in the contact entries of the description, as `Terrain/Left`.
    turns.Fighters[0]->GetObject().SetName("Left");
    EXPECT_THAT(turns.Machine->DescribeState(),
                testing::MatchesRegex("state=Aiming activeTeam=0 winner=-1 settling=0.000s stable=0.000s"
                                      " \\| team=0 type=Slug hp=100.0 grounded=True settled=True sleeping=(True|False)"
                                      " position=\\(5.0000,6.2[0-9]{3}\\) velocity=\\(-?0.0000,-?0.0000\\)"
                                      " contacts=[1-8]( \\[Terrain/Left normal=\\(0.000,1.000\\)\\])+"
                                      " \\| team=1 type=Grub .*"));
}

} // namespace
} // namespace Brindax::Gameplay
