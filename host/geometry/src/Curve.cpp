/*
 * Measures, bounds, projects onto and samples a 2D curve that holds one of several shapes, from
 * segment to spline. The parameter depends on the shape: distance from the start along a segment,
 * the angle for arcs and ellipses, and one unit for a side of a polyline or a span of a spline.
 * Points and derivatives come from Evaluate, and the other results are built on them. Simple
 * shapes are solved in closed form; the rest go through quadrature, bisection or a search over
 * samples. Sample therefore also carries the projection, and its sag decides how finely that
 * search starts.
 */
#include "geometry/Curve.h"

#include "Evaluation.h"
#include "geometry/Intersection.h"

#include <algorithm>

using host::CurveJet;
using host::Evaluate;

namespace {

/// Halvings that take any interval of parameters down to rounding errors.
constexpr int Bisections = 52;

/// Where a condition that is false at `low` and true at `high` changes.
template <class Condition>
double Bisect(double low, double high, Condition isPast)
{
    // If the condition never changes, the result closes in on one end: `high` when it stays false,
    // `low` when it stays true. ProjectBySearch relies on this when the nearest point of a stretch
    // is its end.
    for (int i = 0; i < Bisections; ++i) {
        const double middle = (low + high) / 2;
        (isPast(middle) ? high : low) = middle;
    }
    return (low + high) / 2;
}

// Integrates the speed by five-point Gauss-Legendre quadrature. The nodes are given for -1 to 1
// and the weights add up to 2, so the sum is scaled by half the interval: a constant speed of 3
// from 0 to 4 gives a sum of 6, times 2, which is 12.
double GaussLength(const KOVMathCurve2D& curve, double from, double to)
{
    constexpr std::pair<double, double> NodesAndWeights[] = {{-0.9061798459386640, 0.2369268850561891},
                                                             {-0.5384693101056831, 0.4786286704993665},
                                                             {0, 0.5688888888888889},
                                                             {0.5384693101056831, 0.4786286704993665},
                                                             {0.9061798459386640, 0.2369268850561891}};
    const double half = (to - from) / 2;
    double sum = 0;
    for (const auto& [node, weight] : NodesAndWeights)
        sum += weight * curve.DerivativeAt(from + half * (1 + node)).Norm();
    return sum * half;
}

// Adaptive refinement: `estimate` must be GaussLength over the same interval, and both halves are
// measured and compared with it. Each half's value is passed down as the next estimate, so nothing
// is integrated twice. The depth bounds the recursion where the speed is not smooth.
double SmoothLength(const KOVMathCurve2D& curve, double from, double to, double estimate, int depth)
{
    constexpr double RelativeError = 1e-11;
    const double middle = (from + to) / 2;
    const double left = GaussLength(curve, from, middle);
    const double right = GaussLength(curve, middle, to);
    // Written as a negated comparison so that a length that is not a number ends the recursion at
    // once.
    if (depth == 0 || !(std::abs(left + right - estimate) > RelativeError * estimate))
        return left + right;
    return SmoothLength(curve, from, middle, left, depth - 1) + SmoothLength(curve, middle, to, right, depth - 1);
}

/// The parameters at which a conic with these axes is farthest along x or y.
void AddConicExtremes(std::vector<double>& parameters, KOVMathVector2D first, KOVMathVector2D second, double start)
{
    // The point is the centre plus first * cos(t) + second * sin(t), so x is extreme at
    // atan2(second.x, first.x) and half a turn further. Angles are moved to follow `start`, which
    // leaves the caller only the end to check: for an arc from 270 to 450 degrees, the extreme at
    // 0 becomes 360 and is kept.
    for (const double angle : {std::atan2(second.x, first.x), std::atan2(second.y, first.y)})
        for (const double side : {0.0, KOVPi})
            parameters.push_back(start + KOVPositiveAngle(angle + side - start));
}

/// The ratios at which one coordinate of a Bezier span turns back, added to the span's parameter.
void AddCubicExtremes(std::vector<double>& parameters, double span, double p0, double p1, double p2, double p3)
{
    // A third of the derivative is a * r^2 + 2 * b * r + c. With coordinates 0, 1, 1, 0 this gives
    // a = 0, b = -1, c = 1, hence q = 2 and the single turn at c / q = 0.5.
    const double a = p3 - 3 * p2 + 3 * p1 - p0;
    const double b = p2 - 2 * p1 + p0;
    const double c = p1 - p0;
    const double discriminant = b * b - a * c;
    if (discriminant < 0)
        return;
    // Adding the root with the sign of b avoids cancellation, and c / q still works when a is
    // zero. The 0 that stands in for an impossible division is dropped by the range check below.
    const double q = -(b + std::copysign(std::sqrt(discriminant), b));
    for (const double root : {a != 0 ? q / a : 0, q != 0 ? c / q : 0})
        if (root > 0 && root < 1)
            parameters.push_back(span + root);
}

KOVMathCurvePoint2D At(const KOVMathCurve2D& curve, double parameter)
{
    return {curve.PointAt(parameter), parameter};
}

// Starts from the nearest sample, then refines within the stretches between samples that could
// come closer. The result is never farther away than that sample.
KOVMathCurvePoint2D ProjectBySearch(const KOVMathCurve2D& curve, KOVMathPoint2D point)
{
    const double sag = host::SearchSag(curve);
    const std::vector<KOVMathCurvePoint2D> samples = curve.Sample(sag);
    KOVMathCurvePoint2D best =
        *std::ranges::min_element(samples, {}, [&](const auto& sample) { return (sample.point - point).SquareNorm(); });
    // The sign of the slope of the squared distance: false while the curve approaches the point,
    // true once it moves away.
    const auto isReceding = [&](double parameter) {
        const CurveJet jet = Evaluate(curve, parameter);
        return jet.first.Dot(jet.point - point) > 0;
    };
    for (std::size_t i = 1; i < samples.size(); ++i) {
        const KOVMathSegment2D chord{samples[i - 1].point, samples[i].point};
        // The curve is taken to stay within `sag` of its chord. With a chord 5.0 away, a sag of
        // 0.1 and a best distance of 4.8, nothing nearer than 4.9 can turn up, so the stretch is
        // skipped.
        if (chord.DistanceTo(point) - sag > best.point.DistanceTo(point))
            continue;
        const KOVMathCurvePoint2D foot = At(curve, Bisect(samples[i - 1].parameter, samples[i].parameter, isReceding));
        if (foot.point.DistanceTo(point) < best.point.DistanceTo(point))
            best = foot;
    }
    return best;
}

/// Even steps for a stretch of parameter over which the second derivative stays below `bend`.
int StepCount(double range, double bend, double sag)
{
    constexpr double MostSteps = 4096;
    // A chord over a step h departs from the curve by at most bend * h^2 / 8. A full circle of
    // radius 100 with a sag of 0.1 gives 6.283 * sqrt(125) = 70.2, hence 71 steps.
    const double steps = std::ceil(range * std::sqrt(bend / (8 * std::max(sag, KOVMathLengthTolerance))));
    // fmax and fmin discard a NaN and cap an infinity, so the cast to int stays in range.
    return static_cast<int>(std::fmin(std::fmax(steps, 1), MostSteps));
}

} // namespace

// Pads to two points, repeating the only one or using default points, so that the end parameter is
// at least 1 and there is always a side to evaluate.
KOVMathCurve2D::KOVMathCurve2D(KOVMathPolyline2D polyline)
{
    while (polyline.points.size() < 2)
        polyline.points.push_back(polyline.points.empty() ? KOVMathPoint2D{} : polyline.points.back());
    _shape = std::move(polyline);
}

double KOVMathCurve2D::StartParameter() const
{
    if (const auto* arc = As<KOVMathArc2D>())
        return arc->startAngle;
    if (const auto* ellipse = As<KOVMathEllipse2D>())
        return ellipse->startAngle;
    return 0;
}

double KOVMathCurve2D::EndParameter() const
{
    if (const auto* segment = As<KOVMathSegment2D>())
        return segment->Length();
    if (const auto* arc = As<KOVMathArc2D>())
        return arc->EndAngle();
    if (const auto* ellipse = As<KOVMathEllipse2D>())
        return ellipse->startAngle + ellipse->sweep;
    // A closed polyline has one more side, back to its first point: four points end at 4 when
    // closed and at 3 when open.
    if (const auto* polyline = As<KOVMathPolyline2D>())
        return static_cast<double>(polyline->points.size() - (polyline->closed ? 0 : 1));
    return std::get<KOVMathSpline2D>(_shape).SpanCount();
}

KOVMathPoint2D KOVMathCurve2D::PointAt(double parameter) const
{
    return Evaluate(*this, parameter).point;
}

KOVMathVector2D KOVMathCurve2D::DerivativeAt(double parameter) const
{
    return Evaluate(*this, parameter).first;
}

// Falls back on the second derivative where the first vanishes. Just before such an end the
// velocity is about minus the acceleration times the parameter left, hence the change of sign
// there.
KOVMathDirection2D KOVMathCurve2D::TangentAt(double parameter) const
{
    const CurveJet jet = Evaluate(*this, parameter);
    if (!jet.first.IsZero())
        return jet.first;
    // A control point that repeats an end stops the curve there; it leaves, or arrives, along its acceleration.
    return parameter < EndParameter() ? jet.second : -jet.second;
}

double KOVMathCurve2D::CurvatureAt(double parameter) const
{
    const CurveJet jet = Evaluate(*this, parameter);
    // Signed by the side to which the curve turns; an arc of radius 4 gives 16 / 64 = 0.25 in
    // size. A point without velocity reports 0 instead of dividing by zero.
    return jet.first.IsZero() ? 0 : jet.first.Cross(jet.second) / std::pow(jet.first.Norm(), 3);
}

bool KOVMathCurve2D::IsClosed() const
{
    if (const auto* arc = As<KOVMathArc2D>())
        return arc->IsFull();
    if (const auto* ellipse = As<KOVMathEllipse2D>())
        return ellipse->IsFull();
    return !As<KOVMathSegment2D>() && StartPoint().IsNear(EndPoint());
}

// Takes its bounds in either order. Segments, arcs and ellipses are measured even beyond their
// ends, whereas polylines and splines are cut to their own range.
double KOVMathCurve2D::Length(double from, double to) const
{
    constexpr int DeepestSplit = 12;
    if (from > to)
        std::swap(from, to);
    if (As<KOVMathSegment2D>())
        return to - from;
    if (const auto* arc = As<KOVMathArc2D>())
        return arc->radius * (to - from);
    if (As<KOVMathEllipse2D>())
        return SmoothLength(*this, from, to, GaussLength(*this, from, to), DeepestSplit);

    double length = 0;
    to = std::min(to, EndParameter());
    // Stops at every whole parameter, because direction and speed may jump there: 0.5 to 2.25 is
    // measured as 0.5 to 1, 1 to 2 and 2 to 2.25.
    for (double low = std::max(from, 0.0); low < to; low = std::floor(low) + 1) {
        const double high = std::min(std::floor(low) + 1, to);
        length += As<KOVMathPolyline2D>() ? PointAt(low).DistanceTo(PointAt(high))
                                          : SmoothLength(*this, low, high, GaussLength(*this, low, high), DeepestSplit);
    }
    return length;
}

double KOVMathCurve2D::ParameterAtLength(double length) const
{
    const double start = StartParameter();
    const double total = Length();
    if (length <= 0)
        return start;
    if (length >= total)
        return EndParameter();
    if (As<KOVMathSegment2D>())
        return length;
    if (const auto* arc = As<KOVMathArc2D>())
        return start + length / arc->radius;
    // Length grows with the parameter, so the condition changes once. Each halving measures again
    // from the start, which makes this costly for long splines.
    return Bisect(start, EndParameter(), [&](double parameter) { return Length(start, parameter) >= length; });
}

KOVMathBox2D KOVMathCurve2D::BoundingBox() const
{
    KOVMathBox2D box = KOVMathBox2D::Between(StartPoint(), EndPoint());
    std::vector<double> extremes;
    if (const auto* arc = As<KOVMathArc2D>())
        AddConicExtremes(extremes, {1, 0}, {0, 1}, arc->startAngle);
    else if (const auto* ellipse = As<KOVMathEllipse2D>())
        AddConicExtremes(extremes, ellipse->majorAxis, ellipse->MinorAxis(), ellipse->startAngle);
    else if (const auto* polyline = As<KOVMathPolyline2D>())
        for (const KOVMathPoint2D point : polyline->points)
            box.Add(point);
    else if (const auto* spline = As<KOVMathSpline2D>())
        for (int span = 0; span < spline->SpanCount(); ++span) {
            // Neighbouring spans share a control point, so span 1 uses points 3 to 6.
            const KOVMathPoint2D* p = &spline->ControlPoints()[3 * span];
            box.Add(p[0]);
            AddCubicExtremes(extremes, span, p[0].x, p[1].x, p[2].x, p[3].x);
            AddCubicExtremes(extremes, span, p[0].y, p[1].y, p[2].y, p[3].y);
        }
    // Conic extremes may lie past the end of the sweep and must not widen the box.
    for (const double parameter : extremes)
        if (parameter <= EndParameter())
            box.Add(PointAt(parameter));
    return box;
}

KOVMathCurvePoint2D KOVMathCurve2D::Project(KOVMathPoint2D point) const
{
    if (const auto* segment = As<KOVMathSegment2D>())
        return At(*this, std::clamp(segment->Line().ParameterOf(point), 0.0, segment->Length()));
    if (const auto* arc = As<KOVMathArc2D>()) {
        const double turn = KOVPositiveAngle((point - arc->centre).Angle() - arc->startAngle);
        // Compares the gap back to the start with the overshoot past the end. For a sweep of 90
        // degrees, a point at 300 has 60 against 210 and goes to the start; one at 100 has 260
        // against 10 and goes to the end. Within the sweep the overshoot is not positive, so the
        // angle itself is used.
        const bool isNearerToStart = KOVTwoPi - turn < turn - arc->sweep;
        return At(*this, arc->startAngle + (isNearerToStart ? 0 : std::min(turn, arc->sweep)));
    }
    return ProjectBySearch(*this, point);
}

bool KOVMathCurve2D::Touches(const KOVMathBox2D& box) const
{
    if (const auto* segment = As<KOVMathSegment2D>())
        return segment->Touches(box);
    if (!box.Intersects(BoundingBox()))
        return false;
    const auto [a, b, c, d] = box.Corners();
    // A curve that does not cross the border is wholly inside or wholly outside, so its start
    // point settles the case.
    return box.Contains(StartPoint()) || !KOVIntersect(*this, KOVMathPolyline2D{{a, b, c, d}, true}).empty();
}

std::vector<KOVMathCurvePoint2D> KOVMathCurve2D::Sample(double sag) const
{
    std::vector<KOVMathCurvePoint2D> samples{At(*this, StartParameter())};
    const auto advanceTo = [&](double to, int steps) {
        const double from = samples.back().parameter;
        // The last step lands exactly on `to`, so the next call continues from there without a gap
        // or a repeated sample.
        for (int step = 1; step <= steps; ++step)
            samples.push_back(At(*this, std::lerp(from, to, static_cast<double>(step) / steps)));
    };
    // However coarse the sag, a circle keeps eight sides.
    const auto conicSteps = [sag](double sweep, double radius) {
        return std::max(StepCount(sweep, radius, sag), StepCount(sweep, 1, 0.08));
    };

    if (const auto* arc = As<KOVMathArc2D>())
        advanceTo(EndParameter(), conicSteps(arc->sweep, arc->radius));
    else if (const auto* ellipse = As<KOVMathEllipse2D>())
        advanceTo(EndParameter(),
                  conicSteps(ellipse->sweep, std::max(ellipse->majorAxis.Norm(), ellipse->minorRadius)));
    else if (const auto* spline = As<KOVMathSpline2D>())
        for (int span = 0; span < spline->SpanCount(); ++span) {
            const KOVMathPoint2D* p = &spline->ControlPoints()[3 * span];
            // The second derivative of a cubic span varies linearly between these two vectors,
            // times 6, so its greatest length is at one of the ends.
            const double bend =
                6 * std::max(((p[2] - p[1]) - (p[1] - p[0])).Norm(), ((p[3] - p[2]) - (p[2] - p[1])).Norm());
            advanceTo(span + 1, StepCount(1, bend, sag));
        }
    else if (As<KOVMathPolyline2D>())
        for (double corner = 1; corner <= EndParameter(); ++corner)
            advanceTo(corner, 1);
    else
        advanceTo(EndParameter(), 1);

    // Removes the rounding difference between the two ends; the last sample keeps its own
    // parameter.
    if (IsClosed())
        samples.back().point = samples.front().point;
    return samples;
}

std::vector<KOVMathPoint2D> KOVMathCurve2D::Tessellate(double sag) const
{
    const std::vector<KOVMathCurvePoint2D> samples = Sample(sag);
    std::vector<KOVMathPoint2D> points(samples.size());
    std::ranges::transform(samples, points.begin(), &KOVMathCurvePoint2D::point);
    return points;
}
