/*
 * Plays single weapons in real battles and saves numbered pictures of the stages of each attack.
 * Each function builds a Range, which starts one battle after another until a map suits the
 * weapon, and then chooses, fires, waits and shoots in the order in which the attack unfolds.
 * Where the time of an event depends on the map or the flight, the wait is for a condition; fixed
 * seconds then lead to a good moment after it. The steps share one live battle, so an added or
 * longer wait shifts the later pictures too.
 */
#include "battle/RandomWorldPreview.h"
#include "battle/hud/MissileTrajectoryPreview.h"
#include "battle/orchestration/AssassinFamily.h"
#include "battle/orchestration/FatChanceFamily.h"
#include "battle/orchestration/LunchBoxFamily.h"
#include "battle/orchestration/PenguinFamily.h"
#include "battle/orchestration/ToadFamily.h"
#include "battle/orchestration/WinchFamily.h"
#include "battle/view/BattleCamera.h"
#include "playtest/Shots.h"
#include "presentation/PrototypeVisuals.h"
#include "presentation/SceneNames.h"
#include "presentation/WaterSurfaceView.h"
#include "weapons/AlienAssassinAttack.h"
#include "weapons/FatChanceAirdrop.h"
#include "weapons/PettyPenguinProjectile.h"
#include "weapons/SplodeToad.h"
#include "weapons/UnhappyMealProjectile.h"
#include "weapons/WedgieWinch.h"
#include "worldgen/RandomWorldGenerator.h"

#include <fmt/core.h>

namespace Brindax::Gameplay {
namespace {

// The longest wait for one event, in seconds, unless a caller names another limit.
constexpr double PATIENCE = 40.0;
/// Close enough to judge a sprite, as the closest zoom shows it.
constexpr float CLOSE = 6.0f;

/// A battle on a map where the weapon has what it needs, ready for the first shot.
class Range {
public:
    /// `fits` may play on the map to find out.
    Range(Studio& studio, std::string_view weapon, const std::function<bool(Range&)>& fits = {})
        : mStudio(studio), mWeapon(weapon) {
        // Each seed starts a fresh battle, and `fits` is asked once that battle takes input. The
        // battle that passes stays on as it is, with whatever `fits` did in it. Without `fits`,
        // seed 1 is taken. Handing out the Range from its own constructor works because its
        // members are all set before this body runs.
        for (int seed = 1; seed < 60; ++seed) {
            studio.GetPlatform().SetUtcTicks(seed);
            studio.Start(BATTLE_SCENE);
            studio.RunUntil([this] { return Battle().Gates().CanAcceptBattleInput(); }, PATIENCE);
            if (!fits || fits(*this)) return;
        }
    }

    Scene& GetScene() { return mStudio.GetScene(); }
    // Looked up at each call, since the constructor may go through many battles and a kept
    // reference would belong to an earlier one.
    RandomWorldPreview& Battle() { return *GetScene().Find<RandomWorldPreview>(); }
    // Team 0 is the one that shoots here, and team 1 is its rival.
    SlugController& Fighter(int team) { return *Battle().GetMatch().Combatants()[team]; }
    template <typename T>
    T& Family() {
        return *Battle().Rack().Family<T>();
    }

    /// The frame as the game shows it, then a close look at the same place.
    void Shoot(std::string_view moment, bool close = true) {
        mStudio.RunFrames();
        // The count goes up before the name is made, so the numbers begin at 01, and the close
        // look shares its number: "thrown-toad-01-aim" is followed by "thrown-toad-01-aim-close".
        mStudio.Shoot(fmt::format("thrown-{}-{:02}-{}", mWeapon, ++mCount, moment));
        if (close) shootAt(Battle().View().GetCamera().Position(), CLOSE, std::string(moment) + "-close");
    }
    /// A look at `place` at the game's default zoom, then from close up.
    void ShootAt(Vec2 place, std::string_view moment) {
        mStudio.RunFrames();
        // Raised once for both looks, which therefore carry the same number.
        ++mCount;
        shootAt(place, BattleCamera::DEFAULT_CAMERA_SIZE, moment);
        shootAt(place, CLOSE, std::string(moment) + "-close");
    }

    void Choose(PrototypeWeapon weapon, float angle = 60.0f, float power = 45.0f) {
        Battle().Rack().SelectWeapon(weapon);
        Battle().Aim().SetAimAngle(angle);
        Battle().Aim().SetPowerPercent(power);
        // Lets the battle run on with the new choice before a picture is taken or the shot is
        // fired.
        mStudio.RunSeconds(0.2);
    }
    /// Chooses the aim and power whose predicted flight ends nearest the rival.
    void AimAtRival(PrototypeWeapon weapon, PreviewShot shot) {
        SlugController& owner = Fighter(0);
        MissileTrajectoryPreview& aid = Battle().Trajectory();
        float best = UNLIMITED;
        // Kept when no predicted flight ends on solid ground or on anything else solid.
        std::pair<float, float> choice{60.0f, 50.0f};
        // Tries the whole grid: 71 angles from -175 to 175 and 19 powers from 10 to 100, both in
        // steps of 5, which makes 1349 predictions. Steps of 5 are exact in a float, so the last
        // power of 100 is not lost to rounding.
        for (float angle = -175.0f; angle < 180.0f; angle += 5.0f) {
            for (float power = 10.0f; power <= 100.0f; power += 5.0f) {
                // The launch has to match that of a real shot for the prediction to be of use: it
                // starts 0.32 above the owner's position, and power 50 gives the speed halfway
                // between the slowest and the fastest launch.
                aid.Predict({.Position = owner.Position() + Vec2(0.0f, 0.32f),
                             .Velocity = DirectionOf(angle) *
                                         Lerp(TeamAim::SLOWEST_LAUNCH, TeamAim::FASTEST_LAUNCH, power / 100.0f),
                             .Owner = &owner,
                             .Lifetime = 12.0f,
                             .KillHeight = GeneratedWorld::KillHeight,
                             .Water = &Battle().GetBattlefield().Water()},
                            shot);
                const float miss = Distance(aid.Impact(), Fighter(1).Position());
                // Impact and contact belong to the prediction just made. A flight that ends in any
                // other way than on something solid is passed over, however near it comes. Of two
                // equal misses the earlier one stays.
                if (aid.Contact() == FlightContact::Solid && miss < best) {
                    best = miss;
                    choice = {angle, power};
                }
            }
        }
        Choose(weapon, choice.first, choice.second);
    }
    // Goes through the keyboard as a player would, so the same call also triggers whatever a
    // second press does during a flight.
    void Fire() { mStudio.PressKey(Key::Space); }
    bool Until(const std::function<bool()>& done, double seconds = PATIENCE) { return mStudio.RunUntil(done, seconds); }
    void Wait(double seconds) { mStudio.RunSeconds(seconds); }

private:
    /// Under the number of the shot in hand.
    void shootAt(Vec2 place, float halfHeight, std::string_view moment) {
        // Drawn at once: a frame would let the battle's own framing take the view back.
        Camera& camera = Battle().View().GetCamera();
        // Position and zoom are put back after the picture, so the next look starts from the
        // battle's own view and not from this close-up.
        const Vec2 position = camera.Position();
        const float zoom = camera.HalfHeight();
        camera.SetPosition(place);
        camera.SetHalfHeight(halfHeight);
        mStudio.Shoot(fmt::format("thrown-{}-{:02}-{}", mWeapon, mCount, moment));
        camera.SetPosition(position);
        camera.SetHalfHeight(zoom);
    }

    Studio& mStudio;
    // A view, not a copy: the text must outlive the Range. Callers that format a name therefore
    // keep it in a string declared before the Range.
    std::string_view mWeapon;
    int mCount = 0;
};

void shootPineapple(Studio& studio) {
    Range range(studio, "pineapple");
    range.AimAtRival(PrototypeWeapon::AngryPineapple, PreviewShot::Pineapple);
    range.Shoot("aim");
    range.Fire();
    range.Wait(0.1);
    range.Shoot("temper");
    range.Wait(0.5);
    range.Shoot("tumble");
    // The flight and the tumble depend on the map, so the wait is for the blast itself. The short
    // wait after it lets the blast grow before the picture.
    range.Until([&] { return range.Battle().Effects().CurrentExplosion(); });
    range.Wait(0.15);
    range.Shoot("burst");
    range.Wait(1.5);
    range.Shoot("crater", false);
}

void shootToad(Studio& studio) {
    Range range(studio, "toad");
    range.Choose(PrototypeWeapon::SplodeToad);
    range.Shoot("aim");
    range.Fire();
    range.Wait(0.15);
    range.Shoot("leap");
    range.Wait(0.5);
    range.Shoot("hop");
    // The toad may be gone without a blast being seen, so either event ends the wait.
    range.Until(
        [&] { return !range.Family<ToadFamily>().CurrentToad() || range.Battle().Effects().CurrentExplosion(); });
    range.Wait(0.15);
    range.Shoot("burst");
    range.Wait(1.5);
    range.Shoot("goop");
}

/// The middle of the goop that the last toad left, when it left any.
std::optional<Vec2> goopCenter(Range& range) {
    const Object* field = range.GetScene().FindObject("Splode Toad green goop");
    // Without patches there is no middle, and the division below would be by zero.
    if (!field || field->Children().empty()) return std::nullopt;
    // The plain mean of the patches: at x of 2, 3 and 7 the middle is at 4.
    Vec2 sum(0.0f);
    for (const Object* patch : field->Children()) sum += patch->Position();
    return sum / static_cast<float>(field->Children().size());
}

/// A toad's goop on a map of each family, whose ground it lies on.
void shootGoop(Studio& studio) {
    for (int family = 0; family < std::ssize(RandomWorldGenerator::SHAPE_FAMILIES); ++family) {
        const std::string name = fmt::format("goop-{}", family);
        // The trial is also the shot that gets photographed: the toad thrown here leaves its goop
        // in the battle that the Range keeps, and no second one is fired. The family is compared
        // first, so that no toad is thrown on a map that is ruled out anyway.
        Range range(studio, name, [family](Range& candidate) {
            if (RandomWorldGenerator::FamilyIndexOf(candidate.Battle().World()) != family) return false;
            candidate.Choose(PrototypeWeapon::SplodeToad);
            candidate.Fire();
            candidate.Until([&] { return !candidate.Family<ToadFamily>().CurrentToad(); });
            return goopCenter(candidate).has_value();
        });
        range.Wait(1.5);
        // Asked again, because the seeds may run out before any map of this family has kept some
        // goop.
        if (const auto center = goopCenter(range)) range.ShootAt(*center, "goop");
    }
}

void shootLunchBox(Studio& studio) {
    Range range(studio, "meal");
    range.AimAtRival(PrototypeWeapon::UnhappyMeal, PreviewShot::Missile);
    range.Shoot("aim");
    range.Fire();
    // Waits until the box climbs at less than 2 units per second, near the top of its arc, or is
    // gone. A shot aimed flat or downwards meets this at once.
    range.Until([&] {
        const UnhappyMealProjectile* meal = range.Family<LunchBoxFamily>().CurrentMeal();
        return !meal || meal->Velocity().y < 2.0f;
    });
    range.Shoot("box");
    // The second press, while the box is in the air, opens it.
    range.Fire();
    range.Shoot("open");
    range.Wait(0.25);
    range.Shoot("pieces");
    // Ends when seven pieces or fewer are left, or when the whole meal is gone, so that the
    // picture catches pieces as they pop.
    range.Until([&] {
        const UnhappyMealProjectile* meal = range.Family<LunchBoxFamily>().CurrentMeal();
        return !meal || meal->ActivePieceCount() < 8;
    });
    range.Wait(0.1);
    range.Shoot("pops");
}

void shootPenguin(Studio& studio) {
    Range range(studio, "penguin");
    range.Choose(PrototypeWeapon::PettyPenguin);
    range.Shoot("lock");
    range.Fire();
    range.Wait(0.3);
    range.Shoot("rise");
    range.Wait(0.8);
    range.Shoot("chase");
    // The chase has no fixed length. A penguin that is already gone ends the wait as well, and
    // must be ruled out before it is asked about its impact.
    range.Until([&] {
        const PettyPenguinProjectile* penguin = range.Family<PenguinFamily>().CurrentPenguin();
        return !penguin || penguin->IsImpacting();
    });
    range.Shoot("impact");
    // These waits add up from the impact: foam after about 0.35 s, offended after 1.15 s and swoon
    // after 1.65 s, plus the frames that the pictures themselves run.
    range.Wait(0.35);
    range.Shoot("foam");
    range.Wait(0.8);
    range.Shoot("offended");
    range.Wait(0.5);
    range.Shoot("swoon");
}

void shootAssassin(Studio& studio) {
    // Needs a map on which the assassin finds a place to deploy between these two fighters.
    Range range(studio, "assassin", [](Range& candidate) {
        return AlienAssassinAttack::TryGetDeployment(&candidate.Fighter(0), &candidate.Fighter(1)).has_value();
    });
    range.Choose(PrototypeWeapon::AlienAssassin);
    range.Shoot("lock");
    range.Fire();
    // Taken once, right after the shot. It holds only while the family still has a current
    // assassin, which is why the loop below asks the family before it reads a phase.
    const AlienAssassinAttack& assassin = *range.Family<AssassinFamily>().CurrentAssassin();
    using Phase = AlienAssassinAttack::AssassinPhase;
    const std::pair<Phase, const char*> moments[] = {{Phase::Marking, "mark"},     {Phase::Decloaking, "decloak"},
                                                     {Phase::Checking, "wanted"},  {Phase::Uppercut, "uppercut"},
                                                     {Phase::Charging, "charge"},  {Phase::Firing, "beam"},
                                                     {Phase::Recoiling, "recoil"}, {Phase::Smug, "smug"},
                                                     {Phase::Cloaking, "cloak"},   {Phase::Eyes, "eyes"}};
    for (const auto& [moment, name] : moments) {
        // The lambda captures this plain copy, as not every compiler lets it capture a structured
        // binding.
        const Phase phase = moment;
        // At or past the phase is enough, so a phase that slips by between two looks does not
        // stall the wait. This relies on the list above following the order of the enum.
        range.Until([&] { return !range.Family<AssassinFamily>().CurrentAssassin() || assassin.Phase() >= phase; });
        if (!range.Family<AssassinFamily>().CurrentAssassin()) break;
        // Shows each phase a little past its middle: one of 0.5 s is taken at 0.3 s. The limit of
        // 1 s cuts this short in long phases, so one of 2 s is taken at 1 s and not at 1.2 s.
        range.Until([&] { return assassin.PhaseElapsed() >= 0.6f * assassin.PhaseDuration(); }, 1.0);
        range.Shoot(name);
    }
}

void shootWinch(Studio& studio) {
    // Each kind of fighter gets a battle of its own, with the search for a map begun afresh.
    for (const CharacterType type : ALL_TYPES) {
        const std::string name = fmt::format("winch-{}", int(type));
        Range range(studio, name, [](Range& candidate) { return WedgieWinch::CanTarget(&candidate.Fighter(1)); });
        // The rival changes its kind after the map has been accepted and before the weapon is
        // chosen, so the lock picture already shows the new kind.
        range.Fighter(1).SetCharacterType(type, *range.Battle().GetObject().Find<PrototypeVisuals>());
        range.Choose(PrototypeWeapon::WedgieWinch);
        range.Shoot("lock", false);
        range.Fire();
        const WedgieWinch& winch = *range.Family<WinchFamily>().CurrentWinch();
        using Phase = WedgieWinch::WinchPhase;
        range.Wait(3.0);
        range.Shoot("claw");
        const std::pair<Phase, const char*> moments[] = {{Phase::Lifting, "grab"},
                                                         {Phase::Holding, "top"},
                                                         {Phase::Dropping, "drop"},
                                                         {Phase::Impact, "squash"},
                                                         {Phase::Bouncing, "bounce"}};
        for (const auto& [reached, moment] : moments) {
            const Phase phase = reached;
            // Waits for exactly this phase, unlike the assassin's loop, so the list has to name
            // the phases in the order in which the winch goes through them.
            range.Until([&] { return !range.Family<WinchFamily>().CurrentWinch() || winch.Phase() == phase; });
            // With the winch gone, the reference must not be read again, and no later phase can
            // come.
            if (!range.Family<WinchFamily>().CurrentWinch()) break;
            // The lift gets longer, so that the grab is seen under way; the other phases are
            // caught almost as they begin.
            range.Wait(phase == Phase::Lifting ? 0.4 : 0.05);
            range.Shoot(moment);
        }
    }
}

void shootFatChance(Studio& studio) {
    Range range(studio, "fat-chance");
    range.Choose(PrototypeWeapon::FatChance);
    // This weapon is given a target point instead of an angle and power, and needs it before the
    // shot is fired.
    range.Battle().Rack().SelectTargetAt(range.Fighter(1).Position());
    range.Shoot("target");
    range.Fire();
    const FatChanceAirdrop& airdrop = *range.Family<FatChanceFamily>().CurrentFatChance();
    range.Wait(0.8);
    range.Shoot("bomber");
    range.Until([&] { return airdrop.Phase() == FatChanceAirdrop::DropPhase::Parachute; });
    range.Wait(0.8);
    range.Shoot("parachute");
    range.Until([&] { return airdrop.Phase() == FatChanceAirdrop::DropPhase::Freefall; });
    range.Wait(0.3);
    range.Shoot("freefall");
    // From here the family is asked and not the airdrop, so these last waits do not depend on the
    // airdrop still being there.
    range.Until([&] { return range.Family<FatChanceFamily>().IsCloudActive(); });
    range.Wait(0.3);
    range.Shoot("shockwave", false);
    range.Wait(1.0);
    range.Shoot("cloud", false);
    // The crater is taken once the cloud no longer covers it.
    range.Until([&] { return !range.Family<FatChanceFamily>().IsCloudActive(); });
    range.Shoot("crater", false);
}

// The functions above are reached only through these constants, each tying one to the name of its
// group. A new weapon needs a line here as well.
const ShotGroup PINEAPPLE("thrown-pineapple", shootPineapple);
const ShotGroup TOAD("thrown-toad", shootToad);
const ShotGroup GOOP("thrown-goop", shootGoop);
const ShotGroup LUNCH_BOX("thrown-meal", shootLunchBox);
const ShotGroup PENGUIN("thrown-penguin", shootPenguin);
const ShotGroup ASSASSIN("thrown-assassin", shootAssassin);
const ShotGroup WINCH("thrown-winch", shootWinch);
const ShotGroup FAT_CHANCE("thrown-fat-chance", shootFatChance);

} // namespace
} // namespace Brindax::Gameplay
