#pragma once

#include <array>
#include <optional>

#include "bake/kit/Eye.h"

namespace Brindax::Bake {

struct Mouth {
    /// From -1, miserable, to 1.
    double Smile = 0;
    /// The gap between the lips, in shares of the mouth's usual width.
    double Open = 0;
    double Width = 1;
    /// Lifts the corner that is nearer to the viewer.
    double Smirk = 0;
    bool Gritted = false;
    bool TongueOut = false;
};

/// What is not given is the fighter's own everyday look.
struct Expression {
    std::optional<Gaze> Eyes;
    std::optional<Mouth> Lips;
};

namespace Mood {
inline const Expression BLINK{Gaze{.State = EyeState::Shut}};
inline const Expression STRAINING{Gaze{.State = EyeState::Squeezed},
                                  Mouth{.Smile = -0.3, .Open = 0.4, .Gritted = true}};
inline const Expression SCHEMING{Gaze{.Look = {0.9, 0}, .Lid = 0.36, .Frown = 24},
                                 Mouth{.Smile = 0.9, .Open = 0.42, .Width = 1.1, .Smirk = 0.2, .Gritted = true}};
inline const Expression ROARING{Gaze{.Look = {0.9, 0}, .Lid = 0.25, .Frown = 26, .Pupil = 0.38},
                                Mouth{.Smile = 0.5, .Open = 0.85}};
inline const Expression THRILLED{Gaze{.Look = {0.5, 0.6}}, Mouth{.Smile = 1, .Open = 0.7}};
inline const Expression DELIGHTED{Gaze{.State = EyeState::Happy}, Mouth{.Smile = 1, .Open = 0.65}};
inline const Expression UNEASY{Gaze{.Look = {0.4, -0.8}, .Lid = 0.06, .Frown = -20, .Pupil = 0.38},
                               Mouth{.Open = 0.5, .Width = 0.55}};
inline const Expression TERRIFIED{Gaze{.Look = {0.1, 0}, .Frown = -20, .Pupil = 0.24},
                                  Mouth{.Smile = -0.8, .Open = 0.9, .Width = 0.9}};
inline const Expression HOWLING{Gaze{.State = EyeState::Squeezed, .Frown = -15}, Mouth{.Smile = -0.8, .Open = 0.85}};
inline const Expression BREATHLESS{Gaze{.Look = {0, 0.9}, .Lid = 0.1, .Frown = -22, .Pupil = 0.32},
                                   Mouth{.Smile = -0.8, .Width = 0.45}};
inline const Expression DAZED{Gaze{.State = EyeState::Dizzy, .Frown = -12},
                              Mouth{.Smile = -0.3, .Open = 0.3, .Width = 0.8, .Smirk = -0.3, .TongueOut = true}};
inline const Expression DEAD{Gaze{.State = EyeState::Dead, .Frown = -12},
                             Mouth{.Smile = -0.6, .Open = 0.15, .Width = 0.8, .TongueOut = true}};
} // namespace Mood

enum class Effect { None, Sweat, Stars, Snores, Spray, Splash, Bubbles, Ghost, Itch };

/// The tail's tip, the rump, the belly, the chest and the head, for a fighter on ground that is at height 0.
using Backbone = std::array<Point, 5>;

inline const Backbone STANDING{{{-0.46, 0.1}, {-0.26, 0.18}, {0.01, 0.24}, {0.16, 0.46}, {0.19, 0.78}}};

/// One moment of any fighter, facing right. Angles are degrees, anticlockwise.
struct Pose {
    Backbone Spine = STANDING;
    /// Flattens the belly against the ground.
    bool Grounded = true;
    Expression Face;
    double HeadTilt = 0;
    /// Stalks, feelers and hair lean back by `Sway` and wilt apart by `Droop`.
    double Sway = 0;
    double Droop = 0;
    /// The directions of the near and the far arm.
    Point Arms{-65, -25};
    /// How far through a step the legs are, from 0 to 1.
    double Stride = 0;
    Point Squash{1, 1};
    double Spin = 0;
    Effect Extra = Effect::None;
    /// How far through its course the effect is, from 0 to 1.
    double Phase = 0;
    bool Underpants = false;
    /// Overrules a fighter's habit of holding its tail up.
    bool TailTucked = false;
};

} // namespace Brindax::Bake
