/*
 * Bakes objects, ground, water and skylines into a temporary folder and checks the resulting
 * images. The object tests write their own drawing and library file, from which the recipes are
 * then built. Each bake overwrites the same file, so its image is loaded before the next one
 * starts.
 */
#include <fstream>

#include <gmock/gmock.h>
#include <unistd.h>

#include "bake/world/WorldRecipes.h"

namespace Brindax::Bake {
namespace {

namespace fs = std::filesystem;

class WorldBakingTest : public testing::Test {
protected:
    // The World folder must be there first, as opening a file for writing does not create folders.
    void SetUp() override { fs::create_directories(mRoot / "World"); }
    void TearDown() override { fs::remove_all(mRoot); }

    Image bake(const RecipeBook& book, const std::string& path) const {
        book.Recipes().at(path + ".png").Write(mRoot / "baked.png");
        return Image::Load(mRoot / "baked.png");
    }

    /// The recipes of a library whose one object is drawn by the SVG `path`.
    RecipeBook libraryOf(const std::string& path, const std::string& pixelHeight) const {
        std::ofstream(mRoot / "rock.svg") << R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="200">)"
                                          << R"(<path d=")" << path << R"("/></svg>)";
        // The height goes in as raw JSON, which lets a case pass a quoted string where a number
        // belongs. The stream is a temporary and closes at the end of the statement, before the
        // recipes read the file.
        std::ofstream(mRoot / "World/library.json")
            << R"({"objects": [{"id": "rock", "picture": "rock", "pixelHeight": )" << pixelHeight << "}]}";
        RecipeBook book(mRoot);
        AddObjectRecipes(book);
        return book;
    }

    const File mRoot = fs::temp_directory_path() / ("thudmarsh-world-" + std::to_string(getpid()));
};

TEST_F(WorldBakingTest, AnObjectIsCroppedAndItsPixelsCoverItsThinnestPart) {
    // A slab with a hair-thin mast at its right end.
    const RecipeBook book = libraryOf("M20 80 h160 v40 h-160z M179 40 h1 v40 h-1z", "20");
    const Image picture = bake(book, "rock");
    // The drawing spans 20 to 180 across and 40 to 120 down, so the empty margin is gone.
    EXPECT_EQ(picture.Size().Width, 160);
    EXPECT_EQ(picture.Size().Height, 80);

    const Image pixels = bake(book, "rock-pixels");
    // Twenty rows for a height of 80 is a quarter of the scale, so 160 becomes 40. The mast is
    // then only a quarter of a pixel wide but must still fill its column, and only that one. Row 0
    // is the bottom, where the slab is.
    ASSERT_EQ(pixels.Size().Width, 40);
    ASSERT_EQ(pixels.Size().Height, 20);
    EXPECT_EQ(pixels.Alpha(0, 0), 255);
    EXPECT_EQ(pixels.Alpha(39, 19), 255);
    EXPECT_EQ(pixels.Alpha(38, 19), 0);
}

TEST_F(WorldBakingTest, AnUnusableObjectIsNamed) {
    // Each case has a path, a pixel height and a part of the message. In the third, two bars
    // shrink to columns 0 to 9 and 30 to 39, so column 10 is the first empty one.
    const std::array<const char*, 3> cases[]{
        {"M0 0 h80 v80 h-80z", "10", "10 by 10"},
        {"M0 0 h200 v40 h-200z", "20", "100 by 20"},
        {"M0 0 h40 v80 h-40z M120 0 h40 v80 h-40z", "20", "column 10"},
        {"", "20", "empty"},
        {"M0 0 h80 v80 h-80z", "\"tall\"", "number"},
    };
    for (const auto& test : cases) {
        EXPECT_THAT([&] { bake(libraryOf(test[0], test[1]), "rock-pixels"); },
                    testing::ThrowsMessage<std::runtime_error>(testing::AllOf(
                        testing::StartsWith(R"(World/library.json: object "rock")"), testing::HasSubstr(test[2]))));
    }
}

/// How much the green of one column, or row, differs from that of the next, which for the last is the first.
int StepAfter(const Image& image, int line, bool rows) {
    const int width = image.Size().Width;
    const int height = image.Size().Height;
    const auto green = [&](int across, int along) {
        // The remainder wraps the line after the last round to the first, which is how the seam
        // itself gets measured.
        return int((rows ? image.Pixel(along, across % height) : image.Pixel(across % width, along)) >> 8 & 255);
    };
    int step = 0;
    for (int i = 0; i < (rows ? width : height); ++i) step += std::abs(green(line, i) - green(line + 1, i));
    return step;
}

bool HasSeam(const Image& image, bool rows) {
    const int last = (rows ? image.Size().Height : image.Size().Width) - 1;
    // The step across the seam may be as large as the steps on either side of it together, plus
    // 100 for the whole line. With neighbours of 300 and 350, a seam shows above 750.
    return StepAfter(image, last, rows) > StepAfter(image, last - 1, rows) + StepAfter(image, 0, rows) + 100;
}

TEST_F(WorldBakingTest, TilesRepeatWithoutASeam) {
    RecipeBook book(mRoot);
    AddGroundRecipes(book);
    AddWaterRecipes(book);
    AddSkylineRecipes(book);
    for (const char* path : {"World/Ground/peat", "World/Ground/clay", "World/Ground/cobbles"}) {
        const Image tile = bake(book, path);
        EXPECT_FALSE(HasSeam(tile, false) || HasSeam(tile, true)) << path;
    }
    // These are checked only from side to side, not from top to bottom.
    for (const char* path : {"World/Ground/grass-fringe", "World/Water/chop", "Skylines/dunes"})
        EXPECT_FALSE(HasSeam(bake(book, path), false)) << path;
}

} // namespace
} // namespace Brindax::Bake
