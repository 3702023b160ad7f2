/*
 * Runs the chamfer dimension command: the user picks the chamfer line and then up to two base
 * lines, while the dimension can be dragged and a click in empty space can end the command.
 * BuildGraph wires six states, with a 2D and a 3D branch that meet again in State4. The detection
 * setting decides whether the recognition agent and the early click and tracking agents exist at
 * all. Cancel notes an Escape, and the destructor then deletes the dimension held in _currentDim.
 */
#include "KOVDrwChamferDimCmd.h"

#include "KOVDrwChamferDimPickAgent.h"
#include "KOVDrwChamferDimRecognitionAgent.h"
#include "KOVDrwDimAgent.h"
#include "KOVVelUtilities.m/src/KOVOptionBars.h"
#include "dialog/Menus.h"
#include "drawing/EditorToolbox.h"
#include "drawing/PropertyToolbar.h"
#include "frame/Editor.h"
#include "system/Catalog.h"
#include "system/Check.h"
#include "system/Dictionary.h"
#include "system/Settings.h"

namespace {

constexpr const char* ToolbarKind = "ChamferDimension";

/// Accepts a click, but only in empty space: a click on an element is left to the pick agents. It follows moves without
/// being valued by them (no AcceptOnHover): its valuation ends the command, which the moves only drag.
KOVOwned<KOV2DPointIndication> NewClickIndication()
{
    KOVOwned<KOV2DPointIndication> click = new KOV2DPointIndication;
    click->SetBehavior(AgentBehavior::Hover | AgentBehavior::Repeat | AgentBehavior::NoUndo);
    // The filter is kept by the very agent it asks, so it captures a plain pointer and not an
    // owning one.
    click->SetFilter([agent = click.Get()](KOVDialogAgent*) { return !agent->IsOnElement(); });
    return click;
}

KOVOwned<KOV2DPointIndication> NewTrackingIndication()
{
    KOVOwned<KOV2DPointIndication> tracking = new KOV2DPointIndication;
    // Here the moves do value the agent, so the drag transition fires without a click.
    tracking->SetMoveMode();
    tracking->SetBehavior(AgentBehavior::Repeat | AgentBehavior::NoUndo);
    return tracking;
}

bool ReadFlag(const char* key, bool usual)
{
    // The setting is an integer: zero means false and any other number true.
    return KOVReadSetting(KOVDraftingOptions, key, usual ? 1 : 0) != 0;
}

} // namespace

KOVDrwChamferDimCmd::KOVDrwChamferDimCmd() : KOVStateCommand(ClassName())
{
    // The settings are read here because BuildGraph already depends on _detection.
    ReadSettings();
}

KOVDrwChamferDimCmd::~KOVDrwChamferDimCmd()
{
    // A cancelled proposal goes with the command; any other stays in the drawing.
    if (_currentDim && _cancelled) {
        KOVDftModelToolbox::DeleteSpec(_currentDim);
        _currentDim = nullptr;
        // Emptied after the deletion, so that the selection does not hold on to the deleted
        // dimension.
        KOVSktEditorToolbox::EmptySO();
    }
    _currentDimAgent = nullptr;
}

void KOVDrwChamferDimCmd::ReadSettings()
{
    _mousePoint = {};
    // The flags are read once per command, so an option changed while it runs takes effect at the
    // next start. The toolbar and the working view below are likewise those found at this moment.
    _followMode = ReadFlag("DimSketch", true);
    _gridSnap = ReadFlag("DimSnapOnGrid", false);
    _valueSnap = ReadFlag("DimSnapValue", true);
    _detection = ReadFlag("DimDetectChamfer", true);
    _toolbar = GetEditor();
    _workingView = KOVDftEditorToolbox::GetActiveWorkingView();
}

void KOVDrwChamferDimCmd::BuildGraph()
{
    using Self = KOVDrwChamferDimCmd;
    using enum AgentBehavior;
    SetBehavior(OptionBars);

    _menuAgent = new KOVDrwContextualMenuAgent("CtxMenuAgent", NoUndo);
    // Without detection these three stay null. The code below must therefore test _detection, or
    // the pointer itself, before it uses them.
    if (_detection) {
        _state1Tracking = NewTrackingIndication();
        _firstClick = NewClickIndication();
        _firstTracking = NewTrackingIndication();
    }
    // The second pair is made in either case, because State3_2d and State4 rely on it even without
    // detection.
    _secondClick = NewClickIndication();
    _secondTracking = NewTrackingIndication();

    _elemAgent = new KOVDrwChamferDimPickAgent("ElemAgent");
    _baseElem1Agent = new KOVDrwChamferDimPickAgent("BaseElem1Agent");
    _baseElem2Agent = new KOVDrwChamferDimPickAgent("BaseElem2Agent");
    for (KOVDrwChamferDimPickAgent* agent : {_elemAgent.Get(), _baseElem1Agent.Get(), _baseElem2Agent.Get()})
        agent->SetFather(this);

    if (_detection) {
        _recognitionAgent = new KOVDrwChamferDimRecognitionAgent("ChamferRecognition");
        _recognitionAgent->SetFather(this);
        // Groups the pick agent with the recognition agent, so that State1 takes both as one;
        // without detection it takes the pick agent alone.
        _firstSelectionSet = new KOVAgentSet("FirstSelectionAgentSet", AllMembers);
        _firstSelectionSet->AddDialogAgent(_elemAgent);
        _firstSelectionSet->AddDialogAgent(_recognitionAgent);
    }

    // Takes the clicks on the dimension itself, so that they end nothing.
    _dimensionPickAgent = new KOVPathElementAgent("BaseChamferAgent", KOVIDrwDimDimension::ClassName(),
                                                  Hover | Prehighlight | Repeat | NoUndo);

    // The bars must exist before the states are filled: addBars and barTransitions below skip a
    // bar that is null.
    CreateBars();
    ChooseInitialFormat();
    RefreshBars();

    KOVDialogState* state1 = GetInitialState("State1");
    KOVDialogState* state2d = AddDialogState("State2_2d");
    KOVDialogState* state3d = AddDialogState("State2_3d");
    KOVDialogState* state32d = AddDialogState("State3_2d");
    KOVDialogState* state33d = AddDialogState("State3_3d");
    KOVDialogState* state4 = AddDialogState("State4");

    // Either bar may be missing, and a state then simply goes without it.
    const auto addBars = [this](KOVDialogState* state) {
        for (KOVICmdSwitchAgent* bar : {_formatBar.Get(), _representationBar.Get()}) {
            if (bar)
                state->AddDialogAgent(bar);
        }
    };
    if (_detection) {
        state1->AddDialogAgent(_firstSelectionSet);
        state1->AddDialogAgent(_state1Tracking);
    } else {
        state1->AddDialogAgent(_elemAgent);
    }
    state1->AddDialogAgent(_menuAgent);
    addBars(state1);
    // Only detection offers the click that ends the dimension before a base line is picked.
    if (_detection)
        state2d->SetMessage(
            KOVMsgCatalog::BuildMessage(GetResourceFilename(0), "KOVDrwChamferDimCmd.State2_2d.Click.Message"));
    for (KOVDialogState* state : {state2d, state3d}) {
        state->AddDialogAgent(_baseElem1Agent);
        if (_detection) {
            state->AddDialogAgent(_firstClick);
            state->AddDialogAgent(_firstTracking);
        }
        state->AddDialogAgent(_menuAgent);
        addBars(state);
    }
    state32d->AddDialogAgent(_baseElem2Agent);
    state32d->AddDialogAgent(_secondClick);
    state32d->AddDialogAgent(_dimensionPickAgent);
    state32d->AddDialogAgent(_secondTracking);
    addBars(state32d);
    state32d->AddDialogAgent(_menuAgent);
    // The 3D branch offers neither click nor tracking here, so the only way on to State4 is to
    // pick the second base line.
    state33d->AddDialogAgent(_baseElem2Agent);
    addBars(state33d);
    state33d->AddDialogAgent(_menuAgent);
    state4->AddDialogAgent(_dimensionPickAgent);
    if (_detection) {
        state4->AddDialogAgent(_firstClick);
        state4->AddDialogAgent(_firstTracking);
    }
    state4->AddDialogAgent(_secondClick);
    state4->AddDialogAgent(_secondTracking);
    addBars(state4);
    state4->AddDialogAgent(_menuAgent);

    // c1 and c2 look at the same pick, and their conditions choose the 2D or the 3D branch. c3 and
    // c4 are shared by both branches.
    const KOVStateCondition elementPicked = IsOutputSet(_elemAgent);
    const KOVStateCondition c1 = elementPicked && Condition(&Self::Condition_FirstElement2D);
    const KOVStateCondition c2 = elementPicked && Condition(&Self::Condition_FirstElement3D);
    const KOVStateCondition c3 = IsOutputSet(_baseElem1Agent) && Condition(&Self::Condition_BaseElement1);
    const KOVStateCondition c4 = IsOutputSet(_baseElem2Agent) && Condition(&Self::Condition_BaseElement2);
    // Changes of format or representation lead back to the same state and are kept out of undo, so
    // undo steps back through the picks.
    const KOVDiaAction changeFormat = Action(&Self::Action_ChangeFormat).DeclareNoUndo();
    const KOVDiaAction changeRepresentation = Action(&Self::Action_ChangeRepresentation).DeclareNoUndo();
    const auto barTransitions = [&](KOVDialogState* state) {
        if (_formatBar)
            AddTransition(state, state, IsOutputSet(_formatBar), changeFormat);
        if (_representationBar)
            AddTransition(state, state, IsOutputSet(_representationBar), changeRepresentation);
    };
    // Tracking and click are created in pairs, so a null tracking agent means there is no click
    // either, and the state gets neither transition. A move keeps the state and drags the
    // dimension; a click ends the command.
    const auto dragAndEnd = [&](KOVDialogState* state, KOV2DPointIndication* tracking, KOV2DPointIndication* click) {
        if (!tracking)
            return;
        AddTransition(state, state, IsOutputSet(tracking), Action(&Self::Action_DragDimension, tracking));
        AddTransition(state, EndOfCommand, IsOutputSet(click), Action(&Self::Action_EndCommand));
    };

    // The number rises with the picks: 1 for the chamfer line, 2 and 3 for the base lines. Both
    // branches use the same numbers.
    AddTransition(state1, state2d, c1, UndoablePick(&Self::Action_SelectElement, 1));
    AddTransition(state1, state3d, c2, UndoablePick(&Self::Action_SelectElement, 1));
    barTransitions(state1);
    if (_detection)
        AddTransition(state1, state1, IsOutputSet(_state1Tracking), Action(&Self::Action_TrackMouse));

    // Without detection this call adds nothing, and picking a base line is the only way forward
    // from this state.
    dragAndEnd(state2d, _firstTracking, _firstClick);
    AddTransition(state2d, state32d, c3, UndoablePick(&Self::Action_SelectBaseElement1, 2));
    barTransitions(state2d);
    dragAndEnd(state3d, _firstTracking, _firstClick);
    AddTransition(state3d, state33d, c3, UndoablePick(&Self::Action_SelectBaseElement1, 2));
    barTransitions(state3d);

    // From State4 on there is no difference between the 2D and the 3D branch.
    AddTransition(state32d, state4, c4, UndoablePick(&Self::Action_SelectBaseElement2, 3));
    dragAndEnd(state32d, _secondTracking, _secondClick);
    barTransitions(state32d);
    AddTransition(state33d, state4, c4, UndoablePick(&Self::Action_SelectBaseElement2, 3));
    barTransitions(state33d);

    dragAndEnd(state4, _firstTracking, _firstClick);
    // This pair exists in either case, so State4 can be ended by a click even when detection is
    // off and the call above adds nothing.
    dragAndEnd(state4, _secondTracking, _secondClick);
    barTransitions(state4);
}

KOVStatusChangeRC KOVDrwChamferDimCmd::Activate(KOVCommand*, KOVNotification*)
{
    // Starts from an empty selection, so elements selected before the command play no part in it.
    KOVSktEditorToolbox::EmptySO();
    if (_toolbar) {
        _toolbar->SetWorkMode(KOVDrwTbWorkMode::Edit);
        _toolbar->SetElementKind(ToolbarKind);
    }
    return KOVStatusChangeRC::Completed;
}

KOVStatusChangeRC KOVDrwChamferDimCmd::Cancel(KOVCommand*, KOVNotification* notification)
{
    // Only Escape marks the proposal for deletion; a command that ends in another way keeps its
    // dimension.
    if (const auto* cancel = KOVSysDynamicCast<KOVStateCancelNotification>(notification);
        cancel && cancel->GetType() == KOVCancelType::Escape)
        _cancelled = true;
    if (_toolbar) {
        ToolbarRelease();
        // Takes back the work mode and the element kind that Activate has set.
        _toolbar->SetWorkMode(KOVDrwTbWorkMode::Create);
        _toolbar->SetElementKind({});
    }
    // This also runs after Escape, since the dimension still exists here and is deleted only in
    // the destructor.
    if (_currentDim && _followMode)
        KOVDftVisPropertiesToolbox::SetPickMode(_currentDim, true);
    return KOVStatusChangeRC::Completed;
}

KOV_COMMAND(KOVDrwChamferDimCmd);
