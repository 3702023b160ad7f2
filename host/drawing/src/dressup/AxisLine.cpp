/*
 * Places an axis line between two elements of a view and keeps it in step with them. The factory
 * method finds a partner for a single outline if none is given, works out the base segment once to
 * see that there is one, and creates the element with it. Afterwards the element works the base
 * out anew at each request, and drawing and description lengthen it by the two extensions. If the
 * references no longer give a base, the last one found is used.
 */
#include "drawing/DressUp.h"
#include "drawing/Generated.h"
#include "drawing/Sketch.h"
#include "dressup/Overrun.h"
#include "model/AnnotationFactory.h"

namespace host {

namespace {

/// The axis between two lines: the line midway between them, or the bisector of their angle, over the part of it that
/// both cover, else over all that either covers. It runs the way the first one does.
std::optional<KOVMathSegment2D> SymmetryAxis(KOVMathSegment2D first, KOVMathSegment2D second)
{
    // A line without length has no direction, so no axis can be derived from it.
    if (first.Length() <= KOVMathLengthTolerance || second.Length() <= KOVMathLengthTolerance)
        return std::nullopt;
    const KOVMathDirection2D way = first.end - first.start;
    // Both lines must run the same way before their directions are added. With the first along (1,
    // 0) and the second from (10, 4) to (0, 4), the product is negative and the second is turned;
    // otherwise the sum would belong to the other bisector, or nearly vanish for almost parallel
    // lines.
    if (way.Dot(second.end - second.start) < 0)
        std::swap(second.start, second.end);
    const KOVMathLine2D other = second.Line();

    KOVMathLine2D axis;
    if (const std::optional<KOVMathPoint2D> crossing = first.Line().Intersect(other)) {
        // The sum of two directions of equal length halves their angle: (1, 0) and (0, 1) give an
        // axis at 45 degrees through the crossing.
        axis = {*crossing, KOVMathDirection2D(way + other.direction)};
    } else {
        // Parallel lines have no crossing, so the axis starts halfway between the first line's
        // start and its foot on the other line. For y = 0 and y = 4 with a start at (0, 0), the
        // foot is (0, 4) and the axis passes through (0, 2).
        const KOVMathPoint2D foot = other.EvalPoint(other.direction.Dot(first.start - other.origin));
        axis = {KOVInterpolate(first.start, foot, 0.5), way};
    }
    const auto along = [&axis](KOVMathPoint2D point) { return axis.direction.Dot(point - axis.origin); };
    // The braces select the overload of minmax that returns values; the one with two arguments
    // would return references to temporaries that are gone after this line.
    const auto [low1, high1] = std::minmax({along(first.start), along(first.end)});
    const auto [low2, high2] = std::minmax({along(second.start), along(second.end)});
    // The common part comes first: spans 0 to 10 and 4 to 15 give 4 to 10. Spans 0 to 3 and 5 to 8
    // give 5 and 3, which is no length, so the axis then takes the whole reach from 0 to 8.
    double low = std::max(low1, low2);
    double high = std::min(high1, high2);
    if (high - low <= KOVMathLengthTolerance)
        std::tie(low, high) = std::pair(std::min(low1, low2), std::max(high1, high2));
    return KOVMathSegment2D{axis.EvalPoint(low), axis.EvalPoint(high)};
}

/// The line of two centres, from the far side of the first circle to the far side of the second.
std::optional<KOVMathSegment2D> AcrossCircles(const KOVMathArc2D& first, const KOVMathArc2D& second)
{
    const KOVMathVector2D between = second.centre - first.centre;
    if (between.Norm() <= GetDrwTolerance(KOVDrwTolerance::Length))
        return std::nullopt;
    // Concentric circles have been turned away above, as they give no direction. Centres 10 apart
    // with radii 2 and 3 give a segment from -2 to 13 along the line of centres, 15 long.
    const KOVMathDirection2D way = between;
    return KOVMathSegment2D{first.centre - way * first.radius, second.centre + way * second.radius};
}

std::optional<KOVMathPoint2D> CentreOf(const KOVBaseUnknown_var& element)
{
    if (const PUXPoint2D_var point = element)
        return point->GetPoint();
    if (const PUXLine2D_var line = element)
        return KOVInterpolate(line->GetSegment().start, line->GetSegment().end, 0.5);
    if (const PUXCircle2D_var circle = element)
        return circle->GetArc().centre;
    if (const PUXEllipse2D_var ellipse = element)
        return ellipse->GetEllipse().centre;
    // The general curve is tried last, so that the kinds above use their own centre and not that
    // of a bounding box.
    if (const PUXCurve2D_var curve = element)
        return curve->GetCurve().BoundingBox().Centre();
    return std::nullopt;
}

/// The geometry of an axis between two elements of one view.
std::optional<KOVMathSegment2D> AxisBetween(const KOVBaseUnknown_var& first, const KOVBaseUnknown_var& second)
{
    // An empty result tells the factory method to create nothing, and an existing axis line to
    // keep its last base.
    if (!first.IsAlive() || !second.IsAlive())
        return std::nullopt;
    if (const PUXLine2D_var a = first, b = second; a && b)
        return SymmetryAxis(a->GetSegment(), b->GetSegment());
    if (const PUXCircle2D_var a = first, b = second; a && b)
        return AcrossCircles(a->GetArc(), b->GetArc());
    // Pairs of unlike kinds, such as a line and a circle, and pairs of points, ellipses or other
    // curves are joined from centre to centre.
    const std::optional<KOVMathPoint2D> start = CentreOf(first);
    const std::optional<KOVMathPoint2D> end = CentreOf(second);
    if (!start || !end || start->DistanceTo(*end) <= GetDrwTolerance(KOVDrwTolerance::Length))
        return std::nullopt;
    return KOVMathSegment2D{*start, *end};
}

/// The other outline, parallel to it, that the feature of a generated straight outline gives in its view.
KOVBaseUnknown_var OtherSilhouette(const KOVIView_var& view, const KOVBaseUnknown_var& element)
{
    const KOVIDrawItem_var item = element;
    const PUXLine2D_var line = element;
    const KOVIDrwResult_var result = view;
    const KOVIHlrView_var generated = result ? result->GetResult() : nullptr;
    // Needs a straight silhouette with a known product in a view that has a generated result;
    // whatever else comes in has no partner.
    if (!item || !line || !generated || item->GetItemCode() != KOVIDrawItem::Code::Silhouette || !item->GetProduct())
        return {};
    const KOVMathVector2D way = line->GetSegment().end - line->GetSegment().start;
    for (const KOVIDrawItem_var& other : generated->GetDrawItems(item->GetProduct())) {
        const PUXLine2D_var otherLine = other;
        if (!otherLine || other.Impl() == item.Impl() || other->GetItemCode() != KOVIDrawItem::Code::Silhouette ||
            other->GetFeature().Impl() != item->GetFeature().Impl())
            continue;
        const KOVMathVector2D otherWay = otherLine->GetSegment().end - otherLine->GetSegment().start;
        // The distance test passes over further pieces of the same straight outline, which are
        // parallel too but lie at distance 0 and would give no axis between two sides. The first
        // outline that fits is taken.
        if (way.IsParallel(otherWay, GetDrwTolerance(KOVDrwTolerance::AngleInRadians)) &&
            otherLine->GetSegment().Line().DistanceTo(line->GetSegment().start) > KOVMathLengthTolerance)
            return other;
    }
    return {};
}

class AxisLine final : public Element, public KOVIDrwAxisLine, public KOVIDrwMarkupable
{
    KOV_ELEMENT(AxisLine, Element, "DrwAxisLine");

    AxisLine(KOVBaseUnknown_var first, KOVBaseUnknown_var second, const KOVMathSegment2D& base)
        : _first(std::move(first)), _second(std::move(second)), _lastBase(base)
    {
        DependOn(_first);
        DependOn(_second);
    }

    KOVListValKOVISpecObject_var GetAssociatedElements() const override
    {
        KOVListValKOVISpecObject_var elements;
        // A reference that is gone is left out, so the list can hold fewer than two elements.
        for (const KOVISpecObject_var element : {_first, _second}) {
            if (element.IsAlive())
                elements.Append(element);
        }
        return elements;
    }

    std::vector<KOVMathSegment2D> GetSegments() const override
    {
        const KOVMathSegment2D base = Base();
        const KOVMathDirection2D way = base.end - base.start;
        // The extensions are lengths along the base: 3 at both ends turns a base from (0, 0) to
        // (10, 0) into one from (-3, 0) to (13, 0). A negative one shortens it.
        return {{base.start - way * _extensions->first, base.end + way * _extensions->second}};
    }

    void GetGeometry(std::vector<KOVMathSegment2D>& lines, KOVRawColldouble& starts,
                     KOVRawColldouble& ends) const override
    {
        // The base is given without its extensions, which callers get from GetExtensions.
        lines = {Base()};
        starts = {0.0};
        ends = {1.0};
    }

    void GetExtensions(KOVRawColldouble& start, KOVRawColldouble& end) const override
    {
        start = {_extensions->first};
        end = {_extensions->second};
    }

    void SetExtensions(const KOVRawColldouble& start, const KOVRawColldouble& end) override
    {
        std::pair<double, double> values = *_extensions;
        // These arrays count from 1. An empty array or a value that is not finite leaves that end
        // as it was.
        if (!start.IsEmpty() && std::isfinite(start[1]))
            values.first = start[1];
        if (!end.IsEmpty() && std::isfinite(end[1]))
            values.second = end[1];
        // Edit is called just for a real difference, so that setting the present values again
        // changes nothing.
        if (values != *_extensions)
            _extensions.Edit() = values;
    }

    KOVDescription Describe() const override
    {
        const KOVMathSegment2D drawn = GetSegments().front();
        return KOVDescription{"axisLine"}
            .Add("from", drawn.start)
            .Add("to", drawn.end)
            .Add("extensions", std::vector<double>{_extensions->first, _extensions->second});
    }

protected:
    void OnCreated() override
    {
        Element::OnCreated();
        _extensions.Edit() = {OnPaper(dressUpOverrun), OnPaper(dressUpOverrun)};
    }

    void Draw(KOV2DBagRep& bag) const override
    {
        const KOVMathSegment2D drawn = GetSegments().front();
        bag.Add<KOV2DLineRep>(drawn.start, drawn.end);
    }

    KOVGraphicAttributeSet DefaultAttributes() const override
    {
        return KOVGraphicAttributeSet{.lineType = KOVLineType::Chain}.Over(Element::DefaultAttributes());
    }

private:
    /// While its references stand it follows them; else it stays where they last put it.
    KOVMathSegment2D Base() const
    {
        // The base is also kept when the references are alive but give no axis, for example when a
        // line has shrunk below the tolerance.
        if (const std::optional<KOVMathSegment2D> base = AxisBetween(_first, _second))
            _lastBase = *base;
        return _lastBase;
    }

    KOVBaseUnknown_var _first;
    KOVBaseUnknown_var _second;
    mutable KOVMathSegment2D _lastBase;
    Journaled<std::pair<double, double>> _extensions{*this};
};

bool IsIn(const KOVIView_var& view, const KOVBaseUnknown_var& element)
{
    const KOVIDrwEltInView_var link = element;
    return link.IsAlive() && view->IsEqual(link->GetView().Get());
}

} // namespace

KOVIDrwAxisLine_var AnnotationFactory::CreateAxisLine(const KOVBaseUnknown_var& first, const KOVBaseUnknown_var& second)
{
    const KOVIView_var view = &Self();
    // The second element may be left out, but if given it must stand in this view like the first.
    if (!IsIn(view, first) || (second && !IsIn(view, second)))
        return {};
    // When no partner is found this stays empty, AxisBetween then gives nothing, and no axis line
    // is created.
    const KOVBaseUnknown_var partner = second ? second : OtherSilhouette(view, first);
    const std::optional<KOVMathSegment2D> base = AxisBetween(first, partner);
    if (!base || base->start.AsVector().Norm() > GetDrwTolerance(KOVDrwTolerance::Infinite))
        return {};
    return Self().Create<AxisLine>(first, partner, *base);
}

} // namespace host
