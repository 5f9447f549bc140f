#pragma once

#include "Gameplay.h"
#include "engine/ui/Toggle.h"

namespace Brindax::Gameplay {

class PresentationPreferences;

/// Switches the two comfort preferences.
class SettingsCard final : public Element {
public:
    explicit SettingsCard(PresentationPreferences& preferences);

private:
    /// `store` keeps the toggle's new value.
    Toggle& addToggle(std::string_view name, std::string_view text, std::string_view tooltip,
                      std::function<void(bool)> store);
    /// Shows what is stored.
    void refresh();

    PresentationPreferences& mPreferences;
    Toggle* mReducedMotion;
    Label* mMotionStatus;
    Toggle* mHapticFeedback;
    Label* mHapticStatus;
};

} // namespace Brindax::Gameplay
