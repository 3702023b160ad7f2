/*
 * Runs the command as a state machine: the picked elements fix the table's view, the panel settles
 * axes and format, and the finished table follows the pointer until a click ends the command. The
 * first selection sets _view and the axis symbol, on which the origin picks, the table's contents
 * and the moves then rely. Every agent but the final click is set NoUndo, so a command left early
 * is undone as a whole through ExecuteUndoAtEnd instead of step by step.
 */
#include "KOVDrwDimTableCmdExt.h"

#include "drawing/Annotation.h"
#include "drawing/EditorToolbox.h"
#include "drawing/PropertyToolbar.h"
#include "drawing/Sketch.h"
#include "drawing/TableSplitDialog.h"
#include "geometry/Intersection.h"
#include "system/Check.h"

namespace {

using enum AgentBehavior;

constexpr AgentBehavior originPick = Hover | Highlight | NoUndo;

// Serves both ends of the command: Activate passes the kind to offer, and Cancel an empty one to
// withdraw it. Without a toolbar on the editor it aborts.
KOVStatusChangeRC OfferInToolbar(const KOVIDrwPropTBManager_var& toolbar, const KOVString& kind)
{
    if (!KOV_CHECK_HANDLE(toolbar))
        return KOVStatusChangeRC::Aborted;
    toolbar->SetElementKind(kind);
    return KOVStatusChangeRC::Completed;
}

} // namespace

KOVDrwDimTableCmdExt::KOVDrwDimTableCmdExt() : KOVStateCommand(ClassName()) {}

void KOVDrwDimTableCmdExt::BuildGraph()
{
    CreateAgents();
    _panel = CreatePanel();
    // A subclass may fail to make its panel. The command then asks for its own end before any
    // state exists, since every later action uses _panel unchecked or nearly so.
    if (!KOV_CHECK_POINTER(_panel.Get()))
        return RequestDelayedDestruction();
    _panel->SetFather(this);
    _panel->Build();
    // The order matters: the panel's agents subscribe to the panel, and the states take the agents
    // of both kinds.
    CreatePanelAgents();
    CreateStates();
}

void KOVDrwDimTableCmdExt::CreateAgents()
{
    _elementAgent =
        new KOVPathElementAgent("_pathElt", KOVBaseUnknown::ClassName(), Hover | MultiPick | Prehighlight | NoUndo);
    _elementAgent->SetFilter(Filter(&KOVDrwDimTableCmdExt::Filter_Elements));
    // With no types from the subclass, the agent keeps the general type given above, and the
    // choice of elements is left to AcceptSelection.
    if (const KOVListValKOVString types = GetElementTypes(); !types.IsEmpty())
        _elementAgent->SetOrderedTypeList(types);
    AddCSOClient(_elementAgent);

    _pointAgent = CreateOriginAgent("_PointPath", PUXPoint2D::ClassName(), originPick | SinglePath);
    _firstLineAgent = CreateOriginAgent("_FirstLinePath", PUXLine2D::ClassName(), originPick);
    _secondLineAgent = CreateOriginAgent("_SecondLinePath", PUXLine2D::ClassName(), originPick);
    // Like the other ways to set the origin: undoing it as a step would take the axis symbol from under the open panel.
    _originClickAgent = new KOV2DPointIndication;
    _originClickAgent->SetBehavior(NoUndo);

    _moveAgent = new KOV2DPointIndication;
    _moveAgent->SetMoveMode();
    _moveAgent->SetBehavior(NoUndo | Repeat);
    _endClickAgent = new KOV2DPointIndication;
}

// Origin picks differ in type and behavior but share one filter, so that a point or line of
// another view can't give an origin in the wrong coordinates.
KOVPathElementAgent* KOVDrwDimTableCmdExt::CreateOriginAgent(const KOVString& name, const char* type,
                                                             AgentBehavior behavior)
{
    auto* agent = new KOVPathElementAgent(name, type, behavior);
    agent->SetFilter(Filter(&KOVDrwDimTableCmdExt::Filter_InView));
    return agent;
}

void KOVDrwDimTableCmdExt::CreatePanelAgents()
{
    _validateAgent = new KOVDialogAgent("ValidateSettingsPanelAgent", NoUndo);
    _validateAgent->AcceptOnNotify(_panel, KOVDlgDialog::GetDiaOKNotification());
    _cancelAgent = new KOVDialogAgent("CancelSettingsPanelAgent", NoUndo);
    _cancelAgent->AcceptOnNotify(_panel, KOVDlgDialog::GetDiaCANCELNotification());
    // Closing the window counts as a cancel, so both ways out lead to the same undo.
    _cancelAgent->AcceptOnNotify(_panel, KOVDlgWindow::GetWindCloseNotification());
}

// The settings state loops on itself for each new origin, and takes a detour through the second
// line when the origin comes from two lines. Validation leads on to positioning, from which there
// is no way back to the panel. Positioning has no cancel agent, as the panel is hidden by then; an
// interruption there is handled by Cancel.
void KOVDrwDimTableCmdExt::CreateStates()
{
    using Self = KOVDrwDimTableCmdExt;

    KOVDialogState* elements = GetInitialState("WaitForDimElementSelection");
    elements->AddDialogAgent(_elementAgent);

    KOVDialogState* settings = AddDialogState("WaitForPanelValidation");
    settings->AddDialogAgent(_pointAgent);
    settings->AddDialogAgent(_firstLineAgent);
    settings->AddDialogAgent(_originClickAgent);
    settings->AddDialogAgent(_validateAgent);
    settings->AddDialogAgent(_cancelAgent);

    KOVDialogState* secondLine = AddDialogState("WaitForSecondLineSelection");
    secondLine->AddDialogAgent(_secondLineAgent);
    secondLine->AddDialogAgent(_cancelAgent);

    KOVDialogState* positioning = AddDialogState("WaitForPositioningPointSelection");
    positioning->AddDialogAgent(_moveAgent);
    positioning->AddDialogAgent(_endClickAgent);

    AddTransition(elements, settings, IsOutputSet(_elementAgent), Action(&Self::Action_ReadElements));
    AddTransition(settings, settings, IsOutputSet(_pointAgent), Action(&Self::Action_SetOrigin));
    // No action here: the first line stays in its agent until the second is picked, and
    // Action_SetOriginFromLines reads both.
    AddTransition(settings, secondLine, IsOutputSet(_firstLineAgent));
    // The panel is still open while the second line is awaited, so its cancel button must work in
    // this state too.
    AddTransition(secondLine, EndOfCommand, IsOutputSet(_cancelAgent), Action(&Self::Action_CancelWithUndo));
    AddTransition(secondLine, settings, IsOutputSet(_secondLineAgent), Action(&Self::Action_SetOriginFromLines));
    AddTransition(settings, settings, IsOutputSet(_originClickAgent), Action(&Self::Action_SetOrigin));
    AddTransition(settings, positioning, IsOutputSet(_validateAgent), Action(&Self::Action_ValidateSettings));
    AddTransition(settings, EndOfCommand, IsOutputSet(_cancelAgent), Action(&Self::Action_CancelWithUndo));
    // Each move returns to the same state, so the table keeps following the pointer until the
    // click.
    AddTransition(positioning, positioning, IsOutputSet(_moveAgent), Action(&Self::Action_MoveTable));
    AddTransition(positioning, EndOfCommand, IsOutputSet(_endClickAgent), Action(&Self::Action_EndPositioning));
}

KOVStatusChangeRC KOVDrwDimTableCmdExt::Activate(KOVCommand*, KOVNotification*)
{
    return OfferInToolbar(GetEditor(), "Table");
}

KOVStatusChangeRC KOVDrwDimTableCmdExt::Cancel(KOVCommand*, KOVNotification* notification)
{
    if (!KOV_CHECK_POINTER(notification))
        return KOVStatusChangeRC::Aborted;
    const auto* end = KOVSysDynamicCast<KOVStateCancelNotification>(notification);
    // Any end but a normal one takes back what was created, such as the labels, the axis symbol
    // and a table not yet placed.
    if (end && end->GetType() != KOVCancelType::NormalEnd)
        ExecuteUndoAtEnd();
    return OfferInToolbar(GetEditor(), {});
}

bool KOVDrwDimTableCmdExt::Enlist(const KOVBaseUnknown_var& element)
{
    const KOVIDrwEltInView_var placed = element;
    const KOVIView_var view = placed ? placed->GetView() : nullptr;
    // Set before the test below, so the first element with a view always passes it. An element
    // without a view leaves _view empty, and the next one can still decide. Duplicates aren't
    // looked for: an element enlisted twice is listed twice.
    if (!_view)
        _view = view;
    if (!view || view != _view)
        return false;
    _elements.push_back(element);
    return true;
}

// Hands the whole candidate list to the subclass, or null if the agent isn't an element picker, so
// an override of AcceptSelection must cope with null.
bool KOVDrwDimTableCmdExt::Filter_Elements(KOVDialogAgent* agent, void*)
{
    const auto* picker = KOVSysDynamicCast<KOVPathElementAgent>(agent);
    return AcceptSelection(picker ? picker->GetListOfValues() : nullptr);
}

bool KOVDrwDimTableCmdExt::Filter_InView(KOVDialogAgent* agent, void*)
{
    const auto* picker = KOVSysDynamicCast<KOVPathElementAgent>(agent);
    const KOVIDrwEltInView_var element = picker ? picker->GetElementValue() : nullptr;
    // Refuses everything while _view is empty, that is, until ReadSelection has enlisted an
    // element.
    return element && _view && element->GetView() == _view;
}

bool KOVDrwDimTableCmdExt::Action_ReadElements(void*)
{
    // Must come first: it fills _view through Enlist, and the axis symbol is created in that view.
    ReadSelection(_elementAgent->GetListOfValues());
    CreateAxisSymbol({0, 0});
    _panel->SetVisibility(true);
    // The symbol was just created at {0, 0}, so the fields are only brought in line with it,
    // without notifying.
    _panel->SetOriginX(0, false);
    _panel->SetOriginY(0, false);
    _elementAgent->InitializeAcquisition();
    return true;
}

void KOVDrwDimTableCmdExt::CreateAxisSymbol(KOVMathPoint2D origin)
{
    const KOVISheet_var sheet = KOVDftEditorToolbox::GetActiveWorkingSheet();
    // If the view can't hold the geometry or no sheet is active, the symbol stays empty and the
    // panel isn't given one.
    if (!KOVI2DWFFactory_var(_view) || !sheet)
        return;
    sheet->SetCurrentView(_view);
    _axisSymbol = {_view, origin};
    _panel->SetAxisSymbol(_axisSymbol);
}

// Serves the point pick and the free click, and finds out which of them has output. A picked point
// is already in the view's coordinates, while a click comes in the sheet's and is converted first.
// The agent is reset after use so that it can be used again in the same state.
bool KOVDrwDimTableCmdExt::Action_SetOrigin(void*)
{
    if (_pointAgent->IsOutputSet()) {
        const PUXPoint2D_var point = _pointAgent->GetElementValue();
        if (!point)
            return false;
        SetOrigin(point->GetPoint());
        _pointAgent->InitializeAcquisition();
        return true;
    }
    if (!_originClickAgent->IsOutputSet())
        return false;
    if (_view)
        SetOrigin(KOVDrwCoordConverter(_view).SheetToView(_originClickAgent->GetPoint()));
    _originClickAgent->InitializeAcquisition();
    return true;
}

// Puts the origin where the two lines cross. With lines (0,0)-(5,0) and (10,-2)-(10,2), the first
// is extended to (10,0), which lies on the second, so that becomes the origin. Parallel lines, or
// a crossing beyond the ends of the second line by more than the tolerance, leave the origin as it
// was, and the user is back in the panel either way.
bool KOVDrwDimTableCmdExt::Action_SetOriginFromLines(void*)
{
    if (!_firstLineAgent->GetValue() || !_secondLineAgent->GetValue())
        return false;
    const PUXLine2D_var first = _firstLineAgent->GetElementValue();
    const PUXLine2D_var second = _secondLineAgent->GetElementValue();
    if (first && second) {
        // The first line is taken whole, so that an edge can reach the second one; the second stays as drawn.
        const KOVMathSegment2D reached = second->GetSegment();
        if (const auto crossing = first->GetSegment().Line().Intersect(reached.Line());
            crossing && reached.DistanceTo(*crossing) <= KOVMathContactTolerance)
            SetOrigin(*crossing);
    }
    // Both are reset even if no origin was found; a line left in its agent would count as output
    // in the next round.
    _firstLineAgent->InitializeAcquisition();
    _secondLineAgent->InitializeAcquisition();
    return true;
}

void KOVDrwDimTableCmdExt::SetOrigin(KOVMathPoint2D origin)
{
    // The origin is fixed while a listed axis system is chosen, so picks in the view are then
    // ignored.
    if (!_panel->IsOriginEditable())
        return;
    // Both fields must be set before the axis moves, as MoveAxisToOrigin reads the origin back
    // from them.
    _panel->SetOriginX(origin.x, true);
    _panel->SetOriginY(origin.y, true);
    _panel->MoveAxisToOrigin();
}

// Hides the panel, then fills and creates the table. FillTable has to come first: it makes the
// header and cells that CreateTable reads, and puts the labels in the view.
bool KOVDrwDimTableCmdExt::Action_ValidateSettings(void*)
{
    if (!KOV_CHECK_POINTER(_panel->GetSplitDialog()))
        return false;
    _panel->GetSplitDialog()->SetVisibility(false);
    _panel->SetVisibility(false);

    const KOVIDftTable_var table = FillTable() ? CreateTable() : nullptr;
    if (!table) {
        // The labels and the axis symbol mean nothing without their table.
        ExecuteUndoAtEnd();
        RequestDelayedDestruction();
        return false;
    }
    // From here on the table is handled only as a list of pieces, with a single entry if it isn't
    // split.
    _pieces = _panel->IsSplitChecked() ? Split(table) : std::vector{table};
    KOVRokVisuEventsToolbox::DispatchModify(table);
    return true;
}

bool KOVDrwDimTableCmdExt::Action_MoveTable(void*)
{
    const KOVMathPoint2D position = KOVDrwCoordConverter(_view).SheetToView(_moveAgent->GetPoint());
    for (const KOVIDrwAnnotation_var piece : _pieces) {
        // Every piece moves by the same step, so split tables keep their distances. From a last
        // position of (10,5) to a pointer at (12,9), each one moves by (2,4).
        if (KOV_CHECK_HANDLE(piece))
            piece->Move(position - _lastPosition);
    }
    _lastPosition = position;
    _moveAgent->InitializeAcquisition();
    return true;
}

bool KOVDrwDimTableCmdExt::Action_EndPositioning(void*)
{
    if (!KOV_CHECK_POINTER(_panel.Get()))
        return false;
    // The symbol is kept until now because ComputeCoordinates reads the axes from it while the
    // table is filled.
    if (_panel->MustDeleteAxis())
        _axisSymbol.Delete();
    return true;
}

bool KOVDrwDimTableCmdExt::Action_CancelWithUndo(void*)
{
    ExecuteUndoAtEnd();
    return true;
}
