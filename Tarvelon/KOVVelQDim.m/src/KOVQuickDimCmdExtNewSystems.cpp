/*
 * Lets the user pick an existing dimension system to add dimensions to, and keeps _system, its
 * manipulator and its pickability in step. SwitchToSystem is the central step: undo, redo,
 * restored proposals and exploding all go through it. It parks the manipulator of the system it
 * leaves in _detachedSystemManip, so that going back reuses it instead of creating another.
 * _systemMode records that the system was picked by the user rather than found through the current
 * dimension.
 */
#include "KOVQuickDimCmdExtNew.h"

#include "KOVDimAgentExt.h"
#include "KOVDimQueries.h"
#include "KOVVelUtilities.m/src/KOVMenuMaker.h"
#include "drawing/DimensionServices.h"
#include "drawing/Views.h"

KOVDialogAgent* KOVQuickDimCmdExtNew::CreateSystemAgent()
{
    using enum AgentBehavior;
    _systemSelAgent =
        new KOVPathElementAgent("SystemSelAgent", KOVIDrwDimSystem::ClassName(), Hover | Prehighlight | Repeat);
    _systemSelAgent->SetFilter(Filter(&KOVQuickDimCmdExtNew::Filter_System));
    return _systemSelAgent;
}

void KOVQuickDimCmdExtNew::AddSystemTransition(KOVDialogState* state)
{
    // The transition loops on the same state: picking a system changes what the command works on,
    // not the step it is at.
    AddTransition(state, state, IsLastModifiedAgentCondition(_systemSelAgent),
                  Action(&KOVQuickDimCmdExtNew::Action_SystemToAddDim)
                      .AfterUndo(Action(&KOVQuickDimCmdExtNew::UR_AfterUndoSystemSel))
                      .AfterRedo(Action(&KOVQuickDimCmdExtNew::UR_AfterRedoSystemSel)));
}

bool KOVQuickDimCmdExtNew::Filter_System(KOVDialogAgent*, void*)
{
    const KOVPathElement* path = _systemSelAgent->GetValue();
    // A system can only be picked as the starting point, before one is held or a dimension is
    // proposed.
    if (_system || _currentDim || !path)
        return false;
    const KOVIView_var view = path->FindElement<KOVIView>();
    const KOVIView_var viewOfPicks = KOVAskView(*_selectionEngine);
    // The system must lie in an unlocked view, and in the view of the earlier picks if there is
    // one.
    if (KOVPemWIVToolbox::GetLockStatus(view) || (viewOfPicks && view != viewOfPicks))
        return false;

    const KOVIDrwDimSystem_var system = path->FindElement<KOVIDrwDimSystem>();
    // The kind of system must match the command's mode: in Chained mode a stacked system is
    // refused. Modes without systems accept none.
    switch (_dimMode) {
    case KOVDrwDimMode::Cumulated:
        return KOVIDrwCumulatedDimSystem_var(system) != nullptr;
    case KOVDrwDimMode::Chained:
        return KOVIDrwChainedDimSystem_var(system) != nullptr;
    case KOVDrwDimMode::Stacked:
        return KOVIDrwStackedDimSystem_var(system) != nullptr;
    default:
        return false;
    }
}

bool KOVQuickDimCmdExtNew::Action_SystemToAddDim(void*)
{
    if (const KOVPathElement* path = _systemSelAgent->GetValue())
        _system = path->FindElement<KOVIDrwDimSystem>();
    // The path has been read above, so the agent can be cleared for the next pick.
    _systemSelAgent->InitializeAcquisition();
    if (_system) {
        UR_ClearUndoRedoData();
        ManipAgentSystem_Add();
        _systemMode = true;
        PickInSystemView();
        RefreshSDOAgents();
        _selectionEngine->SelectionEngineStyleForSelection();
    }
    return false;
}

bool KOVQuickDimCmdExtNew::UR_AfterUndoSystemSel(void*)
{
    // Saved before SwitchToSystem empties _system, since redo has nothing else to find the system
    // by.
    _savedSystem = _system;
    SwitchToSystem({});
    _systemMode = false;
    _selectionEngine->ForgetView();
    RestoreManipStyle();
    RefreshSDOAgents();
    return true;
}

bool KOVQuickDimCmdExtNew::UR_AfterRedoSystemSel(void*)
{
    // The exchange hands the saved system back and empties _savedSystem, so that it is held in one
    // place only.
    SwitchToSystem(std::exchange(_savedSystem, {}));
    _systemMode = true;
    PickInSystemView();
    RefreshSDOAgents();
    return true;
}

void KOVQuickDimCmdExtNew::PickInSystemView()
{
    if (const KOVIDrwEltInView_var system = _system)
        _selectionEngine->SetView(system->GetView());
}

void KOVQuickDimCmdExtNew::OnProposalsRestored()
{
    // A picked system stays whatever the restored proposals are. Otherwise the system follows the
    // current dimension, and is none if there is no dimension or it belongs to no system.
    if (_systemMode)
        PickInSystemView();
    else
        SwitchToSystem(_currentDim ? KOVDrwDimServices::DimensionInASystem(_currentDim) : nullptr);
}

void KOVQuickDimCmdExtNew::SwitchToSystem(const KOVIDrwDimSystem_var& system)
{
    if (system == _system)
        return;

    // The manipulator is taken out first so that _systemManip is free for the new system. The
    // exchange then makes the old system pickable again while storing the new one, which in turn
    // can't be picked as long as it is worked on.
    KOVOwned<KOVDimAgentExt> left = std::move(_systemManip);
    SetProposalPickable(std::exchange(_system, system), true);
    SetProposalPickable(_system, false);
    // Undoing the pick of system A parks its manipulator; redoing it finds A's element here and
    // shows the same handles again.
    if (system && _detachedSystemManip && system->IsEqual(_detachedSystemManip->GetElement())) {
        _systemManip = std::move(_detachedSystemManip);
        _systemManip->ShowHandles();
    }
    // Done after the test above, which still needs the manipulator parked earlier. Only one is
    // parked, so this one replaces it.
    if (left) {
        left->HideHandles();
        _detachedSystemManip = std::move(left);
    }
    // Creates a manipulator only if none was reused and there is a system to serve.
    ManipAgentSystem_Add();
}

void KOVQuickDimCmdExtNew::ExplodeAndRemoveSystem()
{
    // The local handle keeps hold of the system, since SwitchToSystem clears _system before the
    // system is exploded and deleted.
    const KOVIDrwDimSystemMdl_var system = _system;
    if (!system)
        return;
    SwitchToSystem({});
    system->EndMove();
    system->Explode();
    KOVDftModelToolbox::DeleteSpec(system);
}

void KOVQuickDimCmdExtNew::ManipAgentSystem_Add()
{
    if (_system && !_systemManip)
        _systemManip = AdoptManipulator(ManipAgentSystem_Create(_system));
}

void KOVQuickDimCmdExtNew::ManipAgentSystem_Remove()
{
    // Drops the parked manipulator as well as the active one, but leaves _system itself set.
    SetProposalPickable(_system, true);
    _detachedSystemManip = nullptr;
    _systemManip = nullptr;
}

void KOVQuickDimCmdExtNew::ManipAgent_InitSystemMode()
{
    const KOVIDrwStackedDimSystem_var stack = _system;
    // Lines can be dragged without a system, or in a stack that doesn't keep its spacing. In other
    // systems only the value handle is added.
    const bool linesAreFree = !_system || (stack && !stack->KeepsSpacing());
    RestrictManipStyle(GetGroupManipStyle() | ManipStyle::ValueHandle |
                       (linesAreFree ? ManipStyle::DragLine | ManipStyle::DragValue : ManipStyle::None));

    // The value has followed the pointer on its way to the next element.
    if (!_system && _sketcherMode && !_createdDims.empty()) {
        const KOVIDrwDimValue_var value = _createdDims.front()->GetValue();
        KOVDimValueLayout layout = value->GetLayout();
        // Only the shift and the gap go back to what PrepareProposal saved; the rest of the layout
        // stays as it is now.
        layout.shift = _dimValueXY.shift;
        layout.gap = _dimValueXY.gap;
        value->SetLayout(layout);
    }
}

void KOVQuickDimCmdExtNew::DimensionOrSystemMove(const Drag& drag)
{
    if (_system)
        SystemMove(drag);
    else
        DimensionMove(drag);
}

void KOVQuickDimCmdExtNew::SystemMove(const Drag& drag)
{
    // With two or more dimensions the measuring mode is settled, so the drag goes through the
    // system's manipulator on the last one. With a single dimension the mode may still change with
    // the pointer, as below.
    if (const std::vector<KOVIDrwDimDimension_var> dimensions = _system->GetDimensions(); dimensions.size() > 1) {
        if (_systemManip)
            DragWith(*_systemManip, dimensions.back(), drag, false, drag.direct);
        return;
    }

    // FollowMeasuringMode is called on every drag, whatever the other two tests say. If the new
    // mode can't be applied, the dimension stays where it is.
    const bool newMode =
        FollowMeasuringMode(_systemManip, drag) && _proposedTypeIndex != AllTypesFiltered && !_typeList.empty();
    if (newMode && !ApplyMeasuringMode())
        return;
    if (_systemManip)
        DragWith(*_systemManip, _currentDim, drag, true, false);
}

void KOVQuickDimCmdExtNew::AddSystemMenuItems(KOVMenuMaker& menu)
{
    // The sector item needs an angle dimension in a system that isn't chained and has at least two
    // dimensions; with one, no item appears.
    if (!_system || _system->GetSystemType() == KOVDimSystemType::Chained || _dimType != KOVDrwDimType::Angle ||
        !_currentDim || _system->GetDimensions().size() < 2)
        return;
    menu.AddPush({.name = "pPushCompl",
                  .key = "ComplementarySector",
                  .icon = _complementarySector ? "S_DrwAngleSectorComplementary" : "S_DrwAngleSectorBasic"},
                 [this] { ComplementaryAngleSector(); });
}

void KOVQuickDimCmdExtNew::ComplementaryAngleSector()
{
    // The request goes out through the newest manipulator, which passes it to its father.
    if (!_manipulators.empty() && _manipulators.back())
        _manipulators.back()->NotifyFather<KOVDimAgentComplementaryAngleSectorNotif>();
}
