#include "KOV2DBaseCenterLineRefCmd.h"

#include "KOVDressUpServices.h"
#include "drawing/AnnotationFactory.h"
#include "drawing/EditorToolbox.h"
#include "drawing/Sketch.h"

namespace {

constexpr const char* creationFailed = "KOVVelCenterLineCreationFailed";
constexpr const char* notAssociative = "KOVVelCtrlNonAssoc";

constexpr AgentBehavior selectionBehavior =
    AgentBehavior::Hover | AgentBehavior::MultiPick | AgentBehavior::Prehighlight;
constexpr AgentBehavior referenceBehavior = AgentBehavior::Hover | AgentBehavior::Prehighlight | AgentBehavior::Repeat;

} // namespace

KOV2DBaseCenterLineRefCmd::KOV2DBaseCenterLineRefCmd() : KOVStateCommand("CreateCenterLines") {}

KOV2DBaseCenterLineRefCmd::~KOV2DBaseCenterLineRefCmd()
{
    CleanListCenterLineable();
}

void KOV2DBaseCenterLineRefCmd::InitializeAgents(int mode)
{
    _objectAgent = CreatePathElementAgent("ObjectAgent A");
    _objectAgent->SetBehavior(selectionBehavior);
    _objectAgent->SetElementType(PUXCircle2D::ClassName());
    if (mode == 0) {
        _objectAgent->AddElementType(PUXPoint2D::ClassName());
        _pointIndication = new KOV2DPointIndication;
        _pointIndication->SetActivateMode();
        _pointIndication->SetRepeatMode(true);
    }
    AddCSOClient(_objectAgent);

    const auto referenceAgent = [this](const KOVString& name, AgentBehavior behavior, const char* type) {
        KOVPathElementAgent* agent = CreatePathElementAgent(name);
        agent->SetBehavior(behavior);
        agent->SetElementType(type);
        return agent;
    };
    _pointAgent = referenceAgent("PointA", referenceBehavior | AgentBehavior::SinglePath, PUXPoint2D::ClassName());
    _lineAgent = referenceAgent("LineA", referenceBehavior, PUXLine2D::ClassName());
    _circleAgent = referenceAgent("CircleA", referenceBehavior, PUXCircle2D::ClassName());

    _agentSet = new KOVAgentSet("AgentSet", AgentBehavior::AllMembers);
    _agentSet->AddDialogAgent(_circleAgent);
    _agentSet->AddDialogAgent(_pointAgent);
    _agentSet->AddDialogAgent(_lineAgent);
}

void KOV2DBaseCenterLineRefCmd::BuildGraph()
{
    InitializeAgents(0);
    KOVDialogState* pick = GetInitialState("State1");
    pick->AddDialogAgent(_objectAgent);
    pick->AddDialogAgent(_pointIndication);
    KOVDialogState* reference = AddDialogState("State2");
    reference->AddDialogAgent(_agentSet);

    AddTransition(pick, reference, IsOutputSet(_pointIndication), Action(&KOV2DBaseCenterLineRefCmd::GetRef));
    AddTransition(pick, reference, IsOutputSet(_objectAgent), Action(&KOV2DBaseCenterLineRefCmd::GetRef));
    AddTransition(reference, EndOfCommand,
                  IsLastModifiedAgentCondition(_agentSet) && Condition(&KOV2DBaseCenterLineRefCmd::CheckView),
                  Action(&KOV2DBaseCenterLineRefCmd::CreateCtrLine));
}

KOVStatusChangeRC KOV2DBaseCenterLineRefCmd::Activate(KOVCommand*, KOVNotification*)
{
    KOVDressUpServices::OfferProperties(GetEditor(), "CenterLine");
    return KOVStatusChangeRC::Completed;
}

KOVStatusChangeRC KOV2DBaseCenterLineRefCmd::Cancel(KOVCommand*, KOVNotification*)
{
    if (_pointCreated && _createdPoint.IsAlive())
        KOVDftModelToolbox::DeleteSpec(_createdPoint);
    KOVDressUpServices::OfferProperties(GetEditor(), {});
    return KOVStatusChangeRC::Completed;
}

KOVPathElementAgent* KOV2DBaseCenterLineRefCmd::CreatePathElementAgent(const KOVString& name)
{
    return KOVDressUpServices::CreatePathElementAgent(name);
}

KOVResult KOV2DBaseCenterLineRefCmd::SetTBProp(KOVIDrwCenterLine_var& element)
{
    return KOVDressUpServices::SetTBProp(GetEditor(), element);
}

KOVResult KOV2DBaseCenterLineRefCmd::CleanListCenterLineable()
{
    while (!_records.empty())
        _records.pop_back();
    return S_OK;
}

bool KOV2DBaseCenterLineRefCmd::GetRef(void*)
{
    CleanListCenterLineable();
    if (const KOVSO* selection = _objectAgent->GetListOfValues()) {
        _records = KOVAnalyzeSOForDressup::AnalyzeSO(*selection);
        if (selection->begin() == selection->end())
            return true;
        const KOVIView_var view = (*selection->begin())->FindElement<KOVIView>();
        if (view && KOVDressUpServices::IsLocked(view)) {
            RequestDelayedDestruction();
            return false;
        }
        _factory = view;
        return true;
    }
    if (!_pointIndication || !_pointIndication->IsOutputSet())
        return false;

    const KOVIView_var view = KOVDftEditorToolbox::GetActiveWorkingView();
    if (KOVDressUpServices::IsLocked(view)) {
        RequestDelayedDestruction();
        return false;
    }
    _factory = view;
    const KOVI2DPoint_var point = view ? KOVDressUpServices::CreateIndicatedPoint(view, *_pointIndication) : nullptr;
    const KOVMathPoint2D position = point ? point->GetPoint() : KOVMathPoint2D();
    if (point) {
        _createdPoint = point;
        _pointCreated = true;
    }
    const std::array centre{position.x, position.y};
    _records.push_back(
        std::make_unique<KOVAnalyzeSOForDressup>(centre.data(), KOVAnalyzeSOForDressup::PointRadius, point.Impl()));
    return true;
}

bool KOV2DBaseCenterLineRefCmd::CheckView(void*)
{
    KOVPathElement* path = nullptr;
    for (KOVPathElementAgent* agent : {_pointAgent.Get(), _lineAgent.Get(), _circleAgent.Get()}) {
        if (agent->IsOutputSet()) {
            path = agent->GetValue();
            _reference = agent->GetElementValue();
            break;
        }
    }
    const KOVIView_var view = path ? path->FindElement<KOVIView>() : nullptr;
    if (view && KOVDressUpServices::IsLocked(view)) {
        RequestDelayedDestruction();
        return false;
    }
    if (view && view->IsEqual(_factory.Get()))
        return true;
    // A refused reference must not stay valued, or the next pick would be read behind it.
    _reference = nullptr;
    _agentSet->InitializeAcquisition();
    return false;
}

std::vector<KOVBaseUnknown*> KOV2DBaseCenterLineRefCmd::TakenElements() const
{
    std::vector<KOVBaseUnknown*> elements;
    for (const auto& record : _records) {
        const bool lonePoint = _records.size() == 1 && record->GetRad() == KOVAnalyzeSOForDressup::PointRadius;
        if (record->GetObject() && (record->GetRad() >= 0 || lonePoint))
            elements.push_back(record->GetObject());
    }
    return elements;
}

void KOV2DBaseCenterLineRefCmd::Report(bool failed, bool isolated, const KOVString& failedKey,
                                       const KOVString& isolatedKey)
{
    if (failed || isolated)
        KOVDressUpServices::ShowWarning(failed ? failedKey : isolatedKey);
}

bool KOV2DBaseCenterLineRefCmd::CreateCtrLine(void*)
{
    bool failed = false;
    bool isolated = false;
    for (KOVBaseUnknown* element : TakenElements()) {
        KOVIDrwCenterLine_var centerLine = _factory ? _factory->CreateCenterLine(element, _reference) : nullptr;
        if (!centerLine) {
            failed = true;
            continue;
        }
        if (const KOVIOwner_var owner = centerLine; owner && _pointCreated)
            owner->SetOwner("PureIntDrw");
        _pointCreated = false;
        isolated = isolated || centerLine->GetAssociatedElements().IsEmpty();
        SetTBProp(centerLine);
    }
    if (!_records.empty())
        Report(failed, isolated, creationFailed, notAssociative);
    _agentSet->InitializeAcquisition();
    _objectAgent->InitializeAcquisition();
    return true;
}
