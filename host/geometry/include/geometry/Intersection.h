#pragma once

#include "geometry/Curve.h"

#include <vector>

/// Curves that come this close, in millimetres, meet.
inline constexpr double KOVMathContactTolerance = 1e-7;

/// A place where two curves cross or touch, with its parameter on each.
struct KOVMathIntersection2D
{
    KOVMathPoint2D point;
    double firstParameter = 0;
    double secondParameter = 0;
};

/// In order along the first curve. A tangency counts once; of a stretch that the curves share, only ends are given.
std::vector<KOVMathIntersection2D> KOVIntersect(const KOVMathCurve2D& first, const KOVMathCurve2D& second,
                                                double tolerance = KOVMathContactTolerance);

/// The same for an unbounded line. Two unbounded lines meet through `KOVMathLine2D::Intersect`.
std::vector<KOVMathIntersection2D> KOVIntersect(const KOVMathLine2D& line, const KOVMathCurve2D& curve,
                                                double tolerance = KOVMathContactTolerance);

/// Where two curves meet nearest to the point, segments taken as their unbounded lines (with the parameters of the
/// segments); nothing when they do not meet.
std::optional<KOVMathIntersection2D> KOVNearestIntersection(const KOVMathCurve2D& first, const KOVMathCurve2D& second,
                                                            KOVMathPoint2D near,
                                                            double tolerance = KOVMathContactTolerance);
