/*
 * Runs the dialogue shared by the commands for balloons, datum features and datum targets.
 * Creation goes from picking an anchor, through placing the annotation with the pointer, to
 * editing its text in a panel, while modification starts at the panel. Derived classes supply the
 * panel, label, feature and link modes, and this class calls them in order and keeps the result in
 * _annotation. Cancel finishes the annotation unless the panel was cancelled.
 */
#include "KOV2DBaseTextCmdExt.h"

#include "KOV2DTextDialogWindow.h"
#include "drawing/Dimension.h"
#include "drawing/EditorToolbox.h"
#include "drawing/Text.h"
#include "system/Catalog.h"
#include "system/Check.h"

namespace {

KOV2DPointIndication* NewIndication(KOV2DPointIndication::Mode mode, AgentBehavior behavior,
                                    const KOVString& resource = {})
{
    auto* indication = new KOV2DPointIndication;
    indication->SetMode(mode);
    indication->SetBehavior(behavior);
    indication->SetResourceID(resource);
    return indication;
}

// Leaders count from 1. The result is null if the annotation can't have leaders, so callers check
// it.
KOVIDrwLeader_var FirstLeaderOf(const KOVIDrwEltWithLeader_var& annotation)
{
    return annotation ? annotation->GetLeader(1) : nullptr;
}

} // namespace

// The feature alone decides the mode: with one the command modifies it, without one it creates.
KOV2DBaseTextCmdExt::KOV2DBaseTextCmdExt(const KOVString& name, const KOVString& catalog, KOVBaseUnknown* feature)
    : KOV2DBaseCmd(name, feature ? Cmd2DBaseMode::Modification : Cmd2DBaseMode::Creation)
{
    SetRepeatMode(false);
    _annotation = feature;
    // A feature was given but lacks the interface that _annotation needs, so there is nothing to
    // edit and the command is dropped.
    if (feature && !_annotation)
        RequestDelayedDestruction();
    SetUndoTitle(
        KOVMsgCatalog::BuildMessage(catalog, catalog + (_annotation ? ".Modif.UndoTitle" : ".Creation.UndoTitle")));
}

KOV2DBaseTextCmdExt::~KOV2DBaseTextCmdExt() = default;

// The panel comes first because the OK and Cancel agents listen to its notifications. Without a
// panel, or without pick agents in creation, the command asks for its own destruction and builds
// no transitions.
void KOV2DBaseTextCmdExt::BuildGraph()
{
    if (Failed(InitDialogWindow()) || !_panel) {
        KOV_FAIL_CHECK("Failed to initialize the panel");
        RequestDelayedDestruction();
        return;
    }
    _okAgent = new KOVDialogAgent("PanelOK");
    _okAgent->AcceptOnNotify(_panel, _panel->GetDiaOKNotification());
    _cancelAgent = new KOVDialogAgent("PanelCancel");
    _cancelAgent->AcceptOnNotify(_panel, _panel->GetDiaCANCELNotification());
    // Closing the window feeds the same agent as its Cancel button, so both discard in the same
    // way.
    _cancelAgent->AcceptOnNotify(_panel, _panel->GetWindCloseNotification());
    _textIndication = NewIndication(KOV2DPointIndication::Mode::Clicks, AgentBehavior::Step);

    KOVDialogState* waitText = nullptr;
    if (_annotation) {
        // Modification has no picking states: the text state is the initial one, and entering it
        // shows the panel.
        waitText = GetInitialState("WaitTextState");
        waitText->SetEnterAction(Action(&KOV2DBaseTextCmdExt::ShowDialogWindow));
    } else if (CreatePickAgents()) {
        waitText = BuildCreationGraph();
    } else {
        RequestDelayedDestruction();
        return;
    }
    waitText->AddDialogAgent(_textIndication);
    waitText->AddDialogAgent(_okAgent);
    waitText->AddDialogAgent(_cancelAgent);
    AddTransition(waitText, EndOfCommand, Condition(&KOV2DBaseTextCmdExt::CondExitCmd),
                  Action(&KOV2DBaseTextCmdExt::HideDialogWindow));
}

// Prepares the agents for creation only. A false result makes BuildGraph give up the command.
bool KOV2DBaseTextCmdExt::CreatePickAgents()
{
    using Mode = KOV2DPointIndication::Mode;
    _placingIndication = NewIndication(Mode::Clicks, AgentBehavior::None, "IndicFeat");
    _moveIndication = NewIndication(Mode::Moves, AgentBehavior::NoUndo);

    const SelectionStyle style = IsHotPointAllowed() ? SelectionStyle::HotPoints : SelectionStyle::Plain;
    if (!KOV_CHECK(Succeeded(InitSelectionAgent(style))) || !KOV_CHECK_POINTER(_selectionAgent) ||
        !KOV_CHECK(Succeeded(InitBodySelectionAgent())))
        return false;

    _selectionAgent->SetBehavior(AgentBehavior::SinglePath);
    _leaderIndication = NewIndication(Mode::Clicks, AgentBehavior::None, "IndicLead");
    // The picked element and the click that gives its position belong together. As a set they can
    // be reset in one call when a pick turns out to be unusable.
    _leaderAgents = new KOVAgentSet("SelSet", AgentBehavior::AllMembers | AgentBehavior::Step);
    _leaderAgents->AddDialogAgent(_selectionAgent);
    _leaderAgents->AddDialogAgent(_secondSelectionAgent);
    _leaderAgents->AddDialogAgent(_leaderIndication);
    return true;
}

// Links the three creation states and returns the last, to which BuildGraph adds the agents and
// the exit shared with modification.
KOVDialogState* KOV2DBaseTextCmdExt::BuildCreationGraph()
{
    using Self = KOV2DBaseTextCmdExt;
    KOVDialogState* waitLeader = GetInitialState("WaitLeaderState");
    waitLeader->AddDialogAgent(_leaderAgents);

    KOVDialogState* waitPoint = AddDialogState("WaitPointState");
    waitPoint->SetEnterAction(Action(&Self::EnterAction_InitializePositionManager));
    waitPoint->AddDialogAgent(_positionAgent);
    waitPoint->AddDialogAgent(_placingIndication);
    waitPoint->AddDialogAgent(_moveIndication);

    KOVDialogState* waitText = AddDialogState("WaitTextState");
    const KOVDiaAction reset = Action(&Self::Action_ResetDefaultAnnotationProperties);
    // Undo and redo cross this transition without running the forward action, so the panel is
    // hidden and shown again explicitly.
    const KOVDiaAction show = Action(&Self::ShowDialogWindow)
                                  .AfterUndo(Action(&Self::HideDialogWindow))
                                  .AfterRedo(Action(&Self::ShowDialogWindow));

    // An action can't stop its transition, so the creation is part of the condition: when it fails, the user picks
    // again.
    AddTransition(waitLeader, waitPoint, Condition(&Self::ValidSelectionCondition) && Condition(&Self::OnSelection));
    AddTransition(waitPoint, waitText,
                  IsLastModifiedAgentCondition(_positionAgent) && Condition(&Self::Condition_PositionAnnotationBody),
                  Action(&Self::Action_FinishPositionAnnotationBody).Then(show));
    // A loop on the same state: each move of the pointer shifts the annotation, and ChangeLocation
    // resets the agent for the next move.
    AddTransition(waitPoint, waitPoint, IsOutputSet(_moveIndication), reset.Then(Action(&Self::ChangeLocation)));
    AddTransition(waitPoint, waitText, IsOutputSet(_placingIndication),
                  reset.Then(Action(&Self::Action_PointIndication)).Then(show));
    return waitText;
}

// Clears the results of an earlier pick before reading the new one, so that an old anchor can't
// survive a click on empty space. On failure the agents are reset and the command waits for
// another pick.
bool KOV2DBaseTextCmdExt::ValidSelectionCondition(void*)
{
    if (!KOV_CHECK_POINTER(_selectionAgent && _leaderIndication) || !_leaderIndication->IsOutputSet())
        return false;
    // A pick that was undone can't be redone once its results are forgotten, even if this one fails.
    if (KOVDiaNoEngine* engine = KOVDiaNoEngine::GetNoEngine())
        engine->DeleteAllRedo();
    ResetSelection();
    if (Succeeded(ProcessSelection()))
        return true;
    _leaderAgents->InitializeAcquisition();
    return false;
}

// Creates the annotation at the clicked point, converted from sheet to view coordinates. It
// follows ValidSelectionCondition, which sets _pickView and the anchor.
bool KOV2DBaseTextCmdExt::OnSelection(void*)
{
    if (!KOV_CHECK_HANDLE(_pickView) || !KOV_CHECK(_leaderIndication && _leaderIndication->IsOutputSet()))
        return false;

    KOVMathPoint2D point = KOVDrwCoordConverter(_pickView).SheetToView(_leaderIndication->GetPoint());
    const bool shift = HasAny(_leaderIndication->GetModifier(), KOVModifiers::Shift);
    // Only a free point is snapped to the grid. With an anchor element, snapping could move the
    // point off that element.
    if (!GetAnchorElement() && KOVHuxSnapToolbox::MustSnapOnGridDraftSettings(nullptr, nullptr, shift) == S_OK)
        point = KOVHuxSnapToolbox::SnapOnGrid(point);

    if (Succeeded(CreateFeature(point)))
        return true;
    _leaderAgents->InitializeAcquisition();
    return false;
}

// Replaces the annotation of an earlier pick, then sets up the new one: properties, leader, update
// and selection.
KOVResult KOV2DBaseTextCmdExt::CreateFeature(const KOVMathPoint2D& point)
{
    // _annotation is emptied by the exchange, so the check below can tell whether the overload
    // made a new one. That is why the overload's own result isn't needed.
    KOVDftModelToolbox::DeleteSpec(std::exchange(_annotation, {}));
    CreateFeature(point, GetLabel());
    if (!KOV_CHECK_HANDLE(_annotation))
        return E_UNEXPECTED;

    SetTBProp();
    SetTBEditMode(KOVDrwTbWorkMode::Edit);
    // The leader is placed before the update, so that the update already takes its attachment into
    // account.
    PositionLeader();
    _annotation->Update();
    PutElemInCSO(_annotation);
    // It is under the pointer for as long as it is being placed.
    KOVDftVisPropertiesToolbox::SetPickMode(_annotation, false);
    return S_OK;
}

// Without an anchor there is nothing to attach, which counts as success. With one, the position
// manager first uses the place recorded by the selection agent, and then the leader is attached.
KOVResult KOV2DBaseTextCmdExt::PositionLeader()
{
    KOVBaseUnknown_var anchor = GetAnchorElement();
    if (!anchor)
        return S_OK;
    KOVIDrwLeader_var leader = FirstLeaderOf(_annotation);
    if (!KOV_CHECK_HANDLE(leader))
        return E_UNEXPECTED;

    if (const auto place = _selectionAgent ? _selectionAgent->GetAssociativityInfos(0) : nullptr) {
        KOVHuxAnnotPositionMng manager;
        manager.AddReferenceElement(KOVMake<KOVPathElement>(KOVBaseUnknown_var(leader)));
        manager.AddAssociativeInfos(place);
        manager.Run();
    }
    ManageLeaderAssociativity(anchor, leader);
    return S_OK;
}

// The default attaches with the mode set by ProcessAssocMode. A derived class can override it to
// change the mode for the leader alone.
KOVResult KOV2DBaseTextCmdExt::ManageLeaderAssociativity(KOVBaseUnknown_var& anchor, KOVIDrwLeader_var& leader)
{
    if (!KOV_CHECK_HANDLE(leader))
        return E_UNEXPECTED;
    leader->AttachTo(anchor, _projectingMode);
    return S_OK;
}

// Ties both the position and the leader of a feature to the picked element, with the modes given
// in linking. Nothing picked is a success without links.
KOVResult KOV2DBaseTextCmdExt::LinkToAnchorElement(KOVISpecObject* feature, const AnchorLinking& linking)
{
    if (_pickedElements.IsEmpty())
        return S_OK;
    const KOVIDrwAnnotation_var annotation = feature;
    if (!KOV_CHECK_HANDLE(annotation))
        return E_UNEXPECTED;

    const KOVBaseUnknown_var anchor = GetAnchorElement();
    if (anchor) {
        // The text is centred only if the caller asks for it and the anchor really is a dimension.
        if (linking.centredOnDimension && KOVIDrwDimDimension_var(anchor)) {
            const KOVIDrwTextProperties_var properties = feature;
            if (!KOV_CHECK_HANDLE(properties))
                return E_UNEXPECTED;
            properties->SetAnchorPoint(KOVDrwAnchorPoint::MiddleCenter);
        }
        const bool linked = KOV_CHECK(Succeeded(annotation->CreateAssociativePosition(
            anchor, 0, true, KOVAssPositioningBehavior::OnElement, linking.positionMode)));
        const KOVIHuxAnnotationEditor_var editor = feature;
        // If the position link can't be created, link stays null, the link mode is skipped, and
        // the leader is still attached.
        const KOVIDrwPositionLink_var link = linked ? annotation->GetPositionLink() : nullptr;
        if (KOV_CHECK_HANDLE(link))
            link->SetLinkMode(editor ? editor->GetDefaultLinkMode() : linking.presetLinkMode);
    }
    const KOVIDrwLeader_var leader = FirstLeaderOf(annotation);
    if (!KOV_CHECK_HANDLE(leader))
        return E_UNEXPECTED;
    leader->AttachTo(anchor, linking.leaderMode);
    return S_OK;
}

bool KOV2DBaseTextCmdExt::ChangeLocation(void*)
{
    if (!KOV_CHECK_POINTER(_annotation && _pickView && _moveIndication) ||
        !KOV_CHECK_OF_KIND(_moveIndication->IsOutputSet(), "", "Indication not available"))
        return false;
    PositionAnnotationWithLeader(KOVDrwCoordConverter(_pickView).SheetToView(_moveIndication->GetPoint()),
                                 _moveIndication->GetModifier());
    // Without this reset the agent would stay set, and the next move couldn't be told from this
    // one.
    _moveIndication->InitializeAcquisition();
    return true;
}

// Ends placing on a click. Both placing agents are reset, and if there is an anchor the final
// position is linked to it.
bool KOV2DBaseTextCmdExt::Action_PointIndication(void*)
{
    if (!KOV_CHECK_POINTER(_placingIndication))
        return false;
    _placingIndication->InitializeAcquisition();
    FinishPositionAnnotationWithLeader();
    if (_positionAgent)
        _positionAgent->InitializeAcquisition();

    if (const KOVBaseUnknown_var anchor = GetAnchorElement(); anchor && _annotation) {
        // A hot point serves the leader. The body of the annotation is placed freely, so its
        // position uses the nearest point instead.
        const KOVAssProjectingMode mode =
            _projectingMode == KOVAssProjectingMode::HotPoint ? KOVAssProjectingMode::Nearest : _projectingMode;
        KOVDrwAnnotationServices::CreateAssociativePosition(_annotation, anchor, true,
                                                            KOVAssPositioningBehavior::OnElement, mode);
        _annotation->Update();
    }
    return true;
}

// True once the user clicks in the drawing, presses OK, or cancels or closes the panel. A click in
// the drawing keeps the annotation just as OK does.
bool KOV2DBaseTextCmdExt::CondExitCmd(void*)
{
    if (!KOV_CHECK_POINTER(_textIndication && _okAgent && _cancelAgent))
        return false;
    const bool answered = _cancelAgent->IsOutputSet() || _textIndication->IsOutputSet() || _okAgent->IsOutputSet();
    // Read before the agents are reset below, since Cancel later depends on it to know whether to
    // finish the annotation.
    if (answered)
        _panelCancelled = _cancelAgent->IsOutputSet();
    _textIndication->InitializeAcquisition();
    _okAgent->InitializeAcquisition();
    _cancelAgent->InitializeAcquisition();
    return answered;
}

// The text is loaded before the panel becomes visible. The manipulators added here are removed by
// HideDialogWindow, so the two have to stay paired.
bool KOV2DBaseTextCmdExt::ShowDialogWindow(void*)
{
    if (_panel) {
        _panel->SetText(_annotation.Get());
        _panel->SetVisibility(true);
    }
    AddManipAgent(_annotation);
    return true;
}

bool KOV2DBaseTextCmdExt::HideDialogWindow(void*)
{
    if (_panel) {
        _panel->ResetText();
        _panel->SetVisibility(false);
    }
    RemoveManipAgent();
    return true;
}

// The old selection is emptied before the base class activates, so it isn't carried into this
// command.
KOVStatusChangeRC KOV2DBaseTextCmdExt::Activate(KOVCommand* from, KOVNotification* notification)
{
    KOVSktEditorToolbox::EmptySO();
    SetTBEditMode(KOVDrwTbWorkMode::Edit);
    return KOV2DBaseCmd::Activate(from, notification);
}

// Puts the toolbar back into creation mode and clears any current text range, whatever the
// outcome. Only a living annotation whose panel wasn't cancelled is then finished.
KOVStatusChangeRC KOV2DBaseTextCmdExt::Cancel(KOVCommand* from, KOVNotification* notification)
{
    SetTBEditMode(KOVDrwTbWorkMode::Create);
    if (const KOVIDrwSubString_var subString = _annotation)
        subString->ResetCurrentRange();

    // Its creation may have been undone.
    if (_annotation.IsAlive() && !_panelCancelled) {
        if (const KOVIDrwPrivateText_var text = _annotation)
            text->CleanUp();
        // The running label moves on only for a kept annotation, so a cancelled one doesn't use up
        // a number.
        UpdateLabel();
        _annotation->Update();
        // Undoes the switch made in CreateFeature, which kept the annotation from being picked
        // while it followed the pointer.
        if (_baseMode == Cmd2DBaseMode::Creation)
            KOVDftVisPropertiesToolbox::SetPickMode(_annotation, true);
    }
    return KOV2DBaseCmd::Cancel(from, notification);
}

// Fails without an annotation or an active toolbar. CreateFeature ignores that, so the annotation
// then simply keeps the properties it was created with.
KOVResult KOV2DBaseTextCmdExt::SetTBProp()
{
    const KOVIDrwPropTBManager_var toolbar = GetEditor();
    if (!_annotation || !toolbar || !toolbar->IsActive())
        return E_FAIL;
    toolbar->ApplyVisProperties(_annotation, KOVVisGeomType::Line, KOVVisPropertyType::All);
    toolbar->ApplyTextProperties(_annotation);
    return S_OK;
}

// The work mode is set and the toolbar updated before the annotation is added as its current
// object. Without an annotation, as when a creation command starts, only the mode changes.
void KOV2DBaseTextCmdExt::SetTBEditMode(KOVDrwTbWorkMode mode)
{
    const KOVIDrwPropTBManager_var toolbar = GetEditor();
    if (!toolbar)
        return;
    toolbar->SetWorkMode(mode);
    toolbar->Update();
    if (mode == KOVDrwTbWorkMode::Edit && _annotation)
        toolbar->AddCurrentObject(_annotation);
}
