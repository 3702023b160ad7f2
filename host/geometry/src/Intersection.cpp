/*
 * Finds where two curves meet, as points with a parameter on each curve. KOVIntersect gathers
 * candidate points, projects them onto both curves to drop false ones, sorts the rest along the
 * first curve and reduces stretches of contact to their ends. Candidates come from closed forms
 * for segments and arcs, from a recursion over the sides of polylines, and from a Newton search
 * for other pairs. The overload for a line cuts a long enough segment out of it, and
 * KOVNearestIntersection picks one meeting from these results.
 */
#include "geometry/Intersection.h"

#include "Evaluation.h"

#include <algorithm>

namespace {

using Points = std::vector<KOVMathPoint2D>;

// Pythagoras gives the half chord on either side of the foot of the centre: radius 5 and distance
// 3 give 4. The circle is taken whole, whatever the arc's angles.
Points Meet(const KOVMathLine2D& line, const KOVMathArc2D& circle, double tolerance)
{
    const KOVMathPoint2D foot = line.Project(circle.centre);
    const double distance = foot.DistanceTo(circle.centre);
    // A line that touches or misses the circle still yields its nearest point, which KOVIntersect
    // checks later. It also keeps the square root below from a negative argument.
    if (distance >= circle.radius - tolerance)
        return {foot};
    const KOVMathVector2D halfChord = line.direction * std::sqrt(circle.radius * circle.radius - distance * distance);
    return {foot - halfChord, foot + halfChord};
}

Points Meet(const KOVMathArc2D& first, const KOVMathArc2D& second, double tolerance)
{
    const KOVMathLine2D centres = KOVMathLine2D::Through(first.centre, second.centre);
    const double gap = first.centre.DistanceTo(second.centre);
    // Concentric circles have no line of centres, and the division by the gap would fail.
    if (gap <= tolerance)
        return {};
    // Distance from the first centre to the line through both crossings: radii 5 and 5 with a gap
    // of 6 give 36 / 12 = 3.
    const double along = (gap * gap + first.radius * first.radius - second.radius * second.radius) / (2 * gap);
    // Circles that just miss each other put that line outside the first circle. The clamp brings
    // it back to a tangent, so that the touching point is still proposed.
    return Meet({centres.EvalPoint(std::clamp(along, -first.radius, first.radius)), centres.direction.Perpendicular()},
                first, tolerance);
}

/// How far two parameters should move, given the curves there; nothing when there is no telling.
using NewtonStep = std::optional<KOVMathVector2D> (*)(const host::CurveJet&, const host::CurveJet&);

// Solves a.point + a.first * ds = b.point + b.first * dt, the meeting of the two tangents.
// Crossing both sides with one tangent removes its unknown.
std::optional<KOVMathVector2D> TowardsCrossing(const host::CurveJet& a, const host::CurveJet& b)
{
    if (a.first.IsParallel(b.first))
        return std::nullopt;
    const KOVMathVector2D gap = b.point - a.point;
    return KOVMathVector2D{gap.Cross(b.first), gap.Cross(a.first)} / a.first.Cross(b.first);
}

/// Towards the place where the curves face each other with parallel tangents: a tangency, or a near miss.
std::optional<KOVMathVector2D> TowardsTangency(const host::CurveJet& a, const host::CurveJet& b)
{
    const KOVMathVector2D gap = b.point - a.point;
    const KOVMathVector2D residual{gap.Dot(a.first), a.first.Cross(b.first)};
    // The residual's derivatives by each parameter, the columns of the Jacobian. Moving along the
    // first curve changes the gap by -a.first, hence the square norm.
    const KOVMathVector2D byFirst{gap.Dot(a.second) - a.first.SquareNorm(), a.second.Cross(b.first)};
    const KOVMathVector2D bySecond{b.first.Dot(a.first), a.first.Cross(b.second)};
    if (byFirst.IsParallel(bySecond))
        return std::nullopt;
    return KOVMathVector2D{bySecond.Cross(residual), residual.Cross(byFirst)} / byFirst.Cross(bySecond);
}

/// Newton's method from a pair of parameters; nothing when it leaves the curves apart.
std::optional<KOVMathPoint2D> Converge(const KOVMathCurve2D& first, double s, const KOVMathCurve2D& second, double t,
                                       NewtonStep newtonStep, double tolerance)
{
    constexpr int MostSteps = 30;
    constexpr double LeastStep = 1e-13;
    for (int count = 0; count < MostSteps; ++count) {
        const std::optional<KOVMathVector2D> step = newtonStep(host::Evaluate(first, s), host::Evaluate(second, t));
        // No step is not yet a failure: at a tangency the tangents are parallel though the points
        // may already agree. The distance test after the loop decides.
        if (!step || step->IsZero(LeastStep))
            break;
        // A step may overshoot the curve. Clamping keeps the evaluation in range and lets the
        // search settle on an end.
        s = std::clamp(s + step->x, first.StartParameter(), first.EndParameter());
        t = std::clamp(t + step->y, second.StartParameter(), second.EndParameter());
    }
    const KOVMathPoint2D point = first.PointAt(s);
    return point.IsNear(second.PointAt(t), tolerance) ? std::optional(point) : std::nullopt;
}

// Pairs up chords of both curves that come close, and starts Newton's method from their ends. The
// same point may be found many times; KOVIntersect removes the repeats.
Points MeetBySearch(const KOVMathCurve2D& first, const KOVMathCurve2D& second, double tolerance)
{
    const double firstSag = host::SearchSag(first);
    const double secondSag = host::SearchSag(second);
    const std::vector<KOVMathCurvePoint2D> a = first.Sample(firstSag);
    const std::vector<KOVMathCurvePoint2D> b = second.Sample(secondSag);
    Points points;
    for (std::size_t i = 1; i < a.size(); ++i) {
        // Each curve may bulge from its chord by its sag, so chords that stay apart by both sags
        // can still belong to curves that meet.
        const KOVMathBox2D reach =
            KOVMathBox2D::Between(a[i - 1].point, a[i].point).Inflated(firstSag + secondSag + tolerance);
        // Starting from both ends finds both crossings of a shallow cut.
        for (std::size_t j = 1; j < b.size(); ++j)
            if (KOVMathSegment2D{b[j - 1].point, b[j].point}.Touches(reach))
                for (const double s : {a[i - 1].parameter, a[i].parameter})
                    for (const double t : {b[j - 1].parameter, b[j].parameter})
                        for (const NewtonStep step : {TowardsTangency, TowardsCrossing})
                            if (const auto point = Converge(first, s, second, t, step, tolerance))
                                points.push_back(*point);
    }
    return points;
}

/// Points that include every crossing and tangency; those beyond the curves' ends are weeded out afterwards.
Points Candidates(const KOVMathCurve2D& first, const KOVMathCurve2D& second, double tolerance)
{
    // Each side goes through the whole of KOVIntersect, so its points are already checked and the
    // side's ends take part. The recursion stops because the sides are plain segments.
    if (const auto* polyline = first.As<KOVMathPolyline2D>()) {
        Points points;
        for (const KOVMathSegment2D& side : polyline->Segments())
            for (const KOVMathIntersection2D& meeting : KOVIntersect(side, second, tolerance))
                points.push_back(meeting.point);
        return points;
    }
    const auto* segment = first.As<KOVMathSegment2D>();
    const auto* arc = first.As<KOVMathArc2D>();
    const auto* otherSegment = second.As<KOVMathSegment2D>();
    const auto* otherArc = second.As<KOVMathArc2D>();
    // The swap happens at most once: it puts first either a polyline, handled above, or a segment
    // against an arc, handled below.
    if (second.As<KOVMathPolyline2D>() || (arc && otherSegment))
        return Candidates(second, first, tolerance);
    if (segment && otherSegment) {
        // Parallel lines give no point here, even when the segments overlap; their ends, added by
        // KOVIntersect, reveal the overlap.
        const std::optional<KOVMathPoint2D> crossing = segment->Line().Intersect(otherSegment->Line());
        return crossing ? Points{*crossing} : Points{};
    }
    if (segment && otherArc)
        return Meet(segment->Line(), *otherArc, tolerance);
    if (arc && otherArc)
        return Meet(*arc, *otherArc, tolerance);
    return MeetBySearch(first, second, tolerance);
}

} // namespace

std::vector<KOVMathIntersection2D> KOVIntersect(const KOVMathCurve2D& first, const KOVMathCurve2D& second,
                                                double tolerance)
{
    if (!first.BoundingBox().Inflated(tolerance).Intersects(second.BoundingBox()))
        return {};
    Points candidates = Candidates(first, second, tolerance);
    // An overlap starts and stops at ends of the curves. Segments from 0 to 10 and from 4 to 14 on
    // one line are found through the ends 4 and 10.
    for (const KOVMathCurve2D* curve : {&first, &second})
        if (!curve->IsClosed())
            candidates.insert(candidates.end(), {curve->StartPoint(), curve->EndPoint()});

    std::vector<KOVMathIntersection2D> found;
    for (const KOVMathPoint2D candidate : candidates) {
        if (std::ranges::any_of(found, [&](const auto& known) { return known.point.IsNear(candidate, tolerance); }))
            continue;
        // Candidates may lie on the extension of a segment or arc. Projection then lands on an
        // end, too far from the candidate to pass the test below.
        const KOVMathCurvePoint2D a = first.Project(candidate);
        const KOVMathCurvePoint2D b = second.Project(candidate);
        if (a.point.IsNear(candidate, 2 * tolerance) && a.point.IsNear(b.point, tolerance))
            found.push_back({a.point, a.parameter, b.parameter});
    }
    // The merging below compares neighbours, which makes sense only in order along the first
    // curve.
    std::ranges::sort(found, {}, &KOVMathIntersection2D::firstParameter);

    // Neighbours between which the curves never part are one contact. Only its ends are kept, and only one of them
    // when it is no longer than a tangency seen at this tolerance.
    const double tangencyLength =
        4 * std::sqrt(tolerance * std::min(first.BoundingBox().Diagonal(), second.BoundingBox().Diagonal()));
    const auto staysInContact = [&](const KOVMathIntersection2D& from, const KOVMathIntersection2D& to) {
        return second.DistanceTo(first.PointAt((from.firstParameter + to.firstParameter) / 2)) <= tolerance;
    };
    std::vector<KOVMathIntersection2D> contacts;
    // Each round takes the run of points from begin to last that stay in contact. If points 0, 1
    // and 2 are joined and 3 is apart, the result is 0, 2 and 3, provided that 0 and 2 are farther
    // apart than tangencyLength.
    for (std::size_t begin = 0, last = 0; begin < found.size(); begin = ++last) {
        while (last + 1 < found.size() && staysInContact(found[last], found[last + 1]))
            ++last;
        contacts.push_back(found[begin]);
        if (!found[last].point.IsNear(found[begin].point, tangencyLength))
            contacts.push_back(found[last]);
    }
    // On a closed first curve a contact across the start is seen at both ends of the parameter
    // range; the later copy is dropped.
    if (contacts.size() > 1 && first.IsClosed() &&
        contacts.back().point.IsNear(contacts.front().point, tangencyLength) &&
        second.DistanceTo(first.StartPoint()) <= tolerance)
        contacts.pop_back();
    return contacts;
}

std::vector<KOVMathIntersection2D> KOVIntersect(const KOVMathLine2D& line, const KOVMathCurve2D& curve,
                                                double tolerance)
{
    const KOVMathBox2D box = curve.BoundingBox();
    // Points of the box lie within half a diagonal of the middle along the line, so the segment's
    // ends fall outside the box. The added 1 gives it length even when the box is a single point.
    const double middle = line.ParameterOf(box.Centre());
    const double reach = box.Diagonal() + 1;
    std::vector<KOVMathIntersection2D> meetings = KOVIntersect(
        KOVMathSegment2D{line.EvalPoint(middle - reach), line.EvalPoint(middle + reach)}, curve, tolerance);
    // The parameters found count along the temporary segment, so they are measured again on the
    // caller's line.
    for (KOVMathIntersection2D& meeting : meetings)
        meeting.firstParameter = line.ParameterOf(meeting.point);
    return meetings;
}

std::optional<KOVMathIntersection2D> KOVNearestIntersection(const KOVMathCurve2D& first, const KOVMathCurve2D& second,
                                                            KOVMathPoint2D near, double tolerance)
{
    const auto* firstSegment = first.As<KOVMathSegment2D>();
    const auto* secondSegment = second.As<KOVMathSegment2D>();
    std::vector<KOVMathIntersection2D> meetings;
    // Segments count as infinite lines here, so the meeting may lie beyond their ends. Parallel
    // ones give nothing.
    if (firstSegment && secondSegment) {
        KOVMathIntersection2D meeting;
        const KOVMathLine2D line = firstSegment->Line();
        if (KOVMathLine2D::Intersect(line, secondSegment->Line(), meeting.firstParameter, meeting.secondParameter)) {
            meeting.point = line.EvalPoint(meeting.firstParameter);
            meetings.push_back(meeting);
        }
    } else if (firstSegment) {
        meetings = KOVIntersect(firstSegment->Line(), second, tolerance);
    } else if (secondSegment) {
        meetings = KOVIntersect(secondSegment->Line(), first, tolerance);
        // The call above took the second curve first, so the parameters go back to the caller's
        // order.
        for (KOVMathIntersection2D& meeting : meetings)
            std::swap(meeting.firstParameter, meeting.secondParameter);
    } else {
        meetings = KOVIntersect(first, second, tolerance);
    }
    if (meetings.empty())
        return std::nullopt;
    return *std::ranges::min_element(
        meetings, {}, [&](const KOVMathIntersection2D& meeting) { return meeting.point.DistanceTo(near); });
}
