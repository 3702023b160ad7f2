/*
 * Finds the points of a shape to which a dimension can be attached. AnchorCandidates collects them
 * and AnchorOf chooses one by the pick, relying on the order of that list. Extremes and
 * ShortestLink work on general curves, so they take samples first and then refine the best one,
 * which keeps them from settling in the wrong stretch of a wavy curve.
 */
#include "dimensions/Support.h"

#include <algorithm>

namespace host::dimensions {
namespace {

// Also the distance within which two candidates count as one; ShortestLink samples ten times more
// coarsely.
constexpr double SamplingSag = 1e-3;

Point Nearest(const std::vector<Point>& points, Point to)
{
    return std::ranges::min(points, {}, [to](Point point) { return point.DistanceTo(to); });
}

/// Sampling finds the stretch in which the curve is furthest; a ternary search then finds the place.
Point Furthest(const Curve& curve, Vector direction)
{
    const auto reach = [&](double parameter) { return direction.Dot(curve.PointAt(parameter).AsVector()); };
    const std::vector<KOVMathCurvePoint2D> samples = curve.Sample(SamplingSag);
    const auto best =
        std::ranges::max_element(samples, {}, [&](const auto& sample) { return reach(sample.parameter); });

    // The neighbours of the best sample enclose the furthest place. At either end of the curve the
    // sample itself is the limit.
    double low = (best == samples.begin() ? best : best - 1)->parameter;
    double high = (best + 1 == samples.end() ? best : best + 1)->parameter;
    // Each step keeps two thirds of the interval, so 60 steps leave about 3e-11 of it.
    constexpr int Refinements = 60;
    for (int step = 0; step < Refinements; ++step) {
        const double third = (high - low) / 3;
        if (reach(low + third) < reach(high - third))
            low += third;
        else
            high -= third;
    }
    // The sample stays unless the search got strictly further, so an end of the curve is returned
    // exactly and not merely approached.
    return reach(low) > reach(best->parameter) ? curve.PointAt(low) : best->point;
}

} // namespace

std::optional<Point> Support::Centre() const
{
    if (const Arc* arc = As<Arc>())
        return arc->centre;
    if (const auto* ellipse = As<KOVMathEllipse2D>())
        return ellipse->centre;
    return std::nullopt;
}

Point Support::NearestTo(Point point) const
{
    return AsPoint() ? *AsPoint() : AsCurve()->Project(point).point;
}

Point Support::PickedEnd() const
{
    if (AsPoint() || AsCurve()->IsClosed())
        return NearestTo(pick);
    return Nearest({AsCurve()->StartPoint(), AsCurve()->EndPoint()}, pick);
}

Point Support::Origin() const
{
    return AsPoint() ? *AsPoint() : Centre().value_or(AsCurve()->StartPoint());
}

std::array<Point, 2> Extremes(const Curve& curve, Direction direction)
{
    return {Furthest(curve, -direction), Furthest(curve, direction)};
}

std::vector<Point> AnchorCandidates(const Support& support, std::optional<Direction> direction)
{
    if (support.AsPoint() || support.As<Segment>())
        return {support.PickedEnd()};

    std::vector<Point> candidates;
    const auto add = [&](Point point) {
        // Drops repeats, as when the furthest place along the direction is also an end.
        if (std::ranges::none_of(candidates, [&](Point other) { return other.IsNear(point, SamplingSag); }))
            candidates.push_back(point);
    };

    const Curve& curve = *support.AsCurve();
    // The centre must be added first, since AnchorOf removes it by its position.
    if (const std::optional<Point> centre = support.Centre())
        add(*centre);
    else if (!curve.IsClosed())
        std::ranges::for_each(std::array{curve.StartPoint(), curve.EndPoint()}, add);

    // Computed exactly, and only where the arc really runs: with direction (0, 1), an arc from 0
    // to 180 degrees gets its top at 90 but nothing at 270.
    if (const Arc* arc = support.As<Arc>(); arc && direction) {
        for (const Vector side : {-*direction, Vector(*direction)})
            if (arc->ContainsAngle(side.Angle()))
                add(arc->centre + side * arc->radius);
    } else if (direction)
        std::ranges::for_each(Extremes(curve, *direction), add);

    // Reached by a closed curve without a centre when no direction is given; the list is therefore
    // never empty.
    if (candidates.empty())
        add(support.PickedEnd());
    return candidates;
}

Point AnchorOf(const Support& support, std::optional<Direction> direction)
{
    if (support.Centre() && !support.onOutline)
        return *support.Centre();

    std::vector<Point> candidates = AnchorCandidates(support, direction);
    // On the outline the centre is no choice, but it stays if it is the only candidate.
    if (support.Centre() && candidates.size() > 1)
        candidates.erase(candidates.begin());
    return Nearest(candidates, support.pick);
}

Segment ShortestLink(const Support& first, const Support& second)
{
    // A line is sampled at its ends only, though its nearest place may lie between them.
    if (first.As<Segment>() && !second.As<Segment>()) {
        // The supports are swapped for the call and the ends swapped back. The new first support
        // is no line, so this happens once at most.
        const Segment link = ShortestLink(second, first);
        return {link.end, link.start};
    }

    const std::vector<Point> starts =
        first.AsPoint() ? std::vector{*first.AsPoint()} : first.AsCurve()->Tessellate(10 * SamplingSag);
    Point from = std::ranges::min(starts, {}, [&](Point start) { return start.DistanceTo(second.NearestTo(start)); });

    constexpr int Refinements = 50;
    // Projecting to and fro never lengthens the link, and the closest sample gives it a start near
    // the right place.
    for (int step = 0; step < Refinements; ++step)
        from = first.NearestTo(second.NearestTo(from));
    return {from, second.NearestTo(from)};
}

} // namespace host::dimensions
