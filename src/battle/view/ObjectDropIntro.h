#pragma once

#include "Gameplay.h"
#include "engine/render/SpriteRenderer.h"

#include <functional>
#include <vector>

namespace Brindax::Gameplay {

class PrototypeVisuals;
class TerrainArtwork;
struct GeneratedWorld;

/// Drops a new map's objects into place. It is only a show: the ground holds them from the start.
class ObjectDropIntro {
public:
    /// The intro runs as a routine of `host`.
    ObjectDropIntro(Component& host, const PrototypeVisuals& visuals) : mHost(host), mVisuals(visuals) {}

    /// `finished` is called once the last object has settled.
    void Start(const TerrainArtwork& artwork, const GeneratedWorld& world, std::function<void()> finished);
    /// Shows every object landed at once, without the callback.
    void Finish();

private:
    struct FallingObjectVisual {
        Ref<Object> Visual;
        Ref<SpriteRenderer> LandedRenderer;
        float RotationDegrees;
        Vec2 Contact;
        Vec2 ContactOffset;
        float StartHeight;
        float Delay;
        float Duration;

        /// Tells whether the object has settled by that time.
        bool Pose(float elapsed);
        void Land();
    };

    Routine animateObjectFalls(std::function<void()> finished);

    Component& mHost;
    const PrototypeVisuals& mVisuals;
    std::vector<FallingObjectVisual> mFallingObjects;
    RoutineHandle mObjectDropRoutine;
};

} // namespace Brindax::Gameplay
