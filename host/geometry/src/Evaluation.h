#pragma once

#include "geometry/Curve.h"

namespace host {

/// A point of a curve with its first two derivatives.
struct CurveJet
{
    KOVMathPoint2D point;
    KOVMathVector2D first;
    KOVMathVector2D second;
};

CurveJet Evaluate(const KOVMathCurve2D& curve, double parameter);

/// A sag that keeps every feature of the curve, for finding where to start an exact search.
double SearchSag(const KOVMathCurve2D& curve);

} // namespace host
