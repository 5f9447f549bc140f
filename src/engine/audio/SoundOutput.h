#pragma once

#include "engine/audio/AudioClip.h"

#include <memory>

namespace Brindax::Engine {

/// Where sound goes. This base is the silence of a machine without a sound device.
class SoundOutput {
public:
    /// The system's sound device, or silence when there is none.
    static std::unique_ptr<SoundOutput> Open();

    virtual ~SoundOutput() = default;

    /// Starts a voice and returns its number. Calls for a voice that has ended do nothing.
    virtual int Play(const AudioClipPtr& /*clip*/, float /*volume*/) { return 0; }
    virtual void SetPaused(int /*voice*/, bool /*paused*/) {}
    virtual void Stop(int /*voice*/) {}
};

} // namespace Brindax::Engine
