#pragma once

#include "KOVQuickDimCmdBase.h"

/// The base of the dimension commands. In the cumulated, chained and stacked modes the dimensions of a run form a
/// system, which the factory makes; the user can also pick a system of that kind, and add to it.
class KOV_EXPORT KOVQuickDimCmdExtNew : public KOVQuickDimCmdBase
{
    KOV_CLASS(KOVQuickDimCmdExtNew, KOVStateCommand);

    /// A null mode is independent dimensions.
    KOVQuickDimCmdExtNew(const KOVString& name, const KOVDrwDimMode* mode, KOVCommandMode commandMode);
    ~KOVQuickDimCmdExtNew() override;

    KOVStatusChangeRC Activate(KOVCommand* from, KOVNotification* notification) override;
    KOVStatusChangeRC Cancel(KOVCommand* from, KOVNotification* notification) override;

protected:
    bool Filter_System(KOVDialogAgent*, void*);
    bool Action_SystemToAddDim(void*);
    bool UR_AfterUndoSystemSel(void*);
    bool UR_AfterRedoSystemSel(void*);
    void ManipAgentSystem_Add();
    void ManipAgentSystem_Remove();
    void SystemMove(const Drag& drag);
    /// Makes the last angle of a system turn the other way.
    void ComplementaryAngleSector();
    bool Filter_Direction(KOVDialogAgent*, void*);
    /// S_FALSE when dimensions are not made driving, or when the proposal can't drive.
    KOVResult SetDrivingModeToCurrentDimension();
    /// Makes the two intersection points the ends of the support line; S_FALSE when there is none.
    KOVResult MergeSupportLineWithIntersectingPoints();

    /// The system that is being built, or that was picked.
    KOVIDrwDimSystem_var _system;
    KOVBaseUnknown_var _supportLineStart;
    KOVBaseUnknown_var _supportLineEnd;

private:
    KOVIDrwDimSystem_var GetSystem() const final { return _system; }
    bool IsExtendingSystem() const final { return _systemMode; }
    KOVDrwDimMode GetToolbarMode() const final { return _dimMode; }
    KOVDialogAgent* CreateSystemAgent() final;
    void AddSystemTransition(KOVDialogState* state) final;
    void AddSystemMenuItems(KOVMenuMaker& menu) final;
    void ExplodeAndRemoveSystem() final;
    void OnProposalsRestored() final;
    void ManipAgent_InitSystemMode() final;
    void DimensionOrSystemMove(const Drag& drag) final;
    void ForgetTypes() final;
    void PrepareProposal(const Position& position) final;
    void FinishProposal(const Position&) final;
    void PrepareCoordDimension(const KOVIDftCoordDimension_var& dimension) final;
    void OnCompleted() final;
    KOVPathElementAgent* CreateDirectionAgent() final;
    std::optional<KOVAnn3D2DSelection> TakeDirectionLine(KOVPathElement& path) final;
    void SetDirectionAside() final { _savedDirection = std::move(_direction); }

    /// Works on that system, or on none. The manipulator of the one that is left is kept for its return.
    void SwitchToSystem(const KOVIDrwDimSystem_var& system);
    /// An element of another view has other coordinates, and can't be measured with the system.
    void PickInSystemView();

    KOVOwned<KOVPathElementAgent> _systemSelAgent;
    KOVOwned<KOVDimAgentExt> _systemManip;
    KOVOwned<KOVDimAgentExt> _detachedSystemManip;
    /// The picked system, while its pick is undone.
    KOVIDrwDimSystem_var _savedSystem;
    bool _systemMode = false;
    /// Where the value of the latest proposal stood when it was made.
    KOVDimValueLayout _dimValueXY;
};
