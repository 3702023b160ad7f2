#include "KOVQuickDimSelectionEngineExt.h"

#include "KOVDimIntersectionAgentExt.h"
#include "KOVDimQueries.h"
#include "drawing/DimensionServices.h"
#include "drawing/EditorToolbox.h"
#include "drawing/Sketch.h"
#include "system/Catalog.h"
#include "system/Check.h"
#include "system/Settings.h"

namespace {

/// The value of "DimCircle" by which a dimension is attached to a circle's edge, not to its centre.
constexpr int DimensionOnEdge = 1;

/// The ends and the centre of a sketched curve.
std::vector<KOVBaseUnknown_var> ImplicitPointsOf(const KOVI2DCurve_var& curve)
{
    std::vector<KOVBaseUnknown_var> points;
    if (curve)
        points = {curve->GetStartPoint(), curve->GetEndPoint(), curve->GetCenterPoint()};
    std::erase(points, nullptr);
    return points;
}

} // namespace

KOVQuickDimSelectionEngineExt::KOVQuickDimSelectionEngineExt(KOVCommand* father, const KOVString& name, Mode mode)
    : KOVStateCommand(name, AgentBehavior::None, KOVCommandMode::Undefined), _mode(mode)
{
    SetFather(father);
}

KOVQuickDimSelectionEngineExt::~KOVQuickDimSelectionEngineExt() = default;

void KOVQuickDimSelectionEngineExt::BuildGraph()
{
    using Self = KOVQuickDimSelectionEngineExt;

    _indicationAgent = new KOVIndicationAgent("IndicationPt", AgentBehavior::Repeat | AgentBehavior::NoStep);
    if (HasMode(Mode::MouseTracking)) {
        _indicationAgent->SetBehavior(AgentBehavior::Hover);
        _indicationAgent->SetFilter(Filter(&Self::MouseTrackingAction));
    }
    _intersectionAgent = CreateIntersectionAgent("IntersectionAgent");
    if (_intersectionAgent && _style != Style::Selection)
        _intersectionAgent->LockAgent(true);
    _pathAgent = CreatePathElementAgent("QuickDim_PathElt");
    _pathAgent->SetFilter(Filter(&Self::FilterSelection));

    _agentSet = new KOVAgentSet("AcquisitionAgentSet", AgentBehavior::AllMembers);
    _agentSet->AddDialogAgent(_intersectionAgent);
    _agentSet->AddDialogAgent(_indicationAgent);
    _agentSet->AddDialogAgent(_pathAgent);

    KOVDialogState* state = GetInitialState("FirstState");
    AddSupplementaryAgentsAndTransitions(_agentSet, state);
    state->AddDialogAgent(_agentSet);

    const KOVStateCondition allowed = Condition(&Self::Condition_IndicationAllowed);
    AddTransition(state, state, allowed && IsOutputSet(_intersectionAgent),
                  Action(&Self::Action_Intersection).DeclareNoUndo());
    AddTransition(state, state, allowed && IsOutputSet(_pathAgent),
                  Action(&Self::AnalyseElt).Then(Action(&Self::DefineMessage)).DeclareNoUndo());
    AddTransition(state, EndOfCommand, Condition(&Self::IndicationCond),
                  Action(&Self::Action_CreateObjects).DeclareNoUndo());
}

KOVStatusChangeRC KOVQuickDimSelectionEngineExt::Activate(KOVCommand*, KOVNotification* notification)
{
    DefineMessage();
    _generalModifier = KOVModifiers::None;
    const auto* activation = KOVSysDynamicCast<KOVStateActivateNotification>(notification);
    if (activation && activation->GetType() == KOVStateActivateNotification::Type::Resume)
        return KOVStatusChangeRC::Completed;

    if (!_viewer)
        _viewer = KOVPemViewerToolbox::GetCurrentViewer();
    KOVSktEditorToolbox::EmptySO();
    return KOVStatusChangeRC::Aborted;
}

KOVStatusChangeRC KOVQuickDimSelectionEngineExt::Cancel(KOVCommand*, KOVNotification* notification)
{
    _picks.clear();
    _redoElements.clear();
    _indicationAllowed = true;

    const auto* cancel = KOVSysDynamicCast<KOVStateCancelNotification>(notification);
    if (cancel && cancel->GetType() != KOVCancelType::Escape)
        Action_CreateObjects(nullptr);
    DeleteCreatedObjects(0);
    InitializeAgents();
    return KOVStatusChangeRC::Completed;
}

void KOVQuickDimSelectionEngineExt::DeleteCreatedObjects(std::size_t kept)
{
    for (; _createdObjects.size() > kept; _createdObjects.pop_back())
        KOVDftModelToolbox::DeleteSpec(_createdObjects.back());
}

void KOVQuickDimSelectionEngineExt::RefuseLastPick()
{
    BeforeUndoCleanSelection(nullptr);
    DeleteCreatedObjects(_createdBeforeLastPick);
}

void KOVQuickDimSelectionEngineExt::SetStyle(Style style)
{
    _style = style;
    _mode = style == Style::Selection ? _mode & ~Mode::NoElement : _mode | Mode::NoElement;
    DefineMessage();
    if (_intersectionAgent)
        _intersectionAgent->LockAgent(style == Style::Direction);
}

void KOVQuickDimSelectionEngineExt::ForgetView()
{
    if (_picks.empty())
        _workingView = nullptr;
}

void KOVQuickDimSelectionEngineExt::SetView(const KOVIView_var& view)
{
    if (!_workingView)
        _workingView = view;
}

void* KOVQuickDimSelectionEngineExt::SendCommandSpecificObject(const char* name, KOVNotification*)
{
    const std::string_view query = name ? name : "";
    if (query == "KOVAnn3D2DSelection")
        return _lastSelection.get();
    if (query == KOVIView::ClassName())
        return KOVIView_var(_workingView).Detach();
    if (query == "KOVMathPoint2DInSheet")
        return &_pointInSheet;
    if (query == "KOVMathPoint2DInView")
        return &_pointInView;
    return query == "GeneralModifier" ? &_generalModifier : nullptr;
}

bool KOVQuickDimSelectionEngineExt::AnalyseElt(void*)
{
    if (!KOV_CHECK_TEXT(_pathAgent->IsOutputSet(), "Invalid valuation of _PathElt"))
        return false;
    const std::optional<PathData> data = FindPathElementData(_pathAgent);
    InitializeAgents();
    if (!KOV_CHECK_TEXT(data, "Failed to find PathElement data") || !KOV_CHECK_POINTER(data->path->Leaf()))
        return false;

    return TakePick(data->elementView, false, [&] {
        int dimCircle = 0;
        ReadDimCircle(dimCircle);
        const KOVAnnInfo info = dimCircle == DimensionOnEdge ? KOVAnnInfo::OnCurve : KOVAnnInfo::Centre;
        auto selection = CreateAndStoreSelection(data->path->Leaf(), GetPickPoint(), info, data->product);
        if (!selection)
            KOV_FAIL_CHECK("Failed to CreateAndStoreSelection");
        return selection;
    });
}

bool KOVQuickDimSelectionEngineExt::Action_Intersection(void*)
{
    _intersectionAgent->InitializeAcquisition();
    InitializeAgents();
    const KOVHandle<KOVPathElement> line = _intersectionAgent->GetFirstPath();
    const KOVIView_var view = line ? line->FindElement<KOVIView>() : nullptr;
    // Until the first pick the agent goes into any view, even if the father has fixed one.
    if (view && _workingView && view != _workingView)
        return false;

    return TakePick(view, true, [this]() -> std::unique_ptr<KOVAnn3D2DSelection> {
        const KOVBaseUnknown_var point = CreateIntersection();
        return point ? CreateAndStoreSelection(point, GetPickPoint(), KOVAnnInfo::Centre, {}) : nullptr;
    });
}

bool KOVQuickDimSelectionEngineExt::TakePick(const KOVIView_var& view, bool isIntersection,
                                             const std::function<std::unique_ptr<KOVAnn3D2DSelection>()>& select)
{
    using KOVHuxDimensionToolbox::ViewCheck;

    const KOVIView_var viewBefore = _workingView;
    const KOVIView_var viewOfPick = viewBefore ? viewBefore : view;
    if (!KOV_CHECK_HANDLE(viewOfPick))
        return false;
    const ViewCheck check = KOVHuxDimensionToolbox::CheckViewForDim(viewOfPick, GetRepositoryName());
    if (check == ViewCheck::Refused)
        return false;

    _workingView = viewOfPick;
    _createdBeforeLastPick = _createdObjects.size();
    std::unique_ptr<KOVAnn3D2DSelection> selection = select();
    if (!selection) {
        DeleteCreatedObjects(_createdBeforeLastPick);
        _workingView = viewBefore;
        return false;
    }
    if (check == ViewCheck::NonAssociative)
        selection->FormatReliantData(KOVDrwDimMeasuringMode::OnElement, true);

    _lastSelection = std::move(selection);
    AppendPick(_lastSelection->GetGeometry());
    if (GetPickCount() <= 2)
        (GetPickCount() == 1 ? _firstIsIntersection : _secondIsIntersection) = isIntersection;
    LockIntersectionView(true);
    NotifyFather<KOVDimCmdSelectionNotif>();
    return true;
}

void KOVQuickDimSelectionEngineExt::AppendPick(const KOVBaseUnknown_var& element)
{
    _picks.push_back({element, ImplicitPointsOf(element)});
}

bool KOVQuickDimSelectionEngineExt::IsImplicitPoint(const KOVBaseUnknown_var& point) const
{
    return std::ranges::any_of(_picks,
                               [&](const Pick& pick) { return std::ranges::count(pick.implicitPoints, point) > 0; });
}

bool KOVQuickDimSelectionEngineExt::IndicationCond(void*)
{
    const bool ends = _indicationAgent->IsOutputSet() && !_pathAgent->IsOutputSet() && _indicationAllowed &&
                      _style == Style::Selection && !_picks.empty();
    if (!ends) {
        InitializeAgents();
        return false;
    }
    StorePoint();
    NotifyFather<KOVDimCmdEndNotif>();
    return true;
}

bool KOVQuickDimSelectionEngineExt::MouseTrackingAction(KOVDialogAgent*, void*)
{
    StorePoint();
    _generalModifier = _indicationAgent->GetModifier();
    NotifyFather<KOVDimCmdMouseMovedNotif>();
    return true;
}

KOVMathPoint2D KOVQuickDimSelectionEngineExt::GetPickPoint() const
{
    return KOVDrwCoordConverter(_workingView).SheetToView(_indicationAgent->GetPointInSheet());
}

void KOVQuickDimSelectionEngineExt::StorePoint()
{
    _pointInSheet = _indicationAgent->GetPointInSheet();
    _pointInView = _picks.empty() ? _pointInSheet : GetPickPoint();
}

void KOVQuickDimSelectionEngineExt::InitializeAgents()
{
    if (_agentSet)
        _agentSet->InitializeAcquisition();
}

void KOVQuickDimSelectionEngineExt::LockIntersectionView(bool locked)
{
    if (_intersectionAgent)
        _intersectionAgent->LockView(locked);
}

void KOVQuickDimSelectionEngineExt::ShowRefusal()
{
    if (_viewer)
        _viewer->SetCursor(KOVCursor::NoEntry);
}

bool KOVQuickDimSelectionEngineExt::BeforeUndoCleanSelection(void*)
{
    if (!_picks.empty()) {
        _redoElements.push_back(_picks.back().element);
        _picks.pop_back();
        if (_picks.empty() && _intersectionAgent) {
            _savedWorkingView = std::exchange(_workingView, {});
            LockIntersectionView(false);
        }
    }
    return DefineMessage();
}

bool KOVQuickDimSelectionEngineExt::BeforeRedoRestoreSelection(void*)
{
    if (_redoElements.empty())
        return false;
    AppendPick(_redoElements.back());
    _redoElements.pop_back();
    if (GetPickCount() == 1 && _intersectionAgent) {
        _workingView = std::exchange(_savedWorkingView, {});
        LockIntersectionView(true);
    }
    InitializeAgents();
    return DefineMessage();
}

void KOVQuickDimSelectionEngineExt::RestoreHighlightForSelectedElement()
{
    KOVSktEditorToolbox::EmptySO();
    for (auto pick = _picks.rbegin(); pick != _picks.rend(); ++pick)
        KOVSktEditorToolbox::PutElemInSO(pick->element, KOVSOKind::Highlighted);
}

bool KOVQuickDimSelectionEngineExt::DefineMessage(void*)
{
    if (!GetCurrentState())
        return false;
    const KOVUnicodeString prompt =
        KOVMsgCatalog::BuildMessage("KOVQuickDimSelectionEngine", GetName() + "." + ChooseMessage());
    GetCurrentState()->SetMessage(prompt);
    if (const auto* father = KOVSysDynamicCast<KOVStateCommand>(GetFather()); father && father->GetCurrentState())
        father->GetCurrentState()->SetMessage(prompt);
    return true;
}

const char* KOVQuickDimSelectionEngineExt::ChooseMessage()
{
    constexpr const char* afterLast = "MessageAfterLastSelection";
    constexpr const char* afterOther = "MessageAfterOtherSelection";

    if (HasMode(Mode::NoElement)) {
        const bool* partialCurve = GetFather() ? KOVAsk<bool>(*GetFather(), KOVDimAgentPartialCurveNotif()) : nullptr;
        if (!partialCurve)
            return afterOther;
        return *partialCurve ? "MessageBeforePointSelection" : "MessageBeforeDirectionSelection";
    }
    switch (GetPickCount()) {
    case 0:
        return HasMode(Mode::OnePick) ? "MessageBeforeOnlySelection" : "MessageBeforeFirstSelection";
    case 1:
        if (HasMode(Mode::OnePick))
            return afterLast;
        if (HasMode(Mode::TwoPicks))
            return "MessageBeforeLastSelection";
        return HasMode(Mode::RadiusRule) && PUXCircle2D_var(GetPickedElement(1)) ? afterLast
                                                                                 : "MessageAfterFirstSelection";
    case 2:
        return HasMode(Mode::TwoPicks | Mode::RadiusRule) ? afterLast : afterOther;
    default:
        return afterOther;
    }
}

KOVDimIntersectionAgentExt* KOVQuickDimSelectionEngineExt::CreateIntersectionAgent(const KOVString&)
{
    return nullptr;
}

KOVIView_var KOVQuickDimSelectionEngineExt::FindViewAndElementPath(KOVSO*, KOVHandle<KOVPathElement>&)
{
    return {};
}

std::optional<KOVQuickDimSelectionEngineExt::PathData>
KOVQuickDimSelectionEngineExt::FindPathElementData(KOVPathElementAgent* agent)
{
    if (!agent || HasAny(agent->GetBehavior(), AgentBehavior::SinglePath))
        return std::nullopt;
    PathData data;
    data.view = data.elementView = FindViewAndElementPath(agent->GetListOfValues(), data.path);
    return data.path ? std::optional(data) : std::nullopt;
}

KOVBaseUnknown_var KOVQuickDimSelectionEngineExt::CreateIntersection()
{
    return {};
}

void KOVQuickDimSelectionEngineExt::AddSupplementaryAgentsAndTransitions(KOVAgentSet*, KOVDialogState*) {}

bool KOVQuickDimSelectionEngineExt::Action_CreateObjects(void*)
{
    _createdObjects.clear();
    return true;
}

void KOVQuickDimSelectionEngineExt::ReadDimCircle(int& value)
{
    value = KOVReadSetting(GetRepositoryName(), "DimCircle", value);
}
