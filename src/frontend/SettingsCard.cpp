/*
 * Shows two stored preferences as toggles, each with a line of text that tells its state. A change
 * is stored first, and then the whole card is read back from the preferences, so the toggles and
 * texts follow what is stored and not what was clicked. The preferences are held by reference and
 * must outlive the card.
 */
#include "frontend/SettingsCard.h"

#include "frontend/MenuBuilders.h"
#include "presentation/PresentationPreferences.h"

namespace Brindax::Gameplay {

using namespace MenuBuilders;

SettingsCard::SettingsCard(PresentationPreferences& preferences) : mPreferences(preferences) {
    SetClass("settings-card");
    AddLabel(*this, "COMFORT", "settings-section-label");

    AddLabel(*this, "Battlefield motion", "notice-title");
    AddLabel(*this,
             "Weather drifts across the battlefield and impacts give the camera a quick kick. Turn on reduced motion "
             "to steady both.",
             "body");
    mReducedMotion =
        &addToggle("reduced-motion", "Reduced motion", "Hold weather still and disable the impact camera kick",
                   [this](bool value) { mPreferences.SetReducedMotion(value); });
    mMotionStatus = &Add<Label>({"motion-setting-status", "settings-status"});

    AddLabel(*this, "Impact vibration", "notice-title");
    AddLabel(*this, "A short buzz marks explosive impacts on supported phones.", "body");
    mHapticFeedback = &addToggle("haptic-feedback", "Impact vibration", "Vibrate supported phones on explosive impacts",
                                 [this](bool value) { mPreferences.SetHapticFeedback(value); });
    mHapticStatus = &Add<Label>({"haptic-setting-status", "settings-status"});

    // The reset changes the preferences behind the toggles' backs, so the card must be refreshed
    // by hand.
    AddButton(*this, "reset-comfort-settings", "Restore comfort defaults", [this] {
        mPreferences.Reset();
        refresh();
    });
    // Must come last: `refresh` uses both toggles and both status labels, and the toggles hold
    // only a placeholder value until now.
    refresh();
}

// The toggle starts as off, whatever is stored, until `refresh` sets it. In the handler `store`
// must run before `refresh`, which would otherwise put the old value back into the toggle.
Toggle& SettingsCard::addToggle(std::string_view name, std::string_view text, std::string_view tooltip,
                                std::function<void(bool)> store) {
    Toggle& toggle = Add<Toggle>({name, "settings-toggle"}, text, false);
    toggle.SetTooltip(tooltip);
    toggle.Changed.Subscribe([this, store = std::move(store)](bool value) {
        store(value);
        refresh();
    });
    return toggle;
}

void SettingsCard::refresh() {
    const bool reducedMotion = mPreferences.ReducedMotion();
    // Set without notice because the `Changed` handler itself calls `refresh`; a notice would
    // store the value again and lead back here.
    mReducedMotion->SetValueWithoutNotify(reducedMotion);
    mMotionStatus->SetText(reducedMotion ? "Reduced motion is on. Weather and impact framing stay steady."
                                         : "Impact motion is on. Land the shot, feel the thump.");

    const bool vibrates = mPreferences.HapticFeedback();
    mHapticFeedback->SetValueWithoutNotify(vibrates);
    mHapticStatus->SetText(vibrates ? "Impact vibration is on for supported phones." : "Impact vibration is off.");
}

} // namespace Brindax::Gameplay
