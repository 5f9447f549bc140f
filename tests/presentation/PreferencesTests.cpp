/*
 * Checks how the comfort settings are kept: their defaults, what reaches the disk, how a damaged
 * file is read and how a save replaces the old file. Tests run a headless engine on a temporary
 * file of their own, and compare what the running game reports with what a fresh store reads from
 * that file. The last test covers the spacing of impact vibrations, which depends on the engine's
 * running time and on the vibration setting.
 */
#include "engine/platform/PreferenceStore.h"
#include "presentation/PresentationPreferences.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace Brindax::Gameplay {
namespace {

/// Where a test keeps its preferences, empty at first.
std::filesystem::path freshFile() {
    // The running test's name goes into the file name, which keeps tests apart. There is no
    // current test outside a running one, so this can't be used to set up a global.
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    return FreshTemporaryFile(std::string(test->name()) + "-preferences.txt");
}

void write(const std::filesystem::path& file, std::string_view text) {
    // Binary mode keeps line ends exactly as given. The stream is a temporary that closes at the
    // end of the statement, so the text is on file before an engine opens it.
    std::ofstream(file, std::ios::binary) << text;
}

std::string read(const std::filesystem::path& file) {
    std::ostringstream text;
    // Read in binary as well, so a stray carriage return would show up in a comparison.
    text << std::ifstream(file, std::ios::binary).rdbuf();
    return text.str();
}

class Preferences : public testing::Test {
protected:
    /// What a later start of the game would read.
    std::optional<int> saved(std::string_view key) {
        // A second store on the same file sees only what has been written out, not what the
        // running engine holds in memory. A missing key gives no value, which keeps it apart from
        // a stored 0.
        PreferenceStore store(FILE, mEngine.GetPlatform().GetLog());
        return store.Has(key) ? std::optional(store.GetInt(key, 0)) : std::nullopt;
    }

    PreferenceStore& store() { return mEngine.GetPlatform().GetPreferences(); }

    // Members are set up in the order they are declared: the engine needs the path, and the
    // preferences need the engine.
    const std::filesystem::path FILE = freshFile();
    TestEngine mEngine{FILE};
    PresentationPreferences& mPreferences = mEngine.GetRuntime().Persistent<PresentationPreferences>();
};

TEST_F(Preferences, StartOutComfortableAndKeepEveryChange) {
    EXPECT_FALSE(mPreferences.ReducedMotion());
    EXPECT_TRUE(mPreferences.HapticFeedback());

    mPreferences.SetReducedMotion(true);
    mPreferences.SetHapticFeedback(false);
    // Nothing is flushed or shut down between setting and reading, so a change has to reach the
    // disk at once.
    EXPECT_EQ(saved(PresentationPreferences::REDUCED_MOTION_KEY), 1);
    EXPECT_EQ(saved(PresentationPreferences::HAPTIC_FEEDBACK_KEY), 0);

    // Reduced motion is read once; impact vibration every time.
    store().SetInt(PresentationPreferences::REDUCED_MOTION_KEY, 0);
    // Any value other than 0 counts as on, hence the 7. The reduced motion written just before is
    // 0, yet the answer below stays true because it was already read.
    store().SetInt(PresentationPreferences::HAPTIC_FEEDBACK_KEY, 7);
    EXPECT_TRUE(mPreferences.ReducedMotion());
    EXPECT_TRUE(mPreferences.HapticFeedback());

    mPreferences.Reset();
    EXPECT_FALSE(mPreferences.ReducedMotion());
    EXPECT_TRUE(mPreferences.HapticFeedback());
    // Reset removes the keys instead of writing the defaults, and it also drops the remembered
    // reduced motion, which would otherwise still be true.
    EXPECT_FALSE(store().Has(PresentationPreferences::REDUCED_MOTION_KEY));
    EXPECT_FALSE(saved(PresentationPreferences::REDUCED_MOTION_KEY));
    EXPECT_FALSE(saved(PresentationPreferences::HAPTIC_FEEDBACK_KEY));
}

TEST(PreferenceFile, ReadsHandEditedFilesAsWrittenAndDamagedOnesAsTheDefaults) {
    struct Case {
        std::string_view Text;
        bool ReducedMotion;
        bool HapticFeedback;
    };
    // The first four differ only in line ends, blank lines and order, and are read as written. In
    // the others one bad line spoils the whole file: "ReducedMotion 1" beside "HapticFeedback x"
    // gives false and true, the defaults, and not true and true. A lone carriage return between
    // entries is no line break, and 99999999999 doesn't fit an int.
    const Case cases[] = {
        {"Brindax.ReducedMotion 1\r\nBrindax.HapticFeedback 0\r\n", true, false},
        {"Brindax.ReducedMotion 1\nBrindax.HapticFeedback 0", true, false},
        {"Brindax.ReducedMotion 1\r\nBrindax.HapticFeedback 0", true, false},
        {"Brindax.HapticFeedback 0\r\n\r\nBrindax.ReducedMotion 1\r", true, false},
        {"Brindax.ReducedMotion 1\nBrindax.HapticFeedback x\n", false, true},
        {"Brindax.ReducedMotion 1 0\r\nBrindax.HapticFeedback 0\r\n", false, true},
        {"Brindax.ReducedMotion 1\rBrindax.HapticFeedback 0\n", false, true},
        {"Brindax.ReducedMotion 1\r\nBrindax.HapticFeedback", false, true},
        {"Brindax.ReducedMotion 1\nBrindax.HapticFeedback 99999999999\n", false, true},
    };
    const std::filesystem::path file = freshFile();
    for (const Case& given : cases) {
        write(file, given.Text);
        // Every case needs a new engine, since reduced motion is read once and then remembered.
        TestEngine engine(file);
        PresentationPreferences& preferences = engine.GetRuntime().Persistent<PresentationPreferences>();
        EXPECT_EQ(preferences.ReducedMotion(), given.ReducedMotion) << testing::PrintToString(given.Text);
        EXPECT_EQ(preferences.HapticFeedback(), given.HapticFeedback) << testing::PrintToString(given.Text);
    }
    std::filesystem::remove(file);
}

TEST(PreferenceFile, ASaveReplacesAHandEditedFileWhole) {
    const std::filesystem::path file = freshFile();
    const std::filesystem::path before = file.string() + ".before";
    const std::string edited = "Brindax.HapticFeedback 0\r\nBrindax.ReducedMotion 1";
    write(file, edited);
    // Creating a hard link fails if the name is already taken, so a leftover from an earlier run
    // has to go first.
    std::filesystem::remove(before);
    // Both names now lead to the same file. Writing into it would change what either name shows,
    // while putting a new file under the first name leaves the second with the old text.
    std::filesystem::create_hard_link(file, before);
    {
        TestEngine engine(file);
        engine.GetRuntime().Persistent<PresentationPreferences>().SetHapticFeedback(true);
    }
    // The setting that wasn't touched keeps its value, and both lines come out with plain line
    // feeds and a final one.
    EXPECT_EQ(read(file), "Brindax.HapticFeedback 1\nBrindax.ReducedMotion 1\n");
    EXPECT_EQ(read(before), edited) << "a new file took the old one's name; the old one was never written into";
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".new"));
    std::filesystem::remove(file);
    std::filesystem::remove(before);
}

TEST_F(Preferences, ABurstOfImpactsVibratesOnce) {
    HeadlessPlatform& platform = mEngine.GetPlatform();
    // Steps of 0.02 s make the waits below whole numbers of frames: 0.1 s is five.
    platform.SetFrameTime(0.02);
    // Returns the total since the start, so a pulse that was held back shows as an unchanged
    // number.
    const auto pulseAfter = [&](double seconds) {
        mEngine.RunSeconds(seconds);
        mPreferences.PulseImpactHaptic();
        return platform.VibrationCount();
    };
    EXPECT_EQ(pulseAfter(0.0), 1);
    EXPECT_EQ(pulseAfter(0.1), 1);
    // Pulses come at 0, 0.1 and 0.2 s; the second is held back and the third goes through. The
    // wait is therefore longer than 0.1 s and counts from the last real vibration, not from the
    // last attempt.
    EXPECT_EQ(pulseAfter(0.1), 2);
    EXPECT_EQ(pulseAfter(0.2), 3);

    // Switched off, it neither vibrates nor starts the wait.
    mPreferences.SetHapticFeedback(false);
    EXPECT_EQ(pulseAfter(0.2), 3);
    mPreferences.SetHapticFeedback(true);
    // No time has passed since the silent pulse. Had that one started the wait, this one would be
    // held back and the count would stay at 3.
    EXPECT_EQ(pulseAfter(0.0), 4);
}

} // namespace
} // namespace Brindax::Gameplay
