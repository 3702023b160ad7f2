/*
 * Lets the user pick an existing area fill, then runs the base command's boundary steps for it.
 * BuildGraph puts a selection state in front of the automatic and manual states, and the detection
 * mode decides which of the two follows the pick. The action on that transition hands the picked
 * fill and its isolate state to the members shared with the base command.
 */
#include "KOVAreaFillCmdExt.h"
#include "system/Check.h"
#include "system/Dictionary.h"

/// Takes an existing area fill, with its pattern, to another closed area.
class KOVAreaFillModificationCmd : public KOVAreaFillCmdExt
{
public:
    KOV_RESOURCES("KOVAreaFillModificationCmd", KOVAreaFillCmdExt);

    KOVAreaFillModificationCmd() : KOVAreaFillCmdExt("KOVAreaFillModificationCmd") {}

    void BuildGraph() override;

private:
    bool Condition_IsAutomaticMode(void*) { return _detectionMode == DetectionMode::Automatic; }
    bool Action_AreaFillSelected(void*);

    KOVOwned<KOVPathElementAgent> _areaFillAgent;
};

KOV_COMMAND(KOVAreaFillModificationCmd);

void KOVAreaFillModificationCmd::BuildGraph()
{
    _areaFillAgent = new KOVPathElementAgent("AreaFillAgent", KOVIDrwAreaFill::ClassName(),
                                             AgentBehavior::Hover | AgentBehavior::Prehighlight);
    AddCSOClient(_areaFillAgent);
    if (!CreateAgents())
        return;

    KOVDialogState* selection = GetInitialState("AreaFillSelection");
    selection->AddDialogAgent(_areaFillAgent);
    CreateStates(/*automaticIsInitial=*/false);

    const KOVStateCondition isAutomatic = Condition(&KOVAreaFillModificationCmd::Condition_IsAutomaticMode);
    const KOVDiaAction take = Action(&KOVAreaFillModificationCmd::Action_AreaFillSelected);
    // The two conditions exclude each other, so a pick has one way on; both ways run the same
    // action.
    AddTransition(selection, _automaticState, IsOutputSet(_areaFillAgent) && isAutomatic, take);
    AddTransition(selection, _manualState, IsOutputSet(_areaFillAgent) && !isAutomatic, take);
    CreateTransitions();
}

bool KOVAreaFillModificationCmd::Action_AreaFillSelected(void*)
{
    if (!KOV_CHECK_TEXT(_areaFillAgent->IsOutputSet(), "Failed to IsOutputSet") ||
        !KOV_CHECK_POINTER(_areaFillAgent->GetValue()))
        return false;
    _areaFill = _areaFillAgent->GetElementValue();
    if (_areaFill)
        _isolated = _areaFill->IsIsolated();
    SetIsolateState(_isolated);
    // The switch was not listened to so far, and must show the mode that is entered.
    SetDetectionMode(_detectionMode);
    // The element is already held in _areaFill, so the agent can be cleared for a new acquisition.
    _areaFillAgent->InitializeAcquisition();
    return true;
}
