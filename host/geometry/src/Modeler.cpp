/*
 * Combines two plane views: an edge and a target each sweep along the normal of their plane, and
 * what the sweeps share is projected onto a result plane. KOVCombineViews uses exact affine maps
 * where one sweep is flat, and otherwise samples the target and links the points with Chains.
 * KOVGeoFactory creates the geometry objects and keeps a handle to each until it is removed or the
 * factory is closed. KOVCombiViewPCrv ties both together: it combines on construction and on each
 * Run, replacing its earlier results in the factory.
 */
#include "geometry/Modeler.h"

#include "geometry/Intersection.h"
#include "system/Error.h"

#include <algorithm>
#include <cstring>

namespace {

/// Within this, in millimetres, a sampled result stays on the exact one.
constexpr double sampledAccuracy = 0.01;
/// Below this a denominator means that a sweep runs along the other surface.
constexpr double flatness = 1e-9;

using Affine = KOVMathTransformation2D;

/// A plane's point in another plane's coordinates, as an affine map of the first plane's coordinates.
template <class Map>
Affine AffineOf(const Map& map)
{
    // Three evaluations fix an affine map completely: the image of the origin, and the differences
    // to the images of the two unit points. A map that isn't affine would be misrepresented
    // without notice.
    const KOVMathPoint2D origin = map(KOVMathPoint2D{0, 0});
    return {map(KOVMathPoint2D{1, 0}) - origin, map(KOVMathPoint2D{0, 1}) - origin, origin.AsVector()};
}

/// The image of a curve; a map that flattens the plane makes of it the segment that it covers.
std::optional<KOVMathCurve2D> Image(const KOVMathCurve2D& curve, const Affine& map)
{
    if (std::abs(map.Determinant()) > flatness)
        return curve.Transformed(map);
    // When the plane collapses onto a line, both axes lie along it. The longer one gives the
    // steadier direction, as the other may be almost zero.
    const KOVMathVector2D axis = map.xAxis.SquareNorm() >= map.yAxis.SquareNorm() ? map.xAxis : map.yAxis;
    if (axis.IsZero())
        return std::nullopt;
    const KOVMathLine2D line{map.Origin(), axis};
    double low = std::numeric_limits<double>::infinity();
    double high = -low;
    // The covered stretch may end in the middle of the curve, as with an arc seen from its side,
    // so the ends alone wouldn't do.
    for (const KOVMathPoint2D point : curve.Tessellate(sampledAccuracy / 10)) {
        const double parameter = line.ParameterOf(map * point);
        low = std::min(low, parameter);
        high = std::max(high, parameter);
    }
    // The curve is seen end on and shrinks to a point, which is no curve.
    if (high - low <= KOVMathLengthTolerance)
        return std::nullopt;
    return KOVMathSegment2D{line.EvalPoint(low), line.EvalPoint(high)};
}

/// The edge as the operator takes it: a segment over its limits, beyond its ends.
KOVMathCurve2D Bounded(const KOVMathCurve2D& edge, const std::optional<KOVCrvLimits>& limits)
{
    const auto* segment = edge.As<KOVMathSegment2D>();
    // Limits apply to segments only, as lengths from the start: -5 and 20 on a segment of length
    // 10 give one of length 25. A segment without length has no direction to extend.
    if (!segment || !limits || segment->Length() <= KOVMathLengthTolerance)
        return edge;
    const KOVMathLine2D line = segment->Line();
    return KOVMathSegment2D{line.EvalPoint(limits->low), line.EvalPoint(limits->high)};
}

/// The points of the edge that the line through the target point, along the target's normal, meets.
std::vector<KOVMathPoint> MeetPoint(const KOVMathCurve2D& edge, const KOVMathPlane& edgePlane, KOVMathPoint target,
                                    KOVMathVector sweep)
{
    // Seen in the edge plane, the target's sweep is a line through the projected target point, so
    // the question becomes a plane intersection.
    const KOVMathPoint2D origin = edgePlane.Project(target);
    const KOVMathVector2D along{edgePlane.firstDirection.Dot(sweep), edgePlane.secondDirection.Dot(sweep)};
    // The target sweeps straight through the edge plane and appears there as a single point, which
    // gives no line to intersect.
    if (along.IsZero(flatness))
        return {};
    std::vector<KOVMathPoint> points;
    for (const KOVMathIntersection2D& contact : KOVIntersect(KOVMathLine2D{origin, along}, edge)) {
        // A multiple of the sweep, not a length in the edge plane. If the sweep appears there with
        // length 0.5, a contact 2 away is reached after 2 * 0.5 / 0.25 = 4 sweeps.
        const double distance = (contact.point - origin).Dot(along) / along.SquareNorm();
        points.push_back(target + sweep * distance);
    }
    return points;
}

/// The stretches of a curve along which an affine value stays within [0, 1].
std::vector<KOVMathCurve2D> WhereWithin(const KOVMathCurve2D& curve, KOVMathVector2D gradient, double offset)
{
    // The value changes only along the gradient. The curve is cut where it reaches 0 or 1, and the
    // pieces with a middle inside that range are kept.
    const auto value = [&](KOVMathPoint2D point) { return gradient.Dot(point.AsVector()) + offset; };
    const double slack = 1e-9;
    // The value is the same all over the curve, so there is nothing to cut, and the division by
    // the gradient below must be avoided.
    if (gradient.IsZero(flatness)) {
        const double constant = value(curve.StartPoint());
        return constant >= -slack && constant <= 1 + slack ? std::vector{curve} : std::vector<KOVMathCurve2D>{};
    }
    std::vector<double> cuts{curve.StartParameter(), curve.EndParameter()};
    const KOVMathDirection2D across(gradient.Perpendicular());
    for (const double level : {0.0, 1.0}) {
        // The point nearest the origin that has this value: a gradient of (0.5, 0) with offset 0
        // reaches level 1 at (2, 0).
        const KOVMathPoint2D onLevel = KOVMathPoint2D{} + gradient * ((level - offset) / gradient.SquareNorm());
        for (const KOVMathIntersection2D& contact : KOVIntersect(KOVMathLine2D{onLevel, across}, curve))
            cuts.push_back(contact.secondParameter);
    }
    // Contacts come in the order along the level line, not along the curve, and the curve's ends
    // stand in front.
    std::sort(cuts.begin(), cuts.end());
    std::vector<KOVMathCurve2D> pieces;
    for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
        // A contact at an end of the curve, or found at both levels' cuts, leaves a piece without
        // length.
        if (cuts[i + 1] - cuts[i] <= 1e-12)
            continue;
        // No level is crossed between neighbouring cuts, so the middle speaks for the whole piece.
        // The slack keeps pieces that run along a border.
        const double middle = value(curve.PointAt((cuts[i] + cuts[i + 1]) / 2));
        if (middle >= -slack && middle <= 1 + slack)
            pieces.push_back(curve.Trimmed(cuts[i], cuts[i + 1]));
    }
    return pieces;
}

/// Follows branches of sampled points from one sample to the next.
class Chains
{
public:
    explicit Chains(double reach) : _reach(reach) {}

    // Takes the points of one sample. Each goes to the nearest open chain within reach that has no
    // point from this sample yet, or starts a chain of its own; chains left without a point are
    // closed. The samples must come in order along the target, and an empty one closes the open
    // chains.
    void Add(const std::vector<KOVMathPoint2D>& points)
    {
        std::vector<std::vector<KOVMathPoint2D>> open;
        std::vector<bool> taken(_open.size(), false);
        for (const KOVMathPoint2D point : points) {
            std::size_t best = _open.size();
            for (std::size_t i = 0; i < _open.size(); ++i) {
                if (!taken[i] && _open[i].back().DistanceTo(point) <= _reach &&
                    (best == _open.size() || _open[i].back().DistanceTo(point) < _open[best].back().DistanceTo(point)))
                    best = i;
            }
            if (best == _open.size()) {
                open.push_back({point});
                continue;
            }
            // Must be marked before the next point looks for a chain: the move below empties this
            // one, and asking an empty chain for its last point is undefined.
            taken[best] = true;
            open.push_back(std::move(_open[best]));
            open.back().push_back(point);
        }
        for (std::size_t i = 0; i < _open.size(); ++i) {
            if (!taken[i])
                Close(std::move(_open[i]));
        }
        _open = std::move(open);
    }

    // Ends the chains still open and hands the curves over, so it is meant as the last call.
    std::vector<KOVMathCurve2D> Finish()
    {
        for (auto& chain : _open)
            Close(std::move(chain));
        _open.clear();
        return std::move(_closed);
    }

private:
    void Close(std::vector<KOVMathPoint2D> chain)
    {
        std::erase_if(chain, [previous = std::optional<KOVMathPoint2D>()](KOVMathPoint2D point) mutable {
            const bool repeated = previous && previous->DistanceTo(point) <= KOVMathLengthTolerance;
            previous = point;
            return repeated;
        });
        // Two points make a segment and more make a polyline. A chain with a single point left is
        // dropped, since it has no extent.
        if (chain.size() == 2)
            _closed.emplace_back(KOVMathSegment2D{chain.front(), chain.back()});
        else if (chain.size() > 2)
            _closed.emplace_back(KOVMathPolyline2D{std::move(chain)});
    }

    // The longest jump, in the result plane, between consecutive points of one branch.
    double _reach;
    // Chains that received a point from the latest sample. Each holds at least one point, which
    // Add relies on when it looks at the last.
    std::vector<std::vector<KOVMathPoint2D>> _open;
    std::vector<KOVMathCurve2D> _closed;
};

KOVCombinedViews AlongLineEdge(const KOVMathSegment2D& edge, const KOVMathPlane& edgePlane,
                               const KOVMathCurve2D& target, const KOVMathPlane& targetPlane,
                               const KOVMathPlane& resultPlane)
{
    // The edge sweeps a whole plane: each target point goes along its sweep to that plane.
    const KOVMathVector direction = edgePlane.EvalPoint(edge.end) - edgePlane.EvalPoint(edge.start);
    // Normal of the plane that the edge sweeps. It isn't of unit length, which is why the flatness
    // test below scales with its norm.
    const KOVMathVector normal = direction.Cross(edgePlane.Normal());
    const KOVMathVector sweep = targetPlane.Normal();
    const double denominator = normal.Dot(sweep);
    // The target's sweep runs along the edge's plane, so it either misses it or lies in it, and
    // there is no single meeting point.
    if (std::abs(denominator) <= flatness * normal.Norm())
        return {};
    const KOVMathPoint onEdge = edgePlane.EvalPoint(edge.start);
    // Solves normal . (onTarget + sweep * k - onEdge) = 0 for k. Moving along a fixed direction
    // onto a plane and projecting are both affine, so AffineOf captures the whole step exactly.
    const Affine map = AffineOf([&](KOVMathPoint2D point) {
        const KOVMathPoint onTarget = targetPlane.EvalPoint(point);
        return resultPlane.Project(onTarget + sweep * (normal.Dot(onEdge - onTarget) / denominator));
    });
    KOVCombinedViews result;
    if (std::optional<KOVMathCurve2D> image = Image(target, map))
        result.curves.push_back(std::move(*image));
    return result;
}

KOVCombinedViews AlongLineTarget(const KOVMathCurve2D& edge, const KOVMathPlane& edgePlane,
                                 const KOVMathSegment2D& target, const KOVMathPlane& targetPlane,
                                 const KOVMathPlane& resultPlane)
{
    // The target sweeps a strip of a plane: each edge point goes along its sweep to that plane, and is kept while it
    // lies in the strip.
    const KOVMathPoint start = targetPlane.EvalPoint(target.start);
    const KOVMathVector along = targetPlane.EvalPoint(target.end) - start;
    const KOVMathVector normal = along.Cross(targetPlane.Normal());
    const KOVMathVector sweep = edgePlane.Normal();
    const double denominator = normal.Dot(sweep);
    KOVCombinedViews result;
    // Without a length the target spans no strip, and the divisions by reach would fail.
    if (along.Norm() <= KOVMathLengthTolerance)
        return result;
    // This is the squared length of the target. A dot product with along divided by it runs from 0
    // at the start to 1 at the end, and its root is the plain length.
    const double reach = along.Dot(along);

    if (std::abs(denominator) <= flatness * normal.Norm()) {
        // The strip runs along the edge's sweep: lines along it, where the edge crosses the strip's plane.
        const KOVMathVector2D gradient{normal.Dot(edgePlane.firstDirection), normal.Dot(edgePlane.secondDirection)};
        if (gradient.IsZero(flatness))
            return result;
        const double offset = normal.Dot(edgePlane.origin - start);
        // The strip's plane cuts the edge plane in a line; this is that line's point nearest the
        // plane's origin.
        const KOVMathPoint2D onPlane = KOVMathPoint2D{} + gradient * (-offset / gradient.SquareNorm());
        const double slope = along.Dot(sweep);
        // The strip is bounded across the sweep rather than along it, so its ends set no limits on
        // a line that follows the sweep.
        if (std::abs(slope) <= flatness * std::sqrt(reach))
            return result;
        for (const KOVMathIntersection2D& contact :
             KOVIntersect(KOVMathLine2D{onPlane, gradient.Perpendicular()}, edge)) {
            const KOVMathPoint foot = edgePlane.EvalPoint(contact.point);
            // Multiples of the sweep at which the line through the foot passes the strip's start
            // and end. With a target of length 10 along the sweep and a foot 2 beyond its start,
            // they are -2 and 8.
            const double low = along.Dot(start - foot) / slope;
            const double high = along.Dot(start + along - foot) / slope;
            const KOVMathSegment2D line{resultPlane.Project(foot + sweep * low),
                                        resultPlane.Project(foot + sweep * high)};
            // A line seen end on in the result plane is only a point and is left out.
            if (line.Length() > KOVMathLengthTolerance)
                result.curves.emplace_back(line);
        }
        return result;
    }

    // Carries a point of the edge along the edge's sweep onto the strip's plane, the step that
    // both the map and the strip test build on.
    const auto inSpace = [&](KOVMathPoint2D point) {
        const KOVMathPoint onEdge = edgePlane.EvalPoint(point);
        return onEdge + sweep * (normal.Dot(start - onEdge) / denominator);
    };
    const Affine map = AffineOf([&](KOVMathPoint2D point) { return resultPlane.Project(inSpace(point)); });
    const KOVMathPoint origin = inSpace({0, 0});
    // How the position along the target, 0 at its start and 1 at its end, changes over the edge
    // plane. It lets WhereWithin trim the edge in its own plane, before it is mapped.
    const KOVMathVector2D gradient{along.Dot(inSpace({1, 0}) - origin) / reach,
                                   along.Dot(inSpace({0, 1}) - origin) / reach};
    for (const KOVMathCurve2D& piece : WhereWithin(edge, gradient, along.Dot(origin - start) / reach)) {
        if (std::optional<KOVMathCurve2D> image = Image(piece, map))
            result.curves.push_back(std::move(*image));
    }
    return result;
}

// For shapes without an exact answer: each sample of the target is met with the edge on its own,
// and Chains joins the scattered points into branches.
KOVCombinedViews Sampled(const KOVMathCurve2D& edge, const KOVMathPlane& edgePlane, const KOVMathCurve2D& target,
                         const KOVMathPlane& targetPlane, const KOVMathPlane& resultPlane)
{
    const std::vector<KOVMathCurvePoint2D> samples = target.Sample(sampledAccuracy / 4);
    double longest = 0;
    for (std::size_t i = 1; i < samples.size(); ++i)
        longest = std::max(longest, samples[i].point.DistanceTo(samples[i - 1].point));
    // Neighbouring samples can land much farther apart in the result than on the target, where the
    // sweeps meet at a shallow angle. A longest step of 0.5 allows jumps of 10, and short steps
    // still allow 1.
    Chains chains(std::max(1.0, 20 * longest));
    for (const KOVMathCurvePoint2D& sample : samples) {
        std::vector<KOVMathPoint2D> points;
        for (const KOVMathPoint point :
             MeetPoint(edge, edgePlane, targetPlane.EvalPoint(sample.point), targetPlane.Normal()))
            points.push_back(resultPlane.Project(point));
        // Also called without points, so that a stretch of the target that misses the edge ends
        // the branches instead of bridging the gap.
        chains.Add(points);
    }
    return {chains.Finish(), {}};
}

} // namespace

KOVCombinedViews KOVCombineViews(const KOVMathCurve2D& edge, const KOVMathPlane& edgePlane,
                                 const std::optional<KOVCrvLimits>& edgeLimits,
                                 const std::variant<KOVMathCurve2D, KOVMathPoint2D>& target,
                                 const KOVMathPlane& targetPlane, const KOVMathPlane& resultPlane)
{
    const KOVMathCurve2D bounded = Bounded(edge, edgeLimits);
    if (const auto* point = std::get_if<KOVMathPoint2D>(&target)) {
        KOVCombinedViews result;
        for (const KOVMathPoint meeting :
             MeetPoint(bounded, edgePlane, targetPlane.EvalPoint(*point), targetPlane.Normal()))
            result.points.push_back(resultPlane.Project(meeting));
        return result;
    }
    const KOVMathCurve2D& curve = std::get<KOVMathCurve2D>(target);
    const auto* lineEdge = bounded.As<KOVMathSegment2D>();
    // Only a segment with limits counts as sweeping a whole plane. Without them its own ends bound
    // the result, so it takes one of the paths below, which intersect with the edge itself.
    if (lineEdge && edgeLimits)
        return AlongLineEdge(*lineEdge, edgePlane, curve, targetPlane, resultPlane);
    // This exact path comes before sampling and accepts edges of any shape, since only the target
    // has to be straight.
    if (const auto* lineTarget = curve.As<KOVMathSegment2D>())
        return AlongLineTarget(bounded, edgePlane, *lineTarget, targetPlane, resultPlane);
    return Sampled(bounded, edgePlane, curve, targetPlane, resultPlane);
}

KOVGeometry::KOVGeometry(KOVGeoFactory& container) : _container(&container) {}

KOVGeoFactory* KOVGeometry::GetContainer() const
{
    return _container.Get();
}

// The one way into the factory for new objects. Once the factory is closed the object is not kept
// and the caller gets null, so the Create methods can return null even for good arguments.
template <class T>
KOVHandle<T> KOVGeoFactory::Hold(KOVHandle<T> object)
{
    if (_closed)
        return {};
    _objects.emplace_back(object);
    return object;
}

KOVPlane_var KOVGeoFactory::CreatePlane(const KOVMathPlane& plane)
{
    return Hold(KOVMake<KOVPlane>(*this, plane));
}

KOVPCurve_var KOVGeoFactory::CreatePCurve(const KOVPlane_var& support, const KOVMathCurve2D& curve)
{
    // A curve can't exist without its plane: a missing support gives null rather than an error.
    return support ? Hold(KOVMake<KOVPCurve>(*this, support, curve)) : nullptr;
}

KOVPointOnSurface_var KOVGeoFactory::CreatePoint(const KOVPlane_var& support, KOVMathPoint2D parameters)
{
    return support ? Hold(KOVMake<KOVPointOnSurface>(*this, support, parameters)) : nullptr;
}

KOVCurve2D_var KOVGeoFactory::CreateSegment2D(KOVMathPoint2D start, KOVMathPoint2D end)
{
    // Bad points throw, while a closed factory returns null. The finite tests come first because
    // comparisons with NaN would let such points through.
    if (!start.IsFinite() || !end.IsFinite() || start.IsNear(end, _tolerance))
        throw KOVError("A segment needs two distinct finite points");
    return Hold(KOVMake<KOVCurve2D>(*this, KOVMathSegment2D{start, end}));
}

KOVCurve2D_var KOVGeoFactory::CreateArc2D(double radius, KOVMathPoint2D centre, double startAngle, double endAngle)
{
    const bool finite =
        std::isfinite(radius) && centre.IsFinite() && std::isfinite(startAngle) && std::isfinite(endAngle);
    // The sweep is judged as a length along the arc, not as an angle: at radius 10 an angle of
    // 0.00005 spans 0.0005, too short for a tolerance of 0.001.
    if (!finite || radius <= _tolerance || std::abs(endAngle - startAngle) * radius <= _tolerance)
        throw KOVError("An arc needs a positive radius and two distinct finite angles");
    return Hold(KOVMake<KOVCurve2D>(*this, KOVMathArc2D::Between(centre, radius, startAngle, endAngle)));
}

void KOVGeoFactory::Remove(const KOVGeometry* object)
{
    // Compares identity, not shape, so an equal curve made separately stays. An object that isn't
    // held changes nothing.
    std::erase_if(_objects, [&](const KOVGeometry_var& held) { return held.Get() == object; });
}

void KOVGeoFactory::Close()
{
    // From here on Hold refuses new objects, so the emptied list stays empty.
    _closed = true;
    _objects.clear();
}

KOVHandle<KOVGeoFactory> QUNCreateRootContainer(const char* file, const char* factoryClass, double tolerance)
{
    // Accepts only a null file and the factory's own class name; the null test has to precede
    // strcmp. Writing the tolerance test as a negation refuses NaN along with zero and negative
    // values.
    if (file || !factoryClass || std::strcmp(factoryClass, KOVGeoFactory::ClassName()) != 0 || !(tolerance > 0))
        return {};
    return KOVMake<KOVGeoFactory>(tolerance);
}

KOVCombiViewPCrv::KOVCombiViewPCrv(KOVGeoFactory& factory, KOVPCurve_var edge, KOVGeometry_var target,
                                   KOVPlane_var edgePlane, KOVPlane_var targetPlane, KOVPlane_var resultPlane)
    : _factory(&factory), _edge(std::move(edge)), _target(std::move(target)), _edgePlane(std::move(edgePlane)),
      _targetPlane(std::move(targetPlane)), _resultPlane(std::move(resultPlane))
{
    // The results exist as soon as the object does, computed without limits. Limits set afterwards
    // need another Run.
    Run();
}

// Only stores the limits; the results stay as they were until the next Run. The curve must be the
// very edge this object was built with.
KOVResult KOVCombiViewPCrv::SetLimits(const KOVCrvLimits& limits, const KOVPCurve* curve)
{
    // The negated comparison also refuses limits that are NaN. Equal limits pass.
    if (!curve || curve != _edge.Get() || !(limits.low <= limits.high))
        return E_INVALIDARG;
    _limits = limits;
    return S_OK;
}

void KOVCombiViewPCrv::Run()
{
    // Clears the earlier results before anything can return early, so a failed run leaves none
    // behind and a repeated one doesn't add to the old.
    Remove();
    KOVGeoFactory* factory = _factory.Get();
    if (!factory)
        return;
    std::variant<KOVMathCurve2D, KOVMathPoint2D> target;
    // The conversion to a more specific handle doubles as a type test. A target that is neither a
    // curve nor a point on a surface leaves the results empty.
    if (const KOVPCurve_var curve = _target)
        target = curve->GetCurve();
    else if (const KOVPointOnSurface_var point = _target)
        target = point->GetParameters();
    else
        return;
    const KOVCombinedViews result = KOVCombineViews(_edge->GetCurve(), _edgePlane->GetPlane(), _limits, target,
                                                    _targetPlane->GetPlane(), _resultPlane->GetPlane());
    // New results belong to the factory as well as to these lists, which is why Remove has to
    // clear both.
    for (const KOVMathCurve2D& curve : result.curves)
        _curves.push_back(factory->CreatePCurve(_resultPlane, curve));
    for (const KOVMathPoint2D point : result.points)
        _points.push_back(factory->CreatePoint(_resultPlane, point));
}

KOVPCurve_var KOVCombiViewPCrv::GetPCurve() const
{
    // The position counts from 1, and 0 means that no curve is selected, as after each Run.
    // Outside the list the answer is null.
    return _nextCurve >= 1 && _nextCurve <= static_cast<int>(_curves.size()) ? _curves[_nextCurve - 1] : nullptr;
}

KOVPointOnSurface_var KOVCombiViewPCrv::GetPoint() const
{
    return _nextPoint >= 1 && _nextPoint <= static_cast<int>(_points.size()) ? _points[_nextPoint - 1] : nullptr;
}

void KOVCombiViewPCrv::Remove()
{
    // The factory may be gone by now; then only the lists need clearing. While it exists, it would
    // go on holding results that this object has dropped.
    if (KOVGeoFactory* factory = _factory.Get()) {
        for (const KOVPCurve_var& curve : _curves)
            factory->Remove(curve.Get());
        for (const KOVPointOnSurface_var& point : _points)
            factory->Remove(point.Get());
    }
    _curves.clear();
    _points.clear();
    // A position kept from an earlier run could point at an unrelated new result.
    _nextCurve = _nextPoint = 0;
}

// Checks what the constructor takes for granted: it runs the combination at once and uses the edge
// and the planes without testing them. The last argument is ignored.
KOVHandle<KOVCombiViewPCrv> CreateCombiViewPCrv(KOVGeoFactory* factory, const KOVPCurve* edge, KOVGeometry* target,
                                                KOVPlane* edgePlane, KOVPlane* targetPlane, KOVPlane* resultPlane, int)
{
    if (!factory || !edge || !target || !edgePlane || !targetPlane || !resultPlane)
        return nullptr;
    const KOVMathVector edgeNormal = edgePlane->GetPlane().Normal();
    const KOVMathVector targetNormal = targetPlane->GetPlane().Normal();
    // With parallel normals both sweeps run the same way, so they share no definite curve.
    // Opposite normals count as parallel too.
    if (edgeNormal.IsParallel(targetNormal))
        return nullptr;
    // The handle kept inside refers to a non-const curve, hence the cast; Run only reads the curve
    // from it.
    return KOVMake<KOVCombiViewPCrv>(*factory, const_cast<KOVPCurve*>(edge), target, edgePlane, targetPlane,
                                     resultPlane);
}
