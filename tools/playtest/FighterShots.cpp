/*
 * Pictures each fighter type in two settings. The `fighters` command puts one in an arena of flat
 * ground and water, drives it through a fixed script of moves and saves the cropped frames as a
 * contact sheet, once for each of two zooms. The `battle-fighters` group starts a battle instead
 * and changes the type of the active fighter between its screenshots. Both let a set time pass
 * between an input and its shot, so changing one wait shifts what the later pictures catch.
 */
#include "battle/RandomWorldPreview.h"
#include "engine/core/Errors.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Object.h"
#include "playtest/Command.h"
#include "playtest/Shots.h"
#include "presentation/PrototypeVisuals.h"
#include "presentation/SceneNames.h"
#include "support/FighterArena.h"

#include <fmt/core.h>

#include <filesystem>

namespace Brindax::Gameplay {
namespace {

/// A contact sheet of one kind in the world: crops of the screen around the fighter, in rows, left to right.
class FighterFilm {
public:
    /// Crops `crop` pixels of the screen around `fighter`.
    FighterFilm(FighterArena& arena, Camera& camera, const SlugController& fighter, Vec2i crop)
        : mArena(arena), mCamera(camera), mFighter(&fighter), mCrop(crop) {}

    void Follow(const SlugController& fighter) { mFighter = &fighter; }
    /// Holds the view at a height, so that the ground shows, or follows the fighter up and down.
    void HoldHeight(std::optional<float> height) { mHeight = height; }

    // Moves the camera before drawing and reads the screen back after it, so the frame shows the
    // fighter where it is now. The world doesn't advance here; `Film` or the caller runs it
    // between shots.
    void Shoot() {
        const Vec2 position = mFighter->GetObject().Position();
        mCamera.SetPosition({position.x, mHeight.value_or(position.y + 0.3f)});
        mArena.GetRuntime().Draw();
        const Image screen = mArena.GetRuntime().GetRenderer().ReadBack();
        Image frame = Image::Filled(mCrop);
        // Centers the crop: 300 by 230 pixels of a 1280 by 720 screen start at (490, 245). The
        // crop must fit in the screen, or the corner turns negative.
        const Vec2i corner = (screen.Size - mCrop) / 2;
        for (int y = 0; y < mCrop.y; ++y) {
            for (int x = 0; x < mCrop.x; ++x) frame.At(x, y) = screen.At(corner.x + x, corner.y + y);
        }
        mFrames.push_back(std::move(frame));
    }

    /// Shoots `count` frames, `interval` seconds apart.
    void Film(int count, double interval) {
        for (int shot = 0; shot < count; ++shot) {
            Shoot();
            // Runs after the last shot too, so four shots a quarter of a second apart move the
            // world on by a whole second.
            mArena.RunSeconds(interval);
        }
    }

    void Save(const std::filesystem::path& file, int columns) const {
        constexpr int GAP = 4;
        // Rounds up, so that 17 frames in 8 columns get 3 rows.
        const int rows = (static_cast<int>(mFrames.size()) + columns - 1) / columns;
        Image sheet = Image::Filled({columns * (mCrop.x + GAP), rows * (mCrop.y + GAP)}, {40, 24, 44, 255});
        for (std::size_t i = 0; i < mFrames.size(); ++i) {
            const int column = static_cast<int>(i) % columns;
            // Image rows count from the bottom, so the first frames go into the highest row. With
            // 3 rows, frame 0 lands in row 2 and frame 17 in row 0.
            const int row = rows - 1 - static_cast<int>(i) / columns;
            for (int y = 0; y < mCrop.y; ++y) {
                for (int x = 0; x < mCrop.x; ++x) {
                    sheet.At(column * (mCrop.x + GAP) + x, row * (mCrop.y + GAP) + y) = mFrames[i].At(x, y);
                }
            }
        }
        sheet.SavePng(file.string());
    }

private:
    FighterArena& mArena;
    Camera& mCamera;
    // A pointer, so that `Follow` can switch to another fighter. The film doesn't own it, and the
    // fighter must live as long as shots are taken of it.
    const SlugController* mFighter;
    Vec2i mCrop;
    // Empty while the view follows the fighter up and down.
    std::optional<float> mHeight;
    std::vector<Image> mFrames;
};

constexpr float STAND_X = 20.0f;

const Cuts::Sheet& winchSheetOf(CharacterType type) {
    // Indexed by the numeric value of the type, so the order here must match the enumeration. A
    // type past the end throws.
    constexpr std::array SHEETS{&Cuts::SLUG_WINCH, &Cuts::GRUB_WINCH, &Cuts::ZLARP_WINCH, &Cuts::MAGGOT_WINCH};
    return *SHEETS.at(static_cast<std::size_t>(type));
}

/// Everything a fighter of `type` does, at one zoom.
void film(CharacterType type, float halfHeight, Vec2i crop, const std::filesystem::path& file) {
    FighterArena arena;
    arena.SetFlatGround();
    arena.AddWater();
    Camera& camera = arena.CreateObject("Camera").Add<Camera>();
    camera.SetClearColor({0.55f, 0.74f, 0.8f, 1.0f});
    camera.SetHalfHeight(halfHeight);
    SlugController& fighter = arena.Land({STAND_X, FighterArena::FLOOR + 0.5f}, 0, type);
    FighterFilm reel(arena, camera, fighter, crop);
    const float groundView = FighterArena::FLOOR + 0.5f;
    reel.HoldHeight(groundView);

    // Standing, with the idle details of the cycle at 3.9, 7.2 and 7.6 s; the Maggot's idles come later.
    fighter.SetCharacterType(type, arena.Visuals());
    reel.Shoot();
    // Each wait counts from the shot before: 3.9, then 3.9 + 3.3 = 7.2, then 7.6 s.
    for (const double wait : {3.9, 3.3, 0.4}) {
        arena.RunSeconds(wait);
        reel.Shoot();
    }

    fighter.SetMoveInput(1.0f, 0.0f);
    arena.RunSeconds(0.3);
    reel.Film(4, 1.0 / 7.0);
    fighter.SetMoveInput(0.0f, 0.0f);
    arena.RunSeconds(1.0);

    // A jump and a backflip, followed up and down, and their landings.
    reel.HoldHeight({});
    fighter.RequestJump();
    arena.RunSeconds(0.05);
    reel.Film(6, 0.15);
    arena.RunUntil([&] { return fighter.IsGrounded(); }, 2.0);
    reel.HoldHeight(groundView);
    reel.Shoot();
    arena.RunSeconds(1.0);
    reel.HoldHeight({});
    fighter.RequestJump();
    arena.RunSeconds(0.1);
    // Asked for 0.1 s into the first jump, while the fighter is still rising, which makes this the
    // backflip.
    fighter.RequestJump();
    reel.Film(7, 0.2);
    arena.RunUntil([&] { return fighter.IsGrounded(); }, 2.0);
    // The view goes back to the ground before the landing is shot, so that this frame lines up
    // with the standing ones.
    reel.HoldHeight(groundView);
    reel.Shoot();
    arena.RunSeconds(1.0);

    fighter.PlayLaunch(1.0f);
    arena.RunSeconds(0.1);
    reel.Shoot();
    arena.RunSeconds(0.3);
    reel.Shoot();
    arena.RunSeconds(0.5);
    fighter.ReceiveHazardDamage(1.0f);
    arena.RunSeconds(0.2);
    reel.Shoot();
    arena.RunSeconds(1.0);

    if (type == CharacterType::Maggot) {
        fighter.SetCharacterType(type, arena.Visuals());
        // The waits count from setting the type again just above. A round takes 1 s of film and 4
        // s of waiting, so the rounds start at 4.1, 9.1, 14.1 and 19.1 s.
        arena.RunSeconds(4.1);
        for (int action = 0; action < 4; ++action) {
            reel.Film(4, 0.25);
            arena.RunSeconds(4.0);
        }
    }

    // The jet pack, and the winch's four poses.
    reel.HoldHeight({});
    fighter.BeginJetPack(arena.Visuals().JetPackSprite(), &arena.Visuals());
    fighter.SetMoveInput(0.0f, 0.3f);
    reel.Film(2, 0.3);
    fighter.SetMoveInput(-0.4f, 0.0f);
    arena.RunSeconds(0.1);
    reel.Shoot();
    fighter.EndJetPack();
    arena.RunUntil([&] { return fighter.IsSettled(); }, 3.0);

    reel.HoldHeight(groundView + 0.3f);
    fighter.BeginWinchControl();
    for (const SpritePtr& pose : arena.Visuals().Frames(winchSheetOf(type))) {
        fighter.SetWinchPose(pose, 0.0f);
        // Runs the arena with the new pose before the shot is taken.
        arena.RunFrames();
        reel.Shoot();
    }
    fighter.EndWinchControl();
    arena.RunSeconds(0.5);

    // Death on the ground, then another fighter into the water.
    reel.HoldHeight(groundView);
    fighter.ReceiveHazardDamage(100.0f);
    arena.RunSeconds(0.05);
    reel.Film(5, 0.22);
    SlugController& diver = arena.Spawn({46.0f, 7.0f}, 0, type);
    // Filming starts at the diver's death and not at its fall, so the view moves to it only after
    // this wait.
    arena.RunUntil([&] { return !diver.IsAlive(); }, 3.0);
    reel.Follow(diver);
    reel.HoldHeight(FighterArena::WATER_LINE + 0.4f);
    reel.Film(7, 0.3);

    // With eight columns, the top row holds the four standing frames and the four crawling ones.
    reel.Save(file, 8);
}

// Writes two sheets for each type, close and at the default zoom, and prints the type's name once
// both are saved. Without a folder it throws, which makes `Dispatch` print the usage.
int shootFighters(Command::Arguments arguments) {
    if (arguments.empty()) throw ArgumentError("Name a folder for the pictures.");
    const std::filesystem::path folder(arguments.front());
    std::filesystem::create_directories(folder);
    for (const CharacterType type : ALL_TYPES) {
        const std::string name(NameOf(type));
        film(type, 2.5f, {300, 230}, folder / fmt::format("{}-close.png", name));
        film(type, 12.0f, {80, 64}, folder / fmt::format("{}-default.png", name));
        fmt::print("{}\n", name);
    }
    return 0;
}

const Command FIGHTERS("fighters", "DIR", shootFighters);

/// Each kind in the battle, on its ground, at the closest zoom: standing, crawling and jumping.
void shootFightersInBattle(Studio& studio) {
    constexpr double PATIENCE = 40.0;
    // Set before the scene starts, so that the battle begins at the same clock time on each run.
    studio.GetPlatform().SetUtcTicks(1123);
    studio.Start(BATTLE_SCENE);
    RandomWorldPreview& battle = *studio.GetScene().Find<RandomWorldPreview>();
    studio.RunUntil([&] { return battle.Gates().CanAcceptBattleInput(); }, PATIENCE);
    // Held across the changes of type below, which therefore must alter this fighter and not
    // replace it.
    const SlugController& fighter = *battle.GetMatch().ActiveCombatant();
    const auto shoot = [&](CharacterType type, std::string_view moment) {
        // Comes first, because the position and half height set next are the ones that the picture
        // needs.
        battle.View().Fit();
        battle.View().GetCamera().SetPosition(fighter.GetObject().Position() + Vec2(0.0f, 0.5f));
        battle.View().GetCamera().SetHalfHeight(3.0f);
        studio.RunFrames();
        studio.Shoot(fmt::format("battle-fighter-{}-{}", NameOf(type), moment));
    };
    for (const CharacterType type : ALL_TYPES) {
        battle.GetMatch().ChangeCharacterType(type);
        studio.RunSeconds(0.5);
        shoot(type, "standing");
        // The Grub crawls left and the others right. The release below repeats this choice and
        // must stay the same, or the key would remain held for the next type.
        studio.HoldKey(type == CharacterType::Grub ? Key::A : Key::D);
        studio.RunSeconds(0.6);
        shoot(type, "crawling");
        // The crawling key is still down, so the jump is shot while moving sideways.
        studio.PressKey(Key::J);
        studio.RunSeconds(0.25);
        shoot(type, "jumping");
        studio.ReleaseKey(type == CharacterType::Grub ? Key::A : Key::D);
        // Lets the jump end, so that the next type starts from rest.
        studio.RunUntil([&] { return fighter.IsSettled(); }, PATIENCE);
    }
}

const ShotGroup FIGHTERS_IN_BATTLE("battle-fighters", shootFightersInBattle);

} // namespace
} // namespace Brindax::Gameplay
