#pragma once

#include "bake/fighters/Pose.h"

namespace Brindax::Bake {

/// What sets one fighter's body apart from another's.
struct Build {
    /// At each place of the backbone.
    std::array<double, 5> Radii;
    /// Less than 1 draws the head down toward the chest.
    double Neck = 1;
    /// From 0, for a tail that lies as the pose has it, to 1, for one that is held up.
    double TailCock = 0;
    double TailLength = 1;
    /// How far from the middle of the head things must be to clear it.
    double Headroom = 0.46;
};

/// A posed body. A `share` runs along it from 0 at the tail's tip to 1 at the head; a `side` runs across it from
/// -1 at the belly to 1 at the back.
class Body {
public:
    Body(const Pose& pose, const Build& build);

    double Radius(double share) const { return JointAlong(mJoints, share).Radius; }
    Point At(double share, double side = 0) const;
    /// The direction toward the head, in degrees.
    double Heading(double share) const;
    /// Origin in the middle of the head, x toward the face.
    Placement Head() const { return {.At = At(1), .Degrees = mHeadTilt}; }
    Shape OnHead(const Shape& shape) const { return shape.Turned(mHeadTilt).Moved(At(1)); }

    /// A place just clear of the head.
    Point BesideHead(double degrees) const { return At(1) + Polar(degrees, mHeadroom); }

    Shape Outline() const { return Rested(Tube(mJoints)); }
    /// A stripe along the body that tapers to both ends. `width` is a share of the body's.
    Shape Stripe(double from, double to, double side, double width) const;
    /// A ring of a segmented body; `length` is a share of its thickness.
    Shape Segment(double share, double length) const;
    /// `shape` with whatever would be underground pressed flat.
    Shape Rested(const Shape& shape) const;

private:
    std::vector<Joint> mJoints;
    double mHeadTilt;
    double mHeadroom;
    bool mbGrounded;
};

} // namespace Brindax::Bake
