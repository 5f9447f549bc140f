/*
 * Plays clips on a fixed set of SDL_mixer channels, or falls back to the silent base class when
 * audio cannot be opened. Each voice gets a fresh number, stored in its channel, and later calls
 * find the channel by that number.
 */
#include "engine/audio/SoundOutput.h"

#include "engine/core/Math.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>

namespace Brindax::Engine {

namespace {

class MixerOutput final : public SoundOutput {
public:
    MixerOutput() { Mix_AllocateChannels(CHANNEL_COUNT); }

    // The order matters: playback halts while `mChannels` still holds the clips being read, then
    // the device closes before its subsystem quits.
    ~MixerOutput() override {
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    int Play(const AudioClipPtr& clip, float volume) override {
        // With all channels busy the new sound is dropped, and the returned number matches no
        // channel.
        const int index = Mix_GroupAvailable(-1);
        if (index < 0) return NO_VOICE;
        const auto bytes = std::as_bytes(clip->Samples());
        Channel& channel = mChannels[index];
        // Holding the clip here keeps its samples alive for the mixer, which gets only a bare
        // pointer to them.
        channel = {++mLastVoice, clip, {}};
        // The mixer only reads the samples.
        channel.Chunk.abuf = reinterpret_cast<Uint8*>(const_cast<std::byte*>(bytes.data()));
        channel.Chunk.alen = static_cast<Uint32>(bytes.size());
        channel.Chunk.volume = static_cast<Uint8>(Clamp01(volume) * MIX_MAX_VOLUME);
        Mix_PlayChannel(index, &channel.Chunk, 0);
        return channel.Voice;
    }

    void SetPaused(int voice, bool paused) override { onChannelOf(voice, paused ? Mix_Pause : Mix_Resume); }
    void Stop(int voice) override { onChannelOf(voice, Mix_HaltChannel); }

private:
    static constexpr int CHANNEL_COUNT = 16;
    static constexpr int NO_VOICE = -1;

    struct Channel {
        int Voice = 0;
        AudioClipPtr Clip;
        Mix_Chunk Chunk{};
    };

    template <typename Action>
    void onChannelOf(int voice, Action action) {
        // A reused channel carries a newer number, so a call for its earlier voice cannot touch
        // the new sound.
        for (int index = 0; index < CHANNEL_COUNT; ++index) {
            if (mChannels[index].Voice == voice) action(index);
        }
    }

    std::array<Channel, CHANNEL_COUNT> mChannels;
    int mLastVoice = 0;
};

} // namespace

std::unique_ptr<SoundOutput> SoundOutput::Open() {
    constexpr int BUFFER_SAMPLES = 1024;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        if (Mix_OpenAudioDevice(AudioClip::SAMPLE_RATE, AUDIO_S16SYS, 1, BUFFER_SAMPLES, nullptr, 0) == 0) {
            return std::make_unique<MixerOutput>();
        }
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    return std::make_unique<SoundOutput>();
}

} // namespace Brindax::Engine
