/*
 * Turns a point picked on an element into a place that can be found again after the element has
 * moved or changed. The constructor chooses between a hot point, a ratio along a curve and an
 * offset from the element's middle, and Point() works the place out afresh from the element at
 * each call. A hot point or a curve is remembered by its index, so the lists that GetHotPoints and
 * CurvesOf build must keep the same order from one call to the next. The point first given is kept
 * as the fallback for an element that is gone or has nothing left to offer.
 */
#include "annotations/Attachment.h"

#include "annotations/Annotation.h"
#include "drawing/DressUp.h"
#include "drawing/Sketch.h"
#include "model/Element.h"
#include "visualisation/Viewer.h"

#include <algorithm>

namespace host {
namespace {

using Curves = std::vector<KOVMathCurve2D>;
using Points = std::vector<KOVMathPoint2D>;

KOVHandle<KOVRep> RepOf(const KOVBaseUnknown_var& element)
{
    // The conversion asks for the interface, so an element that has none gives null here and not
    // an error.
    const KOVI2DGeoVisu_var visu = element;
    return visu ? visu->GiveRep() : nullptr;
}

// Each level multiplies its bag's matrix onto toView, so a curve nested in several bags still
// comes out in the coordinates of the outermost one.
void CollectDrawnCurves(KOVRep& rep, const KOVMathTransformation2D& toView, Curves& curves)
{
    if (const auto* curve = dynamic_cast<const KOV2DCurveRep*>(&rep))
        curves.push_back(toView * curve->GetCurve());
    if (const KOV2DBagRep* bag = rep.AsBag()) {
        for (const KOVHandle<KOVRep>& child : bag->GetChildren())
            CollectDrawnCurves(*child, toView * bag->GetMatrix(), curves);
    }
}

/// The curves that are the element's whole shape; none for an element that also has areas or texts of its own.
Curves ShapeOf(const KOVBaseUnknown_var& element)
{
    if (const PUXCurve2D_var curve = element)
        return {curve->GetCurve()};
    if (const KOVHandle<KOVIDrwDressUpLine> lines = element) {
        const std::vector<KOVMathSegment2D> segments = lines->GetSegments();
        return {segments.begin(), segments.end()};
    }
    // The outline is in the annotation's own axes, and its placement brings the curve into the
    // view.
    if (const KOVHandle<Annotation> annotation = element) {
        const Outline outline = annotation->GetOutline();
        return {outline.placement * outline.Curve()};
    }
    return {};
}

// The element's own shape comes first, and what it draws is searched only when there is no such
// shape. Constructor and Evaluate both go through here, so that an index means the same curve in
// both.
Curves CurvesOf(const KOVBaseUnknown_var& element)
{
    Curves curves = ShapeOf(element);
    if (const KOVHandle<KOVRep> rep = curves.empty() ? RepOf(element) : nullptr)
        CollectDrawnCurves(*rep, {}, curves);
    return curves;
}

/// How far from what it draws a pick still takes an element, in the element's view.
double PickReach(const KOVBaseUnknown_var& element)
{
    const KOVHandle<Element> drawn = element;
    return drawn ? drawn->OnPaper(KOVViewer::Aperture) : GetDrwTolerance(KOVDrwTolerance::Length);
}

// An element without a representation has its middle at the origin, so an offset taken from it is
// then the point itself.
KOVMathPoint2D MiddleOf(const KOVBaseUnknown_var& element)
{
    if (const KOVHandle<Annotation> annotation = element)
        return annotation->GetOutline().Centre();
    const KOVHandle<KOVRep> rep = RepOf(element);
    return rep ? rep->GetBoundingElement().Centre() : KOVMathPoint2D{};
}

KOVMathPoint2D PointAtRatio(const KOVMathCurve2D& curve, double ratio)
{
    return curve.PointAt(std::lerp(curve.StartParameter(), curve.EndParameter(), ratio));
}

// The order matters, as places are kept by index: start, middle, end, then a centre, then the
// quarter points of a closed curve. A polyline gives just its own points. On a full circle start
// and end coincide, and a search for the nearest then takes the start.
Points HotPointsOf(const KOVMathCurve2D& curve)
{
    if (const auto* polyline = curve.As<KOVMathPolyline2D>())
        return polyline->points;
    Points points{curve.StartPoint(), PointAtRatio(curve, 0.5), curve.EndPoint()};
    if (const auto* arc = curve.As<KOVMathArc2D>())
        points.push_back(arc->centre);
    if (const auto* ellipse = curve.As<KOVMathEllipse2D>())
        points.push_back(ellipse->centre);
    if (curve.IsClosed())
        points.insert(points.end(), {PointAtRatio(curve, 0.25), PointAtRatio(curve, 0.75)});
    return points;
}

// Gives 0 for an empty list, so callers must check for emptiness before they use the index. Of
// several equally near items the first wins.
template <class Item>
std::size_t NearestOf(const std::vector<Item>& items, KOVMathPoint2D point)
{
    const auto nearest = std::ranges::min_element(items, {}, [&](const Item& item) { return item.DistanceTo(point); });
    return static_cast<std::size_t>(nearest - items.begin());
}

} // namespace

Attachment::Attachment(const KOVBaseUnknown_var& element, KOVMathPoint2D point, KOVAssProjectingMode mode)
    : _element(element.Impl()), _mode(mode), _attachedAt(point)
{
    const Points hotPoints = KOVDrwAnnotationServices::GetHotPoints(element);
    // A point element has a single place, so it is taken as a hot point in whatever mode. HotPoint
    // mode on an element without hot points goes on to the curves below.
    if (!hotPoints.empty() && (mode == KOVAssProjectingMode::HotPoint || PUXPoint2D_var(element))) {
        _kind = Kind::HotPoint;
        _index = NearestOf(hotPoints, point);
        return;
    }

    const Curves curves = CurvesOf(element);
    _index = NearestOf(curves, point);
    // A point that picks what the element draws goes onto it.
    if (curves.empty() || (ShapeOf(element).empty() && curves[_index].DistanceTo(point) > PickReach(element))) {
        // The kind stays Beside. The offset is in the view's axes, so the place moves with the
        // element's middle but does not turn with the element.
        _offset = point - MiddleOf(element);
        return;
    }
    const KOVMathCurve2D& curve = curves[_index];
    const double span = curve.EndParameter() - curve.StartParameter();
    _kind = Kind::OnCurve;
    // A ratio survives a change of the curve's parameters: 4 on a curve from 2 to 10 is kept as
    // 0.25, and gives 5 once the curve runs from 0 to 20. A span of 0 would divide by zero, so the
    // start is taken.
    _ratio = span > 0 ? (curve.Project(point).parameter - curve.StartParameter()) / span : 0;
}

// The constructor first finds an ordinary place, and then the kind is overridden. Index and ratio
// are not read for this kind, but the recorded position still serves when the annotation is gone.
Attachment Attachment::AtPositionOf(const KOVIDrwAnnotation_var& annotation)
{
    Attachment attachment(annotation, annotation->GetPosition(), KOVAssProjectingMode::Nearest);
    attachment._kind = Kind::Position;
    return attachment;
}

Attachment Attachment::MovedTo(const KOVBaseUnknown_var& element) const
{
    const KOVIDrwAnnotation_var annotation = element;
    // Only another annotation has a position to follow. On other elements the place is looked for
    // anew from the current point, and may turn out to be of another kind.
    if (_kind == Kind::Position && annotation)
        return AtPositionOf(annotation);
    return {element, Point(), _mode};
}

KOVMathPoint2D Attachment::Point() const
{
    const KOVBaseUnknown_var element = GetElement();
    return element ? Evaluate(element).value_or(_attachedAt) : _attachedAt;
}

KOVMathDirection2D Attachment::Outwards() const
{
    const KOVBaseUnknown_var element = GetElement();
    if (const PUXCurve2D_var geometry = element) {
        const KOVMathCurve2D& curve = geometry->GetCurve();
        const KOVMathVector2D left = curve.TangentAt(curve.Project(Point()).parameter).Perpendicular();
        // A closed curve that runs counter-clockwise has its inside on the left, so the way out is
        // to the right.
        return curve.IsClosed() ? -left : left;
    }
    return Point() - MiddleOf(element);
}

std::optional<KOVMathPoint2D> Attachment::Evaluate(const KOVBaseUnknown_var& element) const
{
    switch (_kind) {
    // An element can lose the part that the place was on (a dimension clipped, a polyline shortened): the place is
    // then the nearest of what is left to where it was taken, never wherever it last happened to be, so that undo and
    // redo find it again.
    case Kind::HotPoint:
        // If a polyline of 5 points is cut to 3, index 4 no longer exists and the nearest of the 3
        // is taken.
        if (const Points points = KOVDrwAnnotationServices::GetHotPoints(element); !points.empty())
            return points[_index < points.size() ? _index : NearestOf(points, _attachedAt)];
        break;
    case Kind::OnCurve:
        if (const Curves curves = CurvesOf(element); _index < curves.size())
            return PointAtRatio(curves[_index], _ratio);
        else if (!curves.empty())
            return curves[NearestOf(curves, _attachedAt)].Project(_attachedAt).point;
        break;
    case Kind::Beside:
        return MiddleOf(element) + _offset;
    case Kind::Position:
        // Only AtPositionOf sets this kind, and it does so for an annotation, so the conversion
        // holds.
        return KOVIDrwAnnotation_var(element)->GetPosition();
    }
    return std::nullopt;
}

} // namespace host

std::vector<KOVMathPoint2D> KOVDrwAnnotationServices::GetHotPoints(const KOVBaseUnknown_var& element)
{
    if (const PUXPoint2D_var point = element)
        return {point->GetPoint()};
    if (const KOVHandle<host::Annotation> annotation = element) {
        const auto places = annotation->GetOutline().Places();
        return {places.begin(), places.end()};
    }
    // The hot points of all curves stand one after the other, so an index counts across curves:
    // with two segments of three points each, 3 is the start of the second.
    host::Points points;
    for (const KOVMathCurve2D& curve : host::ShapeOf(element))
        std::ranges::copy(host::HotPointsOf(curve), std::back_inserter(points));
    return points;
}
