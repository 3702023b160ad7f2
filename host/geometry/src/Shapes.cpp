#include "geometry/Curve.h"

#include <algorithm>

KOVMathPoint2D KOVMathSegment2D::Project(KOVMathPoint2D point) const
{
    const KOVMathVector2D along = end - start;
    if (along.SquareNorm() == 0)
        return start;
    return KOVInterpolate(start, end, std::clamp(along.Dot(point - start) / along.SquareNorm(), 0.0, 1.0));
}

bool KOVMathSegment2D::Touches(const KOVMathBox2D& box) const
{
    if (!box.Intersects(KOVMathBox2D::Between(start, end)))
        return false;
    const auto side = [this](KOVMathPoint2D corner) { return (end - start).Cross(corner - start); };
    const auto [a, b, c, d] = box.Corners();
    const auto [rightmost, leftmost] = std::minmax({side(a), side(b), side(c), side(d)});
    return rightmost <= 0 && leftmost >= 0;
}

KOVMathArc2D KOVMathArc2D::Between(KOVMathPoint2D centre, double radius, double fromAngle, double toAngle)
{
    const double sweep = KOVPositiveAngle(toAngle - fromAngle);
    return {centre, radius, KOVPositiveAngle(fromAngle), sweep > KOVMathAngleTolerance ? sweep : KOVTwoPi};
}

std::optional<KOVMathArc2D> KOVMathArc2D::Through(KOVMathPoint2D a, KOVMathPoint2D b, KOVMathPoint2D c)
{
    const KOVMathVector2D ab = b - a;
    const KOVMathVector2D ac = c - a;
    if (ab.IsParallel(ac))
        return std::nullopt;
    const KOVMathPoint2D centre =
        a + (ab * ac.SquareNorm() - ac * ab.SquareNorm()).Perpendicular() / (2 * ab.Cross(ac));
    if (ab.Cross(ac) < 0)
        std::swap(a, c);
    return Between(centre, centre.DistanceTo(a), (a - centre).Angle(), (c - centre).Angle());
}

bool KOVMathArc2D::ContainsAngle(double angle, double tolerance) const
{
    return KOVPositiveAngle(angle - startAngle + tolerance) <= sweep + 2 * tolerance;
}

std::vector<KOVMathSegment2D> KOVMathPolyline2D::Segments() const
{
    std::vector<KOVMathSegment2D> segments;
    for (std::size_t i = 1; i < points.size(); ++i)
        segments.push_back({points[i - 1], points[i]});
    if (closed && !points.empty())
        segments.push_back({points.back(), points.front()});
    return segments;
}

namespace {

/// The derivatives, by chord length, that make the curvature continuous, and zero at free ends. Each row of the system
/// is twice as heavy on its diagonal, so every sweep at least halves the error, whether the curve is closed or not.
std::vector<KOVMathVector2D> SmoothDerivatives(const std::vector<KOVMathSegment2D>& chords, bool closed)
{
    constexpr int Sweeps = 56;
    const std::size_t count = closed ? chords.size() : chords.size() + 1;
    std::vector<KOVMathVector2D> derivatives(count);
    for (int sweep = 0; sweep < Sweeps; ++sweep)
        for (std::size_t i = 0; i < count; ++i) {
            KOVMathVector2D sum;
            double weights = 0;
            const auto pull = [&](const KOVMathSegment2D& chord, std::size_t neighbour) {
                sum += (chord.Line().direction * 3 - derivatives[neighbour]) / chord.Length();
                weights += 2 / chord.Length();
            };
            if (const std::size_t previous = (i + count - 1) % count; closed || i > 0)
                pull(chords[previous], previous);
            if (i < chords.size())
                pull(chords[i], (i + 1) % count);
            derivatives[i] = sum / weights;
        }
    return derivatives;
}

} // namespace

KOVMathSpline2D::KOVMathSpline2D(const std::vector<KOVMathPoint2D>& points, bool closed)
{
    KOVMathPolyline2D distinct{{}, closed};
    for (const KOVMathPoint2D point : points)
        if (distinct.points.empty() || !point.IsNear(distinct.points.back()))
            distinct.points.push_back(point);
    if (distinct.points.size() < 2) {
        _controlPoints.assign(4, points.empty() ? KOVMathPoint2D{} : points.front());
        return;
    }
    if (distinct.points.front().IsNear(distinct.points.back())) {
        distinct.points.pop_back();
        distinct.closed = true;
    }

    const std::vector<KOVMathSegment2D> chords = distinct.Segments();
    const std::vector<KOVMathVector2D> derivatives = SmoothDerivatives(chords, distinct.closed);
    _controlPoints.reserve(3 * chords.size() + 1);
    _controlPoints.push_back(chords.front().start);
    for (std::size_t i = 0; i < chords.size(); ++i) {
        const double reach = chords[i].Length() / 3;
        _controlPoints.push_back(chords[i].start + derivatives[i] * reach);
        _controlPoints.push_back(chords[i].end - derivatives[(i + 1) % derivatives.size()] * reach);
        _controlPoints.push_back(chords[i].end);
    }
}

KOVMathSpline2D KOVMathSpline2D::FromControlPoints(std::vector<KOVMathPoint2D> controlPoints)
{
    while (controlPoints.size() < 4 || controlPoints.size() % 3 != 1)
        controlPoints.push_back(controlPoints.empty() ? KOVMathPoint2D{} : controlPoints.back());
    KOVMathSpline2D spline;
    spline._controlPoints = std::move(controlPoints);
    return spline;
}

std::vector<KOVMathPoint2D> KOVMathSpline2D::Points() const
{
    std::vector<KOVMathPoint2D> points;
    for (std::size_t i = 0; i < _controlPoints.size(); i += 3)
        points.push_back(_controlPoints[i]);
    if (IsClosed())
        points.pop_back();
    return points;
}
