#include "engine/platform/PreferenceStore.h"
#include "presentation/PresentationPreferences.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace Brindax::Gameplay {
namespace {

/// Where a test keeps its preferences, empty at first.
std::filesystem::path freshFile() {
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    return FreshTemporaryFile(std::string(test->name()) + "-preferences.txt");
}

class Preferences : public testing::Test {
protected:
    /// What a later start of the game would read.
    std::optional<int> saved(std::string_view key) {
        PreferenceStore store(FILE, mEngine.GetPlatform().GetLog());
        return store.Has(key) ? std::optional(store.GetInt(key, 0)) : std::nullopt;
    }

    PreferenceStore& store() { return mEngine.GetPlatform().GetPreferences(); }

    const std::filesystem::path FILE = freshFile();
    TestEngine mEngine{FILE};
    PresentationPreferences& mPreferences = mEngine.GetRuntime().Persistent<PresentationPreferences>();
};

TEST_F(Preferences, StartOutComfortableAndKeepEveryChange) {
    EXPECT_FALSE(mPreferences.ReducedMotion());
    EXPECT_TRUE(mPreferences.HapticFeedback());

    mPreferences.SetReducedMotion(true);
    mPreferences.SetHapticFeedback(false);
    EXPECT_EQ(saved(PresentationPreferences::REDUCED_MOTION_KEY), 1);
    EXPECT_EQ(saved(PresentationPreferences::HAPTIC_FEEDBACK_KEY), 0);

    // Reduced motion is read once; impact vibration every time.
    store().SetInt(PresentationPreferences::REDUCED_MOTION_KEY, 0);
    store().SetInt(PresentationPreferences::HAPTIC_FEEDBACK_KEY, 7);
    EXPECT_TRUE(mPreferences.ReducedMotion());
    EXPECT_TRUE(mPreferences.HapticFeedback());

    mPreferences.Reset();
    EXPECT_FALSE(mPreferences.ReducedMotion());
    EXPECT_TRUE(mPreferences.HapticFeedback());
    EXPECT_FALSE(store().Has(PresentationPreferences::REDUCED_MOTION_KEY));
    EXPECT_FALSE(saved(PresentationPreferences::REDUCED_MOTION_KEY));
    EXPECT_FALSE(saved(PresentationPreferences::HAPTIC_FEEDBACK_KEY));
}

TEST_F(Preferences, ABurstOfImpactsVibratesOnce) {
    HeadlessPlatform& platform = mEngine.GetPlatform();
    platform.SetFrameTime(0.02);
    const auto pulseAfter = [&](double seconds) {
        mEngine.RunSeconds(seconds);
        mPreferences.PulseImpactHaptic();
        return platform.VibrationCount();
    };
    EXPECT_EQ(pulseAfter(0.0), 1);
    EXPECT_EQ(pulseAfter(0.1), 1);
    EXPECT_EQ(pulseAfter(0.1), 2);
    EXPECT_EQ(pulseAfter(0.2), 3);

    // Switched off, it neither vibrates nor starts the wait.
    mPreferences.SetHapticFeedback(false);
    EXPECT_EQ(pulseAfter(0.2), 3);
    mPreferences.SetHapticFeedback(true);
    EXPECT_EQ(pulseAfter(0.0), 4);
}

} // namespace
} // namespace Brindax::Gameplay
