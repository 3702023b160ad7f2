/*
 * Works out the path of a dimension line from a measure and a point it must pass through, and
 * converts between points and lengths along that path. A track is either a polyline with the
 * running length at each point, or a sector with a radius; the methods test for the sector first.
 * Through picks the form from the kind of figure, and Following handles stretches of curve.
 * ThroughAtDistance and NaturalSide work the other way, giving a point that can be handed to
 * Through.
 */
#include "dimensions/Track.h"

#include <algorithm>

namespace host::dimensions {
namespace {

// Lengths along an arc are divided by the radius to get angles, so the radius is kept above zero
// even when the point lies on the apex.
constexpr double LeastRadius = 1e-3;
constexpr double ArcStep = KOVToRadians(2);

// The middle is taken by length, not by parameter. The normal is to the left of the curve, and the
// functions that choose a side all start from it.
Direction NormalAtMiddle(const Curve& curve)
{
    return curve.TangentAt(curve.ParameterAtLength(curve.Length() / 2)).Perpendicular();
}

/// The points of a polyline, moved to its left by the distance.
std::vector<Point> Beside(const std::vector<Point>& points, double distance)
{
    std::vector<Point> moved;
    for (size_t i = 0; i < points.size(); ++i) {
        // At the first point there is no span before, at the last none after; that vector is zero
        // and the other one alone gives the normal.
        const Vector before = (points[i] - points[i == 0 ? 0 : i - 1]).Normalized();
        const Vector after = (points[std::min(i + 1, points.size() - 1)] - points[i]).Normalized();
        const Vector normal = Direction(before + after).Perpendicular();

        // At a corner the point goes further, so that both sides keep the distance; within reason at a sharp one.
        constexpr double LeastCosine = 0.3;
        // The cosine is that of half the turn. At a right angle it is 0.707, so a distance of 10
        // moves the corner by 14.1; the lower limit of 0.3 stops this at 33.3.
        const double cosine = std::max(normal.Dot((after.IsZero() ? before : after).Perpendicular()), LeastCosine);
        moved.push_back(points[i] + normal * (distance / cosine));
    }
    return moved;
}

/// Where the curve bends more tightly than the distance, the moved points run backwards and make a loop, which is
/// left out.
std::vector<Point> Parallel(const Curve& curve, double distance)
{
    const std::vector<Point>& points = curve.As<KOVMathPolyline2D>()->points;
    std::vector<Point> moved = Beside(points, distance);
    bool loops = false;
    // A span that points against its original after the move is the sign of a loop. Without one
    // the slower projection of the points is spared.
    for (size_t i = 1; i < points.size(); ++i)
        loops |= (moved[i] - moved[i - 1]).Dot(points[i] - points[i - 1]) < 0;
    if (!loops)
        return moved;

    const auto tooNear = [&](Point point) {
        return curve.Project(point).point.DistanceTo(point) < std::abs(distance) - Negligible;
    };
    // The two ends are never removed, so the result keeps at least two points, as a track needs.
    // The small margin saves points whose distance is short by rounding alone.
    moved.erase(std::remove_if(moved.begin() + 1, moved.end() - 1, tooNear), moved.end() - 1);
    return moved;
}

// A parallel stretch is offset so that it passes through the point. Any other is moved as a whole,
// and only along its middle normal: the part of the point's offset that runs along the curve is
// ignored.
Track Following(const Stretch& stretch, Point point)
{
    const Curve& curve = stretch.curve;
    const Direction normal = NormalAtMiddle(curve);
    const Vector shift = stretch.parallel ? Vector{} : normal * normal.Dot(point - curve.MidPoint());

    // A parallel to an arc is concentric, with the radius that reaches the point; a shifted arc
    // keeps its radius and moves its centre.
    if (const Arc* arc = curve.As<Arc>())
        return {Sector{arc->centre + shift, arc->startAngle, arc->sweep},
                stretch.parallel ? arc->centre.DistanceTo(point) : arc->radius};

    if (stretch.parallel) {
        const KOVMathCurvePoint2D foot = curve.Project(point);
        // The cross product is the signed distance from the curve, positive on the left, which is
        // the sign that Beside expects.
        return Track(Parallel(curve, curve.TangentAt(foot.parameter).Cross(point - foot.point)));
    }
    std::vector<Point> points = curve.As<KOVMathPolyline2D>()->points;
    for (Point& each : points)
        each += shift;
    return Track(std::move(points));
}

} // namespace

Track::Track(std::vector<Point> points) : _points(std::move(points)), _abscissae{0}
{
    // For the points (0, 0), (3, 0) and (3, 4) the abscissae are 0, 3 and 7; the last one is the
    // length.
    for (size_t i = 1; i < _points.size(); ++i)
        _abscissae.push_back(_abscissae.back() + _points[i - 1].DistanceTo(_points[i]));
}

// The points keep their default values and mean nothing here. Of the abscissae only the last
// counts, as the length, and it uses the raised radius so that it agrees with AngleAt.
Track::Track(const Sector& sector, double radius) : _sector(sector), _radius(std::max(radius, LeastRadius))
{
    _abscissae.back() = _radius * std::abs(sector.sweep);
}

Track Track::Through(const Measure& measure, Point point)
{
    if (const auto* span = std::get_if<Span>(&measure.figure)) {
        const KOVMathLine2D line{point, span->direction};
        return Track({line.Project(span->from), line.Project(span->to)});
    }
    if (const auto* sector = std::get_if<Sector>(&measure.figure))
        return {*sector, sector->apex.DistanceTo(point)};
    // The line always goes through the centre, towards the point: a diameter from the opposite
    // side of the circle, a radius from the centre itself. The point's distance from the centre
    // has no effect.
    if (const auto* round = std::get_if<Round>(&measure.figure)) {
        const Point centre = round->arc.centre;
        const Vector radius = Direction(point - centre) * round->arc.radius;
        return Track({round->diameter ? centre - radius : centre, centre + radius});
    }
    return Following(std::get<Stretch>(measure.figure), point);
}

KOVDimLineShape Track::Shape() const
{
    if (_sector)
        return KOVDimLineShape::Circular;
    return _points.size() == 2 ? KOVDimLineShape::Straight : KOVDimLineShape::Free;
}

std::optional<Point> Track::Centre() const
{
    return _sector ? std::optional(_sector->apex) : std::nullopt;
}

// Only the inner abscissae are searched, so places before the first end fall in the first span and
// those past the second in the last. With 0, 3 and 7, an abscissa of -1 gives span 0, while 3 and
// 9 give span 1.
size_t Track::SpanAt(double abscissa) const
{
    return std::upper_bound(_abscissae.begin() + 1, _abscissae.end() - 1, abscissa) - _abscissae.begin() - 1;
}

double Track::AngleAt(double abscissa) const
{
    return _sector->startAngle + std::copysign(1.0, _sector->sweep) * abscissa / _radius;
}

Point Track::At(double abscissa) const
{
    if (_sector)
        return _sector->apex + Vector::Polar(AngleAt(abscissa), _radius);
    // The far end is returned as stored, free of the rounding in the sum below. Other places,
    // those beyond the ends included, are reached along the tangent of their span.
    if (abscissa == Length())
        return _points.back();
    const size_t span = SpanAt(abscissa);
    return _points[span] + TangentAt(abscissa) * (abscissa - _abscissae[span]);
}

Direction Track::TangentAt(double abscissa) const
{
    // The sign of the sweep turns the tangent towards increasing abscissae on a clockwise arc too.
    if (_sector)
        return Vector::Polar(AngleAt(abscissa)).Perpendicular() * _sector->sweep;
    const size_t span = SpanAt(abscissa);
    return _points[span + 1] - _points[span];
}

double Track::AbscissaOf(Point point) const
{
    if (_sector) {
        // Measured from the middle, so that the jump between half turns falls opposite the arc and
        // both ends can be overrun. With radius 10 and a sweep of 1 radian, a point 0.8 before the
        // middle is at 5 - 8 = -3.
        const double turn = Vector::Polar(AngleAt(Length() / 2)).GetAngleTo(point - _sector->apex);
        return Length() / 2 + std::copysign(1.0, _sector->sweep) * turn * _radius;
    }

    double best = 0;
    const size_t last = _points.size() - 2;
    for (size_t span = 0; span <= last; ++span) {
        // Each span is held to its own ends, except that the first is open backwards and the last
        // forwards, for points beyond the track. Of two equally near places the earlier is kept.
        double abscissa =
            _abscissae[span] + KOVMathLine2D::Through(_points[span], _points[span + 1]).ParameterOf(point);
        if (span > 0)
            abscissa = std::max(abscissa, _abscissae[span]);
        if (span < last)
            abscissa = std::min(abscissa, _abscissae[span + 1]);
        if (span == 0 || At(abscissa).DistanceTo(point) < At(best).DistanceTo(point))
            best = abscissa;
    }
    return best;
}

std::vector<Point> Track::Between(double from, double to) const
{
    std::vector<Point> points{At(from)};
    if (_sector) {
        // Steps are at most 2 degrees: an arc of 3 degrees takes two of them, so one point is
        // added between the ends. The cap at a full turn limits the steps when the places lie
        // further apart.
        const int steps = static_cast<int>(std::ceil(std::min((to - from) / _radius, KOVTwoPi) / ArcStep));
        for (int step = 1; step < steps; ++step)
            points.push_back(At(from + (to - from) * step / steps));
    } else {
        // The strict comparisons keep a corner that coincides with either end from appearing
        // twice.
        for (size_t i = 1; i + 1 < _points.size(); ++i)
            if (from < _abscissae[i] && _abscissae[i] < to)
                points.push_back(_points[i]);
    }
    points.push_back(At(to));
    return points;
}

Point ThroughAtDistance(const Measure& measure, double distance, Point near)
{
    if (const auto* span = std::get_if<Span>(&measure.figure)) {
        Vector outward = span->direction.Perpendicular();
        if (outward.Dot(near - KOVMidpoint(span->from, span->to)) < 0)
            outward = -outward;
        const auto& [first, second] = measure.feet;
        // The distance counts from the foot point that lies furthest out, not from the measured
        // points. With feet reaching heights 10 and 14, a distance of 8 upwards puts the line at
        // 22.
        const Point outermost = std::ranges::max({first.start, first.end, second.start, second.end}, {},
                                                 [&](Point point) { return outward.Dot(point.AsVector()); });
        return outermost + outward * distance;
    }
    if (const auto* stretch = std::get_if<Stretch>(&measure.figure)) {
        const Point middle = stretch->curve.MidPoint();
        const Direction normal = NormalAtMiddle(stretch->curve);
        return middle + normal * std::copysign(distance, normal.Dot(near - middle));
    }
    return near;
}

Point NaturalSide(const Measure& measure, const std::vector<Support>& supports)
{
    const Support& first = supports.front();
    if (const auto* span = std::get_if<Span>(&measure.figure)) {
        // Above, or else to the left, as values are read; but at the picked end of a line.
        Vector side = span->direction.Perpendicular();
        const Segment& foot = measure.feet[0];
        // Tells on which side of the first foot's middle the measured point lies. If it is clearly
        // off the middle, the line goes to that side; otherwise the reading direction decides.
        const double picked = side.Dot(span->from - KOVMidpoint(foot.start, foot.end));
        const bool upright = std::abs(side.y) < Negligible;
        if (std::abs(picked) > Negligible ? picked < 0 : (upright ? side.x > 0 : side.y < 0))
            side = -side;
        return KOVMidpoint(span->from, span->to) + side;
    }
    if (const auto* sector = std::get_if<Sector>(&measure.figure)) {
        const auto reach = [&](const Support& line) { return sector->apex.DistanceTo(line.NearestTo(line.pick)); };
        constexpr double LeastReach = 10;
        // The mean distance of the two picks from the apex, but at least 10: picks at 30 and 50
        // give 40, picks at 4 and 6 give 10. The point lies on the bisector.
        const double radius = std::max((reach(first) + reach(supports.back())) / 2, LeastReach);
        return sector->apex + Vector::Polar(sector->startAngle + sector->sweep / 2, radius);
    }
    if (const auto* stretch = std::get_if<Stretch>(&measure.figure)) {
        const Curve& curve = stretch->curve;
        const Point middle = curve.MidPoint();
        const Direction normal = NormalAtMiddle(curve);
        // The bulging side of the curve, away from the middle of its chord. The step of 1 only
        // marks the side and is no final distance.
        return middle +
               normal * std::copysign(1.0, normal.Dot(middle - KOVMidpoint(curve.StartPoint(), curve.EndPoint())));
    }
    return first.NearestTo(first.pick);
}

} // namespace host::dimensions
