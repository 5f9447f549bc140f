/*
 * Compares two points in a test by the distance between them, not axis by axis, and prints both
 * when they are too far apart.
 */
#pragma once

#include "Gameplay.h"

#include <gtest/gtest.h>

namespace Brindax::Gameplay {

inline testing::AssertionResult IsNear(Vec2 actual, Vec2 expected, float tolerance = 1e-4f) {
    if (Distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ") is not (" << expected.x << ", "
                                       << expected.y << ")";
}

} // namespace Brindax::Gameplay
