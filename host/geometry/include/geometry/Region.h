#pragma once

#include "geometry/Curve.h"

#include <optional>
#include <span>
#include <vector>

/// A part of the plane: the points that lie inside an odd number of its contours.
struct KOVMathRegion2D
{
    /// A polygon, of either orientation; it need not repeat its first point.
    using Contour = std::vector<KOVMathPoint2D>;

    std::vector<Contour> contours;

    /// Holds for contours that do not cross.
    double Area() const;
    KOVMathBox2D BoundingBox() const;
    bool Contains(KOVMathPoint2D point) const;
    /// Whether nothing lies inside, as for no contours or a polygon without area.
    bool IsVoid() const;
    KOVMathRegion2D Transformed(const KOVMathTransformation2D& transformation) const;
    /// Whether any of the box lies inside.
    bool Meets(const KOVMathBox2D& box) const;
    /// The stretches of the curve that lie inside, in its order and direction; the curve itself when all of it does.
    std::vector<KOVMathCurve2D> Cut(const KOVMathCurve2D& curve) const;

    /// The stretches that lie inside, of `line` and of its parallels at every multiple of `pitch`, all in the line's
    /// direction. A pitch too fine to be drawn is widened by a whole factor.
    std::vector<KOVMathSegment2D> Hatch(const KOVMathLine2D& line, double pitch) const;

    bool operator==(const KOVMathRegion2D&) const = default;
};

/// The smallest area that the curves enclose around the point, or without a point the largest of their areas: first
/// its outline, then its islands. Curves that come within `tolerance` of each other count as joined. The contours
/// follow the curves closely enough for the area to be right to 0.1%.
std::optional<KOVMathRegion2D> KOVFindClosedArea(std::span<const KOVMathCurve2D> curves,
                                                 std::optional<KOVMathPoint2D> point, double tolerance);
