#pragma once

#include "drawing/Sketch.h"
#include "drawing/Views.h"
#include "frame/StateCommand.h"

/// Draws geometry in the active view from an edge picked in one view and targets picked in another, the way a third
/// view is drawn from two: targets selected beforehand take one edge pick; otherwise each target picked after the edge
/// is projected at once, until a click in empty space.
class KOVDrwViewProjCmd final : public KOVStateCommand
{
public:
    KOVDrwViewProjCmd();
    ~KOVDrwViewProjCmd() override;

    KOV_RESOURCES("KOVDrwViewProjCmd", KOVStateCommand);
    void BuildGraph() override;

private:
    /// Messages to the user, by the codes that they are held back under.
    enum class Notice
    {
        None = 0,
        InvalidSelection = 1,
        NoProjection = 2,
        ParallelPlanes = 3,
        NotValidDepth = 4
    };

    bool CollectPreselection(void*);
    bool IsEdgeUsable(void*);
    bool IsTargetUsable(void*);
    /// The projections take a while in a large drawing.
    static void ShowBusyCursor();
    bool AcceptEdge(void*);
    bool AcceptTarget(void*);
    bool ClearPreselection(void* endAgent);
    bool PreHighlight(void* agent);

    bool TakeTargetFromPath(const KOVPathElement* path);
    bool ArePlanesParallel(const KOVIView_var& first, const KOVIView_var& second);
    bool CheckLineDepth(const KOVI2DWFGeometry_var& edge, const KOVIView_var& edgeView, const KOVIView_var& targetView);
    void ProjectIntoActiveView();
    /// Held back in preselection mode, else shown; only while the user has really picked.
    void Refuse(Notice notice);
    void ShowDeferred();
    void ShowNotify(Notice notice);
    bool IsPickHeld() const;
    void Highlight(KOVPathElementAgent& agent, bool on);

    Notice _deferred = Notice::None;
    KOVOwned<KOVDialogAgent> _haveCSOAgent;
    KOVOwned<KOVDialogAgent> _haveObjectAgent;
    KOVOwned<KOVDialogAgent> _endPreactivateEdge;
    KOVOwned<KOVDialogAgent> _endPreactivateObject;
    KOVOwned<KOVPathElementAgent> _selectEdgeAgent;
    KOVOwned<KOVPathElementAgent> _selectObjectAgent;
    KOVOwned<KOV2DPointIndication> _pointAgent;
    bool _preselection = false;
    KOVIView_var _activeView;
    KOVIView_var _edgeView;
    KOVIView_var _targetView;
    KOVI2DWFGeometry_var _edge;
    KOVI2DWFGeometry_var _target;
    std::vector<KOVIView_var> _targetViews;
    KOVPlane_var _activePlane;
    KOVPlane_var _edgePlane;
    KOVHandle<KOVGeoFactory> _container;
    KOVPCurve_var _edgeCurve;
    bool _edgeCurveCreated = false;
    bool _lineEdge = false;
};
