#include "BezierSubdivision.h"

#include "geometry/Curve.h"

#include <algorithm>

namespace host {
namespace {

/// Less than is promised, since only a few places of each span are measured.
constexpr double Tolerance = 0.035;
constexpr int MaxRounds = 14;
constexpr std::size_t MaxSpansPerSpan = 256;

using Span = std::array<KOVMathPoint2D, 4>;

std::pair<Span, Span> Split(const Span& span, double at)
{
    const KOVMathPoint2D a = KOVInterpolate(span[0], span[1], at);
    const KOVMathPoint2D b = KOVInterpolate(span[1], span[2], at);
    const KOVMathPoint2D c = KOVInterpolate(span[2], span[3], at);
    const KOVMathPoint2D before = KOVInterpolate(a, b, at);
    const KOVMathPoint2D after = KOVInterpolate(b, c, at);
    const KOVMathPoint2D point = KOVInterpolate(before, after, at);
    return {{span[0], a, before, point}, {point, after, c, span[3]}};
}

/// Whether the span passes within the tolerance of the point. It walks along the span from a guess, and stops as soon
/// as it is near enough: a walk that never gets there may miss a nearer place, but never takes a far one for near.
bool PassesNear(const Span& span, KOVMathPoint2D point, double guess)
{
    for (int step = 0; step < 4; ++step) {
        const auto [before, after] = Split(span, guess);
        const KOVMathVector2D offset = point - after[0];
        if (offset.Norm() <= Tolerance)
            return true;
        const KOVMathVector2D derivative = (after[1] - before[2]) * 3;
        if (derivative.IsZero())
            return false;
        guess = std::clamp(guess + offset.Dot(derivative) / derivative.SquareNorm(), 0.0, 1.0);
    }
    return false;
}

bool Follows(const Span& fitted, const Span& exact)
{
    return std::ranges::all_of(std::array{0.15, 0.33, 0.5, 0.67, 0.85}, [&](double at) {
        return PassesNear(exact, Split(fitted, at).second[0], at) && PassesNear(fitted, Split(exact, at).second[0], at);
    });
}

Span SpanOf(const std::vector<KOVMathPoint2D>& points, std::size_t index)
{
    return {points[3 * index], points[3 * index + 1], points[3 * index + 2], points[3 * index + 3]};
}

void Append(std::vector<KOVMathPoint2D>& points, const Span& span)
{
    points.insert(points.end(), span.begin() + 1, span.end());
}

/// Halves the spans that the spline through their ends strays from; also gives that spline.
std::pair<std::vector<KOVMathPoint2D>, KOVMathSpline2D> Refined(const std::vector<KOVMathPoint2D>& points)
{
    std::vector<KOVMathPoint2D> ends;
    for (std::size_t index = 0; index < points.size(); index += 3)
        ends.push_back(points[index]);
    const KOVMathSpline2D spline(ends);
    // The spline drops ends that coincide, as those of a loop do; its spans then can't be paired with ours.
    const bool paired = spline.ControlPoints().size() == points.size();

    std::vector<KOVMathPoint2D> refined{points.front()};
    for (std::size_t index = 0; index + 1 < ends.size(); ++index) {
        const Span span = SpanOf(points, index);
        if (paired && Follows(SpanOf(spline.ControlPoints(), index), span)) {
            Append(refined, span);
            continue;
        }
        if (KOVMathBox2D::Between(span[0], span[1]).Add(span[2]).Add(span[3]).Diagonal() < 1e-6)
            continue;
        const auto [first, second] = Split(span, 0.5);
        Append(refined, first);
        Append(refined, second);
    }
    return {std::move(refined), std::move(spline)};
}

} // namespace

Interpolation SubdividedForInterpolation(const std::vector<KOVMathPoint2D>& controlPoints)
{
    std::vector<KOVMathPoint2D> points = controlPoints;
    for (int round = 0; round < MaxRounds && points.size() < controlPoints.size() * MaxSpansPerSpan; ++round) {
        auto [refined, spline] = Refined(points);
        if (refined == points)
            return {std::move(points), std::move(spline)};
        if (refined.size() == 1)
            break;
        points = std::move(refined);
    }
    return {std::move(points), std::nullopt};
}

} // namespace host
