#pragma once

#include "KOVAreaFillSelectionAgent.h"
#include "KOVAreasForViewsInSheet.h"
#include "dialog/Menus.h"
#include "dialog/OptionAgents.h"
#include "frame/StateCommand.h"

/// What creating and re-routing an area fill share: the user clicks inside an area, which is bounded either by any
/// curves of a view or by those picked beforehand, and the fill is put there.
class KOVAreaFillCmdExt : public KOVStateCommand
{
public:
    static constexpr const char* Catalog = "KOVAreaFillCmdExt";
    KOV_RESOURCES(Catalog, KOVStateCommand);

    KOVStatusChangeRC Activate(KOVCommand* from, KOVNotification* notification) override;
    KOVStatusChangeRC Cancel(KOVCommand* from, KOVNotification* notification) override;
    /// Fills the contextual menu.
    void* SendCommandSpecificObject(const char* className, KOVNotification* context) override;

protected:
    /// Also the identifiers of the mode switch's items.
    enum class DetectionMode
    {
        Automatic = 0,
        WithProfileSelection = 1
    };

    explicit KOVAreaFillCmdExt(const KOVString& name);

    /// When it fails, the command ends.
    bool CreateAgents();
    void CreateStates(bool automaticIsInitial);
    void CreateTransitions();

    KOVResult SetDetectionMode(DetectionMode mode);
    void SetIsolateState(bool isolated);

    /// Empty until it is created, unless an existing one is re-routed.
    KOVIDrwAreaFill_var _areaFill;
    KOVDialogState* _automaticState = nullptr;
    KOVDialogState* _manualState = nullptr;
    KOVOwned<KOVICmdSwitchAgent> _modeAgent;
    KOVOwned<KOVSktCheckAgent> _isolateAgent;
    DetectionMode _detectionMode;
    bool _isolated;

private:
    bool Condition_ModeChanged(void*);
    bool Condition_ClosedAreaDetected(void*);
    bool Condition_ClosedProfileAtPoint(void*);
    bool Condition_ContinueProfileSelection(void*);

    bool Action_CreateOrRerouteAreaFill(void*);
    bool Action_ClosedProfileNotDetected(void*);
    bool Action_SwitchToManual(void*);
    bool Action_SwitchToAutomatic(void*);
    bool Action_ProfileSelected(void*);
    bool Action_IsolateChanged(void*);
    bool Action_RestartIndication(void*);
    bool UR_UndoProfileSelection(void*);
    bool UR_RedoProfileSelection(void*);

    std::optional<DetectionMode> GetDetectionMode() const;
    void FollowPicks();
    void UpdateIsolateSensitivity();
    void FillPalette();
    void OnModeItemModified(DetectionMode mode);
    void OnIsolateItemModified(bool isolated);

    bool FindClosedAreaInView(const KOVIView_var& view);
    static bool IsWorkingInBackground();
    /// Empty when the property toolbar asks for none, or when it can't be made.
    KOVIDrwPattern_var CreatePattern(const KOVBaseUnknown_var& container) const;

    static void ShowAreaFillCannotBeCreated();
    static void ShowClosedProfileCannotBeDetected();
    static bool AskContinueProfileSelection();

    KOVOwned<KOV2DPointIndication> _indicationAgent;
    KOVOwned<KOVAreaFillSelectionAgent> _selectionAgent;
    KOVOwned<KOVSktCheckAgent> _separatorAgent;
    KOVOwned<KOVDrwContextualMenuAgent> _contextAgent;

    std::vector<KOVViewArea> _viewAreas;
    /// Where the closed area is sought.
    KOVIView_var _workingView;
    KOVClosedAreaTest _closedAreaTest;
    KOVDrwAreaFillCompute_J5 _compute;
};
