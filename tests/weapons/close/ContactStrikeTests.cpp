/*
 * Checks the weapons that strike at once on contact, mainly through a table in which a row gives
 * the starting health and distance and the expected result. bothFacings() doubles the rows, the
 * parameterised test plays them out through the fixture's controls, and the name and print helpers
 * make a failing row recognisable. Separate tests cover what a row cannot express: a third
 * fighter, carved ground between the two, and a shot that is refused. Health and status are read
 * straight after fire(), before the turn is allowed to pass.
 */
#include "CloseRangeBattle.h"

#include "assertions/IsNear.h"
#include "battle/orchestration/ContactStrikeFamily.h"
#include "battle/orchestration/WeaponTraits.h"

namespace Brindax::Gameplay {
namespace {

/// One use of a close-range weapon, written for an owner facing right: the rival stands `Offset` from the owner's body.
struct StrikeCase {
    // Becomes part of the test's name, so it must be unique in the table and hold only letters,
    // digits or underscores.
    std::string_view Name;
    PrototypeWeapon Weapon;
    // Distance and height can change the damage, not just decide the hit: the sardine does 24 at
    // 2.0 but 6 at 1.5, and the whistle does 24 at a rival 0.6 higher but 8 at one level with the
    // owner.
    Vec2 Offset;
    // The comb reads it: 8 damage at full health and 6 more for each whole quarter lost. At 60 one
    // quarter is gone, giving 14; at 1 it is three, giving 8 + 18 = 26.
    float OwnerHealth = 100.0f;
    // The pin takes a quarter of it, rounded up, but leaves the last point: 100 loses 25, 3 loses
    // 1 (0.75 rounded up), and 1 loses nothing.
    float RivalHealth = 100.0f;
    /// The rival faces the same way as the owner, showing its back.
    bool RivalTurnedAway = false;
    float RivalAfter;
    // Differs from OwnerHealth for weapons that cost or give health. The tax takes 8 on a hit or a
    // miss (8.5 to 0.5, 50 to 42), the siphon returns the 10 it drains, and the fork gives 8 only
    // when it hits nobody.
    float OwnerAfter;
    // Compared with the whole status text, so a change of wording breaks the rows.
    std::string_view Outcome;
};

// More than twice the reach of 2.9, so these rows miss by distance alone.
constexpr float FAR_AWAY = 6.0f;
/// The rival's body from the owner's, at which its hit area is just within the slap's reach of the hand.
constexpr float EDGE_OF_REACH = 2.9f;
/// The rival's body below the owner's, at which its hit area is just within reach of the hand's height.
constexpr float EDGE_OF_HEIGHT = -1.7f;

// The pie rows show that its share is limited: a lead of 90 - 20 = 70 moves 16 points, not 35,
// from rival to owner, and a poorer rival loses nothing. The last rows use the sock to test the
// hit area itself, a little inside and outside each edge, then straight above and behind the
// owner, where a blow misses however close the rival is.
const StrikeCase STRIKE_CASES[] = {
    {"SiphonDrains", PrototypeWeapon::FleaSiphon, {1.5f, 0.0f}, 50, 100, false, 90, 60, "Hit • 10 damage"},
    {"SiphonMisses", PrototypeWeapon::FleaSiphon, {FAR_AWAY, 0.0f}, 50, 100, false, 100, 50, "Miss"},
    {"PinTakesAQuarter", PrototypeWeapon::EgoPin, {1.5f, 0.0f}, 100, 100, false, 75, 100, "Hit • 25 damage"},
    {"PinRoundsUp", PrototypeWeapon::EgoPin, {1.5f, 0.0f}, 100, 3, false, 2, 100, "Hit • 1 damage"},
    {"PinSparesTheLastPoint", PrototypeWeapon::EgoPin, {1.5f, 0.0f}, 100, 1, false, 1, 100, "Hit • 0 damage"},
    {"TaxIsPaidOnAHit", PrototypeWeapon::SnapTax, {1.5f, 0.0f}, 8.5f, 100, false, 70, 0.5f, "Hit • 30 damage"},
    {"TaxIsPaidOnAMiss", PrototypeWeapon::SnapTax, {FAR_AWAY, 0.0f}, 50, 100, false, 100, 42, "Miss"},
    {"CombAtFullHealth", PrototypeWeapon::ComebackComb, {1.5f, 0.0f}, 100, 100, false, 92, 100, "Hit • 8 damage"},
    {"CombOneQuarterDown", PrototypeWeapon::ComebackComb, {1.5f, 0.0f}, 60, 100, false, 86, 60, "Hit • 14 damage"},
    {"CombNearlyDead", PrototypeWeapon::ComebackComb, {1.5f, 0.0f}, 1, 100, false, 74, 1, "Hit • 26 damage"},
    {"PieTakesHalfTheLead", PrototypeWeapon::PieDivider, {1.5f, 0.0f}, 20, 90, false, 74, 36, "Hit • 16 damage"},
    {"PieFromAPoorerRival", PrototypeWeapon::PieDivider, {1.5f, 0.0f}, 90, 20, false, 20, 90, "Hit • 0 damage"},
    {"SardineTip", PrototypeWeapon::YardSardine, {2.0f, 0.0f}, 100, 100, false, 76, 100, "Hit • 24 damage"},
    {"SardineClose", PrototypeWeapon::YardSardine, {1.5f, 0.0f}, 100, 100, false, 94, 100, "Hit • 6 damage"},
    {"ForkJabs", PrototypeWeapon::SnackFork, {1.5f, 0.0f}, 50, 100, false, 86, 50, "Hit • 14 damage"},
    {"ForkSnacks", PrototypeWeapon::SnackFork, {FAR_AWAY, 0.0f}, 50, 100, false, 100, 58, "Snack • +8 HP"},
    {"ForkSnacksWhenFull", PrototypeWeapon::SnackFork, {FAR_AWAY, 0.0f}, 100, 100, false, 100, 100, "Snack • +0 HP"},
    {"SockBops", PrototypeWeapon::OddSock, {1.5f, 0.0f}, 100, 100, false, 88, 100, "Hit • 12 damage"},
    {"WhistleFromBelow", PrototypeWeapon::CandyWhistle, {1.5f, 0.6f}, 100, 100, false, 76, 100, "Hit • 24 damage"},
    {"WhistleLevel", PrototypeWeapon::CandyWhistle, {1.5f, 0.0f}, 100, 100, false, 92, 100, "Hit • 8 damage"},
    {"CheckStamps", PrototypeWeapon::BounceCheck, {1.5f, 0.0f}, 100, 100, false, 94, 100, "Hit • 6 damage"},
    {"JuryFromBehind", PrototypeWeapon::JellyJury, {1.5f, 0.0f}, 100, 100, true, 76, 100, "Hit • 24 damage"},
    {"JuryHeadOn", PrototypeWeapon::JellyJury, {1.5f, 0.0f}, 100, 100, false, 92, 100, "Hit • 8 damage"},
    {"JustWithinReach",
     PrototypeWeapon::OddSock,
     {EDGE_OF_REACH - 0.05f, 0.0f},
     100,
     100,
     false,
     88,
     100,
     "Hit • 12 damage"},
    {"JustOutOfReach", PrototypeWeapon::OddSock, {EDGE_OF_REACH + 0.05f, 0.0f}, 100, 100, false, 100, 100, "Miss"},
    {"JustWithinHeight",
     PrototypeWeapon::OddSock,
     {0.35f, EDGE_OF_HEIGHT + 0.01f},
     100,
     100,
     false,
     88,
     100,
     "Hit • 12 damage"},
    {"JustBelowHeight", PrototypeWeapon::OddSock, {0.35f, EDGE_OF_HEIGHT - 0.02f}, 100, 100, false, 100, 100, "Miss"},
    {"LevelIsNotInFront", PrototypeWeapon::OddSock, {0.0f, 1.2f}, 100, 100, false, 100, 100, "Miss"},
    {"BehindIsNotInFront", PrototypeWeapon::OddSock, {-1.5f, 0.0f}, 100, 100, false, 100, 100, "Miss"},
};

struct FacedCase {
    StrikeCase Case;
    int Facing;
};

// GoogleTest finds this by argument lookup and prints it for a failing parameter in place of raw
// bytes, so it must stay in the namespace of FacedCase.
void PrintTo(const FacedCase& faced, std::ostream* out) {
    *out << faced.Case.Name << (faced.Facing > 0 ? ", facing right" : ", facing left");
}

std::vector<FacedCase> bothFacings() {
    std::vector<FacedCase> cases;
    for (const StrikeCase& strike : STRIKE_CASES) {
        for (const int facing : {1, -1}) cases.push_back({strike, facing});
    }
    return cases;
}

// Joins the battle fixture to the parameter, so the test body has both the helpers and GetParam().
class ContactStrike : public CloseRangeBattle, public testing::WithParamInterface<FacedCase> {};

TEST_P(ContactStrike, FollowsItsRule) {
    const auto& [strike, facing] = GetParam();
    place(owner(), SKY, facing, strike.OwnerHealth);
    // Only the x of the offset is mirrored. The rival looks at the owner unless the row turns it
    // away, in which case both face the same way.
    place(rival(), SKY + strike.Offset * Vec2(static_cast<float>(facing), 1.0f),
          strike.RivalTurnedAway ? facing : -facing, strike.RivalHealth);
    choose(strike.Weapon);
    fire();

    EXPECT_FLOAT_EQ(rival().Health(), strike.RivalAfter);
    EXPECT_FLOAT_EQ(owner().Health(), strike.OwnerAfter);
    EXPECT_EQ(battle().Rack().Status(), strike.Outcome);
    if (strike.Weapon == PrototypeWeapon::BounceCheck) {
        // A lower bound only: the check stamps the rival upward at 14 or more, less the gravity of
        // one step.
        EXPECT_GE(rival().Velocity().y, 14.0f - ONE_STEP_OF_GRAVITY);
    }
    if (strike.Weapon == PrototypeWeapon::OddSock) {
        // The sock throws its owner forward and up even in the rows that miss, so the check does
        // not look at the outcome.
        EXPECT_TRUE(IsNear(owner().Velocity(), Vec2(3.0f * static_cast<float>(facing), 7.0f), ONE_STEP_OF_GRAVITY));
    }
    // The weapon's picture is present during the strike and must be gone by the time the next team
    // aims.
    EXPECT_EQ(objectsNamed(WeaponName(strike.Weapon)), 1);
    expectTurnPassesOnce();
    EXPECT_EQ(objectsNamed(WeaponName(strike.Weapon)), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, ContactStrike, testing::ValuesIn(bothFacings()), [](const auto& test) {
    // The commas and spaces of the printed form are not allowed in a test name, hence the
    // different endings.
    return std::string(test.param.Case.Name) + (test.param.Facing > 0 ? "FacingRight" : "FacingLeft");
});

TEST_F(CloseRangeBattle, AnAccordionSqueezesBothSides) {
    place(owner(), SKY, -1);
    place(rival(), SKY + Vec2(-1.5f, 0.0f), 1);
    // The owner faces left, so this third fighter stands behind it. Both take 9, and the status
    // reports the sum, 18.
    SlugController& behind = dropTestSlug(SKY + Vec2(1.5f, 0.0f), -1);
    choose(PrototypeWeapon::PanicAccordion);
    fire();
    EXPECT_FLOAT_EQ(rival().Health(), 91.0f);
    EXPECT_FLOAT_EQ(behind.Health(), 91.0f);
    EXPECT_EQ(battle().Rack().Status(), "Hit • 18 damage");
    expectTurnPassesOnce();
}

TEST_F(CloseRangeBattle, GroundInBetweenStopsABlow) {
    for (const int facing : {1, -1}) {
        for (const bool wall : {true, false}) {
            battle().ResetPreview();
            ASSERT_TRUE(awaitInput());
            // The two stand 2.8 apart with the wall and 2.6 without, both within the sock's reach
            // of 2.9, so the difference in health comes from the ground.
            auto [left, right] = carvePockets(wall ? std::optional(0.2f) : std::nullopt);
            // Swapping the places sends the blow through the same wall from the other side.
            if (facing < 0) std::swap(left, right);
            place(owner(), left, facing);
            place(rival(), right, -facing);
            choose(PrototypeWeapon::OddSock);
            fire();
            EXPECT_FLOAT_EQ(rival().Health(), wall ? 100.0f : 88.0f) << "facing " << facing << " wall " << wall;
        }
    }
}

TEST_F(CloseRangeBattle, SnapTaxNeedsMoreThanItsCost) {
    // Health equal to the cost is not enough, while the table's 8.5 is. The tap on Fire must then
    // change neither the turn nor the health.
    place(owner(), SKY, 1, ContactStrikeFamily::SNAP_TAX_COST);
    choose(PrototypeWeapon::SnapTax);
    EXPECT_FALSE(battle().Rack().CanFire());
    fire();
    EXPECT_EQ(battle().GetMatch().TurnState(), ETurnState::Aiming);
    EXPECT_FLOAT_EQ(owner().Health(), ContactStrikeFamily::SNAP_TAX_COST);
}

} // namespace
} // namespace Brindax::Gameplay
