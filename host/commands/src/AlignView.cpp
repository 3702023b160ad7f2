#include "commands/AlignView.h"

#include "drawing/Sketch.h"
#include "visualisation/Representation.h"

namespace {

KOVMathPoint2D ToSheet(const KOVIView_var& view, KOVMathPoint2D point)
{
    return KOVDrwCoordConverter(view).ViewToSheet(point);
}

bool IsLineLike(ElementTypeForViewAlignment type)
{
    return type != ElementTypeForViewAlignment::Point;
}

} // namespace

KOVResult KOVHuxAlignViewService::GetDataFromSelection(const KOVBaseUnknown_var& element, KOVMathPoint2D,
                                                       const KOVIView_var& view, ElementTypeForViewAlignment& type,
                                                       KOVMathPoint2D& p1, KOVMathPoint2D& p2)
{
    if (!element || !view)
        return E_INVALIDARG;
    if (const KOVIDrwCallout_var callout = element) {
        type = ElementTypeForViewAlignment::Callout;
        p1 = ToSheet(view, callout->GetCallingLine().start);
        p2 = ToSheet(view, callout->GetCallingLine().end);
        return S_OK;
    }
    if (const PUXLine2D_var segment = element) {
        type = ElementTypeForViewAlignment::Line;
        p1 = ToSheet(view, segment->GetSegment().start);
        p2 = ToSheet(view, segment->GetSegment().end);
        return S_OK;
    }
    std::optional<KOVMathPoint2D> point;
    if (const PUXPoint2D_var sketched = element)
        point = sketched->GetPoint();
    else if (const PUXCircle2D_var circle = element)
        point = circle->GetArc().centre;
    if (!point)
        return S_FALSE;
    type = ElementTypeForViewAlignment::Point;
    p1 = p2 = ToSheet(view, *point);
    return S_OK;
}

std::optional<KOVMathVector2D> KOVHuxAlignViewService::GetOffset(ElementTypeForViewAlignment elementType,
                                                                 KOVMathPoint2D e1, KOVMathPoint2D e2,
                                                                 ElementTypeForViewAlignment referenceType,
                                                                 KOVMathPoint2D r1, KOVMathPoint2D r2)
{
    const bool elementIsLine = IsLineLike(elementType) && !(e2 - e1).IsZero();
    const bool referenceIsLine = IsLineLike(referenceType) && !(r2 - r1).IsZero();
    if (elementIsLine && referenceIsLine) {
        const KOVMathLine2D element = KOVMathLine2D::Through(e1, e2);
        if (!element.direction.IsParallel(r2 - r1))
            return std::nullopt;
        return r1 - element.Project(r1);
    }
    if (referenceIsLine)
        return KOVMathLine2D::Through(r1, r2).Project(e1) - e1;
    if (elementIsLine)
        return r1 - KOVMathLine2D::Through(e1, e2).Project(r1);
    const KOVMathVector2D gap = r1 - e1;
    return std::abs(gap.x) <= std::abs(gap.y) ? KOVMathVector2D{gap.x, 0} : KOVMathVector2D{0, gap.y};
}

KOVHuxAlignViewCmd::KOVHuxAlignViewCmd(const KOVString& name) : KOVStateCommand(name) {}

void KOVHuxAlignViewCmd::BuildGraph()
{
    KOVPathElementAgent* toAlign = nullptr;
    KOVPathElementAgent* reference = nullptr;
    const KOVResult made = CreateAgents(toAlign, reference);
    _toAlign = toAlign;
    _reference = reference;
    if (Failed(made) || !toAlign || !reference) {
        RequestDelayedDestruction();
        return;
    }
    for (KOVPathElementAgent* agent : {toAlign, reference}) {
        agent->AddElementType(PUXCurve2D::ClassName());
        agent->AddElementType(PUXPoint2D::ClassName());
        AddElementTypes(agent);
    }

    KOVDialogState* element = GetInitialState("SelectElement");
    element->AddDialogAgent(_toAlign);
    KOVDialogState* target = AddDialogState("SelectReference");
    target->AddDialogAgent(_reference);
    AddTransition(element, target, IsOutputSet(_toAlign), Action(&KOVHuxAlignViewCmd::TakeElement).DeclareNoUndo());
    AddTransition(target, EndOfCommand, IsOutputSet(_reference), Action(&KOVHuxAlignViewCmd::Align));
}

bool KOVHuxAlignViewCmd::TakeElement(void*)
{
    SetPreviewFlag(_toAlign, 1);
    _toAlign->OnModify();
    return true;
}

bool KOVHuxAlignViewCmd::Align(void*)
{
    ElementTypeForViewAlignment elementType{};
    ElementTypeForViewAlignment referenceType{};
    KOVMathPoint2D e1, e2, r1, r2;
    if (GetAlignmentData(_toAlign, elementType, e1, e2) != S_OK ||
        GetAlignmentData(_reference, referenceType, r1, r2) != S_OK)
        return false;
    const KOVPathElement* path = _toAlign->GetValue();
    const KOVIView_var view = path ? path->FindElement<KOVIView>() : nullptr;
    const KOVIDftViewMakeUp_var makeUp = KOVDftModelToolbox::FindMakeup(view);
    const std::optional<KOVMathVector2D> offset =
        KOVHuxAlignViewService::GetOffset(elementType, e1, e2, referenceType, r1, r2);
    if (!makeUp || !offset || KOVPemWIVToolbox::GetLockStatus(view))
        return false;
    makeUp->SetPosition(makeUp->GetPosition() + *offset);
    return true;
}

KOVHandle<KOVRep> KOVAlignViewAgent2DGeoVisuAdapter::BuildRep()
{
    const auto bag = KOVMake<KOV2DBagRep>();
    ElementTypeForViewAlignment type{};
    KOVMathPoint2Df p1, p2;
    if (GetAlignmentPoints(type, p1, p2) != S_OK)
        return bag;
    constexpr KOVGraphicAttributeSet dashed{KOVColors::Preview, KOVLineType::Dashed, KOVThickness::Thin,
                                            KOVPriority::Preview};
    const KOVMathPoint2D start{p1.x, p1.y};
    const KOVMathPoint2D end{p2.x, p2.y};
    if (start.IsNear(end))
        bag->Add<KOV2DPointRep>(start, KOVSymbol::Cross, dashed);
    else
        bag->Add<KOV2DLineRep>(start, end, dashed);
    bag->SetPickable(false);
    return bag;
}
