#pragma once

#include "geometry/Math.h"

#include <optional>

/// The direction angle from p to q, in (-pi/2, 3pi/2]; the angle of a vertical step is exact.
double KOVWeldPointAngle(KOVMathPoint2D p, KOVMathPoint2D q);

/// Brings two angles within pi of each other, by a turn added to the smaller one.
void KOVWeldPairAngles(double& u, double& v);

/// The parameter on the line of the point at `thickness` from the line's point at t0, on the side of the point's foot
/// (a tie goes forwards).
double KOVWeldOffsetParameter(const KOVMathLine2D& line, KOVMathPoint2D point, double t0, double thickness);

/// The centre of an arc through a and b on the line: where the perpendicular bisector of a b, turned a quarter turn
/// from the direction a to b, meets it; nothing when they are parallel.
std::optional<KOVMathPoint2D> KOVWeldArcCentre(KOVMathPoint2D a, KOVMathPoint2D b, const KOVMathLine2D& line);
