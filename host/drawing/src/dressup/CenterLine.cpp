/*
 * Draws the crossing center lines of a circle, ellipse or point as four branches from its centre.
 * A reference can turn the cross, and a circle as reference bends two of the branches about its
 * own centre. The shape is derived anew from the element and the reference at each request, and
 * drawing, segments, points and branch data all come from it, with the extensions added. An
 * element of another view is not followed: its span is converted to this view once and kept.
 */
#include "drawing/DressUp.h"
#include "drawing/Sketch.h"
#include "dressup/Overrun.h"
#include "model/AnnotationFactory.h"

#include <algorithm>

namespace host {

namespace {

constexpr int endCount = 4;

/// The ellipse that a center line spans; that of a point has no size.
std::optional<KOVMathEllipse2D> SpanOf(const KOVBaseUnknown_var& element)
{
    // A circle is an ellipse with both radii equal, its major axis laid along x; without a
    // reference the cross therefore stands upright in the view.
    if (const PUXCircle2D_var circle = element)
        return KOVMathEllipse2D{circle->GetArc().centre, {circle->GetArc().radius, 0}, circle->GetArc().radius};
    if (const PUXEllipse2D_var ellipse = element)
        return ellipse->GetEllipse();
    if (const PUXPoint2D_var point = element)
        return KOVMathEllipse2D{point->GetPoint()};
    return std::nullopt;
}

/// The arc about the pivot from the centre to the tip. Arcs run counter-clockwise, so one that turns the other way is
/// drawn as its points taken from the centre: a chain line must start with a dash at the centre.
KOVMathCurve2D BranchAbout(KOVMathPoint2D pivot, KOVMathPoint2D centre, KOVMathPoint2D tip)
{
    constexpr double relativeSag = 1e-5;
    const double start = (centre - pivot).Angle();
    // The sign decides the way of drawing. A tip 0.2 radians clockwise of the centre gives a sweep
    // of -0.2, and the arc built below starts at the tip and runs 0.2 back to the centre, which is
    // why its points are reversed.
    const double sweep = KOVSignedAngle((tip - pivot).Angle() - start);
    const double radius = centre.DistanceTo(pivot);
    if (sweep >= 0)
        return KOVMathArc2D{pivot, radius, start, sweep};
    // The allowed sag grows with the radius, so a large arc is not cut into more points than a
    // small one of the same sweep.
    std::vector<KOVMathPoint2D> points =
        KOVMathCurve2D(KOVMathArc2D{pivot, radius, start + sweep, -sweep}).Tessellate(relativeSag * radius);
    std::ranges::reverse(points);
    return KOVMathPolyline2D{std::move(points)};
}

/// Where a center line stands, before its extensions.
struct Shape
{
    KOVMathPoint2D centre;
    /// Of end 1; end 2 is a quarter turn to its left.
    KOVMathDirection2D direction;
    /// The length of branches 1 and 3, and of 2 and 4.
    double along = 0;
    double across = 0;
    // Set when branches 2 and 4 run on a circle about this point; without it they are straight.
    std::optional<KOVMathPoint2D> pivot;

    KOVMathVector2D BranchDirection(int end) const
    {
        const KOVMathVector2D first = direction;
        // Ends are numbered counter-clockwise from 1. For direction (1, 0), end 1 lies right, 2
        // up, 3 left and 4 down, so odd ends share one line and even ends the other.
        return end % 2 == 1 ? (end == 1 ? first : -first) : (end == 2 ? first.Perpendicular() : -first.Perpendicular());
    }

    double Length(int end) const { return end % 2 == 1 ? along : across; }

    KOVMathPoint2D End(int end, double extension) const
    {
        const double reach = Length(end) + extension;
        if (pivot && end % 2 == 0) {
            // Along the circle about the pivot, counter-clockwise for end 2.
            const double radius = centre.DistanceTo(*pivot);
            // The reach is measured along the arc, so dividing by the radius gives the turn: a
            // reach of 13 at radius 100 is 0.13 radians. GetShape sets a pivot just when it is
            // farther from the centre than the length tolerance, which keeps this division sound.
            const double angle = (end == 2 ? reach : -reach) / radius;
            return KOVMathTransformation2D::Rotation(angle, *pivot) * centre;
        }
        return centre + BranchDirection(end) * reach;
    }
};

class CenterLine final : public Element, public KOVIDrwCenterLine, public KOVIOwner, public KOVIDrwMarkupable
{
    KOV_ELEMENT(CenterLine, Element, "DrwCenterLine");

    CenterLine(KOVBaseUnknown_var element, KOVBaseUnknown_var reference)
        : _element(std::move(element)), _reference(std::move(reference))
    {
        DependOn(_element);
        DependOn(_reference);
    }
    // Used for a span taken over from another view; it has no element or reference and so depends
    // on neither.
    explicit CenterLine(const KOVMathEllipse2D& span) : _fixedSpan(span) {}

    KOVListValKOVISpecObject_var GetAssociatedElements() const override
    {
        KOVListValKOVISpecObject_var elements;
        for (const KOVISpecObject_var element : {_element, _reference}) {
            if (element.IsAlive())
                elements.Append(element);
        }
        return elements;
    }

    std::vector<KOVMathSegment2D> GetSegments() const override
    {
        const Shape shape = GetShape();
        // The line through ends 3 and 1 comes first, the one through 4 and 2 second. Path lines
        // remember their segment by this position, so the order must stay. With a pivot the second
        // is an arc and is left out.
        std::vector<KOVMathSegment2D> segments{{shape.End(3, Extension(3)), shape.End(1, Extension(1))}};
        if (!shape.pivot)
            segments.push_back({shape.End(4, Extension(4)), shape.End(2, Extension(2))});
        return segments;
    }

    std::vector<KOVMathPoint2D> GetPointsAndKind(int& kind) const override
    {
        const Shape shape = GetShape();
        // The order is fixed: the centre, ends 1 to 4, then the pivot if there is one, which makes
        // five or six points. Describe picks the ends by their position.
        std::vector<KOVMathPoint2D> points{shape.centre};
        for (int end = 1; end <= endCount; ++end)
            points.push_back(shape.End(end, Extension(end)));
        if (shape.pivot)
            points.push_back(*shape.pivot);
        kind = static_cast<int>(shape.pivot ? KOVDrwCenterLineKind::Pivoting : KOVDrwCenterLineKind::Plain);
        return points;
    }

    KOVRawColldouble GetExtensions() const override
    {
        return std::vector<double>(_extensions->begin(), _extensions->end());
    }

    void SetExtensions(const KOVRawColldouble& extensions) override
    {
        std::array<double, endCount> values = *_extensions;
        // A shorter list leaves the remaining ends alone, surplus values are ignored, and a value
        // that is not finite keeps the old one.
        for (int end = 1; end <= std::min(endCount, extensions.Size()); ++end) {
            if (std::isfinite(extensions[end]))
                values[std::size_t(end - 1)] = extensions[end];
        }
        if (values != *_extensions)
            _extensions.Edit() = values;
    }

    KOVDrwCenterLineBranches GetBranchData() const override
    {
        const Shape shape = GetShape();
        KOVDrwCenterLineBranches branches;
        for (int end = 1; end <= endCount; ++end) {
            // This is the direction at the centre. For ends 2 and 4 of a pivoting line it is the
            // tangent there, so the tip does not lie on it.
            const KOVMathVector2D direction = shape.BranchDirection(end);
            const KOVMathPoint2D tip = shape.End(end, Extension(end));
            branches.lengths.Append(shape.Length(end));
            branches.extensions.Append(Extension(end));
            branches.directionsX.Append(direction.x);
            branches.directionsY.Append(direction.y);
            branches.endsX.Append(tip.x);
            branches.endsY.Append(tip.y);
        }
        return branches;
    }

    KOVMathPoint2D GetCenter() const override { return GetShape().centre; }
    KOVUnicodeString GetOwner() const override { return *_owner; }
    void SetOwner(const KOVUnicodeString& owner) override { _owner.Edit() = owner; }

    KOVDescription Describe() const override
    {
        int kind = 0;
        std::vector<KOVMathPoint2D> points = GetPointsAndKind(kind);
        KOVDescription description{"centerLine"};
        description.Add("centre", points.front())
            .Add("ends", std::vector<KOVDescribedValue>(points.begin() + 1, points.begin() + 1 + endCount))
            .Add("extensions", std::vector<double>(_extensions->begin(), _extensions->end()));
        if (_reference)
            description.Add("reference", KOVDescribedName(_reference));
        return description;
    }

protected:
    void OnCreated() override
    {
        Element::OnCreated();
        _extensions.Edit().fill(OnPaper(dressUpOverrun));
    }

    /// A dimension from the circle's centre carries the line's branches on, so it changes with them.
    void OnTouch() override
    {
        // Nothing is passed on when the element is no feature, or when there is none because the
        // span is fixed.
        if (const KOVHandle<Feature> element = _element)
            element->TouchDependents();
    }

    void Draw(KOV2DBagRep& bag) const override
    {
        // From the centre outwards, so that the chain lines cross on a dash and are symmetric.
        const Shape shape = GetShape();
        for (int end = 1; end <= endCount; ++end) {
            const KOVMathPoint2D tip = shape.End(end, Extension(end));
            if (shape.pivot && end % 2 == 0) {
                bag.Add<KOV2DCurveRep>(BranchAbout(*shape.pivot, shape.centre, tip));
            } else {
                bag.Add<KOV2DLineRep>(shape.centre, tip);
            }
        }
    }

    KOVGraphicAttributeSet DefaultAttributes() const override
    {
        return KOVGraphicAttributeSet{.lineType = KOVLineType::Chain}.Over(Element::DefaultAttributes());
    }

private:
    double Extension(int end) const { return (*_extensions)[std::size_t(end - 1)]; }

    Shape GetShape() const
    {
        // A center line built from a span has no element to ask, so it takes the fixed span.
        const KOVMathEllipse2D span = SpanOf(_element).value_or(_fixedSpan);
        // Without a usable reference this holds: branches 1 and 3 lie on the major axis, 2 and 4
        // across it.
        Shape shape{span.centre, span.majorAxis, span.majorAxis.Norm(), span.minorRadius};
        if (const PUXLine2D_var line = _reference) {
            shape.direction = line->GetSegment().Line().direction;
        } else if (const KOVIDrwAxisLine_var axis = _reference; axis.IsAlive() && !axis->GetSegments().empty()) {
            shape.direction = axis->GetSegments().front().Line().direction;
        } else if (const std::optional<KOVMathEllipse2D> target = SpanOf(_reference)) {
            // With the element at (10, 0) and the reference at (0, 0), this is (10, 0). A point or
            // ellipse as reference makes end 1 look towards it, along (-1, 0); a circle makes end
            // 1 look away from it, along (1, 0), and becomes the pivot at radius 10.
            const KOVMathVector2D away = span.centre - target->centre;
            const bool pivots = PUXCircle2D_var(_reference) && away.Norm() > GetDrwTolerance(KOVDrwTolerance::Length);
            // Coinciding centres give no direction, so the major axis is used instead.
            shape.direction = away.IsZero() ? KOVMathDirection2D(span.majorAxis) : KOVMathDirection2D(-away);
            if (pivots) {
                shape.direction = away;
                shape.pivot = target->centre;
            }
        }
        return shape;
    }

    KOVBaseUnknown_var _element;
    KOVBaseUnknown_var _reference;
    KOVMathEllipse2D _fixedSpan;
    Journaled<KOVUnicodeString> _owner{*this};
    Journaled<std::array<double, endCount>> _extensions{*this};
};

} // namespace

KOVIDrwCenterLine_var AnnotationFactory::CreateCenterLine(const KOVBaseUnknown_var& element,
                                                          const KOVBaseUnknown_var& reference)
{
    const KOVIDrwEltInView_var link = element;
    std::optional<KOVMathEllipse2D> span = SpanOf(element);
    // The element must have a span and belong to a view; the limit is tested in the coordinates of
    // that view.
    if (!span || !link.IsAlive() || span->centre.AsVector().Norm() > GetDrwTolerance(KOVDrwTolerance::Infinite))
        return {};
    const KOVIView_var home = link->GetView();
    if (Self().IsEqual(home.Get()))
        return Self().Create<CenterLine>(element, reference);

    // Read from the right, this takes a point from its home view to the sheet and from there into
    // this view. The minor radius is a bare length and needs just the scale: from a view at 0.5
    // into one at 1, a radius of 20 becomes 10.
    const KOVMathTransformation2D toThisView = Self().GetViewToSheetMatrix().Inverse() * home->GetViewToSheetMatrix();
    return Self().Create<CenterLine>(KOVMathEllipse2D{toThisView * span->centre, toThisView * span->majorAxis,
                                                      toThisView.Scale() * span->minorRadius});
}

} // namespace host
