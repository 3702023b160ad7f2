/*
 * Finds the point of a picked element that an annotation refers to, and the mode in which it is
 * projected. The hit stored in the path is converted to the view of the feature and may then snap
 * to a hot point. The type of the resulting object records whether it did, and
 * GetProjectModFromSel reads that type for elements that are neither points nor dimensions with a
 * hit.
 */
#include "commands/PathAgent.h"

#include "drawing/AnnotPosition.h"
#include "drawing/DimensionServices.h"
#include "drawing/Sketch.h"

#include <algorithm>

namespace {

KOVAssProjectingMode ModeOfDimensionPart(KOVDimPickCode part)
{
    switch (part) {
    case KOVDimPickCode::Value:
        return KOVAssProjectingMode::DimensionValue;
    case KOVDimPickCode::FirstExtensionLine:
    case KOVDimPickCode::SecondExtensionLine:
        return KOVAssProjectingMode::ExtensionLine;
    case KOVDimPickCode::SecondaryPart:
    case KOVDimPickCode::LeaderShoulder:
        return KOVAssProjectingMode::DimensionLeader;
    // Every other part counts as the dimension line, including pick codes not listed here.
    default:
        return KOVAssProjectingMode::DimensionLine;
    }
}

KOVHandle<KOVGraphicElementIntersection> HitOf(const KOVPathElement* path)
{
    return path ? path->FindElement<KOVGraphicElementIntersection>() : nullptr;
}

} // namespace

KOVHandle<KOVHuxAssocInfos> KOV2DBasePathElementAgent::GetAssociativityInfos(int index)
{
    const auto hit = HitOf(PathAt(index));
    if (!hit)
        return {};
    const KOVDrwCoordConverter view(GetViewFeatureSelection(index));
    const KOVMathPoint2D picked = view.SheetToView(hit->point);

    const KOVIDrwAnnotation_var annotation = GetSelectedFeature(index);
    // For an annotation restricted to its attachment points, the nearest one is taken at any
    // distance. Elsewhere hot points need their own flag and must lie close to the pick.
    const bool always = annotation && HasAny(_snapping, KOVHuxEngBehavior::AttachmentPointsOnly);
    std::vector<KOVMathPoint2D> hotPoints;
    if (always || HasAny(_snapping, KOVHuxEngBehavior::HotPoints))
        hotPoints = KOVDrwAnnotationServices::GetHotPoints(GetSelectedFeature(index));
    // The annotation cannot be null here, since always is true only when there is one.
    if (always && _referenceType == KOVAssocRefType::Body)
        hotPoints.push_back(annotation->GetPosition());

    const auto nearest =
        std::ranges::min_element(hotPoints, {}, [&](KOVMathPoint2D point) { return point.DistanceTo(picked); });
    // The nearest point is chosen in view coordinates, but closeness is tested on the sheet, where
    // the hit was recorded. An empty list ends the search at end(), which the first test catches
    // before the dereference.
    if (nearest != hotPoints.end() && (always || view.ViewToSheet(*nearest).IsNear(hit->point, KOVViewer::Aperture)))
        return KOVMake<KOVHuxAssocInfosHotPoint>(*nearest);
    return KOVMake<KOVHuxAssocInfos>(picked);
}

std::optional<KOVMathPoint2D> KOV2DBasePathElementAgent::GetIndicationInViewOfFeature(int index)
{
    const KOVHandle<KOVHuxAssocInfos> infos = GetAssociativityInfos(index);
    return infos ? std::optional(infos->GetPoint()) : std::nullopt;
}

KOVAssProjectingMode KOV2DBasePathElementAgent::GetProjectModFromSel(int index)
{
    const KOVBaseUnknown_var element = GetSelectedFeature(index);
    if (PUXPoint2D_var(element))
        return KOVAssProjectingMode::Point;
    // The part of a dimension is known only from the pick code of the hit, so a dimension without
    // a hit goes on to the general rule below.
    if (const auto hit = HitOf(PathAt(index)); hit && KOVIDrwDimDimension_var(element))
        return ModeOfDimensionPart(DecodeAnndSelection(hit->pickCode));
    // The conversion to the derived handle gives null unless the pick snapped to a hot point. A
    // missing hit is null as well and so gives Nearest.
    return KOVHandle<KOVHuxAssocInfosHotPoint>(GetAssociativityInfos(index)) ? KOVAssProjectingMode::HotPoint
                                                                             : KOVAssProjectingMode::Nearest;
}
