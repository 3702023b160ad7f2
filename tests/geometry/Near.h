/*
 * Lets tests print and compare points. PrintTo has to stay in the global namespace beside the
 * point's type, where GoogleTest finds it by argument-dependent lookup.
 */
#pragma once

#include "geometry/Math.h"

#include <gmock/gmock.h>

#include <ostream>

inline void PrintTo(const KOVMathPoint2D& point, std::ostream* out)
{
    *out << '(' << point.x << ", " << point.y << ')';
}

inline testing::Matcher<KOVMathPoint2D> IsAt(KOVMathPoint2D expected, double tolerance = 1e-7)
{
    return testing::AllOf(testing::Field("x", &KOVMathPoint2D::x, testing::DoubleNear(expected.x, tolerance)),
                          testing::Field("y", &KOVMathPoint2D::y, testing::DoubleNear(expected.y, tolerance)));
}
