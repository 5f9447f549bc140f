#pragma once

#include "bake/fighters/Pose.h"

/// The acting that all four fighters share. A `time` runs from 0 to 1.
namespace Brindax::Bake::Poses {

Pose Breathing(double time);
Pose Blinking();
Pose GlancingBack();
Pose Gloating();
/// Bunched up at time 0, stretched out at 0.5.
Pose Crawling(double time);
Pose Crouching();
Pose Rising();
Pose Floating();
Pose Falling();
Pose Landing();
Pose WindingUp();
Pose Hurling();
Pose Launching(double time);
Pose Flinching(double time);
/// Curls up and opens out again; whoever shows it does the turning.
Pose Tumbling(double time);
Pose TakingABow();
Pose Dying(double time);
Pose Drowning(double time);

Pose Yawning(double time);
Pose Sneezing(double time);
Pose Scratching(double time);
Pose Dozing(double time);

/// Hanging, dropping, squashed and bouncing.
std::array<Pose, 4> Wedgied();
/// The same, drawn in on itself for a fighter with a long tail and a wide head: upright on the hook, balled up in
/// the fall and on the rebound, and flattened short.
std::array<Pose, 4> WedgiedCompactly();

} // namespace Brindax::Bake::Poses
