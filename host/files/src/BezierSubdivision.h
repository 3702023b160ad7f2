#pragma once

#include "geometry/Math.h"

#include <vector>

namespace host {

/// The same chain of Bezier spans, cut so finely that the spline through the spans' ends follows it within 0.05 mm.
/// A generator may then drop the points between them.
std::vector<KOVMathPoint2D> SubdividedForInterpolation(const std::vector<KOVMathPoint2D>& controlPoints);

} // namespace host
