/*
 * Reads and writes two flags in the platform's store, as 0 or 1, and rations the impact vibration.
 * Only reduced motion is cached, so its setter and `Reset` have to update the cache along with the
 * store. Haptic feedback is read afresh each time.
 */
#include "presentation/PresentationPreferences.h"

#include "engine/Runtime.h"
#include "engine/platform/PreferenceStore.h"

namespace Brindax::Gameplay {

bool PresentationPreferences::ReducedMotion() const {
    if (!mReducedMotion) mReducedMotion = store().GetInt(REDUCED_MOTION_KEY, 0) != 0;
    return *mReducedMotion;
}

void PresentationPreferences::SetReducedMotion(bool enabled) {
    mReducedMotion = enabled;
    saveFlag(REDUCED_MOTION_KEY, enabled);
}

bool PresentationPreferences::HapticFeedback() const {
    return store().GetInt(HAPTIC_FEEDBACK_KEY, 1) != 0;
}

void PresentationPreferences::SetHapticFeedback(bool enabled) {
    saveFlag(HAPTIC_FEEDBACK_KEY, enabled);
}

void PresentationPreferences::PulseImpactHaptic() {
    const float now = mRuntime.GetClock().UnscaledTime();
    // The start value of minus infinity lets the first pulse through. After one at 10 s, those
    // before 10.16 s are dropped and do not extend the wait.
    if (!HapticFeedback() || now < mLastImpactHapticTime + IMPACT_HAPTIC_COOLDOWN) return;
    mLastImpactHapticTime = now;
    mRuntime.GetPlatform().Vibrate();
}

void PresentationPreferences::Reset() {
    mReducedMotion = false;
    store().Delete(REDUCED_MOTION_KEY);
    store().Delete(HAPTIC_FEEDBACK_KEY);
    store().Save();
}

PreferenceStore& PresentationPreferences::store() const {
    return mRuntime.GetPlatform().GetPreferences();
}

void PresentationPreferences::saveFlag(const char* key, bool enabled) {
    store().SetInt(key, enabled ? 1 : 0);
    store().Save();
}

} // namespace Brindax::Gameplay
