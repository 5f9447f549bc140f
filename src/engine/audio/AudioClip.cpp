/*
 * Turns raw samples or a WAV file into a mono 16-bit clip at the mixing rate. Both factories end
 * in `convert`, which feeds one SDL audio stream, reads back all that it yields and trims the
 * result. A failed load, an unusable format or rate, or a refused write gives a null pointer.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

namespace Brindax::Engine {

namespace {

AudioClipPtr convert(std::string name, const void* data, int size, SDL_AudioFormat format, Uint8 channels, int rate) {
    const std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> stream(
        SDL_NewAudioStream(format, channels, rate, AUDIO_S16SYS, 1, AudioClip::SAMPLE_RATE), SDL_FreeAudioStream);
    if (!stream || rate <= 0 || SDL_AudioStreamPut(stream.get(), data, size) != 0) return nullptr;
    // The resampler keeps back the end of what it is given, even when flushed: silence after the clip pushes it out.
    const int frameBytes = SDL_AUDIO_BITSIZE(format) / 8 * channels;
    // A tenth of a second in the source format, where unsigned 8-bit audio is silent at 0x80
    // rather than 0. Mono floats at 22050 Hz take 2205 frames, so 8820 bytes.
    const std::vector<Uint8> silence(static_cast<std::size_t>(rate / 10 * frameBytes), format == AUDIO_U8 ? 0x80 : 0);
    SDL_AudioStreamPut(stream.get(), silence.data(), static_cast<int>(silence.size()));
    SDL_AudioStreamFlush(stream.get());
    const int available = SDL_AudioStreamAvailable(stream.get());
    std::vector<std::int16_t> samples(available / sizeof(std::int16_t));
    SDL_AudioStreamGet(stream.get(), samples.data(), available);
    const auto frames = static_cast<long long>(size / frameBytes);
    // Cuts off the padding: 22050 frames at 22050 Hz keep 44100 samples. The product needs 64
    // bits, since 50000 frames times 44100 already exceeds an `int`.
    samples.resize(std::min(samples.size(), static_cast<std::size_t>(frames * AudioClip::SAMPLE_RATE / rate)));
    return std::make_shared<AudioClip>(std::move(name), std::move(samples));
}

} // namespace

AudioClipPtr AudioClip::FromSamples(std::string name, std::span<const float> samples, int sampleRate) {
    return convert(std::move(name), samples.data(), static_cast<int>(samples.size_bytes()), AUDIO_F32SYS, 1,
                   sampleRate);
}

AudioClipPtr AudioClip::FromFile(std::string name, const std::string& file) {
    SDL_AudioSpec layout;
    Uint8* data = nullptr;
    Uint32 size = 0;
    if (!SDL_LoadWAV(file.c_str(), &layout, &data, &size)) return nullptr;
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owner(data, SDL_FreeWAV);
    return convert(std::move(name), data, static_cast<int>(size), layout.format, layout.channels, layout.freq);
}

} // namespace Brindax::Engine
