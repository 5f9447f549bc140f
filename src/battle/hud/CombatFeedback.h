#pragma once

#include "engine/scene/Component.h"
#include "fighters/FighterList.h"

#include <functional>

namespace Brindax::Engine {
class TextRenderer;
} // namespace Brindax::Engine

namespace Brindax::Gameplay {

/// Floats a number over a fighter whenever its health changes. Changes of one kind in quick succession add up.
class CombatFeedback final : public Component {
public:
    static constexpr float DAMAGE_LIFETIME = 1.35f;
    static constexpr float HEALING_LIFETIME = 0.9f;
    static constexpr float COMBINE_WINDOW = 0.18f;

    /// The numbers stand still while `isPaused` says so.
    explicit CombatFeedback(std::function<bool()> isPaused = nullptr) : mIsPaused(std::move(isPaused)) {}

    /// Clears, then listens to these fighters.
    void Bind(const FighterList& fighters);
    /// Stops listening and removes the numbers.
    void Clear();

private:
    struct Callout {
        Ref<SlugController> Actor;
        Ref<TextRenderer> Text;
        Vec2 Origin{0.0f};
        /// Since it appeared or last grew.
        float Age = 0.0f;
        float DriftDirection = 1.0f;
        /// Negative for damage.
        float HealthChange = 0.0f;
    };

    void OnFrame(float deltaTime) override;
    void OnDestroy() override { Clear(); }

    void showHealthChange(SlugController& fighter, float change);
    Callout& calloutFor(SlugController& fighter, bool healing);
    void animate(Callout& callout) const;

    std::function<bool()> mIsPaused;
    FighterList mActors;
    /// Oldest first.
    std::vector<Callout> mCallouts;
};

} // namespace Brindax::Gameplay
