/*
 * Takes the view's centre from the object and its shape from the screen at each call, so it
 * follows a move or a resize by itself. The two conversions are each other's inverse, and both
 * turn y round, as it grows downwards on the screen.
 */
#include "engine/render/Camera.h"

#include "engine/Runtime.h"
#include "engine/scene/Object.h"

namespace Brindax::Engine {

Vec2 Camera::Position() const {
    return GetObject().Position();
}

void Camera::SetPosition(Vec2 position) {
    GetObject().SetPosition(position);
}

float Camera::Aspect() const {
    return GetRuntime().GetScreen().Aspect();
}

Rect Camera::ViewRect() const {
    return Rect::Around(Position(), Vec2(Aspect(), 1.0f) * (2.0f * mHalfHeight));
}

Vec2 Camera::ScreenToWorld(Vec2 point) const {
    const Vec2 fraction = point / Vec2(GetRuntime().GetScreen().Size);
    // On a 1280 by 720 screen with a half height of 5, the view is about 17.8 by 10, and pixel (0,
    // 0) lies 8.9 to the left of the camera and 5 above it.
    return Position() + Vec2(fraction.x - 0.5f, 0.5f - fraction.y) * ViewRect().Size();
}

Vec2 Camera::WorldToScreen(Vec2 point) const {
    const Vec2 offset = (point - Position()) / ViewRect().Size();
    return Vec2(0.5f + offset.x, 0.5f - offset.y) * Vec2(GetRuntime().GetScreen().Size);
}

} // namespace Brindax::Engine
