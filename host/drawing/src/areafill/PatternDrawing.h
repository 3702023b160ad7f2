#pragma once

#include "drawing/Pattern.h"
#include "visualisation/Representation.h"

namespace host {

/// Adds the lines or dots of a pattern, clipped to the region. `pitch` is in the region's units.
void DrawPatternMarks(KOV2DBagRep& bag, const KOVMathRegion2D& region, KOVDrwPatternKind kind, double angle,
                      double pitch);

} // namespace host
