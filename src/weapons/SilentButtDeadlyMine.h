#pragma once

#include "Gameplay.h"
#include "engine/scene/Component.h"
#include "fighters/FighterList.h"

#include <optional>

namespace Brindax::Engine {
class AudioSource;
} // namespace Brindax::Engine

namespace Brindax::Gameplay {

class DestructibleTerrain;
class PrototypeVisuals;
class SilentMineVisual;
class SlugController;
class TerrainMask;

/// A mine that waits on a ground pixel, through any number of turns, for the first grounded fighter other than its
/// planter to step on it. A hand then pinches that fighter's nose and flings it backward. The battle ticks it each
/// fixed step and removes it once `Tick` says it is spent.
class SilentButtDeadlyMine final : public Component {
public:
    static constexpr float PINCH_DURATION = 0.48f;
    /// The part of the pinch after which the victim is flung.
    static constexpr float RELEASE_PROGRESS = 0.72f;
    /// How close a fighter's body must come to set the mine off.
    static constexpr float FOOT_REACH = 0.12f;
    /// The victim's velocity, facing right: backward and up.
    static constexpr Vec2 FLING_VELOCITY{-15.0f, 10.0f};

    struct TickResult {
        /// False once the mine is spent.
        bool Stays;
        /// Flung in this step.
        SlugController* Flung;
    };

    /// The surface pixel at the planter's feet, the one whose top is nearest the bottom of its body; none when the
    /// planter is airborne or nothing solid lies within `FOOT_REACH` of its body.
    static std::optional<Vec2i> TryFindSupport(const TerrainMask& mask, const SlugController& planter);

    /// The sound of the pinch, on a source that outlives the mines, since it lasts longer than they do.
    static AudioSource& CreatePinchVoice(Object& parent);

    /// Places the mine on top of `support`, armed. The planter is spared until it has stepped off. The pinch sounds
    /// from `voice`, a `CreatePinchVoice`.
    void Plant(const DestructibleTerrain& terrain, Vec2i support, SlugController& planter,
               const PrototypeVisuals& visuals, AudioSource& voice);
    /// One fixed step. A blast that takes the support away disarms the mine.
    TickResult Tick(float seconds, const FighterList& fighters);

    bool IsPinching() const { return mbPinching; }

private:
    bool touches(const SlugController& fighter) const;
    bool lookForVictim(const FighterList& fighters);
    TickResult pinch();

    Ref<const DestructibleTerrain> mTerrain;
    Vec2i mSupport{0};
    Ref<SlugController> mPlanter;
    Ref<SlugController> mVictim;
    SilentMineVisual* mVisual = nullptr;
    Ref<AudioSource> mPinchFart;
    Vec2 mFace{0.0f};
    int mFacing = 1;
    float mElapsed = 0.0f;
    bool mbReleased = false;
    bool mbPinching = false;
};

} // namespace Brindax::Gameplay
