#pragma once

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/scene/Component.h"

namespace Brindax::Engine {

/// Shows the world around its object on the whole screen, upright. A scene is drawn through its oldest camera.
class Camera final : public Component {
public:
    Vec2 Position() const;
    void SetPosition(Vec2 position);

    /// The zoom: half the height of the view, in world units.
    float HalfHeight() const { return mHalfHeight; }
    void SetHalfHeight(float halfHeight) { mHalfHeight = halfHeight; }
    /// The screen's width over its height.
    float Aspect() const;
    /// The part of the world that is on the screen.
    Rect ViewRect() const;

    Color ClearColor() const { return mClearColor; }
    void SetClearColor(Color color) { mClearColor = color; }

    // Screen points are pixels from the top left, as a pointer reports them.
    Vec2 ScreenToWorld(Vec2 point) const;
    Vec2 WorldToScreen(Vec2 point) const;

private:
    float mHalfHeight = 5.0f;
    Color mClearColor{0.0f, 0.0f, 0.0f, 1.0f};
};

} // namespace Brindax::Engine
