/*
 * Leads the user through picking an edge in one view and targets in another, and filters what may
 * be picked. BuildGraph makes two states: the first waits for the edge, the second takes targets
 * one by one until a point is indicated. The conditions on the transitions have side effects: they
 * leave the accepted pick in _edge, _edgeView, _target and _targetView, where the actions find it.
 * CollectPreselection looks at the existing selection when the first state is entered; if it holds
 * targets, the edge pick projects them and ends the command. Notices raised in that mode are held
 * in _deferred, so that trying several views does not open several boxes.
 */
#include "KOVDrwViewProjCmd.h"

#include "KOVViewPlaneServices.h"
#include "dialog/MessageBoxes.h"
#include "drawing/DimensionServices.h"
#include "drawing/EditorToolbox.h"
#include "frame/Editor.h"
#include "frame/Handle.h"
#include "system/Catalog.h"
#include "system/Dictionary.h"

#include <algorithm>

KOV_COMMAND(KOVDrwViewProjCmd);

namespace {

/// The path agents react to what the pointer passes over, and mark it without taking it.
constexpr AgentBehavior pickBehavior = AgentBehavior::Hover | AgentBehavior::AcceptOnHover;

KOVIView_var ViewOf(const KOVPathElement* path)
{
    return path ? path->FindElement<KOVIView>() : nullptr;
}

// The view must not be null; callers test it first.
bool IsBackgroundOrMain(const KOVIView_var& view)
{
    const KOVDrwViewType type = view->GetViewType();
    return type == KOVDrwViewType::Background || type == KOVDrwViewType::Main;
}

// Null when there is no current editor, which callers have to allow for.
KOVSO* EditorSet(KOVSOKind kind)
{
    KOVFrmEditor* editor = KOVFrmEditor::GetCurrentEditor();
    return editor ? &editor->GetSO(kind) : nullptr;
}

// Each state gets an agent of its own from here. Its transition just clears the prehighlighting,
// which is nothing to undo.
KOVOwned<KOVDialogAgent> EndOfPreactivationAgent()
{
    KOVOwned<KOVDialogAgent> agent(new KOVDialogAgent());
    agent->SetBehavior(AgentBehavior::NoUndo);
    agent->AcceptOnNotify(nullptr, KOVEndPreactivate::ClassName());
    return agent;
}

} // namespace

KOVDrwViewProjCmd::KOVDrwViewProjCmd() : KOVStateCommand("KOVDrwViewProjCmd", AgentBehavior::None)
{
    const KOVIView_var active = KOVDftEditorToolbox::GetActiveWorkingView();
    // A locked view is not asked whether it is up to date. The destruction is delayed because the
    // object is still under construction here.
    if (KOVPemWIVToolbox::GetLockStatus(active) || !KOVHuxDimensionToolbox::NotifyIfViewIsNotUpToDate(active))
        RequestDelayedDestruction();
}

KOVDrwViewProjCmd::~KOVDrwViewProjCmd()
{
    // The container is null if BuildGraph never ran. What was put into it is removed before it is
    // closed.
    if (_container) {
        _container->Remove(_activePlane.Get());
        _container->Remove(_edgePlane.Get());
        // A curve that was not created for this command belongs to the edge and must stay.
        if (_edgeCurveCreated)
            _container->Remove(_edgeCurve.Get());
        _container->Close();
    }
}

void KOVDrwViewProjCmd::BuildGraph()
{
    _container = QUNCreateRootContainer(nullptr, KOVGeoFactory::ClassName(), 0.001);
    // The view has to be known before the point agent below is made from it. It stays null without
    // a drawing or a current sheet.
    if (const KOVIDrawing_var drawing = KOVDftEditorToolbox::GetActiveWorkingForm()) {
        if (const KOVISheet_var sheet = drawing->GetCurrentSheet())
            _activeView = sheet->GetCurrentView();
    }

    _haveCSOAgent = new KOVDialogAgent("HaveCSOAgent", AgentBehavior::None, KOVCommandMode::Undefined);
    _endPreactivateEdge = EndOfPreactivationAgent();
    _selectEdgeAgent = new KOVPathElementAgent("SelectEdgeAgent", KOVI2DWFGeometry::ClassName(), pickBehavior);
    _endPreactivateObject = EndOfPreactivationAgent();
    _selectObjectAgent = new KOVPathElementAgent("SelectObjectAgent", KOVI2DWFGeometry::ClassName(), pickBehavior);
    _pointAgent = new KOV2DPointIndication(_activeView);
    _pointAgent->SetActivateMode();
    _haveObjectAgent = new KOVDialogAgent("HaveObjectAgent", AgentBehavior::None, KOVCommandMode::Undefined);
    _haveObjectAgent->SetBehavior(AgentBehavior::NoUndo);

    KOVDialogState* waitEdge = GetInitialState("WaitEdgeState");
    waitEdge->AddDialogAgent(_haveCSOAgent);
    waitEdge->AddDialogAgent(_endPreactivateEdge);
    waitEdge->AddDialogAgent(_selectEdgeAgent);
    waitEdge->SetEnterAction(Action(&KOVDrwViewProjCmd::CollectPreselection));
    KOVDialogState* waitObject = AddDialogState("WaitObjectState");
    waitObject->AddDialogAgent(_endPreactivateObject);
    waitObject->AddDialogAgent(_selectObjectAgent);
    waitObject->AddDialogAgent(_pointAgent);
    waitObject->AddDialogAgent(_haveObjectAgent);

    // Keeps the marks in step with undo and redo: undoing a pick unmarks its element, and redoing
    // it marks the element again.
    const auto highlight = [this](KOVPathElementAgent* agent, bool on) {
        return KOVDiaAction([this, agent, on] {
            ShowBusyCursor();
            Highlight(*agent, on);
        });
    };
    const KOVStateCondition edgeUsable = Condition(&KOVDrwViewProjCmd::IsEdgeUsable);
    const KOVStateCondition targetUsable = Condition(&KOVDrwViewProjCmd::IsTargetUsable);

    // Needs the output that CollectPreselection sets when the selection holds targets; one edge is
    // then enough. The condition of the next transition is met in that case too, so the two do not
    // exclude each other.
    AddTransition(waitEdge, EndOfCommand, IsOutputSet(_haveCSOAgent) && IsOutputSet(_selectEdgeAgent) && edgeUsable,
                  Action(&KOVDrwViewProjCmd::AcceptEdge));
    AddTransition(waitEdge, waitObject, IsOutputSet(_selectEdgeAgent) && edgeUsable,
                  Action(&KOVDrwViewProjCmd::AcceptEdge)
                      .AfterUndo(highlight(_selectEdgeAgent, false))
                      .BeforeRedo(highlight(_selectEdgeAgent, true)));
    AddTransition(waitEdge, waitEdge, IsOutputSet(_endPreactivateEdge),
                  Action(&KOVDrwViewProjCmd::ClearPreselection, _endPreactivateEdge.Get()).DeclareNoUndo());
    // Serves an element under the pointer that has not been picked. It passes the same test as a
    // pick, so an element that would be refused is not marked.
    AddTransition(waitEdge, waitEdge, edgeUsable && IsLastModifiedAgentCondition(_selectEdgeAgent),
                  Action(&KOVDrwViewProjCmd::PreHighlight, _selectEdgeAgent.Get()).DeclareNoUndo());

    // Has no action, since the targets were projected as they were picked.
    AddTransition(waitObject, EndOfCommand, IsOutputSet(_pointAgent));
    // Stays in the state with the edge kept, so one edge serves any number of targets.
    AddTransition(waitObject, waitObject, IsOutputSet(_selectObjectAgent) && targetUsable,
                  Action(&KOVDrwViewProjCmd::AcceptTarget)
                      .AfterUndo(highlight(_selectObjectAgent, false))
                      .BeforeRedo(highlight(_selectObjectAgent, true)));
    AddTransition(waitObject, waitObject, IsOutputSet(_endPreactivateObject),
                  Action(&KOVDrwViewProjCmd::ClearPreselection, _endPreactivateObject.Get()).DeclareNoUndo());
    AddTransition(waitObject, waitObject, targetUsable && IsLastModifiedAgentCondition(_selectObjectAgent),
                  Action(&KOVDrwViewProjCmd::PreHighlight, _selectObjectAgent.Get()).DeclareNoUndo());
}

void KOVDrwViewProjCmd::ShowBusyCursor()
{
    KOVApplicationFrame::SetBusyCursor();
}

bool KOVDrwViewProjCmd::CollectPreselection(void*)
{
    ShowBusyCursor();
    // Starts from nothing, so that entering the state again does not add the same views twice.
    _preselection = false;
    _targetViews.clear();
    const KOVCSO* selection = GetEditor() ? GetEditor()->GetCSO() : nullptr;
    if (!selection)
        return true;
    // Set by an element that is neither a view nor inside one. Geometry in an unsuitable view,
    // such as the active one, is passed over without a message.
    bool invalid = false;
    for (const KOVSO::Path& path : selection->GetElements()) {
        // With no edge picked yet, _edgeView is null and just the kind of view and of geometry is
        // tested. Parallel planes and depth are left to IsEdgeUsable and AcceptEdge.
        if (TakeTargetFromPath(path.Get())) {
            _targetViews.push_back(_targetView);
            _preselection = true;
        } else if (!KOVIView_var(path->Leaf()) && !ViewOf(path.Get())) {
            invalid = true;
        }
    }
    // Keeps the first of equal views in their order, so A, B, A becomes A, B and IsEdgeUsable
    // tries each view once.
    std::vector<KOVIView_var> unique;
    for (const KOVIView_var& view : _targetViews) {
        if (std::none_of(unique.begin(), unique.end(), [&](const KOVIView_var& kept) { return kept == view; }))
            unique.push_back(view);
    }
    _targetViews = std::move(unique);

    if (_preselection) {
        // This output is what the transition to the end of the command waits for.
        _haveCSOAgent->Accept();
    } else if (selection->GetSize() > 0) {
        if (invalid)
            ShowNotify(Notice::InvalidSelection);
        if (KOVSO* highlighted = EditorSet(KOVSOKind::Highlighted))
            highlighted->Empty();
    }
    return true;
}

// Decides whether the element may serve as the edge, and records it. It runs for elements merely
// passed over as well as for picks, so whatever an earlier call found is cleared first.
bool KOVDrwViewProjCmd::IsEdgeUsable(void*)
{
    _edge = nullptr;
    _edgeView = nullptr;
    _lineEdge = false;
    if (const KOVPathElement* path = _selectEdgeAgent->GetValue()) {
        const KOVIView_var view = ViewOf(path);
        // The parallel test comes last because it may raise a notice; a pick in the active view or
        // the background is refused silently.
        if (view && !IsBackgroundOrMain(view) && view != _activeView && !ArePlanesParallel(_activeView, view)) {
            _edgeView = view;
            // A point has geometry but is no curve, so it leaves _edge null and is refused.
            if (const KOVI2DWFGeometry_var geometry = path->FindElement<KOVI2DWFGeometry>();
                KOVI2DCurve_var(geometry)) {
                _edge = geometry;
                // ProjectIntoActiveView reads this to extend a straight edge beyond its ends.
                _lineEdge = static_cast<bool>(PUXLine2D_var(geometry));
            }
        }
        // With targets at hand, the edge must work with at least one of their views. The search
        // stops at the first that fits: with A parallel and B usable, the notice about A is shown
        // and the edge is accepted. If none fits, the last refusal is the one shown.
        if (_edge && _preselection) {
            _deferred = Notice::None;
            const auto usable = std::find_if(_targetViews.begin(), _targetViews.end(), [&](const KOVIView_var& view) {
                return view != _edgeView && !ArePlanesParallel(_edgeView, view) &&
                       CheckLineDepth(_edge, _edgeView, view);
            });
            ShowDeferred();
            if (usable == _targetViews.end())
                _edge = nullptr;
        }
        if (_edge)
            return true;
    }
    // Reached on refusal: shows what the parallel test above may have held back, then restarts the
    // agent for another pick.
    ShowDeferred();
    _selectEdgeAgent->InitializeAcquisition();
    return false;
}

bool KOVDrwViewProjCmd::IsTargetUsable(void*)
{
    _target = nullptr;
    // The result is read from _target, which is set just when every test has passed.
    TakeTargetFromPath(_selectObjectAgent->GetValue());
    if (_target)
        return true;
    _selectObjectAgent->InitializeAcquisition();
    return false;
}

// Tests an element as a target and records it with its view. _targetView may be set although the
// result is false, so callers rely on the result or on _target. CollectPreselection calls it
// before there is an edge and AcceptEdge again afterwards, when the tests against the edge's view
// apply.
bool KOVDrwViewProjCmd::TakeTargetFromPath(const KOVPathElement* path)
{
    _targetView = nullptr;
    _target = nullptr;
    if (!path)
        return false;
    const KOVIView_var view = ViewOf(path);
    if (!view || IsBackgroundOrMain(view) || view == _activeView)
        return false;
    _targetView = view;
    if (_edgeView &&
        (view == _edgeView || ArePlanesParallel(_edgeView, view) || !CheckLineDepth(_edge, _edgeView, view)))
        return false;
    _target = path->FindElement<KOVI2DWFGeometry>();
    return static_cast<bool>(_target);
}

// Two views on parallel planes look along the same direction, so together they cannot determine a
// place in space. A view without a sketch plane counts as not parallel. A true result also raises
// the notice, so this is more than a query.
bool KOVDrwViewProjCmd::ArePlanesParallel(const KOVIView_var& first, const KOVIView_var& second)
{
    const std::optional<KOVMathPlane> a = KOVViewPlaneServices::SketchPlane(first);
    const std::optional<KOVMathPlane> b = KOVViewPlaneServices::SketchPlane(second);
    if (!a || !b || !a->Normal().IsParallel(b->Normal()))
        return false;
    Refuse(Notice::ParallelPlanes);
    return true;
}

// Tells whether a straight edge gives depth to points of the target view. The edge, swept along
// its own view's normal, forms a plane; if the target view looks along that plane, its sight lines
// do not cross it at a single point. Curves other than lines pass untested, as does a target
// without a plane.
bool KOVDrwViewProjCmd::CheckLineDepth(const KOVI2DWFGeometry_var& edge, const KOVIView_var& edgeView,
                                       const KOVIView_var& targetView)
{
    const PUXLine2D_var line = edge;
    const std::optional<KOVMathPlane> target = KOVViewPlaneServices::SketchPlane(targetView);
    if (!line || !edgeView || !target)
        return true;
    const KOVMathVector normal = target->Normal().Normalized();
    // The inverse expresses a vector in the target view's axes, so its z is the part along that
    // view's line of sight.
    const KOVMathTransformation sketchAxes{target->firstDirection, target->secondDirection, normal,
                                           target->origin.AsVector()};
    const KOVMathSegment2D segment = line->GetSegment();
    const KOVMathVector2D direction = segment.end - segment.start;
    // The turned direction is a vector: the planes' origins must not enter its depth. It is compared with an angle, so
    // it is made of unit length, or a long line would pass where a short one at the same slant fails.
    const KOVMathVector turned =
        KOVDrwCoordConverter(edgeView).ViewToSpace(direction.Normalized().Perpendicular()).Normalized();
    // For a front view in X and Z and a target seen from above along Z, an upright edge turns into
    // a direction along X, z is 0 and the edge is refused. A level edge turns into one along Z, z
    // is 1 in size and it passes. The sign does not matter, as the edge has no preferred
    // direction.
    if (std::abs((sketchAxes.Inverse() * turned).z) > GetDrwTolerance(KOVDrwTolerance::AngleInRadians))
        return true;
    Refuse(Notice::NotValidDepth);
    return false;
}

// Receives the agent of the state it was called from, so one method serves both states. Restarting
// that agent lets it report the next end.
bool KOVDrwViewProjCmd::ClearPreselection(void* endAgent)
{
    if (KOVSO* prehighlighted = EditorSet(KOVSOKind::Prehighlighted))
        prehighlighted->Empty();
    static_cast<KOVDialogAgent*>(endAgent)->InitializeAcquisition();
    return true;
}

bool KOVDrwViewProjCmd::PreHighlight(void* agent)
{
    // The pointer went in as a path agent and must come out as the same type, so an agent of
    // another type must not be bound to this action.
    auto* pathAgent = static_cast<KOVPathElementAgent*>(agent);
    if (KOVSO* prehighlighted = EditorSet(KOVSOKind::Prehighlighted)) {
        // Emptied first, so that one element at a time is marked.
        prehighlighted->Empty();
        if (KOVPathElement* path = pathAgent->GetValue())
            prehighlighted->AddElement(path);
    }
    pathAgent->InitializeAcquisition();
    return true;
}

// Takes the path out of the agent, so AcceptEdge and AcceptTarget call it before they restart the
// acquisition.
void KOVDrwViewProjCmd::Highlight(KOVPathElementAgent& agent, bool on)
{
    KOVSO* highlighted = EditorSet(KOVSOKind::Highlighted);
    KOVPathElement* path = agent.GetValue();
    if (!highlighted || !path)
        return;
    if (on)
        highlighted->AddElement(path);
    else
        highlighted->RemoveElement(path);
}

// Tells a real pick from an element the pointer is just passing over.
bool KOVDrwViewProjCmd::IsPickHeld() const
{
    return _selectEdgeAgent->IsOutputSet() || _selectObjectAgent->IsOutputSet();
}

// The tests also run while the pointer moves; without the check for a pick, a box would open over
// every unsuitable element. A later refusal replaces one already held.
void KOVDrwViewProjCmd::Refuse(Notice notice)
{
    if (!IsPickHeld())
        return;
    if (_preselection)
        _deferred = notice;
    else
        ShowNotify(notice);
}

void KOVDrwViewProjCmd::ShowDeferred()
{
    // The exchange empties the store, so a notice is shown once. With None nothing opens, as the
    // table below has no row for it.
    ShowNotify(std::exchange(_deferred, Notice::None));
}

void KOVDrwViewProjCmd::ShowNotify(Notice notice)
{
    static const std::pair<Notice, const char*> texts[] = {{Notice::InvalidSelection, "InvalidCSONotifyText"},
                                                           {Notice::NoProjection, "NoProjNotifyText"},
                                                           {Notice::ParallelPlanes, "ParallelNotifyText"},
                                                           {Notice::NotValidDepth, "NotValidZNotifyText"}};
    const auto text =
        std::find_if(std::begin(texts), std::end(texts), [&](const auto& row) { return row.first == notice; });
    if (text == std::end(texts))
        return;
    const KOVString catalog = "KOVDrwViewProjCmd";
    auto* box = new KOVDlgNotify(KOVMainWindow(), "warning", KOVDlgNotify::Kind::Warning);
    box->DisplayBlocked(KOVMsgCatalog::BuildMessage(catalog, text->second),
                        KOVMsgCatalog::BuildMessage(catalog, "NotifyTitle"));
    box->RequestDelayedDestruction();
}
