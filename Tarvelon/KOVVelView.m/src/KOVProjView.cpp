/*
 * Places a projection or corner view around the active view. BuildGraph first measures that view
 * into a reference box, which splits the sheet into the box itself, the bands above, below and
 * beside it, and the corners. Pointer moves loop in one state and shift the preview frame; a click
 * ends the command through CreateProjectionView. Both paths sort the point with RegionOf and line
 * it up with Aligned, so preview and result follow the same bands.
 */
#include "KOVProjView.h"

#include "KOVNewViewServices.h"
#include "drawing/EditorToolbox.h"
#include "system/Dictionary.h"

KOV_COMMAND(KOVProjView);

namespace {

/// Keeps the bands beside a small or empty view wide enough to be hit.
constexpr double leastFrameSide = 30;

// Unites the box with a square of the least side about its centre, so a box never shrinks: 10 by
// 100 becomes 30 by 100, and an empty box becomes 30 by 30 about centreIfEmpty.
KOVMathBox2D Widened(KOVMathBox2D box, KOVMathPoint2D centreIfEmpty)
{
    const KOVMathPoint2D centre = box.IsEmpty() ? centreIfEmpty : box.Centre();
    return box.Add(KOVMathBox2D::Around(centre, leastFrameSide / 2));
}

enum class Region
{
    Inside,
    /// Above or below the box.
    Column,
    /// To its left or right.
    Row,
    Corner
};

Region RegionOf(KOVMathPoint2D point, const KOVMathBox2D& box)
{
    // The borders count as inside. For a box from (0, 0) to (100, 50), the point (40, 80) is in
    // Column, (130, 50) in Row and (130, 80) in Corner.
    const bool inColumn = box.min.x <= point.x && point.x <= box.max.x;
    const bool inRow = box.min.y <= point.y && point.y <= box.max.y;
    if (inColumn)
        return inRow ? Region::Inside : Region::Column;
    return inRow ? Region::Row : Region::Corner;
}

/// A point of a band, brought in line with the anchor.
KOVMathPoint2D Aligned(KOVMathPoint2D point, Region region, KOVMathPoint2D anchor)
{
    // Points inside the box or in a corner pass through unchanged.
    return {region == Region::Column ? anchor.x : point.x, region == Region::Row ? anchor.y : point.y};
}

/// In third angle a view stands on the side that it shows; in first angle, opposite.
KOVProjectionDirection DirectionOf(KOVMathPoint2D point, Region region, const KOVMathBox2D& box, bool firstAngle)
{
    // Meant for Column and Row alone, where the point is surely beyond one of two opposite sides
    // and a single comparison tells which. A click above the box gives true != false, so Top, in
    // third angle, and true != true, so Bottom, in first angle.
    if (region == Region::Column)
        return (point.y > box.max.y) != firstAngle ? KOVProjectionDirection::Top : KOVProjectionDirection::Bottom;
    return (point.x > box.max.x) != firstAngle ? KOVProjectionDirection::Right : KOVProjectionDirection::Left;
}

/// Without a direction, a corner view.
void CreateView(KOVMathPoint2D position, std::optional<KOVProjectionDirection> direction)
{
    using namespace KOVNewViewServices;

    const KOVRADrawingViews_var views = ActiveViews();
    const KOVRADrawingView_var reference = views ? views->GetActiveView() : nullptr;
    if (!reference)
        return;
    const KOVRADrawingView_var view = AddView(*views, position, [&](KOVRADrawingViewDefinition& definition) {
        return direction ? definition.DefineProjectionView(reference->GetDefinition(), *direction)
                         : definition.DefineCornerView(FirstDirection, SecondDirection);
    });
    if (!view)
        return;
    // A view that also answers as a detail keeps its name uncorrected.
    if (!KOVI2DDetail_var(view))
        KOVSibNamingToolbox::CorrectViewName(KOVPathElement(view));
    // The reference must be set before the view can be aligned with it. A corner view gets no
    // reference and stays where the user clicked.
    if (direction) {
        view->SetReferenceView(reference);
        view->AlignWithReferenceView();
    }
}

} // namespace

KOVProjView::KOVProjView() : KOVStateCommand("KOVProjView", AgentBehavior::NoUndo, KOVCommandMode::Undefined) {}

void KOVProjView::BuildGraph()
{
    // Without a view to measure, no state is added and no agent is created.
    if (!MeasureActiveView())
        return;

    _frameAgent = new KOVDrwFramePreviewAgent;
    _frameAgent->SetFrame(_referenceBox);
    _pointAgent = new KOV2DPointIndication;
    // Moves value the agent just as clicks do, so the transitions need `clicked` to tell the two
    // apart.
    _pointAgent->SetMode(KOV2DPointIndication::Mode::ClicksAndMoves);
    _pointAgent->SetBehavior(AgentBehavior::Repeat | AgentBehavior::NoStep);

    KOVDialogState* place = GetInitialState("FirstState");
    place->AddDialogAgent(_pointAgent);
    place->AddDialogAgent(_frameAgent);
    const KOVStateCondition clicked([this] { return _pointAgent->Activate(); });
    // The two guards exclude each other: a move returns to the same state, a click leaves it.
    AddTransition(place, place, IsOutputSet(_pointAgent) && !clicked, Action(&KOVProjView::UpdatePreview));
    AddTransition(place, EndOfCommand, IsOutputSet(_pointAgent) && clicked, Action(&KOVProjView::CreateProjectionView));
}

bool KOVProjView::MeasureActiveView()
{
    const KOVIView_var view = KOVDftEditorToolbox::GetActiveWorkingView();
    if (!view || view->GetViewType() == KOVDrwViewType::Background)
        return false;
    const KOVIDftViewMakeUp_var makeUp = KOVDftModelToolbox::FindMakeup(view);
    const KOVI2DGeoVisu_var visu = makeUp;
    const KOVHandle<KOVRep> rep = visu ? visu->GiveRep() : nullptr;
    if (!rep)
        return false;
    // Both fields are set once nothing can fail any more, and the position comes first because it
    // is the centre of an empty view's box.
    _viewPosition = makeUp->GetPosition();
    _referenceBox = Widened(rep->GetBoundingElement(), _viewPosition);
    return true;
}

bool KOVProjView::UpdatePreview(void*)
{
    if (!_pointAgent->IsOutputSet())
        return true;
    const KOVMathPoint2D pointer = _pointAgent->GetPoint();
    // Inside the box the frame stays at its last place. It is drawn about its centre, hence the
    // box's centre as anchor; CreateProjectionView places a view by its origin and so anchors on
    // _viewPosition.
    if (const Region region = RegionOf(pointer, _referenceBox); region != Region::Inside)
        _frameAgent->SetPosition(Aligned(pointer, region, _referenceBox.Centre()));
    // Clears the point so that the next move can value the agent again.
    _pointAgent->InitializeAcquisition();
    return true;
}

bool KOVProjView::CreateProjectionView(void*)
{
    if (!_pointAgent->IsOutputSet())
        return true;
    const KOVMathPoint2D click = _pointAgent->GetPoint();
    // A click inside the box creates nothing, yet the command ends, as the transition leads to its
    // end whatever the region.
    const Region region = RegionOf(click, _referenceBox);
    if (region == Region::Corner) {
        CreateView(click, std::nullopt);
    } else if (region != Region::Inside) {
        const bool firstAngle = KOVPemWIVToolbox::KOVPemFirstAngleProjection();
        // The direction is taken from the raw click. Aligned changes just the coordinate that
        // DirectionOf does not compare, so the two agree.
        CreateView(Aligned(click, region, _viewPosition), DirectionOf(click, region, _referenceBox, firstAngle));
    }
    _pointAgent->InitializeAcquisition();
    return true;
}
