#pragma once

#include "KOVDimHandleRecords.h"
#include "KOVDimStyle.h"
#include "drawing/DimensionSystem.h"
#include "drawing/DimensionValue.h"
#include "drawing/Handles.h"
#include "drawing/Views.h"

class KOVDimCmdText;
class KOVDimModifWnd;
class KOVDimensionSkeleton;
class KOVExtensionLineSkeleton;
class KOVMenuMaker;
class OverRunAndBlankingTuneWnd;

struct KOVDimDragOptions
{
    bool snapOnGrid = false;
    /// A value that comes near its default position goes back to it.
    bool snapOnValue = false;
    /// Lets a command that is building several dimensions move the others too.
    bool notifyFather = false;
    /// Moves just the part asked for, of just this dimension, whatever its system and "DimMoveSubPart".
    bool direct = false;
};

/// The manipulator of a dimension or a dimension system: its handles, drags, contextual menu and panels. Construct it,
/// give it its father, then Build it. A subclass supplies what depends on the host's handles, coordinates and settings.
class KOV_EXPORT KOVDimAgentExt : public KOV2DManipulatorAgent
{
    KOV_CLASS(KOVDimAgentExt, KOV2DManipulatorAgent);

    /// While creating it reports to its father and offers its menu; while editing it records its own undo entries.
    enum class ManipulationContext
    {
        Creation = 0,
        Edition = 1,
        CreationInSystem = 2
    };

    /// Without a style it is in safe mode.
    KOVDimAgentExt(KOVPathElement* path, const KOVIDrwDimDimension_var& dimension, KOVDimStyle style,
                   ManipulationContext context);
    /// Without a style it offers every drag.
    KOVDimAgentExt(KOVPathElement* path, const KOVIDrwDimSystem_var& system, KOVDimStyle style,
                   ManipulationContext context);
    ~KOVDimAgentExt() override;

    void Build();

    /// Brings a part to a point of the sheet; false when there is nothing to move. The command and the notification
    /// are those of the gesture, if there is one.
    bool DragLdc(KOVDrwDimPartToMove part, KOVMathPoint2D point, KOVDimDragOptions options = {},
                 KOVCommand* command = nullptr, KOVNotification* notification = nullptr);

    void HideHandles();
    void ShowHandles();
    /// Rules the gestures and menus from now on; no handle comes or goes. An empty style is ignored.
    void SetStyle(KOVDimStyle style);
    KOVDimStyle GetStyle() const { return _style; }

    /// Adds its items to the menu of a KOVContext.
    void CreateContextualMenu(KOVCommand* sender, KOVNotification* notification, void* data = nullptr);
    void* SendCommandSpecificObject(const char* name, KOVNotification* notification) override;

    void SetDimMode(KOVDrwDimMode mode) { _dimMode = mode; }
    KOVMathPoint2D GetMoveOrigin() const { return _moveOrigin; }
    void SetMoveOrigin(KOVMathPoint2D point) { _moveOrigin = point; }
    void SetPreviewSystem(bool preview) { _previewSystem = preview; }
    /// Serves as an undo callback that has nothing to do.
    bool ExtendedUI() { return true; }

protected:
    virtual KOVHandle<KOVRep> GetDimensionRep() = 0;
    /// Each of these makes a handle, which the caller owns, or answers null.
    virtual KOVVisuHandle* CreateManipHandles(KOVRep* rep, bool shownAgain) = 0;
    virtual KOVVisuHandle* CreateInsertTextHandles(const KOVUnicodeString& name) = 0;
    virtual KOVVisuHandle* CreateAmbiguitySolvingHandles(KOVExtensionLineSkeleton* line) = 0;
    virtual KOVVisuHandle* CreateOverRunOrBlankingHandles(KOVExtensionLineSkeleton* line, TopAndBottomHandle& slot) = 0;
    virtual KOVVisuHandle* CreateMoveValueHandle() = 0;
    virtual KOVVisuHandle* CreateMoveDimLineHandle() = 0;
    virtual KOVVisuHandle* CreateMove2dPartHandle() = 0;
    virtual KOVVisuHandle* CreateAnchorHandle() = 0;
    virtual KOVVisuHandle* CreateMoveLeaderHandle() { return nullptr; }
    virtual KOVVisuHandle* CreateForeshortenedHandle() = 0;
    virtual KOVRep* GiveHandleRep(const KOVVisuHandle* handle) = 0;
    virtual void SetNewHandleRepresentation(KOVVisuHandle* handle, const KOVHandle<KOVRep>& rep, bool shown) = 0;

    virtual KOVCallback AddDimensionModificationCB() = 0;
    virtual void RefreshOnDimensionModification(KOVNotification* notification) = 0;
    virtual void RemoveDimensionModificationCB() = 0;

    virtual void SetHandleTranslationDirection(KOVVisuHandle* handle, KOVMathDirection2D inView) = 0;
    virtual void SetHandleRotationPoint(KOVVisuHandle* handle, KOVMathPoint2D onSheet) = 0;
    /// A KOVMathPoint is in the viewer's coordinates.
    virtual std::optional<KOVMathPoint> GetManipulatorPositionAxis(KOVVisuHandle* handle) = 0;
    virtual void SetManipulatorPositionAxis(KOVVisuHandle* handle, const KOVMathPoint& point) = 0;
    virtual KOVMathPoint2D GetMoveHandleCenter(const KOVVisuHandle* handle) = 0;
    virtual KOVMathPoint GetViewerCoord(KOVMathPoint2D inView) = 0;
    virtual KOVMathPoint2D GetViewCoord(const KOVMathPoint& point) = 0;
    /// The step of a drag.
    virtual KOVMathTransformation2D GetTransformationInView(KOVCommand* command, KOVNotification* notification) = 0;
    /// Called after each change that the manipulator makes to the dimension.
    virtual void SendModify() = 0;

    /// Each reader leaves its variable alone when the setting is absent.
    virtual KOVString GetRepositoryName() = 0;
    virtual void ReadSketcherMode(int& value) = 0;
    virtual void ReadMoveSubPart(int& value) = 0;
    virtual void ReadSnap(int& value) = 0;
    virtual void ReadSnapOnGrid(int& value) = 0;
    virtual void ReadSnapValue(int& value) = 0;
    virtual void ReadHandleZoom(int& value) = 0;
    virtual void ReadHandleRefSize(double& value) = 0;
    virtual void ReadAutoSnapOption(int& /*value*/) {}
    virtual void ReadAutoSnapRotationValue(double& /*value*/) {}

    virtual KOVResult SnapDimension(const KOVIDrwDimDimension_var& dimension, KOVMathPoint2D& inView) = 0;
    /// S_OK when the value is near its default position, S_FALSE when it is not.
    virtual KOVResult SnapOnValuePosition(const KOVIDrwDimDimension_var& dimension, bool half);

public:
    /// Puts each handle where the dimension now has it.
    virtual void RefreshHandles();

protected:
    virtual std::optional<KOVMathPoint> GetViewerCoordinatesOnNotification(KOVCommand* command,
                                                                           KOVNotification* notification) = 0;
    virtual KOVResult ProcessDimensionAfterInvertDimensionLineSymbol() = 0;
    virtual KOVHandle<KOVPathElement> GetManipulatedPath() = 0;
    virtual KOVHandle<KOVPathElement> GetPlaneTransfoPath(KOVPathElement* path) = 0;

    KOVViewer* GetViewerFromNotif(KOVNotification* notification);
    bool HasStyle(KOVDimStyle bits) const { return HasAny(_style, bits); }

    static constexpr const char* TextBeforeName = "DimTextBeforeEditor";
    static constexpr const char* TextAfterName = "DimTextAfterEditor";
    static constexpr const char* MoveHandleName = "Move";
    static constexpr const char* ValueHandleName = "DimMoveValueHandle";
    static constexpr const char* LineHandleName = "DimMoveDimLineHandle";
    static constexpr const char* LeaderHandleName = "DimMoveLeaderHandle";
    static constexpr const char* SecondaryPartHandleName = "DimMove2dPartHandle";

    KOVHandle<KOVPathElement> _planePath;
    /// Null until the manipulator is built.
    std::unique_ptr<PreviewCote> _preview;
    KOVDrwCoordConverter _coordConverter;
    KOVWeak<KOVCallbackManager> _publisher;
    KOVCallback _dimModifCookie = 0;
    int _sketcherMode = 0;
    int _snap = 0;
    int _snapOnGrid = 0;
    int _snapValue = 0;
    const bool _creation;

private:
    struct HandleKind;
    struct Snaps;
    struct GroupDrag;
    enum class Pick;
    /// Where the user pressed on a system's member, and where the point by which the system is held stood then.
    struct SystemGrab
    {
        KOVMathPoint2D grabbed;
        KOVMathPoint2D held;
    };

    KOVDimAgentExt(KOVBaseUnknown* element, KOVDimStyle style, ManipulationContext context);

    // KOVDimAgentExt.cpp
    void ReadSettings();
    void ReadCumulation(const KOVIDrwDimDimension_var& dimension);
    void ActivateSafeMode();
    void CleanDimensionSkeleton();
    KOVIDrwDimDimension_var GetDimension() const { return GetElement(); }
    static KOVIDrwDimDimension_var GetBaseDimension(KOVBaseUnknown* element);
    KOVBaseUnknown_var GetElementToManipulate() const;
    std::optional<double> GetAnnotScale(const KOVIDrwDimDimension_var& dimension) const;
    KOVIDrwDimValueComponent_var GetDimensionFaceComponent() const;
    KOVDimPoints GetDimLinePoints(const KOVIDrwDimDimension_var& dimension) const;
    KOVDimPoints GetExtLinePoints(const KOVIDrwDimDimension_var& dimension) const;
    KOVMathVector2D GetLdcDirection(const KOVIDrwDimDimension_var& dimension) const;
    KOVMathVector2D GetFirstOffsetVector(const KOVIDrwDimDimension_var& dimension) const;
    KOVMathPoint2D ConvertSheetToView(KOVMathPoint2D point) const { return _coordConverter.SheetToView(point); }
    KOVMathPoint2D ConvertViewToSheet(KOVMathPoint2D point) const { return _coordConverter.ViewToSheet(point); }
    static KOVViewer* GetViewer();
    bool MovesSubParts();
    std::vector<KOVDimAgentExt*> GetDimensionAgents();
    bool HasQuickDimFather() const;
    template <class Answer, class Query, class... Arguments>
    Answer* AskFather(Arguments... arguments) const;
    template <class Notification>
    void NotifyCreator();
    void RecordUndoStep(const char* titleKey) const;
    void RedrawDimension() const;
    void EndChange();

    // KOVDimAgentExtHandles.cpp
    KOVResult DefineHandles();
    void DefineMoveHandle(bool shownAgain);
    void DefineExtensionLineHandles(KOVExtensionLineSkeleton& line);
    bool AdoptHandle(KOVVisuHandle* handle);
    void AddManipHandlesCB(KOVVisuHandle* handle);
    void AddInsertTextHandlesCB(KOVVisuHandle* handle);
    void AddMovePartHandleCB(KOVVisuHandle* handle);
    void AddForeshortenedHandleCB(KOVVisuHandle* handle);
    void AddAmbiguitySolvingHandlesCB(KOVVisuHandle* handle);
    void AddOverRunOrBlankingHandlesCB(KOVVisuHandle* handle, const TopAndBottomHandle& slot);
    void AddPreactivationCB(KOVVisuHandle* handle);
    template <class Notification, class Handler>
    void Listen(KOVCommand* sender, Handler handler);

    // KOVDimAgentExtRefresh.cpp
    void RefreshAnchorData(const KOVIDrwDimDimension_var& dimension);
    bool RefreshDimensionHandles(const KOVIDrwDimDimension_var& dimension);
    void RefreshExtensionLineHandles(const KOVIDrwDimDimension_var& dimension, const KOVExtensionLineSkeleton& line);
    KOVHandle<KOVDrwHandleRep> MakeMark(KOVDrwHandleType type, KOVMathPoint2D position) const;
    void ShowMark(const KOVWeak<KOVVisuHandle>& handle, const KOVHandle<KOVDrwHandleRep>& mark);
    void HideMark(const KOVWeak<KOVVisuHandle>& handle);
    void ShowValueSnap(const KOVIDrwDimDimension_var& dimension, bool snapped);
    std::optional<KOVMathPoint2D> GetMovableForeshorteningPoint() const;

    // KOVDimAgentExtActivation.cpp
    void AgentInPreactivate(KOVCommand* handle, KOVNotification* notification);
    void AgentInEndPreactivate();
    void DimensionActivate(KOVCommand* sender, KOVNotification* notification);
    void UpdatePlanePath(KOVDrwHandle& handle, KOVNotification* notification);
    Pick DecodeSelection(KOVCommand* handle, KOVNotification* notification) const;
    bool ActOnPick(Pick pick, bool controlHeld);
    void ChoosePartToMove(const KOVString& handleName, Pick pick);
    void PrepareToDragTogether(KOVDrwDimPartToMove part);
    KOVMathPoint2D GetPointHeld(KOVMathPoint2D pressed) const;
    void Callback_BeginManipulateHandle(KOVCommand* handle, KOVNotification* notification);
    void Callback_EndManipulateHandle();
    void DimensionEndManipulate();
    void ActivateForeshortenedHandleCB();
    void BeginMovePerfo();
    void EndMovePerfo();
    void SetMoving(bool moving);

    // KOVDimAgentExtDrag.cpp
    void DragLdcCB(KOVCommand* handle, KOVNotification* notification);
    void DragMoveHandleCB(KOVCommand* handle, KOVNotification* notification);
    void DragForeshortenedHandleCB(KOVCommand* handle, KOVNotification* notification);
    void MoveSystem(const KOVIDrwDimSystem_var& system, const KOVIDrwDimDimension_var& base, KOVMathPoint2D inView);
    KOVMathPoint2D GetSystemPosition(const KOVIDrwDimDimension_var& base) const;
    std::optional<SystemGrab> GrabSystem(KOVMathPoint2D grabbed) const;
    KOVMathPoint2D HoldSystem(const SystemGrab& grab, KOVMathPoint2D cursor) const;
    bool ChoosesPartItself(bool direct);
    bool FatherBuildsSeveral() const;
    Snaps GetSnapsStatusFromCommand(KOVCommand* command, KOVNotification* notification);
    std::optional<KOVMathPoint2D> GetCursorInSheetCoordFromCommand(KOVCommand* command);
    KOVMathVector2D TranslateCursorPos(KOVMathPoint2D onSheet) const;
    KOVMathPoint2D GetArcMiddle(const KOVIDrwDimDimension_var& angle) const;
    void DragSiblings(KOVCommand* handle, KOVNotification* notification);
    bool DragTogether(KOVDrwDimType other) const;
    GroupDrag MeasureGroupDrag() const;
    std::optional<KOVMathPoint2D> FollowGroupDrag(const GroupDrag& drag, KOVDrwDimPartToMove part) const;

    // KOVDimAgentExtAnchors.cpp
    void AskForAmbiguityDataUpdate();
    void ConvertAnchorPointToBrokenView();
    void AddAmbiguityVisuInfo(KOVCommand* handle, KOVNotification* notification);
    void RemoveAmbiguityVisuInfo();
    void MoveLdrBag(KOVCommand* handle, KOVNotification* notification);
    void CommitAnchorChoice();
    void ShowAnchors(const KOVExtensionLineSkeleton& line, KOVMathPoint2D handlePosition, KOVMathVector2D displacement);
    bool AddAnchorMenu(KOVMenuMaker& menu);
    void CreateExtLineAnchorSubMenuContent(KOVMenuMaker menu, const KOVExtensionLineSkeleton& line);
    void SelectExtLineAnchor(int lineNumber, size_t index);

    // KOVDimAgentExtMenu.cpp
    void AddTypeMenu(KOVMenuMaker& menu);
    void CreateDimTypeSubMenuContent(KOVMenuMaker menu);
    void AddTypeItems(KOVMenuMaker& menu, KOVDrwDimType type);
    bool IsMeasureModeOffered(KOVDrwDimMeasuringMode mode, bool withoutAnswer) const;
    void SelectTypeDim(const KOVString& name);
    bool DisplayMeasureModeSubMenu() const;
    void FillMeasureModeSubMenu(KOVMenuMaker menu);
    void SelectMeasureMode(KOVDrwDimMeasuringMode mode);
    bool FillCurvLengthRepSubMenu(KOVMenuMaker& menu, bool asSubMenu);
    void SelectCurvLengthRep(const KOVString& name);
    bool DisplayComplementaryCurveLength() const;
    void AddComplementaryCurveLengthMenu(KOVMenuMaker& menu);
    void SelectComplementaryCurveLength();
    void CreateHalfDimSubMenuContent(KOVMenuMaker& menu);
    void SelectHalfDim();
    void CreateAngleSectorSubMenuContent(KOVMenuMaker menu);
    void SelectAngleSector(int sector);
    void AddSymbolItems(KOVMenuMaker& menu);
    bool AddFunnelItems(KOVMenuMaker& menu, bool separated);

    // KOVDimAgentExtExtensionLines.cpp
    void AdjustOverRunAndBlanking(const TopAndBottomHandle& slot, KOVCommand* handle, KOVNotification* notification);
    double MeasureAlongExtensionLine(const KOVExtensionLineSkeleton& line, const KOVMathTransformation2D& step) const;
    void EndManipOverRunAndBlanking();
    void TuneOverRunAndBlanking(const TopAndBottomHandle& slot);
    void ConfirmOverRunOrBlanking(const TopAndBottomHandle& slot);
    /// Puts back the values that the open tuning panel began with, as its Cancel does.
    void AbandonTuning();
    void ApplyMoveOnOverRunOrBlanking(const TopAndBottomHandle& slot);
    void ResetOverRunOrBlanking(const TopAndBottomHandle& slot);
    void ReportOverRunOrBlanking(const TopAndBottomHandle& slot);
    void CloseTuneWnd();

    // KOVDimAgentExtSymbols.cpp
    void ExtendToCenter(bool extended);
    void DiameterOneSymbol(bool one);
    void RestoreValuePosition();
    void ComplementaryAngleSector();
    void SwapAngularSector();
    void InvertDimensionLineSymbol(KOVMathPoint2D point, bool first, bool second);
    std::optional<bool> AreSymbolsOutside(KOVMathPoint2D pointOnSymbol) const;

    // KOVDimAgentExtPanels.cpp
    void ModifyFunnel();
    void UpdateFunnelModification(KOVCommand* panel, KOVNotification* notification);
    void DeleteFunnel();
    void AdjustValueOrientation();
    void UpdateValueModification(KOVCommand* panel, KOVNotification* notification);
    bool FollowPanel(KOVOwned<KOVDimModifWnd>& panel);
    void EditText(const KOVUnicodeString& editorName);
    void StoreInsertedText(const KOVUnicodeString& editorName);
    void CancelInsertedText();

    // KOVDimAgentExtShortHelp.cpp
    void ReadShortHelpData();
    void RepShortHelpCB(KOVRepShortHelp& shortHelp);
    KOVUnicodeString DescribeHandleAt(KOVMathPoint2D point);
    KOVUnicodeString DescribeToleranceAt(KOVMathPoint2D point) const;

    KOVDimStyle _style;
    const bool _creationInSystem;
    bool _safeMode = false;
    KOVIView_var _view;
    std::unique_ptr<KOVDimensionSkeleton> _skeleton;
    KOVDrwDimType _dimType = KOVDrwDimType::Undecided;
    KOVDrwDimMode _dimMode = KOVDrwDimMode::Independent;
    bool _cumulated = false;
    bool _cumulTextReference = true;
    bool _previewSystem = false;

    int _autoSnapOption = 0;
    double _autoSnapRotationValue = 0;
    int _handleZoom = 1;
    double _handleRefSize = KOVDrwHandleRep::DefaultSize;
    /// From the value to its text handles.
    double _handleOffset = 3;
    bool _handlesHidden = false;
    bool _refreshEnabled = true;
    /// As it was when the anchors were last looked at.
    KOVMathVector2D _dimLineDirection;

    // The drag in progress. Points are on the sheet.
    KOVDrwDimPartToMove _pickedPart = KOVDrwDimPartToMove::None;
    KOVDrwDimPartToMove _partToMove = KOVDrwDimPartToMove::None;
    bool _handleManipulated = false;
    /// Whether the press turned the dimension line's symbols, which is then an undo entry of its own unless the drag
    /// goes on to move the dimension.
    bool _symbolsTurned = false;
    bool _moving = false;
    KOVMathPoint2D _moveOrigin;
    /// Where a dimension that is dragged with others started.
    KOVMathPoint2D _lastDragPoint;
    KOVMathPoint2D _dimLineDragPosition;
    KOVMathVector2D _grabOffset;
    /// Set while the "Move" handle drags a whole system.
    std::optional<SystemGrab> _systemGrab;
    /// How far each overrun has been pushed below zero.
    KOVDimSides _overRunCarry;

    // The choices of the menu, which the father reads back.
    std::vector<KOVDrwDimType> _typeList;
    KOVDrwDimMeasuringMode _measuringMode = KOVDrwDimMeasuringMode::Projected;
    KOVDrwDimRepresentationMode _curvilinearRepMode = KOVDrwDimRepresentationMode::None;
    int _angleSector = KOVDimNoSector;
    bool _partialCurve = false;

    KOVUnicodeString _toleranceUpper;
    KOVUnicodeString _toleranceLower;
    KOVUnicodeString _formatLabel;
    double _valuePrecision = 0;

    KOVOwned<OverRunAndBlankingTuneWnd> _tuneWindow;
    /// What the tuning panel tunes, while it is open.
    TopAndBottomHandle _tunedSlot;
    KOVOwned<KOVDimModifWnd> _valueWindow;
    KOVOwned<KOVDimModifWnd> _funnelWindow;
    KOVOwned<KOVDimCmdText> _textEditor;
};

/// The father's answer to a query of that class; null without a father or an answer.
template <class Answer, class Query, class... Arguments>
Answer* KOVDimAgentExt::AskFather(Arguments... arguments) const
{
    Query query(arguments...);
    return GetFather() ? static_cast<Answer*>(GetFather()->SendCommandSpecificObject(nullptr, &query)) : nullptr;
}

/// The handler is a member that takes the sender and the notification, or nothing; or a function that takes nothing.
template <class Notification, class Handler>
void KOVDimAgentExt::Listen(KOVCommand* sender, Handler handler)
{
    AddAnalyseNotificationCB(
        sender, Notification::ClassName(), [this, handler](KOVCommand* from, KOVNotification* event) {
            if constexpr (std::is_invocable_v<Handler, KOVDimAgentExt*, KOVCommand*, KOVNotification*>)
                (this->*handler)(from, event);
            else if constexpr (std::is_invocable_v<Handler, KOVDimAgentExt*>)
                (this->*handler)();
            else
                handler();
        });
}

/// Only a command that is creating the dimension is told.
template <class Notification>
void KOVDimAgentExt::NotifyCreator()
{
    if (_creation)
        NotifyFather<Notification>();
}
