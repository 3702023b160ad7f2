/*
 * Supplies geometry that print generators share: stored text attributes, splines through points,
 * B-spline base values, and arcs broken into points. Arcs finish in DrvFillArea or
 * DrvDrawPolyline, and a circle is drawn as an ellipse with equal radii.
 */
#include "files/PrintGenerator.h"

#include "geometry/Curve.h"

#include <algorithm>
#include <utility>

// An attribute that was not set gives nullopt, which differs from one set to 0.
std::optional<float> KOVPrintGenerator::GetTextAttribute(KOVPrintTextAttribute attribute) const
{
    const auto found = _textAttributes.find(attribute);
    return found == _textAttributes.end() ? std::nullopt : std::optional(found->second);
}

void KOVPrintGenerator::DrvSetTextAttribute(KOVPrintTextAttribute attribute, float value)
{
    _textAttributes[attribute] = value;
}

KOVMathSpline2D KOVPrintGenerator::SplineThrough(const std::vector<KOVMathPoint2D>& points)
{
    // The offer is withdrawn at once, so it serves one call at most, even when it does not match
    // these points.
    std::optional<KOVMathSpline2D> offered = std::exchange(_offeredSpline, std::nullopt);
    const auto passesThrough = [&](const KOVMathSpline2D& spline) {
        const std::vector<KOVMathPoint2D>& controlPoints = spline.ControlPoints();
        // Cubic pieces share their ends, so 4 points need 3 * 3 + 1 = 10 control points, with the
        // given points at 0, 3, 6 and 9. The empty test comes first because size() - 1 would wrap
        // around.
        if (points.empty() || controlPoints.size() != 3 * (points.size() - 1) + 1)
            return false;
        for (std::size_t index = 0; index < points.size(); ++index)
            if (controlPoints[3 * index] != points[index])
                return false;
        return true;
    };
    if (offered && passesThrough(*offered))
        return std::move(*offered);
    return KOVMathSpline2D(points);
}

// Evaluates one base function by the Cox-de Boor recursion. It depends on the order + 1 knots from
// index onwards and is 0 outside them; an index or order that does not fit the knots also gives 0.
double KOVPrintGenerator::ComputeBSplineBase(int index, int order, double parameter, std::span<const float> knots)
{
    if (index < 0 || order < 1 || static_cast<std::size_t>(index) + order >= knots.size())
        return 0;
    const std::span<const float> own = knots.subspan(index, order + 1);
    if (parameter < own.front() || parameter > own.back())
        return 0;

    // Spans are normally closed at the start and open at the end, which would leave the last knot
    // in no span. There the closed side is swapped: with knots 0 0 1 1, order 2 and index 1,
    // parameter 1 gives 1 and not 0.
    const bool atEnd = parameter == knots.back();
    std::vector<double> values(order);
    for (int span = 0; span < order; ++span)
        values[span] = atEnd ? own[span] < parameter && parameter == own[span + 1]
                             : own[span] <= parameter && parameter < own[span + 1];

    // Repeated knots make spans of zero length, whose terms count as 0.
    const auto ratio = [](double part, double whole) { return whole == 0 ? 0 : part / whole; };
    // One array is enough, because span rises and values[span + 1] still holds the result of the
    // degree below.
    for (int degree = 1; degree < order; ++degree)
        for (int span = 0; span + degree < order; ++span) {
            const double start = own[span];
            const double end = own[span + degree + 1];
            values[span] = ratio(parameter - start, own[span + degree] - start) * values[span] +
                           ratio(end - parameter, end - own[span + 1]) * values[span + 1];
        }
    return values.front();
}

void KOVPrintGenerator::DrvDrawArcCircle(KOVMathPoint2D centre, double radius, double start, double end, bool filled)
{
    // The qualified name calls this class's ellipse code even if a derived class overrides it.
    KOVPrintGenerator::DrvDrawArcEllipse(centre, radius, radius, start, end, 0, filled);
}

void KOVPrintGenerator::DrvDrawArcEllipse(KOVMathPoint2D centre, double majorRadius, double minorRadius, double start,
                                          double end, double axisAngle, bool filled)
{
    constexpr double sag = 0.02;

    // An end before the start gives no sweep, and more than a full turn is cut to one turn.
    const KOVMathCurve2D arc = KOVMathEllipse2D{centre, KOVMathVector2D::Polar(axisAngle, majorRadius), minorRadius,
                                                start, std::clamp(end - start, 0.0, KOVTwoPi)};
    const std::vector<KOVMathPoint2D> points = arc.Tessellate(sag);
    if (filled)
        DrvFillArea({&points, 1});
    else
        DrvDrawPolyline(points, false);
}
