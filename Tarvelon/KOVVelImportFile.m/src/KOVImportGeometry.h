#pragma once

#include "geometry/Math.h"

#include <span>
#include <vector>

namespace KOVImportGeometry {

/// Five to eleven points at even steps of the parameter, more for a larger curve. A missing weight is 1; a place where
/// the weights vanish gives no point.
std::vector<KOVMathPoint2D> SampleNurbs(int order, std::span<const KOVMathPoint2D> controlPoints,
                                        std::span<const float> knots, float start, float end,
                                        std::span<const float> weights);

/// The regions of each area fill, by index: first the outer contour, then the regions whose boxes lie in its box. A
/// region of fewer than two points is in no group.
std::vector<std::vector<std::size_t>> GroupRegions(std::span<const std::vector<KOVMathPoint2D>> regions);

} // namespace KOVImportGeometry
