/*
 * Turns a pose and a build into a chain of joints, tail tip first and head last, and reads places,
 * directions and shapes off it. The constructor settles the joints once and the other methods
 * interpolate along them. Shapes that follow the body pass through Rested, so that a grounded body
 * lies flat.
 */
#include "bake/fighters/Body.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

namespace Brindax::Bake {

Body::Body(const Pose& pose, const Build& build)
    : mHeadTilt(pose.HeadTilt), mHeadroom(build.Headroom), mbGrounded(pose.Grounded) {
    for (std::size_t i = 0; i < pose.Spine.size(); ++i) mJoints.push_back({pose.Spine[i], build.Radii[i]});
    mJoints[4].At = glm::mix(mJoints[3].At, mJoints[4].At, build.Neck);

    // A tucked tail stays as posed, whatever TailCock and TailLength say.
    if (pose.TailTucked) return;
    const Point tail = mJoints[0].At - mJoints[1].At;
    const Point heldUp(-0.1, 0.22);
    // A tail of (-0.3, 0) with a TailCock of 0.5 becomes (-0.2, 0.11), before TailLength scales
    // it.
    mJoints[0].At = mJoints[1].At + build.TailLength * glm::mix(tail, heldUp, build.TailCock);
}

Point Body::At(double share, double side) const {
    const Joint joint = JointAlong(mJoints, share);
    return joint.At + Polar(Heading(share) + 90, side * joint.Radius);
}

double Body::Heading(double share) const {
    // Measured over 0.06 to either side, cut off at the ends: at the head it runs from 0.94 to 1.
    constexpr double REACH = 0.06;
    return AngleOf(JointAlong(mJoints, std::min(1.0, share + REACH)).At -
                   JointAlong(mJoints, std::max(0.0, share - REACH)).At);
}

Shape Body::Stripe(double from, double to, double side, double width) const {
    std::vector<Joint> joints;
    constexpr std::array TAPER{0.35, 0.85, 1.0, 0.85, 0.35};
    for (std::size_t i = 0; i < TAPER.size(); ++i) {
        const double share = glm::mix(from, to, double(i) / (TAPER.size() - 1));
        joints.push_back({At(share, side), TAPER[i] * width * Radius(share)});
    }
    return Rested(Tube(joints));
}

Shape Body::Segment(double share, double length) const {
    return Rested(Ellipse({0, 0}, Point(length, 1) * Radius(share)).Turned(Heading(share)).Moved(At(share)));
}

Shape Body::Rested(const Shape& shape) const {
    if (!mbGrounded) return shape;
    // Keeps x, so low parts are flattened and the rest stays where it is.
    return shape.Warped([](Point point) { return Point(point.x, std::max(point.y, Canvas::OUTLINE)); });
}

} // namespace Brindax::Bake
