#include "KOV2DBaseCenterLineCmd.h"

#include "KOVAnalyzeSOForDressup.h"
#include "KOVDressUpServices.h"
#include "drawing/AnnotationFactory.h"
#include "drawing/EditorToolbox.h"
#include "drawing/Sketch.h"

namespace {

constexpr const char* creationFailed = "KOVVelCenterLineCreationFailed";
constexpr const char* notAssociative = "KOVVelCtrlNonAssoc";

/// A point counts only when it is all that was selected.
bool TakesCenterLine(const KOVAnalyzeSOForDressup& record, std::size_t recordCount)
{
    const bool lonePoint = recordCount == 1 && record.GetRad() == KOVAnalyzeSOForDressup::PointRadius;
    return record.GetObject() && (record.GetRad() >= 0 || lonePoint);
}

} // namespace

KOV2DBaseCenterLineCmd::KOV2DBaseCenterLineCmd() : KOVStateCommand("CreateCenterLines") {}

KOV2DBaseCenterLineCmd::~KOV2DBaseCenterLineCmd() = default;

void KOV2DBaseCenterLineCmd::BuildGraph()
{
    _selectionAgent = CreatePathElementAgent("_ObjectAgent A");
    _selectionAgent->SetBehavior(AgentBehavior::Hover | AgentBehavior::MultiPick | AgentBehavior::Prehighlight);
    _selectionAgent->SetElementType(PUXCircle2D::ClassName());
    _selectionAgent->AddElementType(PUXPoint2D::ClassName());
    _selectionAgent->AddElementType(PUXEllipse2D::ClassName());
    AddCSOClient(_selectionAgent);

    _pointIndication = new KOV2DPointIndication;
    _pointIndication->SetActivateMode();
    _pointIndication->SetRepeatMode(true);

    KOVDialogState* pick = GetInitialState("State1");
    pick->AddDialogAgent(_selectionAgent);
    pick->AddDialogAgent(_pointIndication);
    AddTransition(pick, EndOfCommand, IsOutputSet(_selectionAgent), Action(&KOV2DBaseCenterLineCmd::CreateCtrLine));
    AddTransition(pick, EndOfCommand, IsOutputSet(_pointIndication), Action(&KOV2DBaseCenterLineCmd::CreateCtrLine));
}

KOVStatusChangeRC KOV2DBaseCenterLineCmd::Activate(KOVCommand*, KOVNotification*)
{
    KOVDressUpServices::OfferProperties(GetEditor(), "CenterLine");
    return KOVStatusChangeRC::Completed;
}

KOVStatusChangeRC KOV2DBaseCenterLineCmd::Cancel(KOVCommand*, KOVNotification*)
{
    KOVDressUpServices::OfferProperties(GetEditor(), {});
    return KOVStatusChangeRC::Completed;
}

KOVPathElementAgent* KOV2DBaseCenterLineCmd::CreatePathElementAgent(const KOVString& name)
{
    return KOVDressUpServices::CreatePathElementAgent(name);
}

KOVResult KOV2DBaseCenterLineCmd::SetTBProp(KOVIDrwCenterLine_var& element)
{
    return KOVDressUpServices::SetTBProp(GetEditor(), element);
}

KOVResult KOV2DBaseCenterLineCmd::TestView(const KOVIView_var& view)
{
    return KOVDressUpServices::IsLocked(view) ? E_FAIL : S_OK;
}

bool KOV2DBaseCenterLineCmd::CreateCtrLine(void*)
{
    const KOVSO* selection = _selectionAgent->GetListOfValues();
    if (!selection)
        return _pointIndication->IsOutputSet() && MarkIndicatedPoint();
    if (!MarkSelection(*selection))
        return false;
    _selectionAgent->InitializeAcquisition();
    return true;
}

bool KOV2DBaseCenterLineCmd::MarkSelection(const KOVSO& selection)
{
    const auto records = KOVAnalyzeSOForDressup::AnalyzeSO(selection);
    if (records.empty())
        return true;
    const KOVIView_var view = (*selection.begin())->FindElement<KOVIView>();
    if (Failed(TestView(view)))
        return false;

    const KOVIDrwAnnotationFactory_var factory = view;
    bool anyFailed = false;
    bool anyIsolated = false;
    for (const auto& record : records) {
        if (!TakesCenterLine(*record, records.size()))
            continue;
        KOVIDrwCenterLine_var centerLine = factory ? factory->CreateCenterLine(record->GetObject(), {}) : nullptr;
        if (!centerLine) {
            anyFailed = true;
            continue;
        }
        SetTBProp(centerLine);
        anyIsolated = anyIsolated || centerLine->GetAssociatedElements().IsEmpty();
    }

    // One warning for the whole selection: a box for each circle would bury the user.
    if (anyFailed || anyIsolated)
        KOVDressUpServices::ShowWarning(anyFailed ? creationFailed : notAssociative);
    return true;
}

bool KOV2DBaseCenterLineCmd::MarkIndicatedPoint()
{
    const KOVIView_var view = KOVDftEditorToolbox::GetActiveWorkingView();
    if (Failed(TestView(view)))
        return false;
    if (CreateFreeCenterLine(view))
        return true;
    KOVDressUpServices::ShowWarning(creationFailed);
    return false;
}

KOVIDrwCenterLine_var KOV2DBaseCenterLineCmd::CreateFreeCenterLine(const KOVIView_var& view)
{
    const KOVIDrwAnnotationFactory_var annotationFactory = view;
    if (!annotationFactory)
        return {};
    const KOVI2DPoint_var point = KOVDressUpServices::CreateIndicatedPoint(view, *_pointIndication);
    if (!point)
        return {};
    KOVIDrwCenterLine_var centerLine = annotationFactory->CreateCenterLine(point, {});
    if (!centerLine) {
        KOVDftModelToolbox::DeleteSpec(point);
        return {};
    }
    if (const KOVIOwner_var owner = centerLine)
        owner->SetOwner("PureIntDrw");
    SetTBProp(centerLine);
    return centerLine;
}
