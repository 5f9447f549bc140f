#pragma once

#include "bake/fighters/Body.h"

namespace Brindax::Bake {

/// The weight of lines within a fighter, in world units.
inline constexpr double DETAIL_LINE = 0.03;

enum class Teeth { None, Row, Fangs, Buck };

void DrawMouth(Canvas& canvas, Point at, double width, const Mouth& mouth, Teeth teeth);

enum class Side { Near, Far };

/// A stubby arm on the chest. The far one is drawn before the body and the near one after it.
void DrawArm(Canvas& canvas, const Body& body, const Pose& pose, Side side, const Tones& tones);

/// A stalk, feeler or hair in the head's space. It sets off from `root` toward `degrees` and bends with the pose.
Points Stalk(const Pose& pose, Point root, double degrees, double length);

/// Draws them only when the pose has them on.
void DrawUnderpants(Canvas& canvas, const Body& body, const Pose& pose);
/// The seat of the underpants, stretched from `seat` up to `hook`.
void DrawStretchedUnderpants(Canvas& canvas, Point seat, Point hook);

void DrawEffect(Canvas& canvas, const Body& body, const Pose& pose);

} // namespace Brindax::Bake
