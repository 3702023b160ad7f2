/*
 * Keeps the geometry with which one extension line is previewed and handled while it is edited.
 * Update copies one side of the dimension's layout and converts most of it from view to sheet
 * coordinates; the anchors and the measured point stay in view coordinates. The attached anchor
 * and the handle positions are derived from these, so they are worked out again whenever the
 * layout or the anchors change. The Build methods only read the result.
 */
#include "dimensions/Dimension.h"
#include "drawing/DimensionSkeleton.h"
#include "drawing/Views.h"
#include "visualisation/Representation.h"

#include <algorithm>

using namespace host::dimensions;

KOVExtensionLineSkeleton::KOVExtensionLineSkeleton(int number, const KOVIDrwDimDimension_var& dimension,
                                                   const KOVDrwCoordConverter& converter)
    : _number(number)
{
    Update(dimension, converter);
}

bool KOVExtensionLineSkeleton::Update(const KOVIDrwDimDimension_var& handle, const KOVDrwCoordConverter& converter)
{
    const Dimension* dimension = Dimension::From(handle);
    if (!dimension)
        return false;

    // Number 0 is the first side and whatever else is the second, so 2 reads the same entries as
    // 1.
    const int side = _number == 0 ? 0 : 1;
    const Layout& layout = dimension->Shown().layout;
    const ExtensionLine& line = layout.extensionLines[side];
    _viewToSheet = converter.GetViewToSheetMatrix();
    _form = line.form;
    _measuredPointInView = layout.measuredPoints[side];
    _ambiguityDirection = layout.track.Middle().direction;
    // Normalised after the matrix, so that a scale in the view doesn't stretch offsets along it.
    _direction = (_viewToSheet * line.direction).Normalized();
    // The sides shift in opposite senses: with a middle direction of (1, 0) and an unrotated view,
    // side 0 gets (-1, 0) and side 1 gets (1, 0).
    _outward = (_viewToSheet * _ambiguityDirection).Normalized() * (side == 0 ? -1 : 1);
    _blankingPoint = _viewToSheet * line.blankingPoint;
    _overrunPoint = _viewToSheet * line.overrunPoint;

    DetermineCurrentlyAttached();
    // The last offset is used again, so the handles keep their distance when the dimension moves.
    ComputeAmbiguityRepPosition(_handleOffset);
    return true;
}

KOVMathPoint2D KOVExtensionLineSkeleton::ComputeOverRunRepPosition() const
{
    return _funnel ? _overrunPoint + _outward * _funnel->OutwardShift() : _overrunPoint;
}

void KOVExtensionLineSkeleton::SetAnchorPossibility(std::vector<AmbiguitySolving> anchors)
{
    _anchors = std::move(anchors);
    DetermineCurrentlyAttached();
    ComputeAmbiguityRepPosition(_handleOffset);
}

void KOVExtensionLineSkeleton::DetermineCurrentlyAttached()
{
    // Both points are in view coordinates. On a tie the first anchor wins, and comparing addresses
    // below marks exactly one; with no anchors the loop never runs and the end iterator isn't
    // read.
    const auto nearest = std::ranges::min_element(_anchors, {}, [this](const AmbiguitySolving& anchor) {
        return anchor.anchorPoint.DistanceTo(_measuredPointInView);
    });
    for (AmbiguitySolving& anchor : _anchors)
        anchor.attached = &anchor == &*nearest;
}

void KOVExtensionLineSkeleton::ComputeAmbiguityRepPosition(double offset)
{
    _handleOffset = offset;
    for (AmbiguitySolving& anchor : _anchors)
        anchor.handlePosition = _viewToSheet * anchor.anchorPoint + _direction * offset;
}

KOVHandle<KOVRep> KOVExtensionLineSkeleton::BuildRep(KOVMathVector2D displacement) const
{
    // The stored points are already on the sheet, so the displacement must be in sheet coordinates
    // too.
    const auto line =
        KOVMake<KOV2DLineRep>(_blankingPoint + displacement, _overrunPoint + displacement, KOVPreviewAttributes);
    line->SetPickable(false);
    return line;
}

KOVHandle<KOVRep> KOVExtensionLineSkeleton::BuildAnchorPointRep() const
{
    if (_anchors.empty())
        return nullptr;
    const auto marks = KOVMake<KOV2DBagRep>();
    marks->SetGraphicAttributeSet({KOVColors::Preview, KOVLineType::Solid, KOVThickness::Thin, KOVPriority::Preview});
    marks->SetPickable(false);
    for (const AmbiguitySolving& anchor : _anchors)
        marks->Add<KOV2DPointRep>(_viewToSheet * anchor.anchorPoint, KOVSymbol::Cross);
    return marks;
}
