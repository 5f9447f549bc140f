/*
 * Tracks the voices that this component has started and how long each has left to sound. Every
 * start goes through `start`, and the frame update counts voices down by the clock instead of
 * asking the output whether they have ended.
 */
#include "engine/audio/AudioSource.h"

#include "engine/Runtime.h"
#include "engine/audio/SoundOutput.h"

namespace Brindax::Engine {

void AudioSource::Play(float volume) {
    // Only the previous clip's voice is stopped and forgotten; one-shots play on. This happens
    // even when `start` then declines to play.
    std::erase_if(mVoices, [this](const Voice& voice) {
        if (!voice.IsOneShot) output().Stop(voice.Id);
        return !voice.IsOneShot;
    });
    start(mClip, volume, false);
}

void AudioSource::PlayOneShot(const AudioClipPtr& clip, float volume) {
    start(clip, volume, true);
}

void AudioSource::SetPaused(bool paused) {
    mbPaused = paused;
    for (const Voice& voice : mVoices) output().SetPaused(voice.Id, paused);
}

void AudioSource::Stop() {
    for (const Voice& voice : mVoices) output().Stop(voice.Id);
    mVoices.clear();
}

bool AudioSource::IsPlaying() const {
    return !mbPaused && !mVoices.empty();
}

void AudioSource::OnFrame(float) {
    if (!IsPlaying()) return;
    for (Voice& voice : mVoices) voice.RemainingSeconds -= GetRuntime().GetClock().UnscaledDeltaTime();
    std::erase_if(mVoices, [](const Voice& voice) { return voice.RemainingSeconds <= 0.0f; });
}

SoundOutput& AudioSource::output() const {
    return GetRuntime().GetPlatform().GetSoundOutput();
}

void AudioSource::start(const AudioClipPtr& clip, float volume, bool isOneShot) {
    if (!clip || !IsActiveAndEnabled()) return;
    const int id = output().Play(clip, volume);
    // The pause belongs to the source, so a voice started meanwhile is held until
    // `SetPaused(false)`.
    if (mbPaused) output().SetPaused(id, true);
    mVoices.push_back({id, clip->Seconds(), isOneShot});
}

} // namespace Brindax::Engine
