/*
 * Puts the values of picked dimensions back in place and lines up picked dimension systems, then
 * ends. The condition of the single transition sorts the picks into _dimensions and _systems, and
 * the action works through those two lists, so it relies on the condition having run first.
 */
#include "KOVDrwDimModificationCmds.h"

#include "KOVDrwQDimMoveServices.h"
#include "system/Dictionary.h"

KOV_COMMAND(KOVDrwRestoreValuePosCmd);

KOVDrwRestoreValuePosCmd::KOVDrwRestoreValuePosCmd() : KOVStateCommand({})
{
    SetRepeatMode(false);
}

void KOVDrwRestoreValuePosCmd::BuildGraph()
{
    _pathElt = new KOVPathElementAgent("_pathElt", KOVIDrwDimDimension::ClassName(),
                                       AgentBehavior::Hover | AgentBehavior::MultiPick | AgentBehavior::Prehighlight);
    // Systems are accepted beside the dimensions named in the constructor call, and one multiple
    // pick may mix both.
    _pathElt->AddElementType(KOVIDrwDimSystem::ClassName());
    AddCSOClient(_pathElt);

    KOVDialogState* wait = GetInitialState("waitForDimState");
    wait->AddDialogAgent(_pathElt);
    AddTransition(wait, EndOfCommand, Condition(&KOVDrwRestoreValuePosCmd::Condition_Picked),
                  Action(&KOVDrwRestoreValuePosCmd::Action_Restore));
}

bool KOVDrwRestoreValuePosCmd::Condition_Picked(void*)
{
    if (!_pathElt->IsOutputSet())
        return false;
    for (const KOVPathElementAgent::Path& path : _pathElt->GetValues()) {
        // The dimension is looked for first, so a path that holds both a dimension and its system
        // restores that one value and does not line up the system.
        if (const auto dimension = path->FindElement<KOVIDrwDimDimension>())
            _dimensions.push_back(dimension);
        else if (const auto system = path->FindElement<KOVIDrwDimSystem>())
            _systems.push_back(system);
    }
    return !_dimensions.empty() || !_systems.empty();
}

bool KOVDrwRestoreValuePosCmd::Action_Restore(void*)
{
    for (const KOVIDrwDimDimension_var& dimension : _dimensions)
        KOVDrwQDimMoveServices::RestoreValuePosition(dimension);
    for (const KOVIDrwDimSystem_var& system : _systems)
        if (const KOVIDrwDimLineUp_var lineUp = system)
            lineUp->LineUp();
    return true;
}

KOVStatusChangeRC KOVDrwRestoreValuePosCmd::Cancel(KOVCommand*, KOVNotification*)
{
    _dimensions.clear();
    return KOVStatusChangeRC::Completed;
}
