#pragma once

#include "Gameplay.h"

#include <limits>
#include <optional>

namespace Brindax::Engine {
class PreferenceStore;
class Runtime;
} // namespace Brindax::Engine

namespace Brindax::Gameplay {

/// The player's two comfort settings. Every change is saved at once. Reach it through `Runtime::Persistent`.
class PresentationPreferences {
public:
    static constexpr const char* REDUCED_MOTION_KEY = "Brindax.ReducedMotion";
    static constexpr const char* HAPTIC_FEEDBACK_KEY = "Brindax.HapticFeedback";
    /// In unscaled seconds.
    static constexpr float IMPACT_HAPTIC_COOLDOWN = 0.16f;

    explicit PresentationPreferences(Runtime& runtime) : mRuntime(runtime) {}

    /// Off by default. Cheap enough to ask every frame: the store is read only once.
    bool ReducedMotion() const;
    void SetReducedMotion(bool enabled);

    /// On by default.
    bool HapticFeedback() const;
    void SetHapticFeedback(bool enabled);

    /// One short vibration, if the player wants them. A burst of impacts gives a single one.
    void PulseImpactHaptic();

    /// Restores the defaults by deleting both stored values.
    void Reset();

private:
    PreferenceStore& store() const;
    void saveFlag(const char* key, bool enabled);

    Runtime& mRuntime;
    float mLastImpactHapticTime = -std::numeric_limits<float>::infinity();
    mutable std::optional<bool> mReducedMotion;
};

} // namespace Brindax::Gameplay
