#pragma once

#include "Gameplay.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/physics/Outline.h"

namespace Brindax::Engine {
class LineMeshRenderer;
class Object;
} // namespace Brindax::Engine

namespace Brindax::Gameplay {

class TerrainMask;

/// Lines over the terrain: the mask's boundaries in yellow, the collider's in cyan, the last change's box in magenta.
class TerrainDebugView {
public:
    /// The overlays are children of the terrain's object, and start out visible.
    explicit TerrainDebugView(Object& parent);

    void SetVisible(bool visible);
    /// Scans the whole mask.
    void Refresh(const TerrainMask& mask, const Outline& collider, const RectInt& dirty);
    void Dispose();

private:
    Ref<LineMeshRenderer> mBoundaries;
    Ref<LineMeshRenderer> mColliderPaths;
    Ref<LineMeshRenderer> mDirtyBounds;
};

} // namespace Brindax::Gameplay
