/*
 * Shows health changes as numbers that move and fade above the fighters. `Bind` subscribes to each
 * fighter, a change then finds or creates a callout, and `OnFrame` ages the callouts and drops the
 * finished ones. A callout's place, roll and alpha are computed from its age alone, so stopping
 * the age freezes it.
 */
#include "battle/hud/CombatFeedback.h"

#include "engine/Runtime.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/Object.h"
#include "fighters/SlugController.h"
#include "presentation/PresentationPreferences.h"

namespace Brindax::Gameplay {

namespace {

// Smaller changes are dropped before they create or refresh a number.
constexpr float SMALLEST_CHANGE = 0.01f;
constexpr Vec2 ABOVE_FIGHTER{0.0f, 1.1f};

constexpr float TEXT_EM = 0.704f;
constexpr int TEXT_ORDER = 40;
constexpr Color DAMAGE_COLOR{1.0f, 0.29f, 0.19f};
constexpr Color HEALING_COLOR{0.79f, 1.0f, 0.18f};
/// The artwork's dark plum keeps a number readable against any sky, ground or blast.
constexpr Color OUTLINE_COLOR{0.17f, 0.08f, 0.2f};
constexpr float OUTLINE_EMS = 0.09f;

constexpr float FALL_DISTANCE = 1.25f;
constexpr float SWAY_DISTANCE = 0.5f;
constexpr float SWAY_RADIANS = 2.5f * PI;
constexpr float ROCK_ANGLE = 14.0f;
constexpr float RISE_DISTANCE = 0.7f;
constexpr float DRIFT_DISTANCE = 0.12f;

struct Pose {
    Vec2 Offset;
    float Roll;
    float Alpha;
};

/// Falls like a leaf, and fades in the second half of its life.
Pose DamagePose(float progress, float direction) {
    // Swings one and a quarter times. At progress 0.2 the sine is 1, so the number is 0.5 to the
    // side and 0.25 down, with a roll of 14 against the sway; at 0.6 it is on the opposite side.
    const float sway = std::sin(SWAY_RADIANS * progress) * direction;
    return {{SWAY_DISTANCE * sway, -FALL_DISTANCE * progress}, -ROCK_ANGLE * sway, Clamp01(2.0f * (1.0f - progress))};
}

Pose HealingPose(float progress, float direction) {
    // Rises quickly and then slows: a third of the way through its life it has covered half the
    // height, 0.35.
    const Vec2 offset(DRIFT_DISTANCE * direction * progress, RISE_DISTANCE * std::sin(0.5f * PI * progress));
    return {offset, 0.0f, 1.0f - progress};
}

std::string FormatValue(float change) {
    // The sign comes from the change and the rounding from its size, so -12.6 reads "-13".
    return (change > 0.0f ? "+" : "-") + std::to_string(RoundToInt(std::abs(change)));
}

} // namespace

void CombatFeedback::Bind(const FighterList& fighters) {
    // Drops the old subscriptions first, so binding the same fighters again does not count a
    // change twice.
    Clear();
    mActors = fighters;
    for (const Ref<SlugController>& actor : mActors) {
        if (actor) actor->HealthChanged.Subscribe(*this, std::bind_front(&CombatFeedback::showHealthChange, this));
    }
}

void CombatFeedback::Clear() {
    // The exchange empties the member list before the loop works through the old one.
    for (const Ref<SlugController>& actor : std::exchange(mActors, {})) {
        if (actor) actor->HealthChanged.Unsubscribe(*this);
    }
    for (Callout& callout : std::exchange(mCallouts, {})) Discard(callout.Text);
}

void CombatFeedback::OnFrame(float deltaTime) {
    if (mIsPaused && mIsPaused()) return;
    for (Callout& callout : mCallouts) {
        callout.Age += deltaTime;
        animate(callout);
    }
    // Finished callouts are erased after the loop, since erasing inside it would invalidate the
    // iteration. `animate` marks them by discarding their text.
    std::erase_if(mCallouts, [](const Callout& callout) { return !callout.Text; });
}

void CombatFeedback::showHealthChange(SlugController& fighter, float change) {
    if (std::abs(change) < SMALLEST_CHANGE) return;
    Callout& callout = calloutFor(fighter, change > 0.0f);
    // Restarting the age also restarts the combining window. Three hits of 5 spaced 0.1 seconds
    // apart show "-15", although the third lands 0.2 seconds after the first.
    callout.Age = 0.0f;
    callout.HealthChange += change;
    callout.Origin = fighter.GetObject().Position() + ABOVE_FIGHTER;
    callout.Text->SetText(FormatValue(callout.HealthChange));
    callout.Text->GetObject().SetName("Combat feedback " + callout.Text->Text());
    animate(callout);
}

/// The fighter's number of that kind if it is still fresh, or else a new and empty one.
CombatFeedback::Callout& CombatFeedback::calloutFor(SlugController& fighter, bool healing) {
    // Searches from the newest. Damage and healing never merge, so a hit right after a heal gets
    // its own number.
    const auto fresh = std::find_if(mCallouts.rbegin(), mCallouts.rend(), [&](const Callout& callout) {
        return callout.Actor.Get() == &fighter && callout.Age <= COMBINE_WINDOW &&
               (callout.HealthChange > 0.0f) == healing;
    });
    if (fresh != mCallouts.rend()) return *fresh;

    auto& text =
        GetObject().CreateChild({}).Add<TextRenderer>("", TEXT_EM, healing ? HEALING_COLOR : DAMAGE_COLOR, TEXT_ORDER);
    text.SetOutline(OUTLINE_COLOR, OUTLINE_EMS);
    // The change starts at zero and the caller adds to it at once, which gives the callout its
    // kind for later searches. Team 0 drifts to the left, the other to the right.
    mCallouts.push_back({.Actor = &fighter, .Text = &text, .DriftDirection = fighter.Team() == 0 ? -1.0f : 1.0f});
    // Refers into the vector, so it must not be kept past the next insertion or removal.
    return mCallouts.back();
}

/// Shows the number as of its age, or removes it when that is over.
void CombatFeedback::animate(Callout& callout) const {
    const bool damage = callout.HealthChange < 0.0f;
    const float progress = callout.Age / (damage ? DAMAGE_LIFETIME : HEALING_LIFETIME);
    if (progress >= 1.0f) return Discard(callout.Text);

    const Pose pose = (damage ? DamagePose : HealingPose)(progress, callout.DriftDirection);
    // Reduced motion holds the number upright at its origin, but it still fades and expires on
    // time.
    const bool still = GetRuntime().Persistent<PresentationPreferences>().ReducedMotion();
    Object& object = callout.Text->GetObject();
    object.SetPosition(still ? callout.Origin : callout.Origin + pose.Offset);
    object.SetLocalRotation(still ? 0.0f : pose.Roll);
    callout.Text->SetAlpha(pose.Alpha);
}

} // namespace Brindax::Gameplay
