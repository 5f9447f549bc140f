#pragma once

#include "battle/orchestration/WeaponFamily.h"
#include "engine/render/Sprite.h"
#include "weapons/TimedProp.h"

namespace Brindax::Engine {
class AudioSource;
} // namespace Brindax::Engine

namespace Brindax::Gameplay {

class PimpHandAttack;

/// The Dinner Dinger, the Kickback Jack, the Lint Lasso and the Pimp Hand: each acts on the spot and plays its prop
/// for a moment before the shot ends. The slap is timed by its own component.
class ClosePropFamily final : public WeaponFamily {
public:
    /// The bell rings whoever is this close, body to body, with no ground in between.
    static constexpr float BELL_REACH = 4.5f;
    static constexpr float JACK_REACH = 2.1f;
    static constexpr float LASSO_REACH = 4.0f;

    explicit ClosePropFamily(const WeaponContext& context);

    bool Handles(PrototypeWeapon weapon) const override;
    bool Start(const LaunchOrder& order) override;
    void Clear() override;
    bool Interrupt() override;
    std::optional<std::string> Status() const override;

private:
    /// What sets one of the four apart, in a table.
    struct Prop;
    /// None for a weapon of another family.
    static const Prop* propOf(PrototypeWeapon weapon);

    bool ringDinnerDinger();
    void ringAt(const SlugController& owner, SlugController& target);
    bool popKickbackJack();
    bool yankLintLasso();
    bool slap();
    /// Starts the shot of a weapon whose picture exists.
    bool beginShot(const SpritePtr& picture);
    /// Shows the prop of `weapon` and plays it. Its end ends the shot.
    TimedProp& play(PrototypeWeapon weapon, SpritePtr sprite, Vec2 position, TimedProp::Pose pose);

    /// Outlasts the bell, since the ring lasts longer than the swing.
    AudioSource& mChime;
    Ref<TimedProp> mProp;
    Ref<PimpHandAttack> mSlap;
    /// Whose prop is up.
    PrototypeWeapon mPlaying = PrototypeWeapon::DinnerDinger;
};

} // namespace Brindax::Gameplay
