#pragma once

#include "geometry/Curve.h"

#include <optional>

#include <vector>

namespace host {

struct Interpolation
{
    /// The same chain of Bezier spans, cut so finely that the spline through the spans' ends follows it within
    /// 0.05 mm. A generator may then drop the points between them.
    std::vector<KOVMathPoint2D> controlPoints;
    /// That spline, when the refinement ended by finding that it follows; it is built only once.
    std::optional<KOVMathSpline2D> spline;
};

Interpolation SubdividedForInterpolation(const std::vector<KOVMathPoint2D>& controlPoints);

} // namespace host
