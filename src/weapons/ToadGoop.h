#pragma once

#include "engine/scene/Component.h"
#include "fighters/FighterList.h"

namespace Brindax::Gameplay {

class DestructibleTerrain;
class PrototypeVisuals;

/// The slime that a toad leaves on the ground around its crater. It hurts whoever stays in it, while it is enabled. A
/// patch goes with the ground under it, and the whole field with its terrain.
class ToadGoop final : public Component {
public:
    static constexpr float DAMAGE_PER_SECOND = 8.0f;
    static constexpr float DAMAGE_INTERVAL = 0.5f;
    static constexpr int MAX_PATCHES = 32;
    static constexpr float CONTACT_DISTANCE = 0.12f;

    /// Once, after the blast. Throws, with nothing made, for a terrain without a mask, a radius that is not a finite
    /// positive number, and a second call. Without the goop's picture the patches are invisible, but still hurt.
    void Initialize(DestructibleTerrain& terrain, const FighterList& actors, Vec2 blastCenter, float craterRadius,
                    PrototypeVisuals& visuals);

    int PatchCount() const { return static_cast<int>(mPatches.size()); }

private:
    struct Patch {
        Vec2i Pixel;
        /// The middle of the pixel's top edge.
        Vec2 Position;
        Ref<Object> Visual;
    };

    struct Victim {
        Ref<SlugController> Fighter;
        /// Seconds of unbroken contact since the last damage.
        float Exposure = 0.0f;
    };

    void OnFixedStep(float deltaTime) override;

    void layPatches(Vec2 center, float reach, PrototypeVisuals& visuals);
    Object& createVisual(Vec2 position, float width, PrototypeVisuals& visuals) const;
    void removeUnsupportedPatches();
    bool touchesGoop(const SlugController& fighter) const;

    Ref<DestructibleTerrain> mTerrain;
    std::vector<Patch> mPatches;
    std::vector<Victim> mVictims;
};

} // namespace Brindax::Gameplay
