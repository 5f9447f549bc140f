/*
 * Takes close-ups of the weapons in POSES in use, facing right and then left, and ends with the
 * pages of the weapon picker. Stage does the staging: each use begins with set, which starts a
 * fresh match and puts the first fighter back on the same spot, so that one weapon's effects do
 * not carry over into the next picture. The planted mine has a method of its own, because it needs
 * the planter moved away and the rival set down on it.
 */
#include "battle/RandomWorldPreview.h"
#include "battle/orchestration/WeaponTraits.h"
#include "battle/view/BattleCamera.h"
#include "engine/ui/ScrollView.h"
#include "playtest/Shots.h"
#include "presentation/SceneNames.h"
#include "terrain/DestructibleTerrain.h"
#include "weapons/SilentButtDeadlyMine.h"

#include <fmt/core.h>

namespace Brindax::Gameplay {

namespace {

constexpr double PATIENCE = 40.0;
/// Level ground on the first fighter's side of the map.
constexpr float STAGE_X = 16.0f;

/// Each close-range weapon in the first fighter's hand, and a moment into its use at which its picture shows best.
struct Pose {
    PrototypeWeapon Weapon;
    double Moment;
};

// The size is written out, so a new pose needs it raised; entries left over would be zero-filled
// and posed as well. A moment counts from the press of Space.
constexpr std::array<Pose, 18> POSES{{
    {PrototypeWeapon::PimpHand, 0.26},
    {PrototypeWeapon::KickbackJack, 0.05},
    {PrototypeWeapon::LintLasso, 0.05},
    {PrototypeWeapon::DinnerDinger, 0.1},
    {PrototypeWeapon::FleaSiphon, 0.1},
    {PrototypeWeapon::EgoPin, 0.1},
    {PrototypeWeapon::SnapTax, 0.1},
    {PrototypeWeapon::ComebackComb, 0.1},
    {PrototypeWeapon::PieDivider, 0.1},
    {PrototypeWeapon::YardSardine, 0.1},
    {PrototypeWeapon::SnackFork, 0.1},
    {PrototypeWeapon::PanicAccordion, 0.1},
    {PrototypeWeapon::OddSock, 0.1},
    {PrototypeWeapon::CandyWhistle, 0.1},
    {PrototypeWeapon::BounceCheck, 0.1},
    {PrototypeWeapon::JellyJury, 0.1},
    {PrototypeWeapon::JetPack, 0.6},
    {PrototypeWeapon::GrapplingHook, 0.5},
}};

// Lowers the letters and turns spaces into hyphens, so "Big Sock" would give "big-sock". Other
// characters stay as they are.
std::string fileNameOf(PrototypeWeapon weapon) {
    std::string name;
    for (const char letter : WeaponName(weapon)) name += letter == ' ' ? '-' : static_cast<char>(std::tolower(letter));
    return name;
}

class Stage {
public:
    explicit Stage(Studio& studio) : mStudio(studio) {}

    // Looked up at each call, so the stage keeps no reference across a reset.
    RandomWorldPreview& battle() { return *mStudio.GetScene().Find<RandomWorldPreview>(); }
    SlugController& owner() { return *battle().GetMatch().Combatants()[0]; }

    /// A fresh match with the first fighter standing on the stage, facing `facing`, and the camera close.
    void set(int facing) {
        battle().ResetPreview();
        mStudio.RunUntil([this] { return battle().Gates().CanAcceptBattleInput(); }, PATIENCE);
        SlugController& fighter = owner();
        const TerrainMask& mask = battle().GetBattlefield().Terrain().Mask();
        // The search goes down from the top of the map, one mask pixel at a time, to the first
        // solid point. With none in the column it ends at about zero.
        float y = Battlefield::SIZE.y;
        while (y > 0.0f && !mask.IsSolidWorld({STAGE_X, y})) y -= 1.0f / mask.PixelsPerUnit();
        // The fighter is set down slightly above the surface and left to fall. As the body is
        // moved by hand, its speed and its grounding are cleared too.
        fighter.GetBody().SetPosition({STAGE_X, y + 0.3f});
        fighter.GetBody().SetVelocity(Vec2(0.0f));
        fighter.InvalidateGrounding();
        fighter.PlayLaunch(static_cast<float>(facing));
        mStudio.RunUntil([&] { return fighter.IsSettled(); }, 5.0);
        // Zoom takes a factor, so this quotient brings the half height to CLOSEST_ZOOM from
        // whatever it is now.
        battle().View().Zoom(BattleCamera::CLOSEST_ZOOM / battle().View().GetCamera().HalfHeight());
        mStudio.RunFrames();
    }

    void use(const Pose& pose, int facing) {
        set(facing);
        battle().Rack().SelectWeapon(pose.Weapon);
        if (pose.Weapon == PrototypeWeapon::GrapplingHook) {
            // The aiming line runs to where the hook would catch.
            battle().Aim().SetAimAngle(facing > 0 ? 15.0f : 165.0f);
            mStudio.RunFrames();
            mStudio.Shoot(fmt::format("close-grappling-hook-aim-{}", facing > 0 ? "right" : "left"));
        }
        if (pose.Weapon == PrototypeWeapon::JetPack) mStudio.HoldKey(Key::W);
        mStudio.PressKey(Key::Space);
        mStudio.RunSeconds(pose.Moment);
        // W is held only for the jet pack, and is let go here so that it does not stay down for
        // the next pose.
        mStudio.ReleaseKey(Key::W);
        mStudio.Shoot(fmt::format("close-{}-{}", fileNameOf(pose.Weapon), facing > 0 ? "right" : "left"));
    }

    void plantMine(int facing) {
        set(facing);
        battle().Rack().SelectWeapon(PrototypeWeapon::SilentButtDeadly);
        mStudio.PressKey(Key::Space);
        // The planter steps off, and the flies are left circling.
        const Vec2 mine = owner().Position();
        // Two units behind the mine, away from the side the fighter faces.
        owner().GetBody().SetPosition(mine + Vec2(-2.0f * static_cast<float>(facing), 0.5f));
        mStudio.RunSeconds(0.7);
        mStudio.Shoot(fmt::format("close-silent-butt-deadly-{}", facing > 0 ? "right" : "left"));

        SlugController& rival = *battle().GetMatch().Combatants()[1];
        // The rival is dropped where the planter stood, with speed and grounding cleared as in
        // set.
        rival.GetBody().SetPosition(mine + Vec2(0.0f, 0.3f));
        rival.GetBody().SetVelocity(Vec2(0.0f));
        rival.InvalidateGrounding();
        rival.PlayLaunch(static_cast<float>(facing));
        // Into the pinch, with the hand closed on the nose.
        mStudio.RunUntil([this] { return planted().IsPinching(); }, 2.0);
        mStudio.RunSeconds(0.2);
        mStudio.Shoot(fmt::format("close-silent-butt-deadly-pinch-{}", facing > 0 ? "right" : "left"));
    }

private:
    // Works only while the mine is in the scene, and so only after planting.
    SilentButtDeadlyMine& planted() {
        return *mStudio.GetScene().FindObject("Silent Butt Deadly")->Find<SilentButtDeadlyMine>();
    }

    Studio& mStudio;
};

void shootCloseRange(Studio& studio) {
    studio.GetPlatform().SetUtcTicks(1123);
    studio.Start(BATTLE_SCENE);
    Stage stage(studio);
    for (const int facing : {1, -1}) {
        for (const Pose& pose : POSES) stage.use(pose, facing);
        stage.plantMine(facing);
    }

    // The picker holds all 27, a page at a time.
    stage.set(1);
    studio.Tap("change-weapon");
    studio.RunSeconds(0.5);
    // The last tile of each page of three rows.
    constexpr std::array<std::string_view, 3> PAGE_ENDS{"weapon-dinner-dinger", "weapon-yard-sardine",
                                                        "weapon-fat-chance"};
    auto& grid = studio.Find<ScrollView>("weapon-grid-scroll");
    for (std::size_t page = 0; page < PAGE_ENDS.size(); ++page) {
        // Each page has nine tiles, so scrolling to its last one brings the eight before it into
        // view as well.
        grid.ScrollTo(studio.Find(PAGE_ENDS[page]));
        studio.RunSeconds(0.2);
        studio.Shoot(fmt::format("close-picker-{}", page + 1));
    }
}

const ShotGroup CLOSE_RANGE("close", shootCloseRange);

} // namespace

} // namespace Brindax::Gameplay
