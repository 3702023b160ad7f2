#pragma once

#include "KOVDimChoiceProvider.h"
#include "KOVDimStyle.h"
#include "KOVDrwRecognitionAgentAdapter.h"
#include "KOVQuickDimSelectionEngineExt.h"
#include "drawing/DimensionCreation.h"
#include "drawing/PropertyToolbar.h"
#include "system/Error.h"

#include <deque>

class KOV2DDimension;
class KOVDimAgentExt;
class KOVDimAmbiguity;
class KOVDimCurveExtremityAgentExt;
class KOVDimPartialCurveAgentExt;
class KOVDrwToolbarSpy;
class KOVHux3PtsAmbiguityAgent;
class KOVICmdSwitchAgent;
class KOVMenuMaker;
class KOVSktCheckAgent;
KOV_HANDLE(KOVIDftCoordDimension);

/// The measuring mode with which each kind of command last ended: the general one (independent or chained, cumulated,
/// stacked), then those for lengths, radii and diameters.
extern KOV_EXPORT KOVDrwDimMeasuringMode Default_LastSelectedSwitch;
extern KOV_EXPORT KOVDrwDimMeasuringMode Default_LastCUMSelectedSwitch;
extern KOV_EXPORT KOVDrwDimMeasuringMode Default_LastSTASelectedSwitch;
extern KOV_EXPORT KOVDrwDimMeasuringMode Default_LastLENSelectedSwitch;
extern KOV_EXPORT KOVDrwDimMeasuringMode Default_LastRADSelectedSwitch;
extern KOV_EXPORT KOVDrwDimMeasuringMode Default_LastDIASelectedSwitch;
extern KOV_EXPORT KOVDrwDimRepresentationMode Default_LastCurvLengthRep;

/// What KOVQuickDimCmdExtNew and KOVQuickDimCmdExt share; derive from one of those.
///
/// Each pick makes a dimension at once, as a proposal that the user can drag. The second pick replaces the proposal of
/// the first, each later pick adds one, and a click in empty space or on another dimension ends the command.
class KOV_EXPORT KOVQuickDimCmdBase : public KOVStateCommand, public KOVDimChoiceProvider
{
public:
    KOV_RESOURCES("KOVQuickDimCmdExt", KOVStateCommand);

    using ManipStyle = KOVDimStyle;
    using MeasuringMode = KOVDrwDimMeasuringMode;
    using Representation = KOVDrwDimRepresentationMode;
    using TypeList = std::vector<KOVDrwDimType>;
    /// A point of the dimension line, in the view; without one the factory chooses.
    using Position = std::optional<KOVMathPoint2D>;

    ~KOVQuickDimCmdBase() override;

    void BuildGraph() override;
    KOVStatusChangeRC Activate(KOVCommand* from, KOVNotification* notification) override;
    /// A command that is displaced by another keeps its proposals; any other interruption discards them.
    KOVStatusChangeRC Cancel(KOVCommand* from, KOVNotification* notification) override;
    /// Answers the queries of KOVDimNotifications.h, and "KOVIView" with a reference for the asker.
    void* SendCommandSpecificObject(const char* name, KOVNotification* notification) override;

    void CreateContextualMenu(KOVCommand* sender, KOVNotification* notification, void* data);
    /// The types that the picks allow.
    TypeList GiveEnabledTypeToCreate() const { return _typeList; }
    /// The pick, from 1, from which the last pick or the next one is measured.
    int DimensionFirstSelIndex(bool next) const;
    TypeList GetTypesEnabledForCreation() const final { return _typeList; }
    std::vector<Representation> GetPossibleCurvLengthRep() const final;

protected:
    /// A null mode is independent dimensions.
    KOVQuickDimCmdBase(const KOVString& name, const KOVDrwDimMode* mode, KOVCommandMode commandMode);

    // What a workbench provides. The command owns the agents and manipulators that are made for it.

    virtual KOVQuickDimSelectionEngineExt* CreateSelectionEngine(KOVCommand* father, const KOVString& name,
                                                                 KOVSelectionEngineMode mode) = 0;
    virtual KOVDimPartialCurveAgentExt* CreatePartialCurveAgent(const KOVString& name);
    virtual KOVDrwRecognitionAgentAdapter* CreateRecognitionAgent(KOVRecognitionFlags flags);
    virtual KOVHux3PtsAmbiguityAgent* Create3PtsAmbiguityAgent() = 0;
    /// Makes a point where the partial-curve agent was clicked.
    virtual KOVResult CreatePointOnCurve(KOVBaseUnknown_var& point);
    virtual void FillBodyList() = 0;
    /// Dimensions the supports of the last pick; empty when it can't.
    virtual KOVIDrwDimDimension_var DimensionFactory(const Position& position, KOVDrwDimType type) = 0;
    virtual KOVDimAgentExt* ManipAgent_Create(const KOVIDrwDimDimension_var& dimension, ManipStyle style) = 0;
    virtual KOVDimAgentExt* ManipAgentSystem_Create(const KOVIDrwDimSystem_var& system) = 0;
    virtual void RebuildDimension(const KOVIDrwDimDimension_var& dimension) = 0;
    virtual void DestroyDimension(const KOVIDrwDimDimension_var& dimension) = 0;
    virtual KOVResult SelectionProcessed() = 0;
    virtual void PutElemIntoCSO(KOVBaseUnknown* element) = 0;
    virtual KOVString GetRepositoryName() = 0;

    // A reader leaves the value as it is when the setting is absent.

    virtual void Read3DAssocMode(int& value) { ReadIntSetting("DimForce2D", value); }
    virtual void ReadAlignAutoFunnel(int& value) { ReadIntSetting("DrwLineUpAutoFunnel", value); }
    virtual void ReadAlignCumulValues(int& value) { ReadIntSetting("DrwLineUpCumulVal", value); }
    virtual void ReadAlignStackValues(int& value) { ReadIntSetting("DrwLineUpStackVal", value); }
    virtual void ReadBlanking(int& value) = 0;
    virtual void ReadDimLinePosAssoc(int& value) = 0;
    virtual void ReadDimLinePosDist(double& value) = 0;
    virtual void ReadDrivingAuto(int& value) { ReadIntSetting("DimDrivingAuto", value); }
    virtual void ReadIntersDetect(int& value) { ReadIntSetting("DrwIntersDetect", value); }
    virtual void ReadLineUpEnds(int& value) { ReadIntSetting("DimLineUpEnds", value); }
    virtual void ReadMove2dPart(int& value) = 0;
    virtual void ReadMoveDimLine(int& value) = 0;
    virtual void ReadMoveValue(int& value) = 0;
    virtual void ReadOverrun(int& value) = 0;
    virtual void ReadSketcherMode(int& value) = 0;
    virtual void ReadSnap(int& value) = 0;
    virtual void ReadSnapOnGrid(int& value) = 0;
    virtual void ReadSnapValue(int& value) = 0;
    virtual void ReadTextBefore(int& value) = 0;
    virtual void ReadTextAfter(int& value) = 0;
    virtual void ReadDimLeader(int& value) = 0;
    virtual void ReadAlongDirMode(int& value) { ReadIntSetting("DimAlongDirMode", value); }
    virtual void ReadAlongDirAng(double& value) { ReadDoubleSetting("DimAlongDirAng", value); }
    virtual void ReadPreventTrueDim(int& value) { value = 1; }
    virtual void ReadAssocOnApprox(int& value) { ReadIntSetting("KOVDrwAssocDimOnApproximate", value); }
    virtual void SaveIntersDetect(int value) { SaveIntSetting("DrwIntersDetect", value); }
    virtual void SaveAlongDirMode(int value) { SaveIntSetting("DimAlongDirMode", value); }
    virtual void SaveAlongDirAng(double value) { SaveDoubleSetting("DimAlongDirAng", value); }

    // What sets one command apart from another.

    /// Whether a proposal that is made anew keeps the place of its line.
    virtual bool IsPositionPointUsed() { return true; }
    virtual void Virtual_ManipAgentStyle(ManipStyle& style) = 0;
    virtual void Virtual_SelEngineStyle(KOVSelectionEngineMode& mode) = 0;
    virtual void Virtual_InitMeasuringMode(MeasuringMode& active, MeasuringMode& inEffect) = 0;
    virtual void Virtual_SaveMeasuringMode() { Default_LastSelectedSwitch = _activeMeasuringMode; }
    /// `proposed` is a position in `types`, from 1, or a status below that.
    virtual void Virtual_FilterDimensionDefinition(TypeList& types, int& proposed) = 0;
    virtual bool Virtual_CoordDimAutorized() = 0;

    /// The setting "DimForce2D": what becomes of a dimension on generated geometry.
    enum class AssocMode
    {
        Required = 0,
        WherePossible = 1,
        Never = 2
    };

    /// The items of the along-direction bar. The values are stored in a setting.
    enum class AlongDir
    {
        Parallel = 0,
        Perpendicular = 1,
        Angle = 2
    };

    /// A move of the dimension line to a point of the sheet. The interaction that drives it tells whether Shift is
    /// held; without one, `shift` does.
    struct Drag
    {
        KOVMathPoint2D point;
        KOVCommand* from = nullptr;
        KOVNotification* notification = nullptr;
        bool shift = false;
        bool direct = false;
    };

    /// What `_proposedTypeIndex` is when it is no position.
    static constexpr int NoProposal = KOVAnnDecisionExpert::NoProposal;
    static constexpr int AllTypesFiltered = -2;
    static constexpr int MeasuringModeRefused = -3;

    /// Empty when the editor has none.
    KOVIDrwPropTBManager_var GetToolbar() const;

    // Settings.

    void InitializeCmd();
    void ReadIntSetting(const char* key, int& value);
    void ReadDoubleSetting(const char* key, double& value);
    void SaveIntSetting(const char* key, int value);
    void SaveDoubleSetting(const char* key, double value);

    // Picks and their history.

    bool Condition_SystemCreation(void*);
    bool Action_IncrementNbSel(void*);
    /// What the last pick measures: its reference, then, from the second pick on, its own element.
    std::vector<KOVAnnSelection*> FillSupportList(bool recompute = false);
    /// Null when the last pick has no such support.
    KOVAnn3D2DSelection* GetFirstSupport();
    KOVAnn3D2DSelection* GetSecondSupport();
    bool UR_BeforeUndoDecrementNbSel(void* data);
    bool UR_AfterUndoDecrementNbSel(void*);
    bool UR_BeforeRedoIncrementNbSel(void* data);
    bool UR_AfterRedoIncrementNbSel(void*);
    bool UR_UndoRedoForSingleDim();
    /// Forgets the picks that could be redone.
    void UR_ClearUndoRedoData();

    // Definition and creation.

    /// Chooses a type and makes the proposal, for a new pick or anew for the last one.
    bool DimensionDefinition(bool newSelection);
    KOVResult GetTypeList();
    bool IsCurvilinearType() const;
    void DimensionCreation(const Position& position, bool newSelection);
    /// Gives a new angle the sector that the user has asked for, or else one that is not reflex.
    void ApplyAngleSector(const Position& position);
    /// The user error of that key, unless the cause has a catalog text of its own.
    static KOVDrwError RegenerateError(const KOVError* cause, const KOVString& key, const KOVString& catalog,
                                       DRWERRORBEHAVIOR behaviour);
    bool Condition_NoDirectionRequested(void*);
    bool Condition_LineUp(void*);
    bool Action_CreateDim(void*);
    /// Deletes the element from the drawing, if it is there, and empties the handle.
    static void DeleteGeometry(KOVBaseUnknown_var& element);
    void DeleteProposalGeometry();

    // Manipulators and moves.

    /// Makes a manipulator work for this command. Null is allowed.
    KOVOwned<KOVDimAgentExt> AdoptManipulator(KOVDimAgentExt* manipulator);
    /// Ends the manipulators of all proposals, undone and replaced ones included.
    void ManipAgent_Remove(bool destroyDimensions);
    /// In sketcher mode a manipulator makes its element unpickable, since it lies under the pointer; the command must
    /// undo that. Otherwise this does nothing.
    void SetProposalPickable(const KOVBaseUnknown_var& element, bool pickable) const;
    /// Leaves the manipulators only those abilities, until the undo of the third pick or of the pick of a system.
    void RestrictManipStyle(ManipStyle kept);
    void RestoreManipStyle();
    /// The abilities that a dimension keeps among others, whatever binds them.
    static ManipStyle GetGroupManipStyle();
    void ManipAgent_Update(KOVCommand* sender, KOVNotification* notification, void*);
    bool Action_ApplyMove(void*);
    bool Action_DimRebuild(void*);
    void DimensionMove(const Drag& drag);
    /// Drags every proposal.
    void GroupMove(const Drag& drag, bool snapValues);
    /// Drags through the manipulator, with the snaps that suit the dimension.
    void DragWith(KOVDimAgentExt& manipulator, const KOVIDrwDimDimension_var& dimension, const Drag& drag,
                  bool snapValue, bool direct);
    /// While the bar leaves the choice to the command, takes the measuring mode from where the line is dragged. Answers
    /// whether the mode has changed and the picks have been analysed for it.
    bool FollowMeasuringMode(KOVDimAgentExt* dragged, const Drag& drag);
    /// False when the proposal has no model.
    bool ApplyMeasuringMode();

    // Measuring mode and direction.

    /// The notification is that of a menu, or null for the bar.
    bool Action_DimMeasuringMode(void* notification) { return ChangeMeasuringMode(notification != nullptr); }
    void GetActiveDimMeasuringMode(bool fromDimension);
    void SetActiveDimMeasuringMode(MeasuringMode mode);
    void DimensionUpdateMeasuringMode(bool initialise);
    bool IsTrueDimPossible();
    bool IsIsometricView() const;
    bool Action_DimAlongDir(void*);
    bool Action_DimAlongAng(void*);
    bool Action_SetDirection(void*);
    /// Whether the user is to pick the line that gives the direction.
    bool IsWaitingForDirection() const;
    /// Makes the view of a direction's line the working view. False, and the command ends, when it can't be worked in.
    bool WorkInDirectionView(const KOVIView_var& view, bool mustBeUpToDate);
    bool Action_IntersectionSwitch(void*);
    void RefreshSDOAgents();

    // Partial lengths and driving values.

    bool Action_SetPartialCurvePoint(void*);
    void CurveExtremityAgent_Add();
    void CurveExtremityAgent_Remove();
    void Action_CurveExtremitySelection(KOVCommand*, KOVNotification*, void*);
    /// Whether both limits of the partial length are known.
    bool IsPartialCurveComplete() const;
    bool Action_SetDrivingValue(void*);
    void UpdateValueMagnitude();
    void UpdateValueSensitivity();

    // The contextual menu.

    void SelectMeasuringMode(MeasuringMode mode);
    void SelectAlongDirMode(AlongDir mode);
    void SelectDetectIntersectionPoint(bool detect);

    KOVDrwDimMode _dimMode;
    /// Whether the proposal follows the pointer without Control.
    bool _sketcherMode = false;
    bool _snap = false;
    bool _snapOnGrid = false;
    bool _snapValue = false;
    AssocMode _3DAssocMode = AssocMode::WherePossible;
    bool _force2D = false;
    bool _halfDim = false;
    bool _drivingAuto = false;
    /// Whether a proposal has been made driving.
    bool _drivingModeSet = false;
    ManipStyle _manipStyle{};
    /// What the keys of this command's favourite types start with.
    KOVString _cmdTypeName;

    KOVOwned<KOVQuickDimSelectionEngineExt> _selectionEngine;
    KOVOwned<KOVPathElementAgent> _directionAgent;
    KOVOwned<KOVDimPartialCurveAgentExt> _partialCurveAgent;
    KOVHandle<KOVDimAmbiguity> _ambiguity;

    /// The view of the first pick.
    KOVIView_var _view;
    int _nbSel = 0;
    TypeList _typeList;
    std::vector<Representation> _curvilinearReps;
    int _proposedTypeIndex = 0;
    KOVDrwDimType _dimType = KOVDrwDimType::Undecided;
    /// The latest proposal.
    KOVIDrwDimDimension_var _currentDim;
    /// The proposals that stand in the drawing, oldest first, and the manipulator of each, which may be null.
    std::vector<KOVIDrwDimDimension_var> _createdDims;
    std::vector<KOVDimAgentExt*> _manipulators;

    /// The mode that the bar shows, where Projected leaves the choice to the command, and the mode in effect.
    MeasuringMode _activeMeasuringMode = MeasuringMode::Projected;
    MeasuringMode _measuringMode = MeasuringMode::OnElement;
    Representation _curvilinearRep = Default_LastCurvLengthRep;
    AlongDir _alongDirMode = AlongDir::Parallel;
    std::unique_ptr<KOVAnnDirection> _direction;
    /// Kept for undo when the user leaves the user-defined mode.
    std::unique_ptr<KOVAnnDirection> _savedDirection;
    bool _complementarySector = false;

    bool _partialCurve = false;
    std::optional<KOVAnn3D2DSelection> _partialPoint1;
    std::optional<KOVAnn3D2DSelection> _partialPoint2;

    /// Geometry that was made to carry the proposal. It goes with it, unless the command is completed.
    KOVBaseUnknown_var _supportLine;
    KOVBaseUnknown_var _curvePoint1;
    KOVBaseUnknown_var _curvePoint2;
    std::vector<KOVBaseUnknown_var> _proposalGeometry;

private:
    // Where the two commands differ. What has a body is that of a command without dimension systems.

    virtual KOVIDrwDimSystem_var GetSystem() const { return {}; }
    /// Whether the user has picked a system to add to.
    virtual bool IsExtendingSystem() const { return false; }
    /// The mode by which the property toolbar is told whether systems are made.
    virtual KOVDrwDimMode GetToolbarMode() const { return KOVDrwDimMode::Independent; }
    virtual KOVDialogAgent* CreateSystemAgent() { return nullptr; }
    virtual void AddSystemTransition(KOVDialogState*) {}
    virtual void AddSystemMenuItems(KOVMenuMaker&) {}
    virtual void ExplodeAndRemoveSystem() {}
    /// After an undo or a redo has changed which proposals stand in the drawing.
    virtual void OnProposalsRestored() {}
    virtual void ManipAgent_InitSystemMode() = 0;
    virtual void DimensionOrSystemMove(const Drag& drag) = 0;
    /// Before each analysis of the picks.
    virtual void ForgetTypes() {}
    /// Before and after a new proposal gets its manipulator.
    virtual void PrepareProposal(const Position&) {}
    virtual void FinishProposal(const Position& position) = 0;
    virtual void PrepareCoordDimension(const KOVIDftCoordDimension_var&) {}
    /// The command has been completed; the dimensions still have their manipulators.
    virtual void OnCompleted() {}
    virtual KOVPathElementAgent* CreateDirectionAgent() = 0;
    virtual void DimensionUpdateDirectionAgent() {}
    /// The line that the direction agent holds; nothing when it can't give a direction.
    virtual std::optional<KOVAnn3D2DSelection> TakeDirectionLine(KOVPathElement& path) = 0;
    /// The user has left the user-defined mode.
    virtual void SetDirectionAside() = 0;

    struct Proposal
    {
        KOVIDrwDimDimension_var dimension;
        KOVOwned<KOVDimAgentExt> manipulator;
        /// The user's choice when it was made: an automatic bar, which the dimension can't tell from its own mode, and
        /// a mode that its picks could not be measured in.
        MeasuringMode activeMeasuringMode = MeasuringMode::Projected;
        MeasuringMode pendingMeasuringMode = MeasuringMode::Projected;
    };

    /// One pick, and one step of undo. A step ends with the pick's first proposal, so undoing the next pick brings that
    /// one back, while redoing it brings the last one that was made for this pick.
    struct Pick
    {
        KOVAnn3D2DSelection selection;
        /// What the earlier picks had settled. From the third pick on, all further dimensions are made with these.
        KOVDrwDimType dimType;
        MeasuringMode activeMeasuringMode;
        MeasuringMode measuringMode;
        std::optional<KOVAnn3D2DSelection> firstSupport;
        std::optional<KOVAnn3D2DSelection> secondSupport;
        Proposal undoProposal;
        Proposal redoProposal;
        /// While the pick is undone: the limits of its partial length, and whether they were still being chosen.
        std::optional<KOVAnn3D2DSelection> partialPoint1;
        std::optional<KOVAnn3D2DSelection> partialPoint2;
        bool inPartialCurve = false;

        /// The proposal that is in the drawing now; null when neither is.
        Proposal* Standing();
    };

    ManipStyle ReadManipStyle();
    int Read(void (KOVQuickDimCmdBase::*reader)(int&), int value = 0);
    bool HasStyle(ManipStyle bits) const { return HasAny(_manipStyle, bits); }
    void CreateOptionAgents();
    void CreateOrientationBars();
    void CreatePickAgents();
    void AddTransitions(KOVDialogState* state);
    void RememberChoices();
    void DiscardGeometry();
    void ShowKindsOfType(KOVDrwDimType type);
    void ShowKindsOfPoint();

    Pick& GetPick(int number) { return _picks.at(number - 1); }
    /// The reference of the last pick, and that pick if it is another.
    std::vector<KOVAnnSelection*> GetMeasuredPicks();
    bool IsSinglePoint();
    bool CanChain(const KOVAnnSelection& candidate);
    void RefusePick();
    void RecordProposal(bool newSelection);
    void DropProposal(Pick& pick);
    void ListProposals();
    void NameManipulators();
    void HideProposalHandles();
    void RestoreProposals();
    /// The proposal of the latest pick that has one.
    Proposal* GetCurrentProposal();
    bool FollowRestoredProposal();

    KOVAnnDecisionExpert::TypeList AskExpert(KOVAnnDecisionExpert& expert);
    bool IsOffered(KOVDrwDimType type) const;
    void FindTypes();
    void FindTypesInMeasuringMode();
    bool OnNoUsableType();
    void ChooseType(bool newSelection);
    void SaveFavoriteType();
    Position GetNextPosition();
    void ReportFactoryFailure();
    void ApplyHalfDimension(bool newSelection);
    bool CreateCoordDimension();
    void SelectResult();

    /// Makes the manipulator of the current dimension, without those abilities.
    KOVOwned<KOVDimAgentExt> ManipAgent_Add(ManipStyle cleared);
    void OnChoiceInManipulator(KOVCommand& manipulator, KOVNotification* notification);
    void OnTypeChosen(KOVCommand& manipulator, KOVNotification* notification);
    void OnRepresentationChosen();
    void OnAnchorChosen(KOVCommand& manipulator, KOVNotification* notification);
    void RequestRebuild(KOVNotification* notification);
    bool KeepsTypeWithNewAnchor();
    ManipStyle GetUnsuitedManipStyle() const;
    KOVMathPoint2D GetPointerInView() const;

    bool& IsRefused(MeasuringMode mode) { return _modeRefused.at(static_cast<std::size_t>(mode)); }
    void Refuse(std::initializer_list<MeasuringMode> modes);
    bool RestrictCurvilinearModes();
    bool IsCurveShapedLine() const;
    int GetItemOf(MeasuringMode mode) const;
    void TakeBarMode(MeasuringMode mode);
    void RefreshOrientationBar();
    void ApplyTrueLengthRule();
    bool ChangeMeasuringMode(bool chosenInMenu);
    void UpdateDirection(MeasuringMode previous, bool chosenInMenu);
    double GetTypedAngle() const;

    void BeginPartialCurve();
    void EndPartialCurve();
    void ForgetPartialCurve();

    void AddMeasuringModeItems(KOVMenuMaker& menu);
    void AddAlongDirItems(KOVMenuMaker& menu);

    KOVOwned<KOVICmdSwitchAgent> _orientBar;
    KOVOwned<KOVICmdSwitchAgent> _alongDirBar;
    KOVOwned<KOV2DDimension> _angleAgent;
    KOVOwned<KOV2DDimension> _valueAgent;
    KOVOwned<KOVSktCheckAgent> _intersectionAgent;
    KOVOwned<KOVDialogAgent> _selectionAgent;
    KOVOwned<KOVDialogAgent> _forceRebuildAgent;
    KOVOwned<KOVDialogAgent> _contextualAgent;
    KOVOwned<KOVHux3PtsAmbiguityAgent> _lineUpAgent;
    KOVOwned<KOVDrwRecognitionAgentAdapter> _recognitionAgent;
    KOVOwned<KOVDialogAgent> _endAgent;
    KOVOwned<KOVAgentSet> _agentSet;
    KOVOwned<KOVDialogAgent> _mouseAgent;
    KOVOwned<KOVDimCurveExtremityAgentExt> _curveExtremityAgent;
    KOVHandle<KOVDrwToolbarSpy> _toolbarSpy;

    /// The first `_nbSel` are the picks; any others have been undone, and can be redone.
    std::deque<Pick> _picks;

    /// The mode of each item that the orientation bar has.
    std::vector<MeasuringMode> _modeOrder;
    /// By the value of the mode.
    std::array<bool, 6> _modeRefused{};
    /// The user's mode, while the picks can only be measured in another. Projected is none.
    MeasuringMode _pendingMeasuringMode = MeasuringMode::Projected;
    int _angleSector = KOVDimNoSector;
    bool _extLineDragged = false;
    bool _extremityPicked = false;

    double _dimLinePosValue = 5;
    bool _dimLinePosRelative = false;
    std::optional<ManipStyle> _savedManipStyle;
    KOVDrwTbWorkMode _savedToolbarMode = KOVDrwTbWorkMode::Create;
};
