#pragma once

#include "KOVDimStyle.h"
#include "drawing/Dimension.h"
#include "drawing/Views.h"
#include "frame/StateCommand.h"

#include <array>

class KOVDrwChamferDimPickAgent;
class KOVDrwChamferDimRecognitionAgent;
class KOVDrwContextualMenuAgent;
class KOVDrwDimAgent;
class KOVICmdSwitchAgent;
KOV_HANDLE(KOVIDrwPropTBManager);

/// Dimensions a chamfer: the user picks its line, then the one or two lines that bound it, and drags the dimension
/// until a click in empty space. With detection on, a click on a recognised chamfer makes it at once. The option bars
/// and the contextual menu choose how the value reads and how many extension lines it has.
///
/// On generated geometry the dimension stands on the 3D faces behind the lines, and needs all three picks.
class KOVDrwChamferDimCmd : public KOVStateCommand
{
    KOV_CLASS(KOVDrwChamferDimCmd, KOVStateCommand);
    KOV_RESOURCES("KOVDrwChamferDimCmd", KOVStateCommand);

    /// The items of the bars, in their order; their identifiers are what "DimChamferFormat" and "DimChamferRep" store.
    enum class FormatChoice
    {
        LengthLength = 0,
        LengthAngle = 1,
        AngleLength = 2,
        Length = 3
    };
    enum class RepresentationChoice
    {
        OneSymbol = 0,
        TwoSymbols = 1
    };

    KOVDrwChamferDimCmd();
    ~KOVDrwChamferDimCmd() override;

    KOVStatusChangeRC Activate(KOVCommand* from, KOVNotification* notification) override;
    KOVStatusChangeRC Cancel(KOVCommand* from, KOVNotification* notification) override;
    void* SendCommandSpecificObject(const char* name, KOVNotification* notification) override;
    void BuildGraph() override;

    // What the pick and recognition agents read of the command.
    KOVDrwChamferDimPickAgent* GetElementAgent() const { return _elemAgent; }
    KOVDrwChamferDimPickAgent* GetBaseElement1Agent() const { return _baseElem1Agent; }
    /// On the sheet.
    KOVMathPoint2D GetMousePoint() const { return _mousePoint; }

private:
    /// The dimension as it stood after each number of picks, kept for undo and redo; the first slot is unused.
    using Proposals = std::array<KOVIDrwDimDimension_var, 4>;

    void ReadSettings();
    void CreateBars();
    void ChooseInitialFormat();

    // The first picks, and the picks of the bounding lines (KOVDrwChamferDimCmdPicks.cpp).
    /// The chamfer line, sketched or generated as asked; a refused one re-arms the agent.
    bool TakeFirstPick(bool generated);
    /// A bounding line of the chamfer's view, none of those taken already.
    bool TakeBasePick(KOVDrwChamferDimPickAgent& agent, std::initializer_list<KOVPathElementAgent*> taken);
    bool Condition_FirstElement2D(void*);
    bool Condition_FirstElement3D(void*);
    bool Condition_BaseElement1(void*);
    bool Condition_BaseElement2(void*);
    /// The view of the pick when it may take a dimension; refuses a locked view or one that is out of date.
    std::optional<KOVIView_var> UsableView(KOVPathElement* path) const;
    bool Action_SelectElement(void*);
    bool Action_SelectBaseElement1(void*);
    bool Action_SelectBaseElement2(void*);
    bool Action_DragDimension(void* indication);
    bool Action_TrackMouse(void*);
    bool Action_EndCommand(void*);
    /// Where the agent's pick met its line, in the working view; nothing for a pick without a place.
    std::optional<KOVMathPoint2D> GetPickPoint(const KOVPathElementAgent& agent) const;

    // Making the dimension (KOVDrwChamferDimCmdCreation.cpp).
    bool CreateChamferDimension();
    KOVDimStyle ManipulatorStyle() const;
    /// Hides the current manipulator's handles and lets the toolbar go of the current dimension.
    void SetCurrentAside();
    void ToolbarRelease();
    void ToolbarHand();
    void ToolbarApply();

    // The bars and the menu (KOVDrwChamferDimCmdBars.cpp).
    bool Action_ChangeFormat(void*);
    bool Action_ChangeRepresentation(void*);
    bool ReadStyleFormat(std::optional<FormatChoice>& format, std::optional<RepresentationChoice>& representation);
    void RefreshBars();
    void SetChoicesAvailable(bool available);
    void FormatItemCB(const KOVString& item);
    void RepresentationItemCB(const KOVString& item);

    // Undo and redo of the three picks (KOVDrwChamferDimCmdUndo.cpp).
    KOVDiaAction UndoablePick(bool (KOVDrwChamferDimCmd::*pick)(void*), int count);
    void UR_BeforeUndoPick(int count);
    void UR_AfterUndoPick(int count);
    void UR_BeforeRedoPick(int count);
    void UR_AfterRedoPick(int count);
    /// Makes a dimension that undo or redo brought back the current one again, with its manipulator.
    void Restore(const KOVIDrwDimDimension_var& dimension);
    KOVResult FindDimAgent(const KOVIDrwDimDimension_var& dimension, KOVDrwDimAgent*& agent) const;

    KOVOwned<KOVDrwChamferDimPickAgent> _elemAgent;
    KOVOwned<KOVDrwChamferDimPickAgent> _baseElem1Agent;
    KOVOwned<KOVDrwChamferDimPickAgent> _baseElem2Agent;
    std::vector<KOVOwned<KOVDrwDimAgent>> _dimAgents;
    KOVMathPoint2D _mousePoint;
    KOVIView_var _firstPickView;
    KOVIView_var _workingView;
    KOVIDrwDimDimension_var _currentDim;
    Proposals _proposals;
    KOVOwned<KOVDrwChamferDimRecognitionAgent> _recognitionAgent;
    KOVOwned<KOVAgentSet> _firstSelectionSet;
    KOVDrwDimAgent* _currentDimAgent = nullptr;
    KOVOwned<KOV2DPointIndication> _state1Tracking;
    KOVOwned<KOV2DPointIndication> _firstClick;
    KOVOwned<KOV2DPointIndication> _firstTracking;
    KOVOwned<KOV2DPointIndication> _secondClick;
    KOVOwned<KOV2DPointIndication> _secondTracking;
    KOVOwned<KOVPathElementAgent> _dimensionPickAgent;
    KOVOwned<KOVICmdSwitchAgent> _formatBar;
    KOVOwned<KOVICmdSwitchAgent> _representationBar;
    KOVOwned<KOVDrwContextualMenuAgent> _menuAgent;
    KOVIDrwPropTBManager_var _toolbar;
    FormatChoice _format = FormatChoice::LengthLength;
    RepresentationChoice _representation = RepresentationChoice::OneSymbol;
    std::array<std::optional<KOVMathPoint2D>, 3> _pickPoints;
    int _selectionCount = 0;
    bool _followMode = true;
    bool _valueSnap = true;
    bool _gridSnap = false;
    bool _detection = true;
    bool _styleCreation = false;
    bool _generatedElement = false;
    bool _cancelled = false;
};
