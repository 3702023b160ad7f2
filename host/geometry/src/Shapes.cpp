/*
 * Plane geometry on segments, arcs, polylines and cubic splines. The projection, contact and angle
 * tests work straight from the stored ends and angles, while arcs through three points are reduced
 * to a centre and two angles. A spline through points is built in stages: near duplicates are
 * dropped, a polyline gives the chords, a linear system gives a derivative at each point, and
 * these become Bézier control points. Control points are stored as one shared run of 3n + 1 for n
 * spans, so each span starts on the point that ended the one before.
 */
#include "geometry/Curve.h"

#include <algorithm>

KOVMathPoint2D KOVMathSegment2D::Project(KOVMathPoint2D point) const
{
    const KOVMathVector2D along = end - start;
    // A segment without length would make the ratio below zero divided by zero.
    if (along.SquareNorm() == 0)
        return start;
    // The clamp keeps the result on the segment: from (0, 0) to (4, 0), the point (6, 3) gives 24
    // / 16 = 1.5, which becomes 1, the end.
    return KOVInterpolate(start, end, std::clamp(along.Dot(point - start) / along.SquareNorm(), 0.0, 1.0));
}

bool KOVMathSegment2D::Touches(const KOVMathBox2D& box) const
{
    // Corners on both sides show only that the endless line meets the box; this test rules out a
    // segment that stops short of it.
    if (!box.Intersects(KOVMathBox2D::Between(start, end)))
        return false;
    const auto side = [this](KOVMathPoint2D corner) { return (end - start).Cross(corner - start); };
    const auto [a, b, c, d] = box.Corners();
    // The cross products are signed, so the least belongs to the corner furthest right of the line
    // and the greatest to the one furthest left. A corner exactly on the line gives 0 and counts
    // as contact.
    const auto [rightmost, leftmost] = std::minmax({side(a), side(b), side(c), side(d)});
    return rightmost <= 0 && leftmost >= 0;
}

KOVMathArc2D KOVMathArc2D::Between(KOVMathPoint2D centre, double radius, double fromAngle, double toAngle)
{
    // A sweep within the tolerance becomes a full turn, so equal angles give a whole circle and
    // not an empty arc.
    const double sweep = KOVPositiveAngle(toAngle - fromAngle);
    return {centre, radius, KOVPositiveAngle(fromAngle), sweep > KOVMathAngleTolerance ? sweep : KOVTwoPi};
}

std::optional<KOVMathArc2D> KOVMathArc2D::Through(KOVMathPoint2D a, KOVMathPoint2D b, KOVMathPoint2D c)
{
    const KOVMathVector2D ab = b - a;
    const KOVMathVector2D ac = c - a;
    // Points on one line have no circle through them, and the cross product that divides below
    // would vanish.
    if (ab.IsParallel(ac))
        return std::nullopt;
    // The circumcentre, found relative to `a`. For (0, 0), (2, 0) and (0, 2) the bracket is (8,
    // -8), its perpendicular (8, 8), and the divisor 2 * 4, which gives (1, 1).
    const KOVMathPoint2D centre =
        a + (ab * ac.SquareNorm() - ac * ab.SquareNorm()).Perpendicular() / (2 * ab.Cross(ac));
    // Arcs run counterclockwise. If the points turn clockwise, the ends trade places so that `b`
    // stays on the arc; the result then starts at the given `c`.
    if (ab.Cross(ac) < 0)
        std::swap(a, c);
    return Between(centre, centre.DistanceTo(a), (a - centre).Angle(), (c - centre).Angle());
}

bool KOVMathArc2D::ContainsAngle(double angle, double tolerance) const
{
    // The tolerance is added before wrapping, since an angle just short of the start would
    // otherwise wrap to almost a full turn. With start 1, sweep 2 and tolerance 0.1, the angle
    // 0.95 gives 0.05, within 2.2.
    return KOVPositiveAngle(angle - startAngle + tolerance) <= sweep + 2 * tolerance;
}

std::vector<KOVMathSegment2D> KOVMathPolyline2D::Segments() const
{
    std::vector<KOVMathSegment2D> segments;
    for (std::size_t i = 1; i < points.size(); ++i)
        segments.push_back({points[i - 1], points[i]});
    // A closed polyline of one point yields one segment of zero length.
    if (closed && !points.empty())
        segments.push_back({points.back(), points.front()});
    return segments;
}

namespace {

/// A chord's length, and its direction of unit length.
struct Chord
{
    double length;
    KOVMathVector2D direction;
};

/// One row of a tridiagonal system: `previous` and `next` weigh the unknowns beside the diagonal one.
struct Row
{
    double previous = 0;
    double diagonal = 0;
    double next = 0;
    KOVMathVector2D value;
};

/// Thomas' algorithm. The rows are diagonally dominant, so it needs no pivoting; the first row's `previous` and the
/// last row's `next` are not read.
std::vector<KOVMathVector2D> SolveTridiagonal(std::vector<Row> rows)
{
    // Each row loses its `previous` term by subtracting a multiple of the row above, so the last
    // row holds a single unknown and the second loop can solve upwards from it.
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const double factor = rows[i].previous / rows[i - 1].diagonal;
        rows[i].diagonal -= factor * rows[i - 1].next;
        rows[i].value -= rows[i - 1].value * factor;
    }
    std::vector<KOVMathVector2D> solution(rows.size());
    for (std::size_t i = rows.size(); i-- > 0;) {
        const KOVMathVector2D known = i + 1 < rows.size() ? solution[i + 1] * rows[i].next : KOVMathVector2D{};
        solution[i] = (rows[i].value - known) / rows[i].diagonal;
    }
    return solution;
}

/// The same, where the first row's `previous` weighs the last unknown and the last row's `next` the first one. Two
/// tridiagonal solutions make it (Sherman and Morrison's formula).
std::vector<KOVMathVector2D> SolveCyclic(std::vector<Row> rows)
{
    const std::size_t n = rows.size();
    // With two unknowns both neighbours are the same one, so their weights are added and the 2 by
    // 2 system is solved by determinants.
    if (n == 2) {
        const double a = rows[0].diagonal, b = rows[0].previous + rows[0].next;
        const double c = rows[1].previous + rows[1].next, d = rows[1].diagonal;
        const double determinant = a * d - b * c;
        return {(rows[0].value * d - rows[1].value * b) / determinant,
                (rows[1].value * a - rows[0].value * c) / determinant};
    }
    const double corner = rows[0].previous;
    // This choice doubles the first diagonal and also enlarges the last one, so the changed rows
    // stay diagonally dominant.
    const double gamma = -rows[0].diagonal;
    const double last = rows[n - 1].next;
    rows[0].diagonal -= gamma;
    rows[n - 1].diagonal -= corner * last / gamma;

    // Copied after the diagonals change, as both solutions need the same matrix, and before `rows`
    // is moved away.
    std::vector<Row> correction = rows;
    for (Row& row : correction)
        row.value = {};
    correction[0].value.x = gamma;
    correction[n - 1].value.x = last;
    const std::vector<KOVMathVector2D> x = SolveTridiagonal(std::move(rows));
    // Only the first coordinate of z is of use.
    const std::vector<KOVMathVector2D> z = SolveTridiagonal(std::move(correction));
    const double ratio = corner / gamma;
    const KOVMathVector2D factor = (x[0] + x[n - 1] * ratio) / (1 + z[0].x + z[n - 1].x * ratio);
    std::vector<KOVMathVector2D> solution(n);
    for (std::size_t i = 0; i < n; ++i)
        solution[i] = x[i] - factor * z[i].x;
    return solution;
}

/// The derivatives, by chord length, that make the curvature continuous, and zero at free ends. Each row weighs the
/// unknown on its diagonal twice as much as the others together, so the system is well conditioned.
std::vector<KOVMathVector2D> SmoothDerivatives(const std::vector<Chord>& chords, bool closed)
{
    // One unknown per point: an open spline has one more point than chords.
    const std::size_t count = closed ? chords.size() : chords.size() + 1;
    std::vector<Row> rows(count);
    for (std::size_t i = 0; i < count; ++i) {
        // Adds one chord's share to the row. A lone open chord of length 4 gives both rows 0.5 and
        // 0.25 against 0.75 times its direction, so both derivatives equal the direction and the
        // spline is straight.
        const auto pull = [&](const Chord& chord, double& neighbour) {
            neighbour = 1 / chord.length;
            rows[i].diagonal += 2 / chord.length;
            rows[i].value += chord.direction * (3 / chord.length);
        };
        if (closed || i > 0)
            pull(chords[(i + count - 1) % count], rows[i].previous);
        if (i < chords.size())
            pull(chords[i], rows[i].next);
    }
    return closed ? SolveCyclic(std::move(rows)) : SolveTridiagonal(std::move(rows));
}

} // namespace

KOVMathSpline2D::KOVMathSpline2D(const std::vector<KOVMathPoint2D>& points, bool closed)
{
    KOVMathPolyline2D distinct{{}, closed};
    // Neighbours that nearly coincide would give chords without length, by which
    // `SmoothDerivatives` divides.
    for (const KOVMathPoint2D point : points)
        if (distinct.points.empty() || !point.IsNear(distinct.points.back()))
            distinct.points.push_back(point);
    if (distinct.points.size() < 2) {
        _controlPoints.assign(4, points.empty() ? KOVMathPoint2D{} : points.front());
        return;
    }
    // Ends that meet close the spline even if `closed` is false. The repeated point goes, because
    // `Segments` adds the closing side itself.
    if (distinct.points.front().IsNear(distinct.points.back())) {
        distinct.points.pop_back();
        distinct.closed = true;
    }

    const std::vector<KOVMathSegment2D> segments = distinct.Segments();
    std::vector<Chord> chords;
    chords.reserve(segments.size());
    for (const KOVMathSegment2D& segment : segments)
        chords.push_back({segment.Length(), segment.Line().direction});
    const std::vector<KOVMathVector2D> derivatives = SmoothDerivatives(chords, distinct.closed);
    _controlPoints.reserve(3 * segments.size() + 1);
    _controlPoints.push_back(segments.front().start);
    for (std::size_t i = 0; i < segments.size(); ++i) {
        // The inner control points of a cubic Bézier span lie a third of the end derivatives away
        // from its ends.
        const double reach = chords[i].length / 3;
        _controlPoints.push_back(segments[i].start + derivatives[i] * reach);
        // The modulo leads the last span of a closed spline back to the first derivative; an open
        // one has a derivative to spare.
        _controlPoints.push_back(segments[i].end - derivatives[(i + 1) % derivatives.size()] * reach);
        _controlPoints.push_back(segments[i].end);
    }
}

KOVMathSpline2D KOVMathSpline2D::FromControlPoints(std::vector<KOVMathPoint2D> controlPoints)
{
    // Repeats the last point until the count is 3n + 1 and at least 4: five points become seven,
    // and none become four default ones.
    while (controlPoints.size() < 4 || controlPoints.size() % 3 != 1)
        controlPoints.push_back(controlPoints.empty() ? KOVMathPoint2D{} : controlPoints.back());
    KOVMathSpline2D spline;
    spline._controlPoints = std::move(controlPoints);
    return spline;
}

std::vector<KOVMathPoint2D> KOVMathSpline2D::Points() const
{
    std::vector<KOVMathPoint2D> points;
    // Every third control point lies on the curve; the two between only shape it.
    for (std::size_t i = 0; i < _controlPoints.size(); i += 3)
        points.push_back(_controlPoints[i]);
    if (IsClosed())
        points.pop_back();
    return points;
}
