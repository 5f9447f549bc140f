#pragma once

#include "bake/kit/Canvas.h"

namespace Brindax::Bake {

enum class EyeState { Open, Shut, Happy, Squeezed, Dizzy, Dead };

/// What an eye is doing.
struct Gaze {
    EyeState State = EyeState::Open;
    /// Where the pupil is, from -1 to 1 on each axis.
    Point Look{0.4, 0};
    /// How much of the eye the upper lid covers, from 0 to 1.
    double Lid = 0;
    /// Degrees by which the lid dips toward the nose: positive is angry, negative is worried.
    double Frown = 0;
    /// The pupil's share of the eye's width.
    double Pupil = 0.48;
};

struct Eye {
    Point At{0, 0};
    Point Radii{0.12, 0.14};
    /// The lids' colour.
    Color Skin = Palette::CREAM.Shadow;
    /// 1 when the nose is to the eye's right, -1 when it is to its left.
    double NoseSide = 1;
    Tones White = Palette::WHITE;
    double Outline = 0.7;
};

void DrawEye(Canvas& canvas, const Eye& eye, const Gaze& gaze = {});

} // namespace Brindax::Bake
