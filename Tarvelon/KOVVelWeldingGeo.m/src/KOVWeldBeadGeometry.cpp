/*
 * Plane geometry for weld beads: direction angles, and points found on a line by parameter.
 */
#include "KOVWeldBeadGeometry.h"

#include <cmath>

double KOVWeldPointAngle(KOVMathPoint2D p, KOVMathPoint2D q)
{
    const double dx = q.x - p.x;
    const double dy = q.y - p.y;
    // Kept apart to avoid dividing by zero; coinciding points give pi/2.
    if (dx == 0)
        return dy < 0 ? KOVPi / 2 + KOVPi : KOVPi / 2;
    const double angle = std::atan(dy / dx);
    // atan covers the right half-plane alone: a step of (-1, 1) gives -pi/4, and adding pi makes
    // it 3pi/4.
    return dx < 0 ? angle + KOVPi : angle;
}

void KOVWeldPairAngles(double& u, double& v)
{
    // With u = 3pi/2 and v = 0, v becomes 2pi. The new gap is below pi, so the second test then
    // fails.
    if (u > v && u - v > KOVPi)
        v += KOVTwoPi;
    if (v > u && v - u > KOVPi)
        u += KOVTwoPi;
}

double KOVWeldOffsetParameter(const KOVMathLine2D& line, KOVMathPoint2D point, double t0, double thickness)
{
    double foot = 0;
    KOVMathLine2D::Projection(point, line, foot);
    // With t0 = 10, thickness 3 and foot 12, the distances are 1 and 5, so 13 is returned.
    return std::abs(foot - (t0 + thickness)) <= std::abs(foot - (t0 - thickness)) ? t0 + thickness : t0 - thickness;
}

std::optional<KOVMathPoint2D> KOVWeldArcCentre(KOVMathPoint2D a, KOVMathPoint2D b, const KOVMathLine2D& line)
{
    const KOVMathLine2D bisector{KOVMidpoint(a, b), KOVMathVector2D::Polar(KOVWeldPointAngle(a, b) + KOVHalfPi)};
    double along = 0;
    double unused = 0;
    if (KOVMathLine2D::Intersect(bisector, line, along, unused) != 1)
        return std::nullopt;
    return bisector.EvalPoint(along);
}
