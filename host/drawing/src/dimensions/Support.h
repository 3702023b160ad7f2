#pragma once

#include "geometry/Curve.h"

#include <optional>
#include <variant>
#include <vector>

namespace host::dimensions {

using Point = KOVMathPoint2D;
using Vector = KOVMathVector2D;
using Direction = KOVMathDirection2D;
using Segment = KOVMathSegment2D;
using Arc = KOVMathArc2D;
using Curve = KOVMathCurve2D;

/// Shorter lengths can't be dimensioned, and directions closer than this many radians are parallel.
inline constexpr double Negligible = 1e-6;

/// One of the things that a dimension measures, with where the user took hold of it.
struct Support
{
    std::variant<Point, Curve> shape;
    Point pick;
    /// A circle or an ellipse is measured from its outline instead of its centre.
    bool onOutline = false;
    /// The diameter of the thread that a generated line stands for.
    std::optional<double> threadDiameter;

    const Point* AsPoint() const { return std::get_if<Point>(&shape); }
    const Curve* AsCurve() const { return std::get_if<Curve>(&shape); }
    template <class Shape>
    const Shape* As() const
    {
        return AsCurve() ? AsCurve()->As<Shape>() : nullptr;
    }

    /// Of a circle or an ellipse.
    std::optional<Point> Centre() const;
    Point NearestTo(Point point) const;
    /// The end that is nearest to the pick; the point itself; on a closed curve, the place picked.
    Point PickedEnd() const;
    /// A point that moves with the shape.
    Point Origin() const;

    bool operator==(const Support&) const = default;
};

/// The places where the curve is furthest against and along the direction.
std::array<Point, 2> Extremes(const Curve& curve, Direction direction);

/// The points to which a distance along the direction can be attached; a centre comes first.
std::vector<Point> AnchorCandidates(const Support& support, std::optional<Direction> direction);
/// The candidate that the pick designates.
Point AnchorOf(const Support& support, std::optional<Direction> direction);

/// The two places, one on each support, that are closest to each other.
Segment ShortestLink(const Support& first, const Support& second);

} // namespace host::dimensions
