#include "bake/RecipeBook.h"
#include "bake/fighters/HomeArtwork.h"
#include "bake/fighters/Poses.h"
#include "bake/fighters/Staging.h"

namespace Brindax::Bake {
namespace {

using namespace Poses;
using Shots = std::vector<Shot>;

/// How far above the ground the game puts a frame's pivot.
struct PivotHeights {
    double Usual;
    double AfterBackflip;
};

constexpr PivotHeights SLUG_PIVOTS{-0.07, 0.35};
constexpr PivotHeights GRUB_PIVOTS{0, 0.45};
constexpr PivotHeights ZLARP_PIVOTS{0, 0.35};
constexpr PivotHeights MAGGOT_PIVOTS{0, 0.5};

/// How far a fighter's outline is bedded into the ground.
constexpr double BEDDING = 0.02;

Shots& operator+=(Shots& shots, const Shots& more) {
    shots.insert(shots.end(), more.begin(), more.end());
    return shots;
}

Shots Standing(const std::vector<Pose>& poses, double pivotHeight = 0) {
    Shots shots;
    for (const Pose& pose : poses) shots.push_back({pose, -pivotHeight - BEDDING});
    return shots;
}

/// `count` poses of `action`, from time 0 to `end`.
std::vector<Pose> Film(Pose (*action)(double), int count, double end = 1) {
    std::vector<Pose> poses;
    poses.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) poses.push_back(action(end * i / (count - 1)));
    return poses;
}

std::vector<Pose> Loop(Pose (*action)(double), int count) {
    return Film(action, count, 1 - 1.0 / count);
}

Shots AnimationShots(const std::vector<Pose>& crawl, PivotHeights pivots) {
    return Standing({{},
                     Blinking(),
                     Gloating(),
                     GlancingBack(),
                     crawl[0],
                     crawl[1],
                     crawl[2],
                     crawl[3],
                     Crouching(),
                     Rising(),
                     Floating(),
                     Landing(),
                     Flinching(0),
                     WindingUp(),
                     Hurling(),
                     Dying(1)},
                    pivots.Usual);
}

/// Seven frames in the air and the landing.
Shots BackflipShots(const Cuts::Sheet& sheet, PivotHeights pivots) {
    Shots shots;
    for (const Pose& pose : Film(Tumbling, 7)) shots.push_back({pose, std::nullopt});
    shots += Standing({TakingABow()}, pivots.AfterBackflip);
    // With its pivot in its middle, only a drawing of this height stands on the ground.
    if (sheet.PivotsFollowOpaqueBox) shots.back().Height = 2 * (pivots.AfterBackflip + BEDDING);
    return shots;
}

Shots MaggotAnimationShots() {
    Shots shots = Standing(Loop(Breathing, 8));
    shots[6].Action.Face = Mood::BLINK;
    shots += Standing(Loop(Crawling, 8));
    shots += Standing({{}, Gloating(), Crouching(), Rising(), Floating(), Falling(), Landing(), Blinking()});

    // The game does not turn the Maggot, so the six frames that it shows in the air turn by themselves.
    Shots backflip = BackflipShots(Cuts::MAGGOT_ANIMATION, MAGGOT_PIVOTS);
    for (int i = 1; i <= 6; ++i) backflip[i].Action.Spin = 60 * i - 30;
    shots += backflip;

    for (const auto action : {Launching, Flinching, Dying}) shots += Standing(Film(action, 8));
    // The game shows only the first two, and holds the second.
    shots += Standing(Film(Drowning, 8));
    return shots;
}

Shots MaggotIdleShots() {
    Shots shots;
    for (const auto action : {Yawning, Sneezing, Scratching, Dozing}) shots += Standing(Film(action, 8));
    return shots;
}

void DrawShot(Canvas& canvas, const Fighter& fighter, const Shot& shot) {
    canvas.Placed(Stage(fighter, shot, canvas.Frame()), [&] { DrawFighter(canvas, fighter, shot.Action); });
}

void AddShots(RecipeBook& book, const Fighter& fighter, const Cuts::Sheet& sheet, Cuts::SheetSize size, Shots shots) {
    book.AddSheet(sheet, size, [&fighter, shots = std::move(shots)](Canvas& canvas, int frame) {
        DrawShot(canvas, fighter, shots.at(frame));
    });
}

/// The idles' cut, with the two frames of the sneeze narrowed to the pixels that are theirs alone.
Cuts::FrameCut CutIdlesApart(Cuts::SheetSize size, int frame) {
    Cuts::FrameCut cut = Cuts::MAGGOT_IDLES.Cut(size, frame);
    const auto& [sneeze, recoil] = Cuts::MAGGOT_SNEEZE_CUTOUTS;
    if (frame == sneeze.Frame) cut.Rect.Width = recoil.Source.X - cut.Rect.X;
    if (frame == recoil.Frame) {
        cut.Rect.X = recoil.Excluded.X + recoil.Excluded.Width;
        cut.Rect.Width = recoil.Source.X + recoil.Source.Width - cut.Rect.X;
    }
    return cut;
}

void AddMaggotIdles(RecipeBook& book) {
    Cuts::Sheet sheet = Cuts::MAGGOT_IDLES;
    sheet.Cut = CutIdlesApart;
    book.AddSheet(sheet, Cuts::MAGGOT_IDLES_SIZE, [shots = MaggotIdleShots()](Canvas& canvas, int frame) {
        const Cuts::Cutout& sneeze = Cuts::MAGGOT_SNEEZE_CUTOUTS[0];
        if (frame != sneeze.Frame) return DrawShot(canvas, MAGGOT, shots.at(frame));

        // The body keeps to the columns that decide the pivot; only the spray flies beyond them.
        Shot dry = shots.at(frame);
        dry.Action.Extra = Effect::None;
        Bounds room = canvas.Frame();
        room.Max.x = room.Min.x + double(sneeze.BoxColumns - Cuts::Cutout::MARGIN) /
                                      CutIdlesApart(Cuts::MAGGOT_IDLES_SIZE, frame).PixelsPerUnit;
        canvas.Placed(Stage(MAGGOT, dry, room), [&] { DrawFighter(canvas, MAGGOT, shots.at(frame).Action); });
    });
}

void DrawHanging(Canvas& canvas, const Fighter& fighter, const Pose& pose) {
    constexpr double HOOK_HEIGHT = 1.42;
    constexpr double SEAT = 0.35;
    const Placement placement = Stage(fighter, {pose}, canvas.Frame());
    DrawStretchedUnderpants(canvas, placement.At + placement.Scale * Body(pose, fighter.Physique).At(SEAT, 0.25),
                            {0, HOOK_HEIGHT});
    canvas.Placed(placement, [&] { DrawFighter(canvas, fighter, pose); });
}

void AddWinchPoses(RecipeBook& book, const Fighter& fighter, const Cuts::Sheet& sheet, Cuts::SheetSize size,
                   const std::array<Pose, 4>& poses = Wedgied()) {
    book.AddSheet(sheet, size, [&fighter, poses](Canvas& canvas, int frame) {
        const Pose pose = poses.at(frame);
        if (frame == 0)
            DrawHanging(canvas, fighter, pose);
        else
            DrawShot(canvas, fighter, {pose});
    });
}

void AddSlug(RecipeBook& book) {
    // The game shows only the first and the last frame of the Slug's crawl.
    AddShots(book, SLUG, Cuts::SLUG_ANIMATION, {1232, 1168}, AnimationShots(Film(Crawling, 4, 0.5), SLUG_PIVOTS));
    AddShots(book, SLUG, Cuts::SLUG_BACKFLIP, {1280, 600}, BackflipShots(Cuts::SLUG_BACKFLIP, SLUG_PIVOTS));
    AddShots(book, SLUG, Cuts::SLUG_DEATH, {1440, 320}, Standing(Film(Dying, 4), SLUG_PIVOTS.Usual));
    AddShots(book, SLUG, Cuts::SLUG_WATER, {944, 580}, Standing(Film(Drowning, 8), SLUG_PIVOTS.Usual));
    AddWinchPoses(book, SLUG, Cuts::SLUG_WINCH, {1300, 1000});
}

void AddGrub(RecipeBook& book) {
    AddShots(book, GRUB, Cuts::GRUB_ANIMATION, {1088, 1360}, AnimationShots(Loop(Crawling, 4), GRUB_PIVOTS));
    AddShots(book, GRUB, Cuts::GRUB_BACKFLIP, {1168, 580}, BackflipShots(Cuts::GRUB_BACKFLIP, GRUB_PIVOTS));
    AddShots(book, GRUB, Cuts::GRUB_DEATH, {1056, 600}, Standing(Film(Dying, 4)));
    AddShots(book, GRUB, Cuts::GRUB_WATER, {1504, 680}, Standing(Film(Drowning, 8)));
    AddWinchPoses(book, GRUB, Cuts::GRUB_WINCH, {1320, 1000});
}

void AddZlarp(RecipeBook& book) {
    AddShots(book, ZLARP, Cuts::ZLARP_ANIMATION, {928, 1056}, AnimationShots(Loop(Crawling, 4), ZLARP_PIVOTS));
    AddShots(book, ZLARP, Cuts::ZLARP_BACKFLIP, {928, 528}, BackflipShots(Cuts::ZLARP_BACKFLIP, ZLARP_PIVOTS));
    AddShots(book, ZLARP, Cuts::ZLARP_DEATH, {464, 528}, Standing(Film(Dying, 4)));
    AddShots(book, ZLARP, Cuts::ZLARP_WATER, {928, 528}, Standing(Film(Drowning, 8)));
    // The Zlarp's cut is narrow and short for its tail and its head.
    AddWinchPoses(book, ZLARP, Cuts::ZLARP_WINCH, {1200, 1140}, WedgiedCompactly());
}

void AddMaggot(RecipeBook& book) {
    AddShots(book, MAGGOT, Cuts::MAGGOT_ANIMATION, Cuts::MAGGOT_ANIMATION_SIZE, MaggotAnimationShots());
    AddMaggotIdles(book);
    AddWinchPoses(book, MAGGOT, Cuts::MAGGOT_WINCH, {1300, 1000});
}

} // namespace

void AddFighterRecipes(RecipeBook& book) {
    AddSlug(book);
    AddGrub(book);
    AddZlarp(book);
    AddMaggot(book);
    AddHomeArtwork(book);
}

} // namespace Brindax::Bake
