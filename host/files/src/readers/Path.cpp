/*
 * Builds outlines as contours of segments, arcs and curves. The drawing calls take points in the
 * file's coordinates and keep the current and start points in them, while each piece is placed in
 * millimetres and range-checked as it is made. A contour is opened only by its first piece, so a
 * move that draws nothing leaves no empty one behind.
 */
#include "readers/Path.h"

#include "files/FileError.h"

#include <algorithm>

namespace host {
namespace {

constexpr double MaxCoordinate = 1e9;
constexpr std::size_t MaxPieces = 2'000'000;
/// In millimetres: what is shorter is not drawn.
constexpr double Negligible = 1e-6;

/// Formats that hold integers, or few digits, round a circle's two radii differently.
KOVMathCurve2D RoundedToCircle(const KOVMathCurve2D& curve)
{
    const auto* ellipse = curve.As<KOVMathEllipse2D>();
    if (!ellipse)
        return curve;
    // A major radius of 5 allows a difference of 0.005, so 5 and 4.996 become a circle of radius
    // 4.998; from 10 upwards the limit stays at 0.01.
    const double major = ellipse->majorAxis.Norm();
    if (major - ellipse->minorRadius > std::min(0.01, major * 1e-3))
        return curve;
    const double start = ellipse->IsFull() ? 0 : KOVPositiveAngle(ellipse->majorAxis.Angle() + ellipse->startAngle);
    return KOVMathArc2D{ellipse->centre, (major + ellipse->minorRadius) / 2, start, ellipse->sweep};
}

} // namespace

double Checked(double length)
{
    // Negated, because NaN fails the comparison and so is refused too.
    if (!(std::abs(length) <= MaxCoordinate))
        throw KOVFileError{KOVFileFault::BadNumber};
    return length;
}

KOVMathPoint2D Checked(KOVMathPoint2D point)
{
    return {Checked(point.x), Checked(point.y)};
}

void Path::MoveTo(KOVMathPoint2D point)
{
    _start = _current = point;
    _hasCurrent = true;
    _continuesContour = false;
}

void Path::LineTo(KOVMathPoint2D point)
{
    if (!_hasCurrent)
        return MoveTo(point);
    const KOVMathSegment2D segment{Placed(_current), Placed(point)};
    if (segment.Length() > Negligible)
        Add({segment}, point);
    _current = point;
}

void Path::CubicTo(KOVMathPoint2D first, KOVMathPoint2D second, KOVMathPoint2D end)
{
    std::vector<KOVMathPoint2D> points{Placed(_current), Placed(first), Placed(second), Placed(end)};
    const KOVMathSegment2D chord{points[0], points[3]};
    if (chord.DistanceTo(points[1]) <= Negligible && chord.DistanceTo(points[2]) <= Negligible)
        LineTo(end);
    else
        Add({KOVMathSpline2D::FromControlPoints(std::move(points))}, end);
}

void Path::QuadraticTo(KOVMathPoint2D control, KOVMathPoint2D end)
{
    // Handles two thirds of the way to the control point give the same curve: from (0, 0) by (3,
    // 3) to (6, 0) they are (2, 2) and (4, 2).
    CubicTo(KOVInterpolate(_current, control, 2.0 / 3), KOVInterpolate(end, control, 2.0 / 3), end);
}

void Path::Arc(KOVMathPoint2D centre, KOVMathVector2D u, KOVMathVector2D v, double start, double sweep)
{
    const KOVMathTransformation2D fromUnitCircle{u, v, centre.AsVector()};
    const KOVMathTransformation2D placement = _toMillimetres * fromUnitCircle;
    sweep = std::clamp(Checked(sweep), -KOVTwoPi, KOVTwoPi);
    // Held counter-clockwise, so a negative sweep begins at its far end: start 0 with sweep -90
    // degrees gives an arc from 270 degrees through 90.
    const KOVMathArc2D unit{{}, 1, KOVPositiveAngle(Checked(start) + std::min(sweep, 0.0)), std::abs(sweep)};
    const KOVMathPoint2D end = fromUnitCircle * unit.PointAt(start + sweep);

    LineTo(fromUnitCircle * unit.PointAt(start));
    // Called for its range check alone.
    Placed(centre);
    const double radius = Checked(placement.xAxis.Norm() + placement.yAxis.Norm());
    // A frame squashed flat, or a tiny arc, leaves only the line to its end. Otherwise the piece
    // is reversed when just one of negative sweep and mirroring applies, since each turns the
    // direction round.
    if (std::abs(placement.Determinant()) <= Negligible * radius || unit.sweep * radius <= Negligible)
        LineTo(end);
    else
        Add({RoundedToCircle(placement * KOVMathCurve2D(unit)), (sweep < 0) != placement.IsMirror()}, end);
}

void Path::CircularArc(KOVMathPoint2D centre, double radius, double start, double sweep)
{
    Arc(centre, {radius, 0}, {0, radius}, start, sweep);
}

void Path::ArcThrough(KOVMathPoint2D middle, KOVMathPoint2D end)
{
    const std::optional<KOVMathArc2D> arc = KOVMathArc2D::Through(Checked(_current), Checked(middle), Checked(end));
    if (!arc)
        return LineTo(end);
    const bool turnsLeft = (middle - _current).Cross(end - middle) > 0;
    CircularArc(arc->centre, arc->radius, (_current - arc->centre).Angle(), turnsLeft ? arc->sweep : -arc->sweep);
    // Cancels the rounding of the computed end, so that the next piece starts exactly here.
    _current = end;
}

void Path::Close()
{
    if (!_hasCurrent)
        return;
    LineTo(_start);
    // What follows without a move begins a new contour at the same start.
    MoveTo(_start);
}

void Path::AddPolyline(const std::vector<KOVMathPoint2D>& points)
{
    _hasCurrent = false;
    for (const KOVMathPoint2D point : points)
        LineTo(point);
}

void Path::AddRectangle(KOVMathPoint2D corner, KOVMathPoint2D opposite)
{
    AddPolyline({corner, {opposite.x, corner.y}, opposite, {corner.x, opposite.y}});
    Close();
}

void Path::AddEllipse(KOVMathPoint2D centre, KOVMathVector2D u, KOVMathVector2D v)
{
    MoveTo(centre + u);
    Arc(centre, u, v, 0, KOVTwoPi);
    Close();
}

void Path::Append(const Path& other)
{
    _contours.insert(_contours.end(), other._contours.begin(), other._contours.end());
    _pieceCount += other._pieceCount;
    // Otherwise the next piece would be added to the last contour of the other path.
    _continuesContour = false;
}

void Path::Add(Piece piece, KOVMathPoint2D end)
{
    if (++_pieceCount > MaxPieces)
        throw KOVFileError{KOVFileFault::TooComplex};
    if (!_continuesContour)
        _contours.emplace_back();
    _contours.back().push_back(std::move(piece));
    _current = end;
    _hasCurrent = _continuesContour = true;
}

} // namespace host
