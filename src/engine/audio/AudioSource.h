#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace Brindax::Engine {

class SoundOutput;

/// Plays one clip of its own, and any number of one-shots beside it. It never starts by itself, and falls silent when
/// disabled. What is playing follows the engine's unscaled time, so it is the same with or without a sound device.
class AudioSource final : public Component {
public:
    explicit AudioSource(AudioClipPtr clip = nullptr) : mClip(std::move(clip)) {}

    const AudioClipPtr& Clip() const { return mClip; }
    /// Takes effect at the next `Play`.
    void SetClip(AudioClipPtr clip) { mClip = std::move(clip); }

    /// Plays the clip from its start, in place of what the last `Play` began. A missing clip is silence.
    void Play(float volume = 1.0f);
    void PlayOneShot(const AudioClipPtr& clip, float volume = 1.0f);
    /// Holds or resumes everything that has been started.
    void SetPaused(bool paused);
    /// Ends the clip and the one-shots.
    void Stop();

    /// Whether the clip or a one-shot is sounding. A paused source is not.
    bool IsPlaying() const;

private:
    struct Voice {
        int Id;
        float RemainingSeconds;
        bool IsOneShot;
    };

    void OnFrame(float deltaTime) override;
    void OnDisable() override { Stop(); }

    SoundOutput& output() const;
    void start(const AudioClipPtr& clip, float volume, bool isOneShot);

    AudioClipPtr mClip;
    std::vector<Voice> mVoices;
    bool mbPaused = false;
};

} // namespace Brindax::Engine
