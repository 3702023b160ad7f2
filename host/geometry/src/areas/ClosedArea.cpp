#include "Arrangement.h"
#include "geometry/Intersection.h"

#include <algorithm>
#include <deque>

namespace {

using host::Path;
using host::PlaneFace;

/// A curve that cannot meet itself, except at its ends.
struct Edge
{
    const KOVMathCurve2D& curve;
    /// Grown by the tolerance.
    KOVMathBox2D box;
};
using Edges = std::vector<const Edge*>;

/// The edges refer to the curves, or to the sides and spans that are added to `pieces`.
std::vector<Edge> SplitIntoEdges(std::span<const KOVMathCurve2D> curves, std::deque<KOVMathCurve2D>& pieces,
                                 double tolerance)
{
    std::vector<Edge> edges;
    edges.reserve(curves.size());
    const auto add = [&](const KOVMathCurve2D& curve) {
        const KOVMathBox2D box = curve.BoundingBox();
        if (std::isnormal(box.Diagonal()))
            edges.push_back({curve, box.Inflated(tolerance)});
    };
    for (const KOVMathCurve2D& curve : curves)
        if (const auto* polyline = curve.As<KOVMathPolyline2D>())
            for (const KOVMathSegment2D& side : polyline->Segments())
                add(pieces.emplace_back(side));
        else if (const auto* spline = curve.As<KOVMathSpline2D>())
            for (int span = 0; span < spline->SpanCount(); ++span)
                add(pieces.emplace_back(curve.Trimmed(span, span + 1)));
        else
            add(curve);
    return edges;
}

/// Chords alone would miss a tangency, or an end that rests on an arc. So contacts are found on the true curves and
/// become corners of the paths, and a short bridge joins the two corners of each.
class Network
{
public:
    Network(Edges edges, std::optional<KOVMathPoint2D> point, double tolerance)
        : _edges(std::move(edges)), _corners(_edges.size())
    {
        std::vector<KOVMathBox2D> boxes;
        for (std::size_t i = 0; i < _edges.size(); ++i) {
            const KOVMathCurve2D& curve = _edges[i]->curve;
            boxes.push_back(_edges[i]->box);
            _looseSags.push_back(LooseSag(*_edges[i], point));
            _corners[i] = {curve.StartParameter(), curve.EndParameter()};
            if (curve.StartPoint().IsNear(curve.EndPoint(), tolerance))
                Join(i, curve.StartParameter(), i, curve.EndParameter());
        }
        for (const auto& [i, j] : host::OverlappingPairs(boxes)) {
            for (const KOVMathIntersection2D& contact : KOVIntersect(_edges[i]->curve, _edges[j]->curve, tolerance))
                Join(i, contact.firstParameter, j, contact.secondParameter);
            if (const double sag = std::max(_looseSags[i], _looseSags[j]); sag > tolerance)
                KeepApart(i, j, sag);
        }
        for (std::vector<double>& corners : _corners)
            std::ranges::sort(corners);
    }

    /// Curves are followed within `sag` where they touch the window, and more loosely elsewhere.
    std::vector<Path> Trace(const KOVMathBox2D& window = {}, double sag = 0) const
    {
        std::vector<Path> paths = _bridges;
        for (std::size_t i = 0; i < _edges.size(); ++i) {
            const KOVMathCurve2D& curve = _edges[i]->curve;
            const double looseSag = _looseSags[i];
            Path& path = paths.emplace_back(1, curve.StartPoint());
            for (std::size_t k = 1; k < _corners[i].size(); ++k) {
                const KOVMathCurve2D stretch = curve.Trimmed(_corners[i][k - 1], _corners[i][k]);
                const Path points =
                    stretch.Tessellate(window.Intersects(stretch.BoundingBox()) ? std::min(sag, looseSag) : looseSag);
                path.insert(path.end(), points.begin() + 1, points.end() - 1);
                path.push_back(curve.PointAt(_corners[i][k]));
            }
        }
        return paths;
    }

    /// How far a loose trace may stray from the curves.
    double GreatestLooseSag() const { return _looseSags.empty() ? 0 : std::ranges::max(_looseSags); }

private:
    /// The point must not fall between a curve and its chords, where it would seem to lie on the curve's other side.
    static double LooseSag(const Edge& edge, std::optional<KOVMathPoint2D> point)
    {
        constexpr double RelativeSag = 1e-4;
        if (edge.curve.As<KOVMathSegment2D>())
            return 0;
        const double sag = RelativeSag * edge.box.Diagonal();
        return point && edge.box.Contains(*point) ? std::min(sag, edge.curve.DistanceTo(*point) / 2) : sag;
    }

    void Join(std::size_t first, double firstParameter, std::size_t second, double secondParameter)
    {
        _corners[first].push_back(firstParameter);
        _corners[second].push_back(secondParameter);
        const KOVMathPoint2D from = _edges[first]->curve.PointAt(firstParameter);
        const KOVMathPoint2D to = _edges[second]->curve.PointAt(secondParameter);
        if (from != to)
            _bridges.push_back({from, to});
    }

    /// A chord could cut across a gap narrower than its sag, and close it; corners on both sides hold it open.
    void KeepApart(std::size_t first, std::size_t second, double sag)
    {
        for (const KOVMathIntersection2D& neck : KOVIntersect(_edges[first]->curve, _edges[second]->curve, sag)) {
            const KOVMathPoint2D opposite = _edges[second]->curve.PointAt(neck.secondParameter);
            if (!neck.point.IsNear(opposite, KOVMathContactTolerance)) {
                _corners[first].push_back(neck.firstParameter);
                _corners[second].push_back(neck.secondParameter);
            }
        }
    }

    Edges _edges;
    std::vector<std::vector<double>> _corners;
    std::vector<double> _looseSags;
    std::vector<Path> _bridges;
};

/// Chords lose at most two thirds of the sag all along the perimeter, so a slender face is traced again, more finely.
KOVMathRegion2D Refine(const Network& network, PlaneFace face, std::optional<KOVMathPoint2D> point)
{
    constexpr double RelativeError = 5e-4;
    constexpr int MostPasses = 4;
    double sag = network.GreatestLooseSag();
    for (int pass = 0; pass < MostPasses; ++pass) {
        const double neededSag = RelativeError * face.area / face.perimeter;
        if (neededSag > sag / 2)
            break;
        sag = neededSag;
        std::optional<PlaneFace> finer = host::FindFace(network.Trace(face.region.BoundingBox(), sag), point);
        if (!finer)
            break;
        face = std::move(*finer);
    }
    return std::move(face.region);
}

Edges Touching(const std::vector<Edge>& edges, const KOVMathBox2D& window)
{
    Edges touching;
    for (const Edge& edge : edges)
        if (edge.box.Intersects(window))
            touching.push_back(&edge);
    return touching;
}

} // namespace

std::optional<KOVMathRegion2D> KOVFindClosedArea(std::span<const KOVMathCurve2D> curves,
                                                 std::optional<KOVMathPoint2D> point, double tolerance)
{
    constexpr double WindowGrowth = 3;
    tolerance = std::max(tolerance, KOVMathContactTolerance);
    std::deque<KOVMathCurve2D> pieces;
    const std::vector<Edge> edges = SplitIntoEdges(curves, pieces, tolerance);
    KOVMathBox2D whole;
    for (const Edge& edge : edges)
        whole.Add(edge.box);
    if (whole.IsEmpty() || (point && !whole.Contains(*point)))
        return std::nullopt;

    // Most areas are small beside their view, so the search starts near the point. A face is final once every edge
    // that could cut it has been taken into account.
    KOVMathBox2D window = point ? KOVMathBox2D::Around(*point, whole.Diagonal() / std::sqrt(edges.size()) / 2) : whole;
    for (;;) {
        const Edges nearby = Touching(edges, window);
        const Network network(nearby, point, tolerance);
        if (std::optional<PlaneFace> face = host::FindFace(network.Trace(), point)) {
            if (Touching(edges, window.Add(face->region.BoundingBox())).size() == nearby.size())
                return Refine(network, std::move(*face), point);
        } else if (nearby.size() == edges.size()) {
            return std::nullopt;
        } else {
            while (Touching(edges, window).size() == nearby.size())
                window = window.Inflated(window.Width() * (WindowGrowth - 1) / 2);
        }
    }
}
