#pragma once

#include "drawing/AnnSelection.h"
#include "frame/Acquisition.h"
#include "frame/StateCommand.h"

class KOVDimIntersectionAgentExt;

/// What a selection engine accepts, and how many picks.
enum class KOVSelectionEngineMode : std::uint32_t
{
    None = 0,
    /// Set and cleared by the engine's styles.
    NoElement = 0x1,
    Points = 0x2,
    Lines = 0x4,
    Circles = 0x8,
    Ellipses = 0x10,
    OtherCurves = 0x20,
    PathObjects = 0x400,
    /// Geometry picked in 3D.
    Generated = 0x800,
    /// Every move of the pointer is reported to the father.
    MouseTracking = 0x100000,
    OnePick = 0x200000,
    TwoPicks = 0x400000,
    /// A second pick must be a line at a distance from a first line, and is the last.
    RadiusRule = 0x800000
};
KOV_FLAGS(KOVSelectionEngineMode);

/// Collects the elements that a dimension will measure, as an agent of the dimension command. It sends its father
/// KOVDimCmdSelectionNotif, KOVDimCmdMouseMovedNotif and KOVDimCmdEndNotif, and answers queries about the last of them.
class KOV_EXPORT KOVQuickDimSelectionEngineExt : public KOVStateCommand
{
    KOV_CLASS(KOVQuickDimSelectionEngineExt, KOVStateCommand);
    KOV_RESOURCES("KOVQuickDimSelectionEngine", KOVStateCommand);

    using Mode = KOVSelectionEngineMode;

    enum class Style
    {
        Selection = 0,
        /// In these two the father's own agents take the clicks.
        Direction = 1,
        PartialCurve = 2
    };

    /// A picked path, with the view that it leads through, the element's own view, and its product if it has one.
    struct PathData
    {
        KOVHandle<KOVPathElement> path;
        KOVIView_var view;
        KOVIView_var elementView;
        KOVIProduct_var product;
    };

    KOVQuickDimSelectionEngineExt(KOVCommand* father, const KOVString& name, Mode mode);
    ~KOVQuickDimSelectionEngineExt() override;

    void SelectionEngineStyleForSelection() { SetStyle(Style::Selection); }
    void SelectionEngineStyleForDirection() { SetStyle(Style::Direction); }
    void SelectionEngineStyleForPartialCurve() { SetStyle(Style::PartialCurve); }
    Style SelectionEngineMode() const { return _style; }

    bool IsDiameterFromIntersPoint() const { return _firstIsIntersection && _secondIsIntersection; }
    /// Fixes the view in which the picks must lie, unless it is fixed already.
    void SetView(const KOVIView_var& view);
    /// Lets the first pick lie in any view again; does nothing once there is a pick.
    void ForgetView();
    /// While it is disabled nothing is picked, and no click ends the selection.
    void DisableIndication() { _indicationAllowed = false; }
    void EnableIndication() { _indicationAllowed = true; }
    /// For a father that can't use the pick it has just been told of: undoes it, and deletes what was made for it.
    void RefuseLastPick();

    /// Answers by name: "KOVAnn3D2DSelection", the last pick, which the asker copies; "KOVIView", a `KOVIView` on which
    /// the asker gets a reference; "KOVMathPoint2DInSheet" and "KOVMathPoint2DInView"; "GeneralModifier", the
    /// `KOVModifiers` of the last move.
    void* SendCommandSpecificObject(const char* name, KOVNotification* notification) override;

    void BuildGraph() override;
    KOVStatusChangeRC Activate(KOVCommand* from, KOVNotification* notification) override;
    /// Escape deletes what was made for intersections. Any other end keeps it, as it keeps the dimensions on it.
    KOVStatusChangeRC Cancel(KOVCommand* from, KOVNotification* notification) override;

    /// The father calls these two around the undo and the redo of a pick.
    virtual bool BeforeUndoCleanSelection(void* data);
    virtual bool BeforeRedoRestoreSelection(void* data);
    virtual void RestoreHighlightForSelectedElement();

protected:
    /// Without one there are no picks of intersections. The engine owns the agents that these two make.
    virtual KOVDimIntersectionAgentExt* CreateIntersectionAgent(const KOVString& id);
    virtual KOVPathElementAgent* CreatePathElementAgent(const KOVString& id) = 0;
    virtual bool FilterSelection(KOVDialogAgent* agent, void* data) = 0;
    /// Of the values of an agent that takes a list.
    virtual KOVIView_var FindViewAndElementPath(KOVSO* values, KOVHandle<KOVPathElement>& path);
    virtual std::optional<PathData> FindPathElementData(KOVPathElementAgent* agent);
    /// Makes an element of the intersection that the intersection agent offers; empty when it can't.
    virtual KOVBaseUnknown_var CreateIntersection();
    virtual std::unique_ptr<KOVAnn3D2DSelection> CreateAndStoreSelection(const KOVBaseUnknown_var& element,
                                                                         KOVMathPoint2D point, KOVAnnInfo info,
                                                                         const KOVIProduct_var& product) = 0;
    virtual KOVString GetRepositoryName() = 0;
    /// Whether a click in empty space ends the selection; if so, the father is told.
    virtual bool IndicationCond(void* data);
    virtual void AddSupplementaryAgentsAndTransitions(KOVAgentSet* agents, KOVDialogState* state);
    /// Leaves the created objects to the drawing.
    virtual bool Action_CreateObjects(void* data);
    virtual void ReadDimCircle(int& value);

    bool HasMode(Mode bits) const { return HasAny(_mode, bits); }
    bool IsIndicationAllowed() const { return _indicationAllowed; }
    int GetPickCount() const { return static_cast<int>(_picks.size()); }
    /// Picks count from 1.
    const KOVBaseUnknown_var& GetPickedElement(int pick) const { return _picks.at(pick - 1).element; }
    /// Whether it is an end or the centre of a picked curve.
    bool IsImplicitPoint(const KOVBaseUnknown_var& point) const;
    void ShowRefusal();

    /// What was made for intersections, and is not yet the drawing's.
    std::vector<KOVBaseUnknown_var> _createdObjects;
    KOVOwned<KOVPathElementAgent> _pathAgent;
    KOVOwned<KOVDimIntersectionAgentExt> _intersectionAgent;
    KOVIView_var _workingView;

private:
    struct Pick
    {
        KOVBaseUnknown_var element;
        std::vector<KOVBaseUnknown_var> implicitPoints;
    };

    bool Condition_IndicationAllowed(void*) { return _indicationAllowed; }
    bool MouseTrackingAction(KOVDialogAgent*, void*);
    bool AnalyseElt(void*);
    bool Action_Intersection(void*);
    bool DefineMessage(void* = nullptr);

    void SetStyle(Style style);
    /// Works in `view` if there is no working view yet, and counts the pick if `select` then gives a selection.
    bool TakePick(const KOVIView_var& view, bool isIntersection,
                  const std::function<std::unique_ptr<KOVAnn3D2DSelection>()>& select);
    void AppendPick(const KOVBaseUnknown_var& element);
    void DeleteCreatedObjects(std::size_t kept);
    void LockIntersectionView(bool locked);
    KOVMathPoint2D GetPickPoint() const;
    void StorePoint();
    void InitializeAgents();
    const char* ChooseMessage();

    KOVOwned<KOVIndicationAgent> _indicationAgent;
    KOVOwned<KOVAgentSet> _agentSet;
    KOVWeak<KOVViewer> _viewer;
    Mode _mode;
    Style _style = Style::Selection;
    std::vector<Pick> _picks;
    std::vector<KOVBaseUnknown_var> _redoElements;
    std::size_t _createdBeforeLastPick = 0;
    std::unique_ptr<KOVAnn3D2DSelection> _lastSelection;
    /// The working view, while the first pick is undone.
    KOVIView_var _savedWorkingView;
    KOVMathPoint2D _pointInSheet;
    KOVMathPoint2D _pointInView;
    KOVModifiers _generalModifier = KOVModifiers::None;
    bool _indicationAllowed = true;
    bool _firstIsIntersection = false;
    bool _secondIsIntersection = false;
};
