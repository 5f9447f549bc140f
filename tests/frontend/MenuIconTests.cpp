/*
 * Draws one icon for each entry of KEYS on a single screen and judges them by the pixels of a
 * screenshot. The fixture's constructor lays the icons out and runs the frames, so a test can take
 * its picture at once. A test that changes an icon has to run frames again before it looks. Pixels
 * are reported relative to their own cell, which lets two icons be compared directly.
 */
#include "engine/resources/Resources.h"
#include "engine/ui/StyleSheet.h"
#include "presentation/MenuIcon.h"
#include "support/Driver.h"

#include <gtest/gtest.h>

namespace Brindax::Gameplay {
namespace {

// The position of a key here fixes its cell and its place in mIcons. "unknown" is the one entry
// that must draw nothing.
constexpr std::string_view KEYS[]{"home", "left",   "right", "pause", "store",    "online", "players", "center",
                                  "fire", "rocket", "tools", "flag",  "settings", "jump",   "unknown"};
constexpr float CELL = 48.0f;

/// Icons on a black screen whose panel units are pixels, each in a red cell twice as wide as tall.
class IconDrawing : public testing::Test, protected Driver {
protected:
    IconDrawing() {
        SetScreen({800, 450});
        UiDocument& document = CreateObject("Icons").Add<UiDocument>();
        document.AddStyleSheet(StyleSheet::Parse(GetRuntime().GetResources(), "icons.css",
                                                 ".cell { position: absolute; color: #f00; } .blue { color: #00f; }"));
        for (std::size_t index = 0; index < std::size(KEYS); ++index) {
            MenuIcon& icon = document.Root().Add<MenuIcon>({.Classes = "cell"}, KEYS[index]);
            icon.SetStyle(&Style::Left, cellOf(index).X);
            icon.SetStyle(&Style::Top, cellOf(index).Y);
            icon.SetStyle(&Style::Width, 2.0f * CELL);
            icon.SetStyle(&Style::Height, CELL);
            mIcons.push_back(&icon);
        }
        RunFrames();
    }

    // Index 7 falls in row 1, column 1, so its cell starts at (132, 82). Cells lie 24 apart across
    // and 22 down.
    static Rect cellOf(std::size_t index) {
        constexpr std::size_t PER_ROW = 6;
        const std::size_t row = index / PER_ROW;
        return {12.0f + 120.0f * static_cast<float>(index % PER_ROW), 12.0f + 70.0f * static_cast<float>(row),
                2.0f * CELL, CELL};
    }

    /// The pixels of a cell that are mostly of one channel, from its top left corner.
    std::vector<Vec2i> inked(const Image& frame, std::size_t index, int channel = 0) const {
        // The extra 4 on each side catches ink that spills out of the cell, so positions can be
        // negative. The gaps are wide enough that no neighbour is read.
        const Rect cell = cellOf(index).Grown(4.0f);
        std::vector<Vec2i> found;
        for (int y = static_cast<int>(cell.Y); y < static_cast<int>(cell.Max().y); ++y) {
            for (int x = static_cast<int>(cell.X); x < static_cast<int>(cell.Max().x); ++x) {
                // The image counts its rows from the bottom: y = 0 at the top of the screen is row
                // 449.
                const Color32 pixel = frame.At(x, frame.Size.y - 1 - y);
                const std::uint8_t channels[]{pixel.R, pixel.G, pixel.B};
                if (channels[channel] > 128)
                    found.emplace_back(x - static_cast<int>(cellOf(index).X), y - static_cast<int>(cellOf(index).Y));
            }
        }
        return found;
    }

    // The key must be in KEYS; otherwise the result is 15, which is past the end of mIcons.
    std::size_t indexOf(std::string_view key) const { return std::ranges::find(KEYS, key) - std::begin(KEYS); }

    std::vector<MenuIcon*> mIcons;
};

TEST_F(IconDrawing, DrawsEachKeyInACentredSquareOfTheHeight) {
    const Image frame = Screenshot();
    for (std::size_t index = 0; index < std::size(KEYS); ++index) {
        const std::vector<Vec2i> ink = inked(frame, index);
        if (KEYS[index] == "unknown") {
            EXPECT_TRUE(ink.empty());
            continue;
        }
        // Without a least amount of ink, the loop below would pass on an icon that draws nothing.
        EXPECT_GT(ink.size(), 60u) << KEYS[index];
        for (const Vec2i pixel : ink) {
            // The square runs from 24 to 72; round caps reach out by half the line width.
            ASSERT_GE(pixel.x, 24 - 3) << KEYS[index];
            ASSERT_LE(pixel.x, 72 + 3) << KEYS[index];
        }
    }
    // Equal lists mean the same picture, as both cells are scanned in the same order.
    EXPECT_EQ(inked(frame, indexOf("center")), inked(frame, indexOf("fire")));
    EXPECT_NE(inked(frame, indexOf("left")), inked(frame, indexOf("right")));
}

TEST_F(IconDrawing, ItsLinesGrowWithItsSize) {
    // The pause icon's left bar stands at 8 of 24, so across its middle row only the bar is inked.
    const auto widthAcross = [&](const Image& frame) {
        int width = 0;
        // Stopping at 48, the middle of the cell, leaves out the right bar.
        for (const Vec2i pixel : inked(frame, indexOf("pause")))
            width += pixel.y == static_cast<int>(CELL / 2.0f) && pixel.x < 48;
        return width;
    };
    // 2.2 * 48 / 24 is 4.4 pixels, so a count of 4 or 5 passes.
    EXPECT_NEAR(widthAcross(Screenshot()), 2.2f * CELL / 24.0f, 1.0f);
}

TEST_F(IconDrawing, TakesTheTextColourWhenItIsPaintedAndNothingWithoutRoom) {
    MenuIcon& home = *mIcons[indexOf("home")];
    home.SetClass("blue");
    // With no height the centred square has no size either, and nothing may be left of it.
    mIcons[indexOf("store")]->SetStyle(&Style::Height, 0.0f);
    RunFrames();
    const Image frame = Screenshot();
    EXPECT_TRUE(inked(frame, indexOf("home"), 0).empty());
    EXPECT_GT(inked(frame, indexOf("home"), 2).size(), 60u);
    EXPECT_TRUE(inked(frame, indexOf("store")).empty());
}

} // namespace
} // namespace Brindax::Gameplay
