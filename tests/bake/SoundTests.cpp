/*
 * Checks the baked sounds in the resources folder beside the test program, and the step that makes
 * a raw sound ready to play. Read turns a WAV file into samples from -1 to 1, on which the tests
 * measure peaks, ends, offset and loudness. Another test bakes each recipe again and compares
 * bytes, so the resources must be up to date. The list of sounds must match the recipes exactly.
 */
#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <span>

#include <gmock/gmock.h>
#include <unistd.h>

#include "bake/sounds/Synthesis.h"

namespace Brindax::Bake {
namespace {

namespace fs = std::filesystem;

/// What the game loads, by resource path.
constexpr const char* SOUNDS[] = {
    "Characters/knockback-flight",    "Weapons/angry-pineapple-launch", "Weapons/dinner-chime",
    "Weapons/silent-mine-pinch-fart", "Weapons/wedgie-winch-descent",   "Weapons/wedgie-winch-grab",
    "Weapons/wedgie-winch-hoist",     "Weapons/wedgie-winch-thud",
};

const File RESOURCES = fs::read_symlink("/proc/self/exe").parent_path() / "resources";

std::string contentsOf(const File& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

struct Clip {
    int Channels = 0;
    int Rate = 0;
    int Bits = 0;
    Bake::Samples Sound;
};

/// Reads a plain WAV file as the game's loader does: the format block, then the data block.
Clip Read(const File& file) {
    const std::string bytes = contentsOf(file);
    const auto number = [&](std::size_t at, int size) {
        std::uint32_t value = 0;
        // The lowest byte comes first in the file, so this reads from the last one back: the bytes
        // 0x22 0x56 give 0x5622, which is 22050. A file that ends too early makes at() throw.
        for (int i = size - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes.at(at + i));
        return value;
    };
    Clip clip;
    EXPECT_EQ(bytes.substr(0, 4), "RIFF");
    EXPECT_EQ(bytes.substr(8, 4), "WAVE");
    // The first block follows the 12-byte file header. Each block has a 4-byte name and a 4-byte
    // length, which does not count those 8 bytes: a block of 16 at 12 puts the next at 36.
    for (std::size_t at = 12; at + 8 <= bytes.size(); at += 8 + number(at + 4, 4)) {
        const std::string block = bytes.substr(at, 4);
        if (block == "fmt ") {
            clip.Channels = static_cast<int>(number(at + 10, 2));
            clip.Rate = static_cast<int>(number(at + 12, 4));
            clip.Bits = static_cast<int>(number(at + 22, 2));
        }
        if (block != "data") continue;
        for (std::size_t i = 0; i < number(at + 4, 4) / 2; ++i) {
            // The cast to 16 bits brings back the sign: 0x8000 becomes -32768 and so -1.
            clip.Sound.push_back(static_cast<std::int16_t>(number(at + 8 + 2 * i, 2)) / 32768.0f);
        }
    }
    return clip;
}

float peakOf(std::span<const float> samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

// For amplitudes, not energies: half the level is about -6 dB.
double decibels(double level) {
    return 20 * std::log10(level);
}

TEST(Sounds, AreShortCleanClipsAtTheGamesRate) {
    for (const char* path : SOUNDS) {
        SCOPED_TRACE(path);
        const Clip clip = Read(RESOURCES / (std::string(path) + ".wav"));
        EXPECT_EQ(clip.Channels, 1);
        EXPECT_EQ(clip.Rate, 22050);
        EXPECT_EQ(clip.Bits, 16);
        const std::span<const float> samples = clip.Sound;
        // This must be an ASSERT, since the ramps below read up to 220 samples without checking
        // the length.
        ASSERT_THAT(samples.size(), testing::AllOf(testing::Ge(22050 * 0.3), testing::Le(22050 * 4)));

        EXPECT_LT(peakOf(samples), 0.9f) << "clips";
        // A sound that starts or stops other than from silence clicks. The start may be a blow, but not a jump.
        const auto rampsFromSilence = [](auto end, std::size_t length) {
            // The limit rises in a straight line from 0, so the outermost sample must be exactly
            // 0. Over 33 samples, about 1.5 ms, sample 11 may reach 0.3. Reverse iterators apply
            // the same rule to the end.
            for (std::size_t i = 0; i < length; ++i) {
                if (std::abs(end[i]) > 0.9f * static_cast<float>(i) / static_cast<float>(length)) return false;
            }
            return true;
        };
        EXPECT_TRUE(rampsFromSilence(samples.begin(), 33)) << "starts with a click";
        EXPECT_TRUE(rampsFromSilence(samples.rbegin(), 220)) << "stops with a click";
        double sum = 0;
        for (const float sample : samples) sum += sample;
        EXPECT_LT(std::abs(sum / static_cast<double>(samples.size())), 0.002) << "is off centre";
    }
}

TEST(Sounds, AreLevelWithEachOther) {
    std::vector<double> levels;
    for (const char* path : SOUNDS) {
        const Samples samples = Read(RESOURCES / (std::string(path) + ".wav")).Sound;
        // The loudest tenth of a second.
        const std::size_t window = 2205;
        double loudest = 0;
        for (std::size_t start = 0; start + window <= samples.size(); start += 50) {
            double energy = 0;
            for (std::size_t i = start; i < start + window; ++i) energy += samples[i] * samples[i];
            // This is the mean of the squares; its root, taken below, is the level of the loudest
            // window.
            loudest = std::max(loudest, energy / window);
        }
        levels.push_back(decibels(std::sqrt(loudest)));
    }
    const auto [quietest, loudest] = std::ranges::minmax(levels);
    EXPECT_LT(loudest - quietest, 1.0) << testing::PrintToString(levels);
}

TEST(Sounds, BakeTheSameEveryTime) {
    RecipeBook book("");
    AddSoundRecipes(book);
    std::vector<std::string> files;
    for (const auto& [file, recipe] : book.Recipes()) files.push_back(file);
    std::vector<std::string> expected;
    for (const char* path : SOUNDS) expected.push_back(std::string(path) + ".wav");
    // This fails both for a listed sound without a recipe and for a recipe whose sound is not
    // listed.
    EXPECT_THAT(files, testing::UnorderedElementsAreArray(expected));

    const File again = fs::temp_directory_path() / ("thudmarsh-sound-" + std::to_string(getpid()) + ".wav");
    for (const auto& [file, recipe] : book.Recipes()) {
        recipe.Write(again);
        // Comparing inside EXPECT_TRUE keeps a failure from printing two whole binary files.
        EXPECT_TRUE(contentsOf(again) == contentsOf(RESOURCES / file)) << file;
    }
    fs::remove(again);
}

TEST(ReadyToPlay, TamesARawSoundWithHardEdgesAnOffsetAndTooMuchGain) {
    Samples raw(SampleCount(0.5));
    // A square wave that changes every 40 samples between -3 and 7, so it is centred on 2. The
    // first 3000 samples have a fifth of the strength and start at -0.6, which only a fade can
    // bring to 0.
    for (std::size_t i = 0; i < raw.size(); ++i) raw[i] = (i / 40 % 2 ? 7.0f : -3.0f) * (i < 3000 ? 0.2f : 1.0f);
    const Samples ready = ReadyToPlay(raw);
    ASSERT_EQ(ready.size(), raw.size());
    EXPECT_LE(peakOf(ready), PEAK);
    EXPECT_NEAR(decibels(Loudness(ready)), decibels(LEVEL), 0.1);
    EXPECT_EQ(ready.front(), 0.0f);
    EXPECT_EQ(ready.back(), 0.0f);
    EXPECT_LT(peakOf(std::span(ready).first(22)), 0.1f);
}

} // namespace
} // namespace Brindax::Bake
