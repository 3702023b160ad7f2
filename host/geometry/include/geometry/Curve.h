#pragma once

#include "geometry/Math.h"

#include <utility>
#include <variant>
#include <vector>

/// The parameter is the length from `start`.
struct KOVMathSegment2D
{
    KOVMathPoint2D start;
    KOVMathPoint2D end;

    double Length() const { return start.DistanceTo(end); }
    KOVMathLine2D Line() const { return KOVMathLine2D::Through(start, end); }
    /// The point of the segment that is nearest.
    KOVMathPoint2D Project(KOVMathPoint2D point) const;
    double DistanceTo(KOVMathPoint2D point) const { return point.DistanceTo(Project(point)); }
    bool Touches(const KOVMathBox2D& box) const;
    bool operator==(const KOVMathSegment2D&) const = default;
};

/// A circle, or a counter-clockwise arc of it. The parameter is the angle from the x axis.
struct KOVMathArc2D
{
    KOVMathPoint2D centre;
    double radius = 0;
    double startAngle = 0;
    double sweep = KOVTwoPi;

    /// Counter-clockwise from one angle to the other; the whole circle when they are the same.
    static KOVMathArc2D Between(KOVMathPoint2D centre, double radius, double fromAngle, double toAngle);
    /// The arc that joins `a` and `c` by way of `b`; nothing when they are aligned.
    static std::optional<KOVMathArc2D> Through(KOVMathPoint2D a, KOVMathPoint2D b, KOVMathPoint2D c);

    double EndAngle() const { return startAngle + sweep; }
    bool IsFull() const { return sweep >= KOVTwoPi - KOVMathAngleTolerance; }
    bool ContainsAngle(double angle, double tolerance = KOVMathAngleTolerance) const;
    KOVMathPoint2D PointAt(double angle) const { return centre + KOVMathVector2D::Polar(angle, radius); }
    bool operator==(const KOVMathArc2D&) const = default;
};

/// An ellipse, or a counter-clockwise arc of it. The parameter is the eccentric angle from the major axis.
struct KOVMathEllipse2D
{
    KOVMathPoint2D centre;
    /// From the centre to an end of the major axis.
    KOVMathVector2D majorAxis;
    double minorRadius = 0;
    double startAngle = 0;
    double sweep = KOVTwoPi;

    KOVMathVector2D MinorAxis() const { return KOVMathDirection2D(majorAxis).Perpendicular() * minorRadius; }
    bool IsFull() const { return sweep >= KOVTwoPi - KOVMathAngleTolerance; }
    bool operator==(const KOVMathEllipse2D&) const = default;
};

/// Point i is at parameter i. A closed polyline does not repeat its first point.
struct KOVMathPolyline2D
{
    std::vector<KOVMathPoint2D> points;
    bool closed = false;

    std::vector<KOVMathSegment2D> Segments() const;
    bool operator==(const KOVMathPolyline2D&) const = default;
};

/// A chain of cubic spans. Point i is at parameter i.
class KOVMathSpline2D
{
public:
    /// The curve of continuous curvature through the points. It is closed when asked to be, or when the last point
    /// repeats the first.
    explicit KOVMathSpline2D(const std::vector<KOVMathPoint2D>& points, bool closed = false);
    /// From the 3n + 1 control points of n Bezier spans.
    static KOVMathSpline2D FromControlPoints(std::vector<KOVMathPoint2D> controlPoints);

    /// The points passed through; a closed spline does not repeat the first.
    std::vector<KOVMathPoint2D> Points() const;
    const std::vector<KOVMathPoint2D>& ControlPoints() const { return _controlPoints; }
    int SpanCount() const { return static_cast<int>(_controlPoints.size() / 3); }
    bool IsClosed() const { return _controlPoints.front().IsNear(_controlPoints.back()); }
    bool operator==(const KOVMathSpline2D&) const = default;

private:
    KOVMathSpline2D() = default;

    std::vector<KOVMathPoint2D> _controlPoints;
};

/// A place on a curve.
struct KOVMathCurvePoint2D
{
    KOVMathPoint2D point;
    double parameter = 0;
};

/// Any bounded curve, as a value. Each shape says what its parameter is; segments, circles and ellipses can also be
/// evaluated beyond their ends.
class KOVMathCurve2D
{
public:
    using Shape = std::variant<KOVMathSegment2D, KOVMathArc2D, KOVMathEllipse2D, KOVMathPolyline2D, KOVMathSpline2D>;

    KOVMathCurve2D() = default;
    KOVMathCurve2D(const KOVMathSegment2D& segment) : _shape(segment) {}
    KOVMathCurve2D(const KOVMathArc2D& arc) : _shape(arc) {}
    KOVMathCurve2D(const KOVMathEllipse2D& ellipse) : _shape(ellipse) {}
    KOVMathCurve2D(KOVMathPolyline2D polyline);
    KOVMathCurve2D(KOVMathSpline2D spline) : _shape(std::move(spline)) {}

    const Shape& GetShape() const { return _shape; }
    /// Null when the curve has another shape: `curve.As<KOVMathArc2D>()`.
    template <class T>
    const T* As() const
    {
        return std::get_if<T>(&_shape);
    }

    double StartParameter() const;
    double EndParameter() const;
    KOVMathPoint2D PointAt(double parameter) const;
    KOVMathVector2D DerivativeAt(double parameter) const;
    /// The unit tangent, in the direction of travel.
    KOVMathDirection2D TangentAt(double parameter) const;
    /// One over the radius; positive where the curve turns left.
    double CurvatureAt(double parameter) const;

    KOVMathPoint2D StartPoint() const { return PointAt(StartParameter()); }
    KOVMathPoint2D EndPoint() const { return PointAt(EndParameter()); }
    /// Half-way along the length.
    KOVMathPoint2D MidPoint() const { return PointAt(ParameterAtLength(Length() / 2)); }
    bool IsClosed() const;

    double Length() const { return Length(StartParameter(), EndParameter()); }
    /// Between two parameters, in either order.
    double Length(double from, double to) const;
    /// Where the length from the start is reached, kept within the curve.
    double ParameterAtLength(double length) const;
    KOVMathBox2D BoundingBox() const;

    /// The nearest place within the curve's ends.
    KOVMathCurvePoint2D Project(KOVMathPoint2D point) const;
    double DistanceTo(KOVMathPoint2D point) const { return point.DistanceTo(Project(point).point); }
    /// Whether any of the curve lies in the box.
    bool Touches(const KOVMathBox2D& box) const;

    /// A stretched circle becomes an ellipse. A mirrored arc stays counter-clockwise, so its ends swap.
    KOVMathCurve2D Transformed(const KOVMathTransformation2D& transformation) const;
    /// The stretch between two increasing parameters.
    KOVMathCurve2D Trimmed(double from, double to) const;

    /// Places from the start to the end, both included, whose chords stay within `sag` of the curve.
    std::vector<KOVMathCurvePoint2D> Sample(double sag) const;
    /// The points of `Sample`; those of a closed curve end with the first.
    std::vector<KOVMathPoint2D> Tessellate(double sag) const;

    bool operator==(const KOVMathCurve2D&) const = default;

private:
    Shape _shape;
};

inline KOVMathCurve2D operator*(const KOVMathTransformation2D& transformation, const KOVMathCurve2D& curve)
{
    return curve.Transformed(transformation);
}
