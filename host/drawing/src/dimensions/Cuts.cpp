/*
 * Takes pieces out of the strokes of a laid-out dimension: what lies beyond a clipping point, and
 * gaps in the extension lines. CutStrokes() clips first and then applies the interruptions one by
 * one, each working on the strokes the one before has left. Both steps rebuild the stroke list,
 * since one polyline can fall into several parts, and each part keeps the part code of its stroke.
 * Interrupts() runs the same cut on a copy to tell whether a gap would take anything away.
 */
#include "dimensions/Layout.h"

namespace host::dimensions {
namespace {

using Points = std::vector<Point>;

/// The parts of a polyline where the function is not positive, with the points where it crosses zero.
std::vector<Points> KeepWhereNotPositive(const Points& points, const std::function<double(Point)>& excess)
{
    std::vector<Points> kept;
    Points current;
    for (size_t i = 0; i < points.size(); ++i) {
        const double here = excess(points[i]);
        if (i > 0) {
            const double before = excess(points[i - 1]);
            // The sign changes within this segment, so the zero is interpolated: from -1 to 3, t
            // is -1 / (-1 - 3) = 0.25. The crossing is added before the vertex is judged, so it
            // ends the part being left or starts the one being entered.
            if ((before > 0) != (here > 0)) {
                const double t = before / (before - here);
                current.push_back(points[i - 1] + (points[i] - points[i - 1]) * t);
            }
        }
        if (here <= 0) {
            current.push_back(points[i]);
        } else if (!current.empty()) {
            // A single point is no line and is dropped.
            if (current.size() > 1)
                kept.push_back(std::move(current));
            // A moved-from vector has no promised content, so it is cleared before the next part
            // uses it.
            current.clear();
        }
    }
    if (current.size() > 1)
        kept.push_back(std::move(current));
    return kept;
}

/// The parts of a polyline where the parameter, which runs linearly along each segment, lies outside the interval.
std::vector<Points> KeepOutside(const Points& points, const std::function<double(Point)>& parameter, double low,
                                double high)
{
    std::vector<Points> kept;
    Points current;
    const auto finish = [&] {
        if (current.size() > 1)
            kept.push_back(std::move(current));
        current.clear();
    };
    for (size_t i = 1; i < points.size(); ++i) {
        const Point from = points[i - 1];
        const Point to = points[i];
        const double start = parameter(from);
        const double end = parameter(to);
        // The stretch of the segment, from 0 to 1, that lies in the interval.
        double enters = 1;
        double leaves = 0;
        if (start != end) {
            // For a segment from 0 to 10 and an interval from 4 to 6 this gives 0.4 and 0.6. An
            // interval from 12 to 14 is clamped to 1 and 1, which counts as no overlap. Taking the
            // minimum and maximum makes it work for falling parameters too.
            enters = std::clamp(std::min((low - start) / (end - start), (high - start) / (end - start)), 0.0, 1.0);
            leaves = std::clamp(std::max((low - start) / (end - start), (high - start) / (end - start)), 0.0, 1.0);
        } else if (low < start && start < high) {
            enters = 0;
            leaves = 1;
        }
        if (current.empty())
            current.push_back(from);
        if (leaves <= enters) {
            current.push_back(to);
            continue;
        }
        if (enters > 0)
            current.push_back(from + (to - from) * enters);
        // Ends the part in front of the gap. If the gap reaches the end of the segment, nothing is
        // started here, and the next segment begins with its own first point.
        finish();
        if (leaves < 1)
            current = {from + (to - from) * leaves, to};
    }
    finish();
    return kept;
}

// Drops the extension line of the clipped end whole, whatever its position, and cuts the other
// open strokes at the clipping point.
void Clip(Layout& layout, const KOVDimClipping& clipping)
{
    const double at = layout.track.AbscissaOf(clipping.at);
    // The sign turns "beyond" into a positive excess on either side. Clipping side 1 at abscissa
    // 30 gives a point at 20 an excess of -1 * (20 - 30) = 10, so it is removed.
    const double towards = clipping.side == 1 ? -1 : 1;
    // Beyond the point is what lies farther along the track towards the clipped end.
    const auto excess = [&](Point point) { return towards * (layout.track.AbscissaOf(point) - at); };
    const KOVDimPickCode clippedLine =
        clipping.side == 1 ? KOVDimPickCode::FirstExtensionLine : KOVDimPickCode::SecondExtensionLine;

    std::vector<Stroke> strokes;
    for (Stroke& stroke : layout.strokes) {
        if (stroke.part == clippedLine)
            continue;
        // A filled shape cut open would no longer be the outline of an area, so it stays or goes
        // whole, judged by the mean of its points.
        if (stroke.filled) {
            Point centre;
            for (const Point& point : stroke.points)
                centre += (point - Point()) / static_cast<double>(stroke.points.size());
            if (excess(centre) <= 0)
                strokes.push_back(std::move(stroke));
            continue;
        }
        for (Points& part : KeepWhereNotPositive(stroke.points, excess))
            strokes.push_back({std::move(part), stroke.part, false});
    }
    layout.strokes = std::move(strokes);
}

void Interrupt(Layout& layout, const KOVDimInterruption& gap)
{
    const KOVDimPickCode line =
        gap.line == 1 ? KOVDimPickCode::FirstExtensionLine : KOVDimPickCode::SecondExtensionLine;
    std::vector<Stroke> strokes;
    for (Stroke& stroke : layout.strokes) {
        // A stroke whose ends coincide gives no direction to measure along, so it is kept as it
        // is, like filled strokes and those of other parts.
        if (stroke.part != line || stroke.filled || stroke.points.size() < 2 ||
            stroke.points.front().DistanceTo(stroke.points.back()) <= Negligible) {
            strokes.push_back(std::move(stroke));
            continue;
        }
        const KOVMathLine2D along = KOVMathLine2D::Through(stroke.points.front(), stroke.points.back());
        // The ends of the gap are measured along the line and may come in either order; the
        // smaller is passed as the low end below.
        const double from = along.ParameterOf(gap.from);
        const double to = along.ParameterOf(gap.to);
        const auto parameter = [&](Point point) { return along.ParameterOf(point); };
        for (Points& part : KeepOutside(stroke.points, parameter, std::min(from, to), std::max(from, to)))
            strokes.push_back({std::move(part), stroke.part, false});
    }
    layout.strokes = std::move(strokes);
}

// Adds up all open strokes of the part, because a line that has been cut consists of several.
double LengthOf(const Layout& layout, KOVDimPickCode part)
{
    double length = 0;
    for (const Stroke& stroke : layout.strokes) {
        if (stroke.part != part || stroke.filled)
            continue;
        for (size_t i = 1; i < stroke.points.size(); ++i)
            length += stroke.points[i - 1].DistanceTo(stroke.points[i]);
    }
    return length;
}

} // namespace

bool Interrupts(const Layout& layout, const KOVDimInterruption& gap)
{
    const KOVDimPickCode line =
        gap.line == 1 ? KOVDimPickCode::FirstExtensionLine : KOVDimPickCode::SecondExtensionLine;
    Layout cut = layout;
    Interrupt(cut, gap);
    // The margin keeps rounding in the summed lengths from passing for a cut. A gap that lies past
    // the end of the line removes nothing and gives false.
    return LengthOf(cut, line) < LengthOf(layout, line) - Negligible;
}

void CutStrokes(Layout& layout, const Appearance& appearance)
{
    if (appearance.clipping)
        Clip(layout, *appearance.clipping);
    for (const KOVDimInterruption& gap : appearance.interruptions)
        Interrupt(layout, gap);
}

} // namespace host::dimensions
