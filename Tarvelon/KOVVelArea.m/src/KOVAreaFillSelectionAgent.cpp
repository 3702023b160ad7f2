/*
 * Keeps the picked boundary curves in the order of picking, with a second list for those taken
 * back. A candidate passes PrecheckPath, then Accept appends it, recomputes the meeting points and
 * refreshes the highlight. The first pick fixes the view that all later ones must share. Undo and
 * redo move curves between the two lists and refresh in the same way.
 */
#include "KOVAreaFillSelectionAgent.h"

#include "KOVCurveIntersections.h"
#include "drawing/Dittos.h"
#include "drawing/EditorToolbox.h"
#include "drawing/Generated.h"
#include "drawing/Sketch.h"
#include "system/Check.h"

KOVPathElementAgent::Path KOVAreaFillSelectionAgent::PrecheckPath(KOVPathElement* path)
{
    if (!KOV_CHECK_POINTER(path) || !IsInSelectionView(*path) || !IsNotDitto(*path) || !IsVisibleNewCurve(*path))
        return {};
    // The path of a generated curve may go on to the 3D edge from which it comes.
    return KOVIBRepAccess_var(path->Leaf()) ? path->GetSubPath(PUXCurve2D::ClassName()) : path;
}

void KOVAreaFillSelectionAgent::Accept(KOVCommand* from, KOVNotification* notification)
{
    KOVPathElementAgent::Accept(from, notification);
    if (const KOVPathElement* path = GetValue(); KOV_CHECK_POINTER(path))
        ProcessPath(*path);
}

void KOVAreaFillSelectionAgent::Reset()
{
    _picks.RemoveAll();
    _undone.RemoveAll();
    _contourPoints.clear();
    ShowPicks();
}

bool KOVAreaFillSelectionAgent::TakeOverSelection()
{
    KOVFrmEditor* editor = GetEditor();
    if (!KOV_CHECK_POINTER(editor))
        return false;

    const std::vector<Path> selection = editor->GetCSO()->GetElements();
    // GetElements fills a local vector, so removing from the CSO does not disturb the loop. Each
    // path is checked against the picks accepted before it: with A and B in one view and C,
    // selected last, in another, C is taken first and A and B are deselected.
    for (auto path = selection.rbegin(); path != selection.rend(); ++path) {
        if (const Path accepted = PrecheckPath(path->Get()))
            _picks.Append(accepted->Leaf());
        else
            editor->GetCSO()->RemoveElement(path->Get());
    }
    return true;
}

KOVIView_var KOVAreaFillSelectionAgent::GetView() const
{
    if (_picks.IsEmpty())
        return {};
    const KOVIDrwEltInView_var link = _picks[1];
    return KOV_CHECK_HANDLE(link) ? link->GetView() : nullptr;
}

bool KOVAreaFillSelectionAgent::HasInteractiveCurve() const
{
    return _picks.IsEmpty() || std::ranges::any_of(_picks, [](const KOVBaseUnknown_var& pick) {
               return PUXCurve2D_var(pick) && !KOVIDrawItem_var(pick);
           });
}

bool KOVAreaFillSelectionAgent::IsThereAClosedArea(KOVDrwAreaFillCompute_J5& compute, KOVMathPoint2D viewPoint) const
{
    return _closedAreaTest.Run(compute, _picks, viewPoint);
}

void KOVAreaFillSelectionAgent::ProcessPath(const KOVPathElement& path)
{
    _picks.Append(path.Leaf());
    // A new pick ends the redo chain: curves undone earlier can no longer come back.
    _undone.RemoveAll();
    ComputeContourPoints();
    ShowPicks();
}

// Moves the end of one list to the end of the other; positions count from 1, so Size() is the
// last. After picks A, B, C, two undos leave C, B in _undone, and a redo brings back B first.
void KOVAreaFillSelectionAgent::MoveLastPick(KOVListValKOVBaseUnknown_var& from, KOVListValKOVBaseUnknown_var& to)
{
    if (from.IsEmpty())
        return;
    to.Append(from[from.Size()]);
    from.RemovePosition(from.Size());
    ComputeContourPoints();
    ShowPicks();
}

void KOVAreaFillSelectionAgent::ComputeContourPoints()
{
    const KOVIView_var view = GetView();
    if (!view)
        return;
    const double tolerance = KOVDrwAreaFillServices::GetTolerance(_closedAreaTest.GetTolType());
    // With fewer than two picks there is no result, and the points become empty.
    _contourPoints = ComputeCurveIntersections(_picks, tolerance).value_or(std::vector<KOVMathPoint2D>());
    for (KOVMathPoint2D& point : _contourPoints)
        point = KOVDrwCoordConverter(view).ViewToSheet(point);
}

void KOVAreaFillSelectionAgent::ShowPicks()
{
    if (KOVFrmEditor* editor = GetEditor())
        editor->GetSO(KOVSOKind::Highlighted).Empty();
    KOVSktEditorToolbox::PutElemsInSO(_picks, KOVSOKind::Highlighted);
    OnModify();
}

bool KOVAreaFillSelectionAgent::IsInSelectionView(const KOVPathElement& path) const
{
    const KOVIView_var view = path.Search<KOVIView>();
    if (!view)
        return false;
    const KOVIView_var viewOfPicks = GetView();
    // The lock is tested for the first pick only; later ones just have to be in the same view.
    return viewOfPicks ? view == viewOfPicks : !KOVPemWIVToolbox::GetLockStatus(view);
}

bool KOVAreaFillSelectionAgent::IsNotDitto(const KOVPathElement& path)
{
    return !path.Search<KOVI2DDitto>();
}

bool KOVAreaFillSelectionAgent::IsVisibleNewCurve(const KOVPathElement& path) const
{
    const KOVBaseUnknown_var curve = path.Search<PUXCurve2D>();
    return curve && !_picks.Locate(curve) && KOVDftVisPropertiesToolbox::GetShowMode(curve);
}
