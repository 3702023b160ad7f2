#include "drawing/DressUp.h"
#include "drawing/Sketch.h"
#include "model/AnnotationFactory.h"

namespace host {

namespace {

/// How far the lines run past their geometry, on paper.
constexpr double overrun = 3;

/// The ellipse that a center line spans; that of a point has no size.
std::optional<KOVMathEllipse2D> SpanOf(const KOVBaseUnknown_var& element)
{
    if (const PUXCircle2D_var circle = element)
        return KOVMathEllipse2D{circle->GetArc().centre, {circle->GetArc().radius, 0}, circle->GetArc().radius};
    if (const PUXEllipse2D_var ellipse = element)
        return ellipse->GetEllipse();
    if (const PUXPoint2D_var point = element)
        return KOVMathEllipse2D{point->GetPoint()};
    return std::nullopt;
}

class CenterLine final : public Element, public KOVIDrwCenterLine, public KOVIOwner, public KOVIDrwMarkupable
{
    KOV_ELEMENT(CenterLine, Element, "DrwCenterLine");

    CenterLine(KOVBaseUnknown_var element, KOVBaseUnknown_var reference)
        : _element(std::move(element)), _reference(std::move(reference))
    {
        DependOn(_element);
        DependOn(_reference);
    }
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
        const KOVMathEllipse2D span = Span();
        const KOVMathDirection2D direction = Direction(span);
        const KOVMathVector2D along = direction * (span.majorAxis.Norm() + OnPaper(overrun));
        const KOVMathVector2D across = direction.Perpendicular() * (span.minorRadius + OnPaper(overrun));
        return {{span.centre - along, span.centre + along}, {span.centre - across, span.centre + across}};
    }

    KOVMathPoint2D GetCenter() const override { return Span().centre; }
    KOVUnicodeString GetOwner() const override { return *_owner; }
    void SetOwner(const KOVUnicodeString& owner) override { _owner.Edit() = owner; }
    KOVDescription Describe() const override { return KOVDescription{"centerLine"}.Add("centre", GetCenter()); }

protected:
    void Draw(KOV2DBagRep& bag) const override
    {
        // From the centre outwards, so that the chain lines cross on a dash and are symmetric.
        for (const KOVMathSegment2D& segment : GetSegments()) {
            bag.Add<KOV2DLineRep>(GetCenter(), segment.start);
            bag.Add<KOV2DLineRep>(GetCenter(), segment.end);
        }
    }

    KOVGraphicAttributeSet DefaultAttributes() const override
    {
        return KOVGraphicAttributeSet{.lineType = KOVLineType::Chain}.Over(Element::DefaultAttributes());
    }

private:
    KOVMathEllipse2D Span() const { return SpanOf(_element).value_or(_fixedSpan); }

    KOVMathDirection2D Direction(const KOVMathEllipse2D& span) const
    {
        if (const PUXLine2D_var line = _reference)
            return line->GetSegment().Line().direction;
        const std::optional<KOVMathEllipse2D> target = SpanOf(_reference);
        return target ? target->centre - span.centre : span.majorAxis;
    }

    KOVBaseUnknown_var _element;
    KOVBaseUnknown_var _reference;
    KOVMathEllipse2D _fixedSpan;
    Journaled<KOVUnicodeString> _owner{*this};
};

} // namespace

KOVIDrwCenterLine_var AnnotationFactory::CreateCenterLine(const KOVBaseUnknown_var& element,
                                                          const KOVBaseUnknown_var& reference)
{
    const KOVIDrwEltInView_var link = element;
    std::optional<KOVMathEllipse2D> span = SpanOf(element);
    if (!span || !link.IsAlive() || span->centre.AsVector().Norm() > GetDrwTolerance(KOVDrwTolerance::Infinite))
        return {};
    const KOVIView_var home = link->GetView();
    if (Self().IsEqual(home.Get()))
        return Self().Create<CenterLine>(element, reference);

    const KOVMathTransformation2D toThisView = Self().GetViewToSheetMatrix().Inverse() * home->GetViewToSheetMatrix();
    return Self().Create<CenterLine>(KOVMathEllipse2D{toThisView * span->centre, toThisView * span->majorAxis,
                                                      toThisView.Scale() * span->minorRadius});
}

} // namespace host
