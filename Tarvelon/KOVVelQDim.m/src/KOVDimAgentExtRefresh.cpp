/*
 * Brings the handles drawn around a dimension back into line with the dimension itself.
 * RefreshHandles updates the skeleton first, then the anchors, then the handles of the dimension
 * line and last those of each extension line; the later steps read what the earlier ones left in
 * the skeleton, so the order matters. The handles sit in `_preview` and may be null, which
 * ShowMark and HideMark let pass. A failed skeleton update or failed placing leads to safe mode,
 * and nothing is refreshed while `_safeMode` is set.
 */
#include "KOVDimAgentExt.h"
#include "KOVDimServices.h"
#include "KOVDimensionSkeleton.h"
#include "KOVDrwQDimMoveServices.h"

using KOVDimServices::IsAmong;

void KOVDimAgentExt::RefreshHandles()
{
    const KOVIDrwDimDimension_var dimension = GetDimension();
    // A null dimension leaves the handles as they are, whereas one that is there but no longer
    // alive gets them hidden below.
    if (!_skeleton || !_preview || !_refreshEnabled || _safeMode || !dimension)
        return;
    // Undo may bring the dimension back, and its handles with it.
    if (!dimension.IsAlive()) {
        for (KOVVisuHandle* handle : GetManipulatorList())
            HideMark(handle);
        return;
    }

    // A failure is only remembered here, so every handle is still refreshed from what the skeleton
    // holds before safe mode is activated.
    const bool updated = Succeeded(_skeleton->Update(dimension, _coordConverter));
    RefreshAnchorData(dimension);
    const bool placed = RefreshDimensionHandles(dimension);
    for (const KOVExtensionLineSkeleton& line : _skeleton->GetLeaders())
        RefreshExtensionLineHandles(dimension, line);
    if (!updated || !placed)
        ActivateSafeMode();
}

/// The anchors depend on the measuring direction, so they are asked for again when the dimension line has turned.
void KOVDimAgentExt::RefreshAnchorData(const KOVIDrwDimDimension_var& dimension)
{
    using enum KOVDrwDimType;
    if (!HasStyle(KOVDimStyle::Anchors) || IsAmong(_dimType, {CurvilinearLength, Angle, Slope, CircularLength}))
        return;
    const std::span<KOVExtensionLineSkeleton> lines = _skeleton->GetLeaders();
    // The first extension line that is drawn decides for all: with the forms None and Linear the
    // work goes on, while a first drawn line of another form ends it.
    const auto drawn =
        std::ranges::find_if(lines, [](const auto& line) { return line.GetFormType() != KOVExtensionLineForm::None; });
    if (drawn == lines.end() || drawn->GetFormType() != KOVExtensionLineForm::Linear)
        return;

    // The new direction is stored whatever the size of the turn, so each comparison is with the
    // direction of the last refresh that got this far.
    const KOVMathVector2D before = std::exchange(_dimLineDirection, GetLdcDirection(dimension));
    const double turn = KOVPositiveAngle(_dimLineDirection.Angle()) - KOVPositiveAngle(before.Angle());
    if (std::abs(turn) <= GetDrwTolerance(KOVDrwTolerance::Angle))
        return;
    // This has to come before the loop. An answer such as KOVDimAmbiguity's replaces the anchor
    // lists with entries that are not yet marked as attached, so the attached anchor and the place
    // of its mark must be worked out again from the new lists.
    AskForAmbiguityDataUpdate();
    for (KOVExtensionLineSkeleton& line : lines) {
        line.DetermineCurrentlyAttached();
        line.ComputeAmbiguityRepPosition(0);
    }
}

/// Answers whether their places could be found.
bool KOVDimAgentExt::RefreshDimensionHandles(const KOVIDrwDimDimension_var& dimension)
{
    const PreviewLdc& handles = _preview->dimension;
    // Having no handle to place is a success: the positions are not computed, and so can't fail
    // and bring on safe mode.
    if (!handles.textBefore && !handles.textAfter && !handles.value && !handles.line && !handles.leader &&
        !handles.secondaryPart && !handles.foreshortened)
        return true;
    const auto found = KOVDrwQDimMoveServices::ComputeHandlePositions(dimension, _coordConverter, _handleOffset);
    // Without positions the marks are still set, from default values, and the false returned at
    // the end makes RefreshHandles activate safe mode.
    const auto at = found.value_or(KOVDrwQDimMoveServices::HandlePositions{});

    using enum KOVDrwHandleType;
    using enum KOVDrwHandleAnchor;
    using enum KOVDimLineRepresentation;
    // A handle stands beside what it moves: off it along `side`, and level with it in the way that the value reads.
    const auto beside = [&](KOVDrwHandleType type, KOVMathPoint2D position, KOVMathVector2D side,
                            KOVDrwHandleAnchor anchor) {
        // While handles are hidden each still gets a mark at its current place, only of the
        // Invisible type, so its position keeps up with the dimension.
        return KOVMake<KOVDrwHandleRep>(_handlesHidden ? Invisible : type, _handleRefSize, position, at.offset, anchor,
                                        side);
    };
    const KOVDimLineRepresentation representation = dimension->GetDimensionLine()->GetRepresentation();
    const bool hasLeader = IsAmong(representation, {LeaderOnePart, LeaderTwoParts});

    ShowMark(handles.textBefore, MakeMark(Triangle, at.left));
    ShowMark(handles.textAfter, MakeMark(Triangle, at.right));
    ShowMark(handles.value, beside(Slider, at.top, at.valueAxis, BottomCenter));
    ShowMark(handles.line, beside(Square, at.middle, at.lineNormal, BottomCenter));
    ShowMark(handles.leader, beside(hasLeader ? Diamond : Invisible, at.secondary, at.lineNormal, BottomCenter));
    if (representation == TwoParts) {
        // Next to a value or line handle the square is anchored by its bottom, as those are;
        // without them it is anchored by its middle.
        const KOVDrwHandleAnchor anchor = handles.value || handles.line ? BottomLeft : MiddleLeft;
        ShowMark(handles.secondaryPart, beside(Square, at.secondary, at.lineDirection, anchor));
    } else {
        HideMark(handles.secondaryPart);
    }

    // The point is in view coordinates, so it is converted twice: to the sheet for the mark, and
    // to the viewer for the axis along which the handle is moved.
    if (const auto point = GetMovableForeshorteningPoint(); point && handles.foreshortened) {
        ShowMark(handles.foreshortened, MakeMark(Diamond, ConvertViewToSheet(*point)));
        SetManipulatorPositionAxis(handles.foreshortened.Get(), GetViewerCoord(*point));
    }
    return found.has_value();
}

void KOVDimAgentExt::RefreshExtensionLineHandles(const KOVIDrwDimDimension_var& dimension,
                                                 const KOVExtensionLineSkeleton& line)
{
    // The line's number is the index here, so `_preview->lines` must have an entry for every
    // number that the skeleton hands out.
    const PreviewLdr& handles = _preview->lines[line.GetLdrNumber()];
    const KOVExtensionLineForm form = line.GetFormType();
    const std::vector<AmbiguitySolving>& anchors = line.GetAnchorPossibility();
    // The list may well be empty: KOVDimAmbiguity leaves it so when a selection offers fewer than
    // two anchors, and the diamond is then hidden, as there is nothing to choose.
    const auto attached = std::ranges::find_if(anchors, &AmbiguitySolving::attached);
    if (form != KOVExtensionLineForm::None && attached != anchors.end() && HasStyle(KOVDimStyle::Anchors))
        ShowMark(handles.ambiguity, MakeMark(KOVDrwHandleType::Diamond, attached->handlePosition));
    else
        HideMark(handles.ambiguity);

    const std::pair<KOVVisuHandle*, KOVMathPoint2D> ends[] = {
        {handles.overRun.handle.Get(), line.ComputeOverRunRepPosition()},
        {handles.blanking.handle.Get(), line.GetBlankingPoint()},
    };
    for (const auto& [handle, position] : ends) {
        if (form == KOVExtensionLineForm::None) {
            HideMark(handle);
            continue;
        }
        ShowMark(handle, MakeMark(KOVDrwHandleType::Square, position));
        // ShowMark accepts a null handle, but the calls below are given the bare pointer. While
        // `_handleManipulated` is set only the mark moves, and the direction or centre that guides
        // the handle stays as it was.
        if (!handle || _handleManipulated)
            continue;
        // On a linear extension line the handle slides along the line; on any other form it turns
        // about the third of the extension line points.
        if (form == KOVExtensionLineForm::Linear)
            SetHandleTranslationDirection(handle, _coordConverter.SheetToView(line.GetLdrDirection()));
        else
            SetHandleRotationPoint(handle, GetExtLinePoints(dimension)[2]);
    }
}

KOVHandle<KOVDrwHandleRep> KOVDimAgentExt::MakeMark(KOVDrwHandleType type, KOVMathPoint2D position) const
{
    return KOVMake<KOVDrwHandleRep>(_handlesHidden ? KOVDrwHandleType::Invisible : type, _handleRefSize, position);
}

void KOVDimAgentExt::ShowMark(const KOVWeak<KOVVisuHandle>& handle, const KOVHandle<KOVDrwHandleRep>& mark)
{
    if (handle)
        SetNewHandleRepresentation(handle.Get(), mark, true);
}

void KOVDimAgentExt::HideMark(const KOVWeak<KOVVisuHandle>& handle)
{
    if (handle)
        SetNewHandleRepresentation(handle.Get(), KOVMake<KOVDrwHandleRep>(), false);
}

/// Shows even while the other handles are hidden for a drag.
void KOVDimAgentExt::ShowValueSnap(const KOVIDrwDimDimension_var& dimension, bool snapped)
{
    if (!_preview || !_preview->dimension.anchor)
        return;
    // Not being snapped and having no text box centre end alike, with the mark hidden.
    const auto centre = snapped ? KOVDrwQDimMoveServices::GetTextBoxCenter(dimension, &_coordConverter) : std::nullopt;
    if (centre)
        ShowMark(_preview->dimension.anchor,
                 KOVMake<KOVDrwHandleRep>(KOVDrwHandleType::SnapMark, _handleRefSize, *centre));
    else
        HideMark(_preview->dimension.anchor);
}

/// In the view; nothing unless the dimension is foreshortened to a point that the user may move.
std::optional<KOVMathPoint2D> KOVDimAgentExt::GetMovableForeshorteningPoint() const
{
    const KOVIDrwDimDimension_var dimension = GetDimension();
    // Each step passes a null on, so a missing dimension, a line that does not convert to a linear
    // one and a missing foreshortening all end in the same empty answer.
    const KOVIDrwDimDimensionLineLinear_var line = dimension ? dimension->GetDimensionLine() : nullptr;
    const std::optional<KOVDimForeshortening> foreshortening = line ? line->GetForeshortening() : std::nullopt;
    if (!foreshortening || foreshortening->behavior != KOVDimForeshorteningBehavior::Movable)
        return std::nullopt;
    return foreshortening->point;
}
