#pragma once

#include "geometry/Math.h"
#include "system/List.h"

/// Where each two of the curves meet, in the coordinates of the first one's view; a point comes once for each pair.
/// Nothing for fewer than two curves, or without that view.
std::optional<std::vector<KOVMathPoint2D>> ComputeCurveIntersections(const KOVListValKOVBaseUnknown_var& elements,
                                                                     double tolerance);
