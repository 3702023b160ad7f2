/*
 * Places an annotation or the end of a leader at the pointer, and with Shift held snaps it to a
 * line through the leader's other end. KOVHuxLeaderSnapTracker drives this: on each Follow it
 * gives the manager the pointer and the line held so far, runs it, and reads the result to keep or
 * drop the line and to redraw the preview. The line passes through the tracker because the manager
 * uses up its infos on each run.
 */
#include "drawing/AnnotPosition.h"

#include "drawing/Leader.h"
#include "frame/Editor.h"

namespace {

constexpr double SnapAngleStep = KOVPi / 4;
/// How far a snap line is shown beyond the leader, on the sheet.
constexpr double SnapLineOverrun = 10;

} // namespace

KOVResult KOVHuxAnnotPositionMng::Run()
{
    _result.reset();
    // Taking the infos out means that each run needs new ones; a second run without them fails.
    const KOVHandle<KOVHuxAssocInfos> infos = std::exchange(_infos, {});
    const KOVBaseUnknown_var element = _reference ? _reference->Leaf() : nullptr;
    if (!infos || !element.IsAlive())
        return E_FAIL;

    KOVIDrwLeader_var leader = element;
    const KOVIDrwEltWithLeader_var owner = element;
    // An owner without leaders gives a null leader here, and the annotation itself is then moved.
    if (const auto part = _reference->FindElement<KOVHuxAnnotWithLeadersPositionInfos>();
        owner && part && part->kind == KOVHuxAnnotWithLeadersPositionInfos::Kind::LastLeaderEnd)
        leader = owner->GetLeader(owner->GetNbLeader());
    if (leader) {
        leader->SetEndPoint(Snap(*infos, leader->GetStartPoint()));
        return S_OK;
    }

    const KOVIDrwAnnotation_var annotation = element;
    if (!annotation)
        return E_FAIL;
    // The annotation pivots about the end of its first leader. Without a leader there is nothing
    // to snap to, so it takes the pointer's place and no result is set.
    const KOVIDrwLeader_var first = owner ? owner->GetLeader(1) : nullptr;
    annotation->SetPosition(first ? Snap(*infos, first->GetEndPoint()) : infos->GetPoint());
    return S_OK;
}

KOVMathPoint2D KOVHuxAnnotPositionMng::Snap(const KOVHuxAssocInfos& infos, KOVMathPoint2D fixedEnd)
{
    const auto* pointer = KOVQuery<KOVHuxAssocInfosAnnotWithLeaders>(&infos);
    if (!pointer || !HasAny(pointer->modifiers, KOVModifiers::Shift)) {
        _result.emplace();
        return infos.GetPoint();
    }
    // Rounds to the nearest 45 degrees: 100 / 45 is about 2.2, which gives 2 and so 90 degrees.
    const double angle = std::round((infos.GetPoint() - fixedEnd).Angle() / SnapAngleStep) * SnapAngleStep;
    // A line already held wins over the new angle, so the direction does not jump while Shift
    // stays down.
    const KOVMathLine2D line = pointer->snapLine.value_or(KOVMathLine2D{fixedEnd, KOVMathVector2D::Polar(angle)});
    const KOVMathPoint2D snapped = line.Project(infos.GetPoint());
    _result = KOVHuxAnnotPositionLeaderResult({{line, snapped}});
    return snapped;
}

KOVHandle<KOVRep> KOVHuxLeaderSnapPreview::BuildRep()
{
    const auto bag = KOVMake<KOV2DBagRep>();
    if (!_snapped)
        return bag;
    // The points are converted before the overrun is added, so the overrun has the same length on
    // the sheet at any view scale.
    const KOVMathTransformation2D toSheet = GetMatrixToSheet();
    for (const KOVHuxLeaderSnapInfos& snap : _snaps) {
        const KOVMathPoint2D from = toSheet * snap.GetSnapLine().origin;
        const KOVMathPoint2D to = toSheet * snap.GetSnappedPoint();
        const KOVMathVector2D overrun = KOVMathDirection2D(to - from) * SnapLineOverrun;
        bag->Add<KOV2DLineRep>(from - overrun, to + overrun, KOVPreviewAttributes);
    }
    return bag;
}

KOVMathTransformation2D KOVDrwLeaderSnapPreview::GetMatrixToSheet() const
{
    const auto view = _path ? _path->FindElement<KOVICoordinateSpace>() : nullptr;
    return view ? view->GetViewToSheetMatrix() : KOVMathTransformation2D{};
}

KOVResult KOVHuxLeaderSnapTracker::Follow(KOVHuxAnnotPositionMng& manager, KOVMathPoint2D point, KOVModifiers modifiers,
                                          const PreviewFactory& makePreview)
{
    manager.AddAssociativeInfos(KOVMake<KOVHuxAssocInfosAnnotWithLeaders>(point, modifiers, _snapLine));
    const KOVResult status = manager.Run();
    const std::optional<KOVHuxAnnotPositionLeaderResult>& result = manager.GetResult();
    // The first forced snap fixes the line until a run without one, such as after Shift is
    // released.
    if (!result || !result->IsSnapForced())
        _snapLine.reset();
    else if (!_snapLine)
        _snapLine = result->GetSnapInfos().front().GetSnapLine();

    if (result && !_preview)
        _preview = makePreview();
    if (result && _preview) {
        _preview->SetSnapped(true);
        _preview->SetSnapInfos(result->GetSnapInfos());
        Redraw();
    }
    return status;
}

// Hides the preview but keeps the object for the next Follow, whereas Remove takes it out of the
// editor and drops it.
void KOVHuxLeaderSnapTracker::Release()
{
    _snapLine.reset();
    if (_preview) {
        _preview->SetSnapped(false);
        Redraw();
    }
}

void KOVHuxLeaderSnapTracker::Remove()
{
    _snapLine.reset();
    if (KOVFrmEditor* editor = KOVFrmEditor::GetCurrentEditor(); editor && _preview)
        editor->GetISO()->RemoveElement(_preview.Impl());
    _preview = nullptr;
}

void KOVHuxLeaderSnapTracker::Redraw() const
{
    if (KOVFrmEditor* editor = KOVFrmEditor::GetCurrentEditor())
        editor->GetISO()->AddElement(_preview.Impl());
}
