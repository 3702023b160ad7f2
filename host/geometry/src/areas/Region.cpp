#include "geometry/Region.h"

#include "geometry/Intersection.h"

#include <algorithm>
#include <numeric>

namespace {

using Contour = KOVMathRegion2D::Contour;

template <class Visitor>
void ForEachSide(const Contour& contour, Visitor visit)
{
    for (std::size_t i = 0; i < contour.size(); ++i)
        visit(contour[i], contour[(i + 1) % contour.size()]);
}

KOVMathBox2D BoxOf(const Contour& contour)
{
    KOVMathBox2D box;
    for (const KOVMathPoint2D point : contour)
        box.Add(point);
    return box;
}

double AreaOf(const Contour& contour)
{
    double twice = 0;
    ForEachSide(contour, [&](KOVMathPoint2D a, KOVMathPoint2D b) { twice += (a - contour[0]).Cross(b - contour[0]); });
    return std::abs(twice) / 2;
}

/// Counts the sides that pass to the right of the point. A corner at its height counts as lying above it.
bool Encloses(const Contour& contour, KOVMathPoint2D point)
{
    bool inside = false;
    ForEachSide(contour, [&](KOVMathPoint2D a, KOVMathPoint2D b) {
        if ((a.y < point.y) != (b.y < point.y) && std::lerp(a.x, b.x, (point.y - a.y) / (b.y - a.y)) > point.x)
            inside = !inside;
    });
    return inside;
}

void AddInsideStretches(std::vector<KOVMathSegment2D>& stretches, const KOVMathLine2D& line,
                        std::vector<double>& crossings)
{
    std::ranges::sort(crossings);
    for (std::size_t i = 1; i < crossings.size(); i += 2)
        if (crossings[i] - crossings[i - 1] > KOVMathLengthTolerance)
            stretches.push_back({line.EvalPoint(crossings[i - 1]), line.EvalPoint(crossings[i])});
}

} // namespace

double KOVMathRegion2D::Area() const
{
    std::vector<KOVMathBox2D> boxes(contours.size());
    std::ranges::transform(contours, boxes.begin(), BoxOf);

    double area = 0;
    for (std::size_t i = 0; i < contours.size(); ++i) {
        if (contours[i].size() < 3)
            continue;
        // Contours may touch at a corner, so a corner would be a poor witness.
        const KOVMathPoint2D witness = KOVMidpoint(contours[i][0], contours[i][1]);
        bool isHole = false;
        for (std::size_t j = 0; j < contours.size(); ++j)
            if (j != i && boxes[j].Contains(boxes[i]) && Encloses(contours[j], witness))
                isHole = !isHole;
        area += isHole ? -AreaOf(contours[i]) : AreaOf(contours[i]);
    }
    return area;
}

KOVMathBox2D KOVMathRegion2D::BoundingBox() const
{
    KOVMathBox2D box;
    for (const Contour& contour : contours)
        box.Add(BoxOf(contour));
    return box;
}

bool KOVMathRegion2D::Contains(KOVMathPoint2D point) const
{
    return std::ranges::count_if(contours, [point](const Contour& contour) { return Encloses(contour, point); }) % 2 ==
           1;
}

KOVMathRegion2D KOVMathRegion2D::Transformed(const KOVMathTransformation2D& transformation) const
{
    KOVMathRegion2D image = *this;
    for (Contour& contour : image.contours)
        for (KOVMathPoint2D& point : contour)
            point = transformation * point;
    return image;
}

bool KOVMathRegion2D::Meets(const KOVMathBox2D& box) const
{
    if (box.IsEmpty())
        return false;
    if (Contains(box.Centre()))
        return true;
    bool meets = false;
    for (const Contour& contour : contours)
        ForEachSide(contour, [&](KOVMathPoint2D a, KOVMathPoint2D b) {
            meets = meets || KOVMathSegment2D{a, b}.Touches(box);
        });
    return meets;
}

namespace {

/// Whether the inside lies next to a point of the side from a to b, on either hand. A side that only runs out and back,
/// or one of a polygon without area, bounds nothing.
bool BordersInside(const KOVMathRegion2D& region, KOVMathPoint2D a, KOVMathPoint2D b, KOVMathPoint2D foot)
{
    constexpr double Step = 10 * KOVMathContactTolerance;
    if (a.IsNear(b))
        return false;
    const KOVMathVector2D across = (b - a).Normalized().Perpendicular() * Step;
    return region.Contains(foot + across) || region.Contains(foot - across);
}

/// Whether the point lies on a side that bounds the inside, within the tolerance at which curves meet.
bool IsOnOutline(const KOVMathRegion2D& region, KOVMathPoint2D point)
{
    bool on = false;
    for (const Contour& contour : region.contours)
        ForEachSide(contour, [&](KOVMathPoint2D a, KOVMathPoint2D b) {
            const KOVMathSegment2D side{a, b};
            on = on || (side.DistanceTo(point) <= KOVMathContactTolerance &&
                        BordersInside(region, a, b, side.Project(point)));
        });
    return on;
}

/// A whole circle or ellipse from one parameter on, round past its seam, so that a stretch across the seam is one.
std::optional<KOVMathCurve2D> WholeFrom(const KOVMathCurve2D& curve, double parameter)
{
    if (const KOVMathArc2D* arc = curve.As<KOVMathArc2D>(); arc && arc->IsFull())
        return KOVMathArc2D{arc->centre, arc->radius, parameter, arc->sweep};
    if (const KOVMathEllipse2D* ellipse = curve.As<KOVMathEllipse2D>(); ellipse && ellipse->IsFull())
        return KOVMathEllipse2D{ellipse->centre, ellipse->majorAxis, ellipse->minorRadius, parameter, ellipse->sweep};
    return std::nullopt;
}

} // namespace

bool KOVMathRegion2D::IsVoid() const
{
    bool bounds = false;
    for (const Contour& contour : contours)
        ForEachSide(contour, [&](KOVMathPoint2D a, KOVMathPoint2D b) {
            bounds = bounds || BordersInside(*this, a, b, KOVMidpoint(a, b));
        });
    return !bounds;
}

std::vector<KOVMathCurve2D> KOVMathRegion2D::Cut(const KOVMathCurve2D& curve) const
{
    const double start = curve.StartParameter();
    const double end = curve.EndParameter();
    std::vector<double> cuts{start, end};
    for (const Contour& contour : contours)
        ForEachSide(contour, [&](KOVMathPoint2D a, KOVMathPoint2D b) {
            if (a.IsNear(b))
                return;
            for (const KOVMathIntersection2D& crossing : KOVIntersect(curve, KOVMathSegment2D{a, b}))
                cuts.push_back(std::clamp(crossing.firstParameter, start, end));
        });
    std::ranges::sort(cuts);

    // A stretch is inside or outside as a whole, so its middle tells; one along the outline counts as inside, and
    // stretches that only touch become one.
    std::vector<std::pair<double, double>> inside;
    for (std::size_t i = 1; i < cuts.size(); ++i) {
        const double from = cuts[i - 1];
        const double to = cuts[i];
        const KOVMathPoint2D middle = curve.PointAt(std::midpoint(from, to));
        if (curve.Length(from, to) <= KOVMathLengthTolerance || !(Contains(middle) || IsOnOutline(*this, middle)))
            continue;
        if (!inside.empty() && curve.Length(inside.back().second, from) <= KOVMathLengthTolerance)
            inside.back().second = to;
        else
            inside.emplace_back(from, to);
    }
    if (inside.size() == 1 && inside.front() == std::pair(start, end))
        return {curve};

    std::optional<KOVMathCurve2D> acrossSeam;
    if (inside.size() > 1 && inside.front().first == start && inside.back().second == end) {
        const double from = inside.back().first;
        if (const std::optional<KOVMathCurve2D> whole = WholeFrom(curve, from)) {
            acrossSeam = whole->Trimmed(from, from + (end - from) + (inside.front().second - start));
            inside.pop_back();
            inside.erase(inside.begin());
        }
    }
    std::vector<KOVMathCurve2D> pieces;
    for (const auto& [from, to] : inside)
        pieces.push_back(curve.Trimmed(from, to));
    if (acrossSeam)
        pieces.push_back(*acrossSeam);
    return pieces;
}

std::vector<KOVMathSegment2D> KOVMathRegion2D::Hatch(const KOVMathLine2D& line, double pitch) const
{
    constexpr double MostLines = 4000;
    const KOVMathTransformation2D axes{line.direction, line.direction.Perpendicular(), line.origin.AsVector()};
    const KOVMathRegion2D level = Transformed(axes.Inverse());
    const KOVMathBox2D box = level.BoundingBox();
    if (!(pitch > 0) || !std::isnormal(box.Height() / pitch))
        return {};
    pitch *= std::ceil(box.Height() / pitch / MostLines);

    // Each side is visited once and handed to the rows that it spans, so that many islands cost no more than their
    // sides.
    const double firstRow = std::ceil(box.min.y / pitch);
    const auto rowAbove = [&](double y) { return static_cast<std::size_t>(std::ceil(y / pitch) - firstRow); };
    const auto heightOf = [&](std::size_t row) { return (firstRow + static_cast<double>(row)) * pitch; };
    std::vector<std::vector<double>> rows(rowAbove(box.max.y));
    for (const Contour& contour : level.contours)
        ForEachSide(contour, [&](KOVMathPoint2D a, KOVMathPoint2D b) {
            if (a.y > b.y)
                std::swap(a, b);
            for (std::size_t row = rowAbove(a.y); row < rowAbove(b.y); ++row)
                rows[row].push_back(std::lerp(a.x, b.x, std::clamp((heightOf(row) - a.y) / (b.y - a.y), 0.0, 1.0)));
        });

    std::vector<KOVMathSegment2D> stretches;
    for (std::size_t row = 0; row < rows.size(); ++row)
        AddInsideStretches(stretches, {axes * KOVMathPoint2D{0, heightOf(row)}, line.direction}, rows[row]);
    return stretches;
}
