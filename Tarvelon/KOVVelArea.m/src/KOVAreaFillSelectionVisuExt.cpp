/*
 * Draws a highlighted star at each contour point of the selection agent it extends. The points are
 * already in sheet coordinates, so BuildRep adds them unchanged.
 */
#include "KOVAreaFillSelectionVisuExt.h"

#include "KOVAreaFillSelectionAgent.h"
#include "system/Check.h"
#include "system/Dictionary.h"

KOVHandle<KOVRep> KOVAreaFillSelectionVisuExt::BuildRep()
{
    const KOVHandle<KOV2DBagRep> bag = KOVMake<KOV2DBagRep>();
    const auto* agent = KOVSysDynamicCast<KOVAreaFillSelectionAgent>(GetImpl());
    if (!KOV_CHECK_POINTER(agent))
        return bag;
    for (const KOVMathPoint2D point : agent->GetContourPoints())
        bag->Add<KOV2DPointRep>(point, KOVSymbol::Star, KOVGraphicAttributeSet{.color = KOVColors::Highlight});
    return bag;
}

bool KOVAreaFillSelectionVisuExt::ModifyRep(const KOVNotification&)
{
    return false;
}

class KOVAreaFillSelectionVisuDrw : public KOVAreaFillSelectionVisuExt
{
    KOV_DATA_EXTENSION(KOVAreaFillSelectionVisuDrw, KOVBaseUnknown, "KOVAreaFillSelectionAgent");
};

KOV_TIE(KOVI2DGeoVisu, KOVAreaFillSelectionVisuDrw);
