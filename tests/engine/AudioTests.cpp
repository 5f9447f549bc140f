/*
 * Checks sound at three levels: a clip's samples and length, a source's playing state as engine
 * time passes, and an output opened on different SDL drivers. The source tests never listen to
 * anything: they advance a TestEngine by set times and ask whether the source still plays, so the
 * length of the tone and the sum of the steps decide each answer.
 */
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundOutput.h"
#include "engine/resources/Resources.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace Brindax::Gameplay {
namespace {

/// A tone, made as the game synthesises its own sounds: one channel at 22050 Hz.
AudioClipPtr tone(double seconds = 0.5) {
    // The default half second makes 11025 samples.
    std::vector<float> samples(static_cast<std::size_t>(seconds * 22050));
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = 0.5f * std::sin(static_cast<float>(i) * 0.1f);
    return AudioClip::FromSamples("Tone", samples, 22050);
}

TEST(AudioClip, KeepsItsLengthFromSamplesAndFromTheBakedFiles) {
    const AudioClipPtr clip = tone();
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Name(), "Tone");
    EXPECT_NEAR(clip->Seconds(), 0.5f, 0.002f);
    // 441 samples are the last 20 ms. At 0.1 radians a sample the wave repeats about every 63
    // samples, so this stretch holds some seven peaks near 0.5 of full scale.
    const auto end = clip->Samples().last(441);
    EXPECT_GT(*std::ranges::max_element(end), 0.45f * 32767) << "the end is lost";

    TestEngine engine;
    const AudioClipPtr chime = engine.GetRuntime().GetResources().LoadSound("Weapons/dinner-chime");
    ASSERT_TRUE(chime);
    EXPECT_NEAR(chime->Seconds(), 1.9f, 0.01f);
    EXPECT_FALSE(engine.GetRuntime().GetResources().LoadSound("Weapons/no-such-sound"));
}

TEST(AudioSource, PlaysByTheEnginesUnscaledClockAndHoldsWhilePaused) {
    TestEngine engine;
    AudioSource& source = engine.CreateObject().Add<AudioSource>(tone());
    engine.RunSeconds(0.1);
    EXPECT_FALSE(source.IsPlaying()) << "it never starts by itself";

    source.Play();
    // A stopped game clock, as in the battle's pause, does not hold a sound: only pausing the source does.
    engine.GetRuntime().GetClock().SetTimeScale(0);
    engine.RunSeconds(0.2);
    EXPECT_TRUE(source.IsPlaying());
    source.SetPaused(true);
    EXPECT_FALSE(source.IsPlaying());
    engine.RunSeconds(2);
    // The 2 paused seconds must not count. The tone has played 0.2 s before them and 0.2 s after,
    // 0.4 of its 0.5 s; the next 0.15 s carry it past its end.
    source.SetPaused(false);
    engine.RunSeconds(0.2);
    EXPECT_TRUE(source.IsPlaying());
    engine.RunSeconds(0.15);
    EXPECT_FALSE(source.IsPlaying());

    source.PlayOneShot(tone(), 0.65f);
    source.SetClip(tone(0.1));
    source.Play();
    // 0.3 s outlast the 0.1 s clip but not the 0.5 s one-shot, so the one-shot alone can keep the
    // source playing here.
    engine.RunSeconds(0.3);
    EXPECT_TRUE(source.IsPlaying()) << "the clip does not cut a one-shot short";
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());

    source.Play();
    source.SetEnabled(false);
    EXPECT_FALSE(source.IsPlaying());
    source.SetEnabled(true);
    source.SetClip(nullptr);
    source.Play();
    EXPECT_FALSE(source.IsPlaying()) << "no clip is silence";
}

TEST(SoundOutput, WithOrWithoutADeviceTakesEveryCall) {
    const AudioClipPtr clip = tone();
    // A device that plays into nothing, and one that cannot be opened at all.
    for (const char* driver : {"dummy", "no-such-device"}) {
        SCOPED_TRACE(driver);
        setenv("SDL_AUDIODRIVER", driver, 1);
        const auto output = SoundOutput::Open();
        // The variable belongs to the whole process, so it is taken back as soon as the output is
        // open and cannot reach later tests.
        unsetenv("SDL_AUDIODRIVER");
        ASSERT_TRUE(output);
        std::vector<int> voices(20);
        for (int& voice : voices) voice = output->Play(clip, 0.5f);
        for (const int voice : voices) output->SetPaused(voice, true);
        for (const int voice : voices) output->SetPaused(voice, false);
        for (const int voice : voices) output->Stop(voice);
        output->Stop(-1);
    }
}

} // namespace
} // namespace Brindax::Gameplay
