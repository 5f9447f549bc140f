/*
 * Measures the opaque part of each frame on the baked fighter sheets, to check that it is whole,
 * stands on the ground and stays in place. The images are read from the resources folder beside
 * the test program, so they must be baked before the tests run. The recipes only tell the first
 * test which sheets there are. Measuring from the pivot in world units makes sheets of different
 * scales comparable.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "bake/RecipeBook.h"

namespace Brindax::Bake {
namespace {

// The box is in pixels of the whole sheet, like the cut's rectangle, while the pivot is a fraction
// of that rectangle.
struct BakedFrame {
    Cuts::FrameCut Cut;
    Cuts::OpaqueBox Box;

    /// In world units from the pivot.
    double Bottom() const { return (Box.MinY - Cut.Rect.Y - Cut.Pivot.Y * Cut.Rect.Height) / Cut.PixelsPerUnit; }
    // With a frame at X 256 that is 128 wide, a pivot of 0.5, a box from 290 and 100 pixels per
    // unit, this is (290 - 256 - 64) / 100 = -0.3.
    double Left() const { return (Box.MinX - Cut.Rect.X - Cut.Pivot.X * Cut.Rect.Width) / Cut.PixelsPerUnit; }
    double Height() const { return (Box.MaxY - Box.MinY) / double(Cut.PixelsPerUnit); }
};

/// Cuts a baked sheet as the game does.
std::vector<BakedFrame> FramesOf(const Cuts::Sheet& sheet) {
    const File resources = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "resources";
    const Image image = Image::Load(resources / (std::string(sheet.Path) + ".png"));
    std::vector<BakedFrame> frames;
    for (int frame = 0; frame < sheet.FrameCount; ++frame) {
        const Cuts::FrameCut cut = sheet.Cut(image.Size(), frame);
        // A frame with nothing opaque in it has no box, and asking for its value throws, which
        // fails the test.
        const Cuts::OpaqueBox box = image.OpaqueBoxIn(cut.Rect).value();
        frames.push_back({sheet.PivotsFollowOpaqueBox ? Cuts::PivotOnOpaqueBox(cut, box) : cut, box});
    }
    return frames;
}

TEST(FighterSheets, EveryFrameIsDrawnAndClearOfItsEdges) {
    RecipeBook book("");
    AddFighterRecipes(book);
    for (const auto& [file, recipe] : book.Recipes()) {
        if (!recipe.Sheet) continue;
        int index = 0;
        for (const auto& [cut, box] : FramesOf(*recipe.Sheet)) {
            SCOPED_TRACE(file + " frame " + std::to_string(index++));
            // The comparisons are strict, so the outermost pixels on each side must be clear. A
            // drawing that reaches them may have been cut off.
            EXPECT_GT(box.MinX, cut.Rect.X);
            EXPECT_GT(box.MinY, cut.Rect.Y);
            EXPECT_LT(box.MaxX, cut.Rect.X + cut.Rect.Width - 1);
            EXPECT_LT(box.MaxY, cut.Rect.Y + cut.Rect.Height - 1);
        }
    }
}

TEST(FighterSheets, FramesOnTheGroundStandOnIt) {
    const struct {
        const Cuts::Sheet& Sheet;
        double PivotAboveGround;
        std::vector<int> Frames;
    } cases[] = {
        {Cuts::SLUG_ANIMATION, -0.07, {0, 1, 2, 3, 4, 7, 11, 13, 14}},
        {Cuts::GRUB_ANIMATION, 0, {0, 1, 2, 3, 4, 5, 6, 7, 11, 13, 14}},
        {Cuts::SLUG_DEATH, -0.07, {0, 1, 2, 3}},
        {Cuts::GRUB_DEATH, 0, {0, 1}},
        {Cuts::SLUG_BACKFLIP, 0.35, {7}},
        {Cuts::GRUB_BACKFLIP, 0.45, {7}},
        {Cuts::ZLARP_BACKFLIP, 0.35, {7}},
        {Cuts::MAGGOT_ANIMATION, 0.5, {31}},
    };
    for (const auto& [sheet, pivotAboveGround, indices] : cases) {
        const std::vector<BakedFrame> frames = FramesOf(sheet);
        // The lowest opaque pixel may be from 0.045 below the ground to 0.005 above it. For a
        // pivot 0.35 above the ground, Bottom() must lie between -0.395 and -0.345.
        for (const int index : indices)
            EXPECT_NEAR(pivotAboveGround + frames[index].Bottom(), -0.02, 0.025) << sheet.Path << " frame " << index;
    }
}

TEST(FighterSheets, AStandingFighterKeepsItsSizeAndPlace) {
    for (const Cuts::Sheet& sheet :
         {Cuts::SLUG_ANIMATION, Cuts::GRUB_ANIMATION, Cuts::ZLARP_ANIMATION, Cuts::MAGGOT_ANIMATION}) {
        const std::vector<BakedFrame> frames = FramesOf(sheet);
        // The first four frames must be 1.15 to 1.35 units high, with left edges close to that of
        // the first.
        for (int index = 0; index < 4; ++index) {
            EXPECT_NEAR(frames[index].Height(), 1.25, 0.1) << sheet.Path << " frame " << index;
            EXPECT_NEAR(frames[index].Left(), frames[0].Left(), 0.03) << sheet.Path << " frame " << index;
        }
    }

    // The idles are on a sheet of another scale, and their props must not drag the pivot along.
    const BakedFrame standing = FramesOf(Cuts::MAGGOT_ANIMATION)[0];
    const std::vector<BakedFrame> idles = FramesOf(Cuts::MAGGOT_IDLES);
    // Only the first idle has its height compared; the others are held to the left edge alone.
    EXPECT_NEAR(idles[0].Height(), standing.Height(), 0.03);
    for (int index = 0; index < Cuts::MAGGOT_IDLES.FrameCount; ++index) {
        if (std::ranges::count(Cuts::MAGGOT_SNEEZE_CUTOUTS, index, &Cuts::Cutout::Frame)) continue;
        EXPECT_NEAR(idles[index].Left(), standing.Left(), 0.04) << "idle " << index;
    }
}

} // namespace
} // namespace Brindax::Bake
