/*
 * Runs an oven in a temporary folder to check when it bakes again and what a failed recipe leaves
 * behind. The baker and the source start out an hour old, so whatever a test bakes is newer than
 * both until the test changes their times.
 */
#include <fstream>

#include <gmock/gmock.h>
#include <unistd.h>

#include "bake/Oven.h"

namespace Brindax::Bake {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

class OvenTest : public testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(mRoot);
        for (const File& file : {mBaker, mSource}) write(file, -1h);
    }
    void TearDown() override { fs::remove_all(mRoot); }

    static void write(const File& file, std::chrono::hours fromNow) {
        std::ofstream(file) << "text";
        fs::last_write_time(file, fs::file_time_type::clock::now() + fromNow);
    }

    // The process ID keeps test programs that run at the same time out of each other's folders.
    const File mRoot = fs::temp_directory_path() / ("thudmarsh-oven-" + std::to_string(getpid()));
    const File mBaker = mRoot / "baker";
    const File mSource = mRoot / "source";
    const File mOutput = mRoot / "resources";
    RecipeBook mBook{mRoot};
    const Oven mOven{mBook, mOutput, mBaker};
};

TEST_F(OvenTest, BakesAgainOnlyWhenASourceOrTheBakerIsNewer) {
    int bakes = 0;
    mBook.Add("A/made", {{mSource}, [&](const File& output) { std::ofstream(output) << ++bakes; }});
    mOven.Bake({"A/made"});
    mOven.Bake({"A/made"});
    EXPECT_EQ(bakes, 1);

    for (const File& changed : {mSource, mBaker}) {
        write(changed, 1h);
        mOven.Bake({"A/made"});
        // Back in the past, so that the next round bakes because of the baker alone. One first
        // bake and two repeats make three.
        write(changed, -1h);
    }
    EXPECT_EQ(bakes, 3);
}

TEST_F(OvenTest, AFailureIsNamedAndLeavesNothingThatLooksBaked) {
    mBook.AddCopy("good", mSource);
    mBook.Add("bad", {{}, [](const File& output) {
                          std::ofstream(output) << "half";
                          throw std::runtime_error("burnt");
                      }});
    // The bad recipe comes first and throws after writing, yet the good one must still be baked.
    EXPECT_THAT(mOven.Bake({"bad", "good"}), testing::ElementsAre("bad: burnt"));
    EXPECT_FALSE(fs::exists(mOutput / "bad"));

    mOven.RemoveLeftovers();
    EXPECT_THAT(Files(fs::directory_iterator(mOutput), {}), testing::ElementsAre(mOutput / "good"));
}

} // namespace
} // namespace Brindax::Bake
