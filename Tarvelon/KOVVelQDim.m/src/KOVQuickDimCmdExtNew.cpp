/*
 * Runs the command when its dimensions can belong to a system object held in _system.
 * PrepareProposal keeps the value layout for later, and FinishProposal gives the system its
 * manipulator and makes the dimension driving if the settings ask for it. OnCompleted drops the
 * system's manipulators and puts the support line's end points back. Cancel also deletes a system
 * that has ended up without dimensions.
 */
#include "KOVQuickDimCmdExtNew.h"

#include "KOVDimAgentExt.h"
#include "KOVDrwToolbarSpy.h"
#include "drawing/Constraint.h"
#include "drawing/DimensionServices.h"
#include "drawing/EditorToolbox.h"
#include "drawing/Sketch.h"
#include "drawing/SketchEditor.h"
#include "drawing/Text.h"
#include "system/Check.h"

KOVQuickDimCmdExtNew::KOVQuickDimCmdExtNew(const KOVString& name, const KOVDrwDimMode* mode, KOVCommandMode commandMode)
    : KOVQuickDimCmdBase(name, mode, commandMode)
{}

KOVQuickDimCmdExtNew::~KOVQuickDimCmdExtNew() = default;

KOVStatusChangeRC KOVQuickDimCmdExtNew::Activate(KOVCommand* from, KOVNotification* notification)
{
    KOVSktEditorToolbox::EmptySO();
    return KOVQuickDimCmdBase::Activate(from, notification);
}

KOVStatusChangeRC KOVQuickDimCmdExtNew::Cancel(KOVCommand* from, KOVNotification* notification)
{
    // A move in progress is closed before anything is torn down.
    if (const KOVIDrwDimSystemMdl_var system = _system)
        system->EndMove();
    // Only a state cancel drops the system's manipulators here; otherwise they are left to the
    // other paths, such as OnCompleted.
    if (KOVSysDynamicCast<KOVStateCancelNotification>(notification))
        ManipAgentSystem_Remove();

    const KOVStatusChangeRC status = KOVQuickDimCmdBase::Cancel(from, notification);
    // Tested after the base Cancel, so that it counts the dimensions left at that point. IsAlive
    // comes first because the system itself may be gone by then.
    if (_system.IsAlive() && _system->GetDimensions().empty())
        KOVDftModelToolbox::DeleteSpec(_system);
    return status;
}

void KOVQuickDimCmdExtNew::ForgetTypes()
{
    _typeList.clear();
    _curvilinearReps.clear();
}

void KOVQuickDimCmdExtNew::PrepareProposal(const Position& position)
{
    // ManipAgent_InitSystemMode takes the shift and gap back from this copy, so it must be made
    // before the proposal is altered further.
    _dimValueXY = _currentDim->GetValue()->GetLayout();
    ApplyAngleSector(position);
}

void KOVQuickDimCmdExtNew::FinishProposal(const Position&)
{
    ManipAgentSystem_Add();
    SetDrivingModeToCurrentDimension();
}

KOVResult KOVQuickDimCmdExtNew::SetDrivingModeToCurrentDimension()
{
    // S_FALSE means there was nothing to do: automatic driving is off or this dimension can't
    // drive. E_UNEXPECTED is kept for a dimension that should drive but has no constraint
    // interface.
    if (!_drivingAuto || !KOVAnnDrivingDimServices::CanDrive(_currentDim))
        return S_FALSE;
    const KOVICst_var constraint = _currentDim;
    if (!KOV_CHECK_HANDLE(constraint))
        return E_UNEXPECTED;
    constraint->SetMode(KOVCstValMode::Constrained);
    _drivingModeSet = true;
    return S_OK;
}

void KOVQuickDimCmdExtNew::PrepareCoordDimension(const KOVIDftCoordDimension_var& dimension)
{
    if (const KOVIDrwPropTBManager_var toolbar = GetToolbar(); toolbar && toolbar->IsActive())
        KOVDrwToolbarSpy::ApplyToolbar(*toolbar, dimension);
}

void KOVQuickDimCmdExtNew::OnCompleted()
{
    ManipAgentSystem_Remove();
    MergeSupportLineWithIntersectingPoints();
}

KOVResult KOVQuickDimCmdExtNew::MergeSupportLineWithIntersectingPoints()
{
    // No living support line is an ordinary case, not an error.
    if (!_supportLine.IsAlive())
        return S_FALSE;
    const KOVI2DLine_var line = _supportLine;
    if (!KOV_CHECK_HANDLE(KOVISketchEditor_var(_view)) || !KOV_CHECK_HANDLE(line))
        return E_UNEXPECTED;

    // The edition object lives until the method returns, so both end points are set within the
    // same sketch edition.
    const KOVSketchEdition edition(_view);
    line->SetStartPoint(_supportLineStart);
    line->SetEndPoint(_supportLineEnd);
    return S_OK;
}

KOVPathElementAgent* KOVQuickDimCmdExtNew::CreateDirectionAgent()
{
    using enum AgentBehavior;
    auto* agent =
        new KOVPathElementAgent("DirectionAgent", PUXLine2D::ClassName(), Hover | Prehighlight | Repeat | NoUndo);
    agent->SetFilter(Filter(&KOVQuickDimCmdExtNew::Filter_Direction));
    return agent;
}

bool KOVQuickDimCmdExtNew::Filter_Direction(KOVDialogAgent*, void*)
{
    const KOVPathElement* path = _directionAgent->GetValue();
    // Until a view is known, lines of every view are accepted; afterwards only those lying in
    // _view.
    return IsWaitingForDirection() && (!_view || (path && path->FindElement<KOVIView>() == _view));
}

std::optional<KOVAnn3D2DSelection> KOVQuickDimCmdExtNew::TakeDirectionLine(KOVPathElement& path)
{
    // The first line picked decides the view. The flag tells WorkInDirectionView whether 3D
    // associativity is required.
    if (!_view && !WorkInDirectionView(path.FindElement<KOVIView>(), _3DAssocMode == AssocMode::Required))
        return {};
    return KOVAnn3D2DSelection(_view, path.Leaf());
}
