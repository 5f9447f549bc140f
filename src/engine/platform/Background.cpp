#include "engine/platform/Background.h"

#include <SDL.h>
#include <SDL_image.h>

#include <array>
#include <memory>

namespace Brindax::Engine {

namespace {

/// A rate conversion of a few samples, as sound files get when they are loaded.
void ConvertSomeSound() {
    const std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> stream(
        SDL_NewAudioStream(AUDIO_S16SYS, 1, 22050, AUDIO_S16SYS, 1, 44100), SDL_FreeAudioStream);
    const std::array<Sint16, 64> silence{};
    if (stream) SDL_AudioStreamPut(stream.get(), silence.data(), sizeof silence);
}

} // namespace

void PrepareBackgroundWork() {
    static const bool isPrepared = [] {
        SDL_HasSSE2();
        IMG_Init(IMG_INIT_PNG);
        ConvertSomeSound();
        return true;
    }();
    static_cast<void>(isPrepared);
}

void ReleaseThreadState() {
    SDL_TLSCleanup();
}

} // namespace Brindax::Engine
