/*
 * Draws the preview of the crossing that the intersection agent holds: its point, and the near end
 * of each line. The agent works in the coordinates of its view, so all of these are moved to the
 * sheet first. Without an agent or a crossing the result is an empty bag.
 */
#include "KOVDimIntersectionVisuExt.h"
#include "KOVDrwDimIntersectionAgent.h"
#include "KOVPointerFeedback.h"
#include "system/Dictionary.h"

/// Shows the intersection, and how its two lines would be prolonged to it.
class KOVDrwDimIntersectionVisu : public KOVDimIntersectionVisuExt
{
    KOV_DATA_EXTENSION(KOVDrwDimIntersectionVisu, KOVDimIntersectionVisuExt, "KOVDrwDimIntersectionAgent");

    KOVHandle<KOVRep> BuildRep() override
    {
        const auto* agent = KOVSysDynamicCast<KOVDrwDimIntersectionAgent>(GetImpl());
        const auto intersection = agent ? agent->GetFoundIntersection() : std::nullopt;
        if (!intersection)
            return KOVMake<KOV2DBagRep>();
        const KOVMathTransformation2D toSheet = agent->GetCoordConverter().GetViewToSheetMatrix();
        const auto& [firstEnd, secondEnd] = intersection->nearEnds;
        return KOVBuildPointPreview(toSheet * intersection->point, {toSheet * firstEnd, toSheet * secondEnd}, true);
    }
};

KOV_TIE(KOVI2DGeoVisu, KOVDrwDimIntersectionVisu);
