/*
 * Gives the point and first two derivatives of a curve with respect to its own parameter. Evaluate
 * picks the Jet overload for the shape that the curve holds; for polylines and splines, Locate
 * first splits the parameter into a span and a ratio within it. SearchSag stands apart: it grows
 * with the curve's box, so sampling is relatively as fine on a small curve as on a large one.
 */
#include "Evaluation.h"

#include <algorithm>

namespace host {
namespace {

/// The span that holds the parameter, and the ratio within it.
std::pair<std::size_t, double> Locate(double parameter, std::size_t spanCount)
{
    // The end parameter belongs to the last span: with 3 spans, 3.0 gives span 2 and ratio 1.
    // spanCount must be at least 1, because the subtraction is unsigned.
    const double span = std::fmin(std::fmax(std::floor(parameter), 0), static_cast<double>(spanCount - 1));
    return {static_cast<std::size_t>(span), std::clamp(parameter - span, 0.0, 1.0)};
}

CurveJet Jet(const KOVMathSegment2D& segment, double length)
{
    const KOVMathLine2D line = segment.Line();
    // The full length gives the stored end itself, free of the rounding in the line's arithmetic.
    return {length == segment.Length() ? segment.end : line.EvalPoint(length), line.direction, {}};
}

CurveJet Jet(const KOVMathArc2D& arc, double angle)
{
    const KOVMathVector2D radial = KOVMathVector2D::Polar(angle, arc.radius);
    return {arc.centre + radial, radial.Perpendicular(), -radial};
}

CurveJet Jet(const KOVMathEllipse2D& ellipse, double angle)
{
    const KOVMathTransformation2D axes{ellipse.majorAxis, ellipse.MinorAxis(), {}};
    const KOVMathVector2D radial = KOVMathVector2D::Polar(angle);
    return {ellipse.centre + axes * radial, axes * radial.Perpendicular(), axes * -radial};
}

CurveJet Jet(const KOVMathPolyline2D& polyline, double parameter)
{
    const std::size_t count = polyline.points.size();
    const auto [span, ratio] = Locate(parameter, polyline.closed ? count : count - 1);
    const KOVMathPoint2D from = polyline.points[span];
    const KOVMathPoint2D to = polyline.points[(span + 1) % count];
    return {ratio == 1 ? to : KOVInterpolate(from, to, ratio), to - from, {}};
}

CurveJet Jet(const KOVMathSpline2D& spline, double parameter)
{
    const auto [span, t] = Locate(parameter, spline.SpanCount());
    const KOVMathPoint2D* p = &spline.ControlPoints()[3 * span];
    const KOVMathPoint2D a = KOVInterpolate(p[0], p[1], t);
    const KOVMathPoint2D b = KOVInterpolate(p[1], p[2], t);
    const KOVMathPoint2D c = KOVInterpolate(p[2], p[3], t);
    const KOVMathPoint2D ab = KOVInterpolate(a, b, t);
    const KOVMathPoint2D bc = KOVInterpolate(b, c, t);
    // De Casteljau's scheme leaves ab and bc, whose difference times 3 is the cubic's first
    // derivative.
    return {t == 1 ? p[3] : KOVInterpolate(ab, bc, t), (bc - ab) * 3, ((c - b) - (b - a)) * 6};
}

} // namespace

CurveJet Evaluate(const KOVMathCurve2D& curve, double parameter)
{
    return std::visit([parameter](const auto& shape) { return Jet(shape, parameter); }, curve.GetShape());
}

double SearchSag(const KOVMathCurve2D& curve)
{
    constexpr double RelativeSag = 2e-4;
    return RelativeSag * curve.BoundingBox().Diagonal();
}

} // namespace host
