/*
 * Tests how drawing lines lie around one candidate chamfer line, with plain 2D geometry and no
 * drawing state. KOVChamferElementLine::Of turns a segment into slope and intercept and stores the
 * tolerance with them; the touch tests, the side classification and the chain search read it from
 * that element. The pair choice and the box test need no element: they work on the counts, points
 * and callback they are given. Lengths are compared in view units and angles in radians.
 */
#include "KOVChamferRecognition.h"

#include <algorithm>
#include <cmath>

namespace {

// Each axis is compared by itself, so the zone is a square: with tolerance 0.1, points 0.09 apart
// on both axes are near, though their distance is about 0.127.
bool Near(KOVMathPoint2D a, KOVMathPoint2D b, double tolerance)
{
    return std::abs(a.x - b.x) < tolerance && std::abs(a.y - b.y) < tolerance;
}

/// Small enough in angle, and in the offset that the angle makes over that length.
bool IsNegligibleTurn(double angle, double length, double angleTolerance, double tolerance)
{
    // Both limits must hold. A turn of 0.001 rad over a length of 500 moves the far end by about
    // 0.5, which fails a tolerance of 0.1 even where the angle alone would pass.
    return angle < angleTolerance && angle * length < tolerance;
}

} // namespace

KOVChamferElementLine KOVChamferElementLine::Of(const KOVMathSegment2D& line, double tolerance, double infiniteSlope)
{
    KOVChamferElementLine element{line.start, line.end, 0, 0, infiniteSlope, tolerance};
    const double dx = line.end.x - line.start.x;
    // A dx near zero must not be divided by. The segment (5,0)-(5,10) gets the marker slope and
    // intercept 5, which IsOnLine then reads as an x.
    if (std::abs(dx) < tolerance) {
        element.slope = infiniteSlope;
        element.intercept = line.start.x;
    } else {
        // For (0,1)-(2,5) this gives slope 2 and intercept 1.
        element.slope = (line.end.y - line.start.y) / dx;
        element.intercept = line.start.y - element.slope * line.start.x;
    }
    return element;
}

bool KOVChamferElementLine::IsOnLine(KOVMathPoint2D point) const
{
    // The offset is taken along x for a vertical line and along y otherwise, not at right angles
    // to the line: at slope 1, a point 0.1 above the line is only about 0.07 away from it.
    const double offset = IsVertical() ? point.x - intercept : point.y - (slope * point.x + intercept);
    return offset * offset < tolerance * tolerance;
}

bool KOVChamferElementLine::TouchesEnds(const KOVMathSegment2D& segment) const
{
    return std::ranges::any_of(std::array{segment.start, segment.end}, [this](KOVMathPoint2D point) {
        return point.DistanceTo(start) < tolerance || point.DistanceTo(end) < tolerance;
    });
}

bool KOVChamferElementLine::TouchesLine(const KOVMathSegment2D& segment) const
{
    return std::ranges::any_of(std::array{segment.start, segment.end}, [this](KOVMathPoint2D point) {
        // A vertical element may still lean by less than the tolerance, so the x of either end is
        // accepted.
        if (IsVertical())
            return std::abs(point.x - start.x) < tolerance || std::abs(point.x - end.x) < tolerance;
        return IsOnLine(point);
    });
}

KOVChamferSide KOVClassifyChamferCandidate(const KOVChamferElementLine& element, const KOVMathSegment2D& segment,
                                           double angleTolerance)
{
    const double t = element.tolerance;
    // Only the start is tested. If it is off the line, the end is taken as the touching one
    // without a test, so the result has a meaning only for a segment with an end on the line.
    const bool startTouches = element.IsOnLine(segment.start);
    const KOVMathPoint2D onLine = startTouches ? segment.start : segment.end;
    const KOVMathPoint2D free = startTouches ? segment.end : segment.start;

    const KOVMathVector2D d = element.end - element.start;
    const KOVMathVector2D u = free - onLine;
    const KOVMathVector2D w = onLine - element.end;
    const double alpha = d.GetAngleTo(u);
    // When the contact is at the element's end, w has no usable direction; zero makes it count as
    // lying straight ahead.
    const double beta = w.Norm() < t ? 0 : d.GetAngleTo(w);

    // A piece that runs back along the line is collinear too, whichever sign its half turn has.
    const double turn = std::abs(alpha);
    if (IsNegligibleTurn(turn, u.Norm(), angleTolerance, t) ||
        IsNegligibleTurn(std::abs(turn - KOVPi), u.Norm(), angleTolerance, t))
        return KOVChamferSide::Collinear;
    // Contact at or beyond the end, with the piece leading onward. For the element (0,0)-(10,0)
    // and the segment (10,0)-(15,5), alpha is a quarter of pi and beta is 0, so the side is
    // EndLeft.
    if (turn < KOVPi / 2 && IsNegligibleTurn(std::abs(beta), w.Norm(), angleTolerance, t))
        return alpha > 0 ? KOVChamferSide::EndLeft : KOVChamferSide::EndRight;
    // Contact behind the end, with the piece leading back. For the same element and the segment
    // (0,0)-(-5,5), alpha is three quarters of pi and beta a half turn, so the side is StartLeft.
    if (turn > KOVPi / 2 && IsNegligibleTurn(std::abs(std::abs(beta) - KOVPi), w.Norm(), angleTolerance, t))
        return alpha > 0 ? KOVChamferSide::StartLeft : KOVChamferSide::StartRight;
    return KOVChamferSide::None;
}

std::vector<std::size_t> KOVKeepConnectedCandidates(const KOVChamferElementLine& element,
                                                    const std::vector<KOVMathSegment2D>& candidates)
{
    const double t = element.tolerance;
    std::vector<KOVMathPoint2D> known{element.start, element.end};
    std::vector<bool> taken(candidates.size(), false);
    std::vector<std::size_t> kept;
    const auto isKnown = [&](KOVMathPoint2D point) {
        return std::ranges::any_of(known, [&](KOVMathPoint2D other) { return Near(point, other, t); });
    };
    // Passes repeat because a candidate may hang on one that is taken later in the same pass. If 0
    // touches the element and 1 touches only the far end of 0, the first pass takes 0 and the
    // second takes 1. A pass that takes nothing ends the search.
    for (bool moved = true; moved && kept.size() < candidates.size();) {
        moved = false;
        for (std::size_t i = candidates.size(); i-- > 0;) {
            if (taken[i])
                continue;
            const KOVMathSegment2D& candidate = candidates[i];
            if (isKnown(candidate.start))
                known.push_back(candidate.end);
            else if (isKnown(candidate.end))
                known.push_back(candidate.start);
            else
                continue;
            taken[i] = true;
            kept.push_back(i);
            moved = true;
        }
    }
    return kept;
}

std::optional<std::pair<std::size_t, std::size_t>>
KOVChooseChamferPair(std::size_t count1, std::size_t count2,
                     const std::function<bool(std::size_t, std::size_t)>& acceptable)
{
    // With counts 2 and 3 the order is (0,0), (0,1), (0,2), (1,0) and so on, so a low index in
    // list 1 outweighs one in list 2. If either count is zero, `acceptable` is not called.
    for (std::size_t i = 0; i < count1; ++i) {
        for (std::size_t j = 0; j < count2; ++j) {
            if (acceptable(i, j))
                return std::pair(i, j);
        }
    }
    return std::nullopt;
}

bool KOVIsInChamferBox(KOVMathPoint2D point, KOVMathPoint2D corner1, KOVMathPoint2D corner2, double tolerance)
{
    // The corners may come in any order and the border counts as inside: (10,0) and (0,5) with
    // tolerance 1 accept x from -1 to 11 and y from -1 to 6.
    return point.x >= std::min(corner1.x, corner2.x) - tolerance &&
           point.x <= std::max(corner1.x, corner2.x) + tolerance &&
           point.y >= std::min(corner1.y, corner2.y) - tolerance &&
           point.y <= std::max(corner1.y, corner2.y) + tolerance;
}
