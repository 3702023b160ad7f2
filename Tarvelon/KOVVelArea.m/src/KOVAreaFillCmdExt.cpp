/*
 * Drives the dialog for filling a clicked area as a machine of two states: the automatic one tests
 * a click against the curves of views, the manual one against curves picked before. CreateAgents,
 * CreateStates and CreateTransitions must run in that order, as each uses what the one before it
 * made. _detectionMode mirrors the mode switch and decides whether an output of the switch is a
 * change, while _workingView holds the view in which the area is sought. The mode and the
 * isolation choice outlive the command through settings, read in the constructor and saved in
 * Cancel.
 */
#include "KOVAreaFillCmdExt.h"

#include "KOVVelUtilities.m/src/KOVOptionBars.h"
#include "drawing/EditorToolbox.h"
#include "drawing/PropertyToolbar.h"
#include "system/Check.h"
#include "system/Settings.h"

namespace {

constexpr const char* detectionModeKey = "AF_DetectionMode";
constexpr const char* isolatedKey = "AF_CreateDatum";

} // namespace

// Any stored number but 0 selects the mode with picked curves; Cancel writes 0 or 1. The fallback
// of 0 means automatic detection without isolation.
KOVAreaFillCmdExt::KOVAreaFillCmdExt(const KOVString& name)
    : KOVStateCommand(name),
      _detectionMode(KOVReadSetting(KOVDraftingSession, detectionModeKey, 0) != 0 ? DetectionMode::WithProfileSelection
                                                                                  : DetectionMode::Automatic),
      _isolated(KOVReadSetting(KOVDraftingSession, isolatedKey, 0) != 0)
{}

KOVStatusChangeRC KOVAreaFillCmdExt::Activate(KOVCommand*, KOVNotification*)
{
    // The mode agent is made by CreateAgents, so activating without it aborts.
    if (!KOV_CHECK_POINTER(GetEditor()) || !KOV_CHECK_POINTER(_modeAgent))
        return KOVStatusChangeRC::Aborted;
    FillPalette();
    // Shows the remembered mode on the switch. If the two differed, Condition_ModeChanged could
    // take the difference for a choice of the user.
    SetDetectionMode(_detectionMode);

    const KOVISheet_var sheet = KOVDftEditorToolbox::GetActiveWorkingSheet();
    // A failure here is reported but doesn't end the command. The areas serve the later clicks,
    // which don't compute them again.
    if (KOV_CHECK_TEXT(sheet, "Failed to GetActiveWorkingSheet"))
        KOV_CHECK_TEXT(Succeeded(KOVAreasForViewsInSheet::ComputeAreas(sheet, _viewAreas)), "Failed to ComputeAreas");

    if (const KOVIDrwPropTBManager_var toolbar = GetEditor())
        toolbar->SetElementKind("AreaFill");
    return KOVStatusChangeRC::Completed;
}

KOVStatusChangeRC KOVAreaFillCmdExt::Cancel(KOVCommand*, KOVNotification*)
{
    if (!KOV_CHECK_POINTER(GetEditor()))
        return KOVStatusChangeRC::Aborted;
    KOVSaveSetting(KOVDraftingSession, detectionModeKey, static_cast<int>(_detectionMode));
    KOVSaveSetting(KOVDraftingSession, isolatedKey, _isolated ? 1 : 0);

    if (const KOVIDrwPropTBManager_var toolbar = GetEditor())
        toolbar->SetElementKind({});
    return KOVStatusChangeRC::Completed;
}

bool KOVAreaFillCmdExt::CreateAgents()
{
    using enum AgentBehavior;
    _indicationAgent = new KOV2DPointIndication;
    _indicationAgent->SetActivateMode();
    _indicationAgent->SetRepeatMode(true);

    _selectionAgent = new KOVAreaFillSelectionAgent("SelectionAgent");
    _selectionAgent->SetBehavior(Hover | Prehighlight | Preview | Repeat);

    _modeAgent = KOVMakeOptionBar(*this, "Mode", "ModeAgentResource", {"Automatic", "WithProfileSelection"});
    // No states may be built after this failure: the agents below don't exist yet.
    if (!_modeAgent)
        return false;

    _isolateAgent = new KOVSktCheckAgent("IsolateAgentResource", NoUndo);
    _isolateAgent->SetState(_isolated);
    _separatorAgent = new KOVSktCheckAgent("SeparatorResource", NoUndo);
    _contextAgent = new KOVDrwContextualMenuAgent("ContextualAgentForSDO", NoUndo);
    FillPalette();
    return true;
}

void KOVAreaFillCmdExt::CreateStates(bool automaticIsInitial)
{
    const KOVString automatic = "AutomaticDetection";
    _automaticState = automaticIsInitial ? GetInitialState(automatic) : AddDialogState(automatic);
    _manualState = AddDialogState("ManualSelection");
    for (KOVDialogState* state : {_automaticState, _manualState}) {
        state->AddDialogAgent(_modeAgent);
        state->AddDialogAgent(_separatorAgent);
        state->AddDialogAgent(_isolateAgent);
        // Curves can be picked only in the manual state; in the automatic one a click gives
        // nothing but a point.
        if (state == _manualState)
            state->AddDialogAgent(_selectionAgent);
        state->AddDialogAgent(_indicationAgent);
        state->AddDialogAgent(_contextAgent);
    }
}

void KOVAreaFillCmdExt::CreateTransitions()
{
    using Self = KOVAreaFillCmdExt;
    const KOVStateCondition clicked = IsOutputSet(_indicationAgent);
    const KOVStateCondition modeChanged = IsOutputSet(_modeAgent) && Condition(&Self::Condition_ModeChanged);
    const KOVStateCondition insideProfile = Condition(&Self::Condition_ClosedProfileAtPoint);
    const KOVDiaAction fill = Action(&Self::Action_CreateOrRerouteAreaFill);

    AddTransition(_automaticState, _automaticState, IsOutputSet(_isolateAgent), Action(&Self::Action_IsolateChanged));
    AddTransition(_automaticState, _manualState, modeChanged, Action(&Self::Action_SwitchToManual));
    // The click with a condition stands before the bare one, which is the fallback for a click
    // that found no area. Swapped, the failure message could come up for a good click.
    AddTransition(_automaticState, EndOfCommand, clicked && Condition(&Self::Condition_ClosedAreaDetected), fill);
    AddTransition(_automaticState, EndOfCommand, clicked, Action(&Self::Action_ClosedProfileNotDetected));

    AddTransition(_manualState, _manualState, IsOutputSet(_selectionAgent),
                  Action(&Self::Action_ProfileSelected)
                      .AfterUndo(Action(&Self::UR_UndoProfileSelection))
                      .AfterRedo(Action(&Self::UR_RedoProfileSelection)));
    AddTransition(_manualState, _manualState, IsOutputSet(_isolateAgent), Action(&Self::Action_IsolateChanged));
    AddTransition(_manualState, _automaticState, modeChanged, Action(&Self::Action_SwitchToAutomatic));
    // A click that missed is no step: undo goes pick by pick.
    AddTransition(_manualState, _manualState,
                  clicked && !insideProfile && Condition(&Self::Condition_ContinueProfileSelection),
                  Action(&Self::Action_RestartIndication).DeclareNoUndo());
    AddTransition(_manualState, EndOfCommand, clicked && insideProfile, fill);
    // What remains is a click outside the picked profile after the user declined to go on: the
    // picks are dropped and the command ends.
    AddTransition(_manualState, EndOfCommand, clicked, Action(&Self::Action_SwitchToAutomatic));
}

bool KOVAreaFillCmdExt::Condition_ModeChanged(void*)
{
    const std::optional<DetectionMode> mode = GetDetectionMode();
    // Testing also records. With 0 stored and 1 chosen, exchange stores 1 and returns 0, so 0 != 1
    // reports a change; asked again, 1 != 1 reports none. Choosing the mode already in force
    // therefore causes no transition.
    return KOV_CHECK_TEXT(mode, "Failed to GetDetectionMode") && std::exchange(_detectionMode, *mode) != *mode;
}

bool KOVAreaFillCmdExt::Action_SwitchToManual(void*)
{
    _selectionAgent->TakeOverSelection();
    // Read after the agent has taken the selection over, so that it answers for the curves it now
    // holds.
    _workingView = _selectionAgent->GetView();
    _modeAgent->InitializeAcquisition();
    return true;
}

bool KOVAreaFillCmdExt::Action_SwitchToAutomatic(void*)
{
    KOVSktEditorToolbox::EmptySO();
    _selectionAgent->Reset();
    _modeAgent->InitializeAcquisition();
    // The picks that greyed isolation out are gone: left greyed, it could not be chosen for the fill found around a
    // point either.
    UpdateIsolateSensitivity();
    return true;
}

bool KOVAreaFillCmdExt::Action_ProfileSelected(void*)
{
    _selectionAgent->InitializeAcquisition();
    FollowPicks();
    return true;
}

bool KOVAreaFillCmdExt::UR_UndoProfileSelection(void*)
{
    _selectionAgent->UndoLastPick();
    FollowPicks();
    return true;
}

bool KOVAreaFillCmdExt::UR_RedoProfileSelection(void*)
{
    _selectionAgent->RedoLastPick();
    FollowPicks();
    return true;
}

// Shared by picking, undo and redo, after the agent's picks have changed: it brings the view, the
// isolation button and the mode back in line with them.
void KOVAreaFillCmdExt::FollowPicks()
{
    _workingView = _selectionAgent->GetView();
    UpdateIsolateSensitivity();

    // Changing the mode is no step, so undoing or redoing a pick can lead to the state of the other mode.
    _detectionMode = GetCurrentState() == _manualState ? DetectionMode::WithProfileSelection : DetectionMode::Automatic;
    // _detectionMode already has this value, so Condition_ModeChanged won't mistake the moved
    // switch for a choice of the user.
    SetDetectionMode(_detectionMode);
}

bool KOVAreaFillCmdExt::Action_IsolateChanged(void*)
{
    // Copied because the fill and Cancel read _isolated, not the button.
    _isolated = _isolateAgent->GetState();
    _isolateAgent->InitializeAcquisition();
    return true;
}

bool KOVAreaFillCmdExt::Action_RestartIndication(void*)
{
    _indicationAgent->InitializeAcquisition();
    return true;
}
