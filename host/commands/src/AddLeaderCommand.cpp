#include "commands/AddLeaderCommand.h"

#include "drawing/EditorToolbox.h"
#include "system/Check.h"

KOVAcquisitionAgent::Reaction KOVHuxIndicationAgent::ReactionTo(const KOVPointerNotification& notification) const
{
    const bool isMove = dynamic_cast<const KOVMouseEvent*>(&notification);
    return isMove && _style == Style::ClicksAndMoves ? Reaction::Take : KOVIndicationAgent::ReactionTo(notification);
}

KOVHuxAddLeaderCmd::KOVHuxAddLeaderCmd(const KOVString& name, KOVPathElement* path, KOVCommandMode mode)
    : KOVHuxAnnotCmd(name, AgentBehavior::None, mode), _associationPath(path)
{}

void KOVHuxAddLeaderCmd::BuildGraph()
{
    CreateAssocElemAgent();
    if (!_givenLeader)
        CreateRefElemAgent();
    if (!KOV_CHECK_POINTER(_associationAgent && (_givenLeader || _referenceAgent)))
        return;

    if (_givenLeader) {
        if (IsReferenceEditable())
            BuildLeaderEndState(*GetInitialState("LeaderEnd"));
        return;
    }
    KOVDialogState* reference = BuildReferenceState();
    const KOVDiaAction takeReference = Action(&KOVHuxAddLeaderCmd::Action_ValuateRefElem);
    if (_associationPath) {
        AddTransition(reference, EndOfCommand, IsOutputSet(_referenceAgent),
                      takeReference.Then(Action(&KOVHuxAddLeaderCmd::Action_AutoAddAssoc)));
        return;
    }
    KOVDialogState* leaderEnd = AddDialogState("LeaderEnd");
    BuildLeaderEndState(*leaderEnd);
    // No step: the filter changes the reference as the pointer moves, so a redo might find another.
    AddTransition(reference, leaderEnd, IsOutputSet(_referenceAgent), takeReference.DeclareNoUndo());
}

KOVDialogState* KOVHuxAddLeaderCmd::BuildReferenceState()
{
    _referenceAgent->SetFilter([this](KOVDialogAgent* agent) {
        return KOVHuxViewEditability::IsEditable(_referenceAgent->GetViewFeatureSelection(0)) == S_OK &&
               (_associationPath ? Filter_RefAutoAssocElem(agent, nullptr) : Filter_RefElem(agent, nullptr));
    });
    AddCSOClient(_referenceAgent);
    KOVDialogState* state = GetInitialState("Reference");
    state->AddDialogAgent(_referenceAgent);
    return state;
}

void KOVHuxAddLeaderCmd::BuildLeaderEndState(KOVDialogState& state)
{
    _associationAgent->SetHuxEngBehavior(_associationAgent->GetHuxEngBehavior() | KOVHuxEngBehavior::HotPoints |
                                         KOVHuxEngBehavior::ThroughLeaders);
    _associationAgent->SetFilter(Filter(&KOVHuxAddLeaderCmd::Filter_AssocElem));
    _indicationAgent = new KOVHuxIndicationAgent("LeaderEndIndication");
    _indicationAgent->SetFilter(Filter(&KOVHuxAddLeaderCmd::Filter_IndicAgent));
    _endAgents = new KOVAgentSet("LeaderEndAgents", AgentBehavior::AllMembers);
    _endAgents->AddDialogAgent(_associationAgent);
    _endAgents->AddDialogAgent(_indicationAgent);

    state.AddDialogAgent(_endAgents);
    state.SetEnterAction(Action(&KOVHuxAddLeaderCmd::EnterState_AssocElemSel));
    const KOVDiaAction drop = Action(&KOVHuxAddLeaderCmd::Action_DropPendingLeader);
    const KOVDiaAction rearm([this] { _endAgents->InitializeAcquisition(); });
    AddTransition(&state, &state, IsLastModifiedAgentCondition(_endAgents, KOVActivate::ClassName()),
                  Action(&KOVHuxAddLeaderCmd::Action_Place).BeforeUndo(drop).AfterUndo(rearm).BeforeRedo(drop));
    AddTransition(&state, &state, IsOutputSet(_endAgents) || IsLastModifiedAgentCondition(_associationAgent),
                  Action(&KOVHuxAddLeaderCmd::Action_Track));
}

KOVStatusChangeRC KOVHuxAddLeaderCmd::Cancel(KOVCommand* from, KOVNotification* notification)
{
    Action_DropPendingLeader(nullptr);
    return KOVHuxAnnotCmd::Cancel(from, notification);
}

KOVHandle<KOVPathElement> KOVHuxAddLeaderCmd::GetPathElementForPositionManager()
{
    return KOVSktEditorToolbox::BuildPathInEditor(_createdLeader);
}

bool KOVHuxAddLeaderCmd::Filter_IndicAgent(KOVDialogAgent*, void*)
{
    return IsReferenceEditable();
}

bool KOVHuxAddLeaderCmd::IsReferenceEditable() const
{
    const KOVIDrwEltInView_var reference = _reference;
    return reference.IsAlive() && KOVHuxViewEditability::IsEditable(reference->GetView()) == S_OK;
}

bool KOVHuxAddLeaderCmd::FollowPointer()
{
    if (!_pendingLeader.IsAlive()) {
        if (!IsReferenceEditable() || !Action_CreateLeader(nullptr))
            return false;
        _pendingLeader = _createdLeader;
        // Its end is always under the pointer, and would hide the element to attach it to.
        KOVDftVisPropertiesToolbox::SetPickMode(_pendingLeader, false);
        EnterAction_InitializePositionManager(nullptr);
    }
    KOVMathPoint2D end;
    if (HoldsAssociation())
        return Succeeded(GetSelectionPoint(end)) && Succeeded(PositionAnnotationWithLeader(end, KOVModifiers::None));
    return Succeeded(GetIndicationPoint(end)) &&
           Succeeded(PositionAnnotationWithLeader(end, _indicationAgent->GetModifier()));
}

bool KOVHuxAddLeaderCmd::HoldsAssociation() const
{
    return _associationAgent->IsOutputSet() || _associationAgent->HoldsHover();
}

bool KOVHuxAddLeaderCmd::Action_Track(void*)
{
    const bool follows = FollowPointer();
    _endAgents->InitializeAcquisition();
    return follows;
}

bool KOVHuxAddLeaderCmd::Action_Place(void*)
{
    const bool placed = FollowPointer() && (HoldsAssociation() ? Action_AddAssoc(nullptr) : Action_AddNoAssoc(nullptr));
    if (placed)
        KOVDftVisPropertiesToolbox::SetPickMode(std::exchange(_pendingLeader, {}), true);
    _endAgents->InitializeAcquisition();
    return placed;
}

bool KOVHuxAddLeaderCmd::Action_DropPendingLeader(void*)
{
    FinishPositionAnnotationWithLeader();
    return Succeeded(KOVDftModelToolbox::DeleteSpec(std::exchange(_pendingLeader, {})));
}
