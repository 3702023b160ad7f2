/*
 * Derives new curves from a curve, either its image under a transformation or the stretch between
 * two parameters, and leaves the original as it is. Transformed picks the Image overload for the
 * shape held; an arc is passed on to the ellipse overload when the transformation does not keep
 * circles round. Trimmed works directly on the parameters and splits spline spans with Blossom.
 */
#include "geometry/Curve.h"

#include <algorithm>

namespace {

using Transformation = KOVMathTransformation2D;

std::vector<KOVMathPoint2D> Images(std::vector<KOVMathPoint2D> points, const Transformation& transformation)
{
    for (KOVMathPoint2D& point : points)
        point = transformation * point;
    return points;
}

KOVMathCurve2D Image(const KOVMathSegment2D& segment, const Transformation& transformation)
{
    return KOVMathSegment2D{transformation * segment.start, transformation * segment.end};
}

KOVMathCurve2D Image(const KOVMathEllipse2D& ellipse, const Transformation& transformation)
{
    // The images of the axes are conjugate diameters; the new axes lie `shift` further along the parameter.
    const KOVMathVector2D u = transformation * ellipse.majorAxis;
    const KOVMathVector2D v = transformation * ellipse.MinorAxis();
    // Half this angle is where u * cos(t) + v * sin(t) is longest, which makes the new axes
    // perpendicular. For u = (1, 0) and v = (1, 1) it is atan2(2, -1) / 2, about 58.3 degrees,
    // with half-axes of about 1.618 and 0.618. A similarity keeps the axes perpendicular already.
    const double shift =
        transformation.IsSimilarity() ? 0 : std::atan2(2 * u.Dot(v), u.SquareNorm() - v.SquareNorm()) / 2;
    const KOVMathVector2D major = u * std::cos(shift) + v * std::sin(shift);
    const KOVMathVector2D minor = v * std::cos(shift) - u * std::sin(shift);
    // The sweep keeps its sign, so a mirrored ellipse starts at the image of its old end. With no
    // shift, 30 to 90 degrees becomes -90 to -30, stored as a start of 270 and a sweep of 60.
    const double start =
        transformation.IsMirror() ? shift - ellipse.startAngle - ellipse.sweep : ellipse.startAngle - shift;
    return KOVMathEllipse2D{transformation * ellipse.centre, major, minor.Norm(), KOVPositiveAngle(start),
                            ellipse.sweep};
}

KOVMathCurve2D Image(const KOVMathArc2D& arc, const Transformation& transformation)
{
    // With its major axis along x, the ellipse has the same parameter as the arc, so the angles
    // carry over unchanged.
    if (!transformation.IsSimilarity())
        return Image(KOVMathEllipse2D{arc.centre, {arc.radius, 0}, arc.radius, arc.startAngle, arc.sweep},
                     transformation);
    const double start = transformation.Angle() + (transformation.IsMirror() ? -arc.EndAngle() : arc.startAngle);
    return KOVMathArc2D{transformation * arc.centre, arc.radius * transformation.Scale(), KOVPositiveAngle(start),
                        arc.sweep};
}

KOVMathCurve2D Image(const KOVMathPolyline2D& polyline, const Transformation& transformation)
{
    return KOVMathPolyline2D{Images(polyline.points, transformation), polyline.closed};
}

KOVMathCurve2D Image(const KOVMathSpline2D& spline, const Transformation& transformation)
{
    // An affine map of the control points gives the exact image of a Bezier curve.
    return KOVMathSpline2D::FromControlPoints(Images(spline.ControlPoints(), transformation));
}

/// The polar form of a Bezier span: with arguments among a and b, it gives the control points of the stretch a to b.
KOVMathPoint2D Blossom(const KOVMathPoint2D* p, double r, double s, double t)
{
    // For coordinates 0, 0, 0, 1 the form is r * s * t, so the stretch from 0 to 0.5 gets the
    // control points 0, 0, 0 and 0.125.
    const KOVMathPoint2D middle = KOVInterpolate(p[1], p[2], r);
    return KOVInterpolate(KOVInterpolate(KOVInterpolate(p[0], p[1], r), middle, s),
                          KOVInterpolate(middle, KOVInterpolate(p[2], p[3], r), s), t);
}

} // namespace

KOVMathCurve2D KOVMathCurve2D::Transformed(const KOVMathTransformation2D& transformation) const
{
    return std::visit([&](const auto& shape) { return Image(shape, transformation); }, _shape);
}

// Expects `from` not to exceed `to`. Segments, arcs and ellipses can be extended past their ends
// this way; polylines and splines are held to their own range.
KOVMathCurve2D KOVMathCurve2D::Trimmed(double from, double to) const
{
    if (As<KOVMathSegment2D>())
        return KOVMathSegment2D{PointAt(from), PointAt(to)};
    if (const auto* arc = As<KOVMathArc2D>())
        return KOVMathArc2D{arc->centre, arc->radius, from, to - from};
    if (const auto* ellipse = As<KOVMathEllipse2D>())
        return KOVMathEllipse2D{ellipse->centre, ellipse->majorAxis, ellipse->minorRadius, from, to - from};

    from = std::max(from, 0.0);
    to = std::min(to, EndParameter());
    const auto* spline = As<KOVMathSpline2D>();
    std::vector<KOVMathPoint2D> points{PointAt(from)};
    for (double span = std::floor(from); span < to; ++span) {
        // Only the first span can begin late and only the last can stop early: 0.5 to 2.25 takes
        // 0.5 to 1, 0 to 1 and 0 to 0.25.
        const double a = std::max(from - span, 0.0);
        const double b = std::min(to - span, 1.0);
        if (spline) {
            const KOVMathPoint2D* controls = &spline->ControlPoints()[3 * static_cast<std::size_t>(span)];
            // Two inner control points and the end point per span, after the one start point, give
            // the 3n + 1 points that n spans need.
            points.push_back(Blossom(controls, a, a, b));
            points.push_back(Blossom(controls, a, b, b));
        }
        points.push_back(PointAt(span + b));
    }
    if (spline)
        return KOVMathSpline2D::FromControlPoints(std::move(points));
    // A stretch from 2 to 2 leaves a single point here, which the curve's constructor doubles.
    return KOVMathPolyline2D{std::move(points)};
}
