/*
 * Checks how named pictures, sounds and texts are found, cached, preloaded and overridden, against
 * a real temporary folder. The fixture is its own Log, so what Resources reports lands in mLog,
 * where the tests count the lines. Tests write files into the folder, some damaged on purpose, and
 * load them by name, often twice, since a second load must repeat the answer without repeating the
 * report.
 */
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <ranges>

namespace Brindax::Engine {
namespace {

/// A sound that the game ships, baked beside the test program.
const std::filesystem::path SHIPPED_SOUND =
    std::filesystem::read_symlink("/proc/self/exe").parent_path() / "resources/Characters/knockback-flight.wav";

// Members are built in the order they are declared: mResources comes last because it takes mFolder
// and this object as its log, and being destroyed first it can still write to mLog. The folder
// itself is created after that, in the constructor's body.
class ResourceFolder : public testing::Test, private Log {
protected:
    ResourceFolder() { std::filesystem::create_directory(mFolder); }
    ~ResourceFolder() override { std::filesystem::remove_all(mFolder); }

    void Write(LogLevel, std::string_view line) override { mLog.emplace_back(line); }

    // The random suffix keeps apart fixtures that run at the same time in several processes.
    const std::string mFolder = testing::TempDir() + "resources-" + std::to_string(std::random_device()());
    const Image mPicture{{1, 2}, {{255, 0, 0, 255}, {10, 20, 30, 40}}};
    std::vector<std::string> mLog;
    Resources mResources{mFolder, *this};
};

TEST_F(ResourceFolder, PictureIsMissingUntilItExistsAndThenLoadedOnce) {
    // This failed lookup must not be remembered, or the file saved next would stay unseen under
    // the same name.
    EXPECT_FALSE(mResources.LoadSprite("sock"));
    mPicture.SavePng(mResources.FileOf("sock.png"));

    const SpritePtr sprite = mResources.LoadSprite("sock");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite, mResources.LoadSprite("sock"));
    EXPECT_EQ(sprite->Source, mResources.LoadTexture("sock"));
    // The size of 1 by 2 pixels is divided by 256 pixels to the unit, around a pivot in the
    // middle.
    EXPECT_EQ(sprite->Bounds(), Rect::Around(Vec2(0.0f), Vec2(1.0f, 2.0f) / 256.0f));
    EXPECT_EQ(sprite->Source->ReadPixels()->Pixels, mPicture.Pixels);
    EXPECT_TRUE(mLog.empty());
}

TEST_F(ResourceFolder, CorruptFilesAreNamedInTheLogOnce) {
    std::ofstream(mResources.FileOf("noise.wav")) << "not a sound";
    mPicture.SavePng(mResources.FileOf("short.png"));
    // A PNG's signature and header take 33 bytes, so the first 50 keep the picture's size but lose
    // the rest.
    std::filesystem::resize_file(mResources.FileOf("short.png"), 50);
    mPicture.SavePng(mResources.FileOf("spoilt.png"));
    // A PNG closes with a 12-byte end chunk, preceded by the 4-byte checksum of the chunk before
    // it. Six letters written 24 bytes from the end therefore land in the data ahead of that
    // checksum.
    std::fstream(mResources.FileOf("spoilt.png")).seekp(-24, std::ios::end) << "spoilt";

    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_FALSE(mResources.LoadSound("noise"));
        EXPECT_FALSE(mResources.LoadTexture("short"));
        // Unlike the cut file, this one does give a texture: it has the right size, with a plain
        // fill in place of the damaged pixels.
        EXPECT_EQ(mResources.LoadTexture("spoilt")->ReadPixels()->Pixels, Image::Filled({1, 2}).Pixels);
    }
    ASSERT_EQ(mLog.size(), 3u);
    EXPECT_TRUE(mLog[0].ends_with("noise.wav"));
    EXPECT_TRUE(mLog[1].ends_with("short.png"));
    EXPECT_TRUE(mLog[2].ends_with("spoilt.png"));
}

TEST_F(ResourceFolder, WhatIsLoadedAheadReadsAsItWouldHaveAndIsReportedOnce) {
    std::filesystem::create_directory(mFolder + "/Sounds");
    mPicture.SavePng(mResources.FileOf("sock.png"));
    mPicture.SavePng(mResources.FileOf("spoilt.png"));
    std::fstream(mResources.FileOf("spoilt.png")).seekp(-24, std::ios::end) << "spoilt";
    std::filesystem::copy_file(SHIPPED_SOUND, mResources.FileOf("Sounds/tone.wav"));
    std::ofstream(mResources.FileOf("Sounds/noise.wav")) << "not a sound";
    // Loaded before KeepPixels, to show that keeping pixels does not replace a texture already
    // handed out.
    const TexturePtr loadedBefore = mResources.LoadTexture("sock");

    mResources.KeepPixels("sock");
    mResources.KeepPixels("spoilt");
    mResources.PreloadSounds();
    mResources.PreloadSounds();

    // A second Resources on the same folder, with nothing preloaded, gives the samples that a
    // direct load reads.
    Resources plain(mFolder, mResources.GetLog());
    EXPECT_EQ(mResources.LoadTexture("sock"), loadedBefore);
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_EQ(mResources.LoadTexture("spoilt")->ReadPixels()->Pixels, Image::Filled({1, 2}).Pixels);
        const AudioClipPtr clip = mResources.LoadSound("Sounds/tone");
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->Name(), "Sounds/tone");
        EXPECT_TRUE(std::ranges::equal(clip->Samples(), plain.LoadSound("Sounds/tone")->Samples()));
        EXPECT_FALSE(mResources.LoadSound("Sounds/noise"));
    }
    ASSERT_EQ(mLog.size(), 2u);
    // The two reports are looked for in either place, so the test does not depend on whether the
    // picture or the sound is reported first.
    EXPECT_TRUE(std::ranges::any_of(mLog, [](const std::string& line) { return line.ends_with("spoilt.png"); }));
    EXPECT_TRUE(std::ranges::any_of(mLog, [](const std::string& line) { return line.ends_with("noise.wav"); }));

    plain.KeepPixels("sock");
    EXPECT_EQ(plain.LoadTexture("sock")->ReadPixels()->Pixels, mPicture.Pixels);
    // The second read must match as well, even if the first has used up the pixels that were kept.
    EXPECT_EQ(plain.LoadTexture("sock")->ReadPixels()->Pixels, mPicture.Pixels);
}

TEST_F(ResourceFolder, PathCanBeHiddenReplacedAndRestored) {
    mPicture.SavePng(mResources.FileOf("sock.png"));
    ASSERT_TRUE(mResources.LoadSprite("sock"));
    // The sprite has just been loaded, so hiding has to win over the cached one. Replacing the
    // texture then makes the hidden path visible again, without a Restore between.
    mResources.Hide("sock");
    EXPECT_FALSE(mResources.LoadSprite("sock"));
    mResources.ReplaceTexture("sock", Texture::White());
    EXPECT_EQ(mResources.LoadSprite("sock")->Source, Texture::White());
    mResources.Restore("sock");
    EXPECT_EQ(mResources.LoadSprite("sock")->Source->Size(), mPicture.Size);

    std::ofstream(mResources.FileOf("note.txt")) << "on disk";
    mResources.ReplaceText("note.txt", "in memory");
    EXPECT_EQ(mResources.LoadText("note.txt"), "in memory");
    mResources.Restore("note.txt");
    EXPECT_EQ(mResources.LoadText("note.txt"), "on disk");
}

} // namespace
} // namespace Brindax::Engine
