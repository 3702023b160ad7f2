/*
 * Offers the points at which the extension lines of a proposed dimension may attach, and records
 * the one that is chosen. The constructor subscribes to the current window, SetSelections stores
 * copies of the selections in the order of the extension lines, and each later request fills the
 * anchor lists of the skeleton it brings. A request that comes before SetSelections is turned
 * down, as there are no selections yet. ApplyUserChoice goes the other way, from a line's chosen
 * anchor to the caller's own selection.
 */
#include "KOVDimAmbiguity.h"

#include "KOVDimNotifications.h"
#include "KOVDimServices.h"
#include "KOVDimensionSkeleton.h"
#include "drawing/Generated.h"
#include "drawing/Model.h"
#include "frame/Editor.h"
#include "system/Check.h"

KOVDimAmbiguity::KOVDimAmbiguity()
{
    KOVFrmLayout* const layout = KOVFrmLayout::GetCurrentLayout();
    // Without a current window nothing is subscribed, and the object, though usable, gets no
    // requests.
    if (KOVFrmWindow* window = layout ? layout->GetCurrentWindow() : nullptr) {
        window->AddCallback(this, KOVDimAgentAmbiguityInfoRequest::ClassName(),
                            [this](KOVNotification* request, void* skeleton) {
                                OnAmbiguityInfoRequest(request, static_cast<KOVDimensionSkeleton*>(skeleton));
                            });
    }
}

KOVResult KOVDimAmbiguity::SetSelections(const Selections& selections, const KOVIDrwDimDimension_var& dimension)
{
    const KOVIDrwDimDimensionMdl_var model = dimension;
    if (!KOV_CHECK_HANDLE(model))
        return E_UNEXPECTED;
    if (!KOV_CHECK_TEXT(selections.size() == 1 || selections.size() == 2, "Wrong list size"))
        return E_FAIL;

    _dimension = dimension;
    _dimLineMode = model->GetOrientation().representation;
    _selections.clear();
    for (const KOVAnnSelection* selection : selections) {
        // A null selection is left out, which makes this list shorter than the caller's;
        // ApplyUserChoice then refuses a list of the original size.
        if (selection)
            _selections.push_back(selection->Copy());
    }
    // A swapped angle sector has its extension lines in the opposite order, so A, B is stored as
    // B, A and the index of a selection equals the number of its line.
    if (KOVDimServices::IsSwappedAngleSector(dimension))
        std::ranges::reverse(_selections);
    return S_OK;
}

KOVResult KOVDimAmbiguity::ApplyUserChoice(const Selections& selections, const KOVExtensionLineSkeleton* line)
{
    if (!KOV_CHECK_POINTER(line))
        return E_UNEXPECTED;
    if (!KOV_CHECK_TEXT(!selections.empty() && selections.size() == _selections.size(), "Wrong list size"))
        return E_FAIL;
    const bool onSecond =
        selections.size() == 2 && (line->GetLdrNumber() == 1) != KOVDimServices::IsSwappedAngleSector(_dimension);
    KOVAnnSelection* const selection = selections[onSecond ? 1 : 0];
    if (!KOV_CHECK_POINTER(selection))
        return E_UNEXPECTED;

    const std::vector<AmbiguitySolving>& anchors = line->GetAnchorPossibility();
    const auto chosen = std::ranges::find_if(anchors, &AmbiguitySolving::chosen);
    if (!KOV_CHECK_TEXT(!anchors.empty(), "Failed to GetAnchorPossibility") ||
        !KOV_CHECK_TEXT(chosen != anchors.end(), "Failed to get user wish"))
        return E_FAIL;

    const KOVBaseUnknown_var drawItem = selection->GetDrawItem();
    selection->SetAmbiguityPoint(chosen->anchorPoint);
    // The draw item goes before the geometry, which is used only when there is no draw item.
    selection->SetInfo(IsCenterPoint(drawItem ? drawItem : selection->GetGeometry(), chosen->anchorPoint));
    return S_OK;
}

KOVAnnInfo KOVDimAmbiguity::IsCenterPoint(const KOVBaseUnknown_var& geometry, KOVMathPoint2D point)
{
    if (!KOV_CHECK_POINTER(geometry))
        return KOVAnnInfo::Unspecified;
    const std::optional<KOVMathCurve2D> curve = KOVAnn2DGeometry::Of(geometry).curve;
    const auto* circle = curve ? curve->As<KOVMathArc2D>() : nullptr;
    const auto* ellipse = curve ? curve->As<KOVMathEllipse2D>() : nullptr;
    if (!circle && !ellipse)
        return KOVAnnInfo::Unspecified;
    const KOVMathPoint2D centre = circle ? circle->centre : ellipse->centre;
    // OnCurve means no more than "not the centre": whether the point lies on the curve is not
    // tested.
    return point.DistanceTo(centre) < GetDrwTolerance(KOVDrwTolerance::Length) ? KOVAnnInfo::Centre
                                                                               : KOVAnnInfo::OnCurve;
}

void KOVDimAmbiguity::OnAmbiguityInfoRequest(KOVNotification* notification, KOVDimensionSkeleton* skeleton)
{
    if (!KOV_CHECK_POINTER(notification && skeleton) ||
        !KOV_CHECK_TEXT(!_selections.empty(), "Wrong number of selections"))
        return;

    const KOVDrwDimType type = skeleton->GetDimType().value_or(KOVDrwDimType::Undecided);
    const std::span<KOVExtensionLineSkeleton> lines = skeleton->GetLeaders();
    // The shorter list sets the end, so with one selection and two lines only the first line gets
    // anchors.
    for (size_t number = 0; number < std::min(lines.size(), _selections.size()); ++number) {
        KOVExtensionLineSkeleton& line = lines[number];
        const std::vector<KOVAnnAnchor> candidates = KOVDrwDimServices::GetListOfAnchorPoint(
            *_selections[number], type, static_cast<int>(_selections.size()),
            UsesDirection(number) ? std::optional(line.GetAmbiguityDirectionInView()) : std::nullopt);

        std::vector<AmbiguitySolving> anchors;
        // One candidate leaves no choice, so the list stays empty. It is set even then, which
        // clears the anchors of an earlier request.
        if (candidates.size() > 1) {
            for (const KOVAnnAnchor& candidate : candidates)
                anchors.push_back({.anchorPoint = candidate.point, .associativity = candidate.associativity});
        }
        line.SetAnchorPossibility(std::move(anchors));
    }
}

std::optional<KOVAnn2DType> KOVDimAmbiguity::GetGeometryType(size_t line) const
{
    // Asking for the second type when there is one selection fails this check and gives nothing.
    if (!KOV_CHECK_POINTER(line < _selections.size()))
        return std::nullopt;
    return _selections[line]->Get2DType();
}

/// Between a free curve and anything but a line, the direction follows from the anchors and so can't choose them.
bool KOVDimAmbiguity::UsesDirection(size_t line) const
{
    const bool followsAnchors =
        _selections.size() == 2 && KOVDimServices::IsAmong(_dimLineMode, {KOVDrwDimRepresentationMode::Linear,
                                                                          KOVDrwDimRepresentationMode::Isometric});
    // `1 - line` is reached only when there are two selections, so it is always the other one. In
    // Linear mode a curve facing a circle does not use the direction, but a curve facing a line
    // does.
    return !followsAnchors || GetGeometryType(line) != KOVAnn2DType::Curve ||
           GetGeometryType(1 - line) == KOVAnn2DType::Line;
}
