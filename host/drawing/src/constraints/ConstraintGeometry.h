#pragma once

#include "drawing/Constraint.h"

#include <vector>

namespace host {

/// The shape of an element as constraints see it.
enum class CstShape
{
    Point,
    Line,
    Circle,
    /// Any other curve: an ellipse or a spline.
    OtherCurve,
    None
};

CstShape ShapeOf(const KOVBaseUnknown_var& element);

/// The kinds that suit the elements (connectors by what they stand for), the value kinds first; what this host cannot
/// apply is left out.
std::vector<KOVCstType> PossibleConstraintTypes(const std::vector<KOVBaseUnknown_var>& elements);

/// Moves the last sketched leg as little as the kind asks, in closed form; generated geometry, lent points, fixed and
/// value kinds stay where they are.
void ApplyConstraint(KOVCstType type, const std::vector<KOVCstLeg>& legs);

} // namespace host
