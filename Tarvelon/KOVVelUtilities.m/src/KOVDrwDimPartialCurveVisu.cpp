/*
 * Builds the preview of a partial length from the agent's present state, with the point and its
 * projection both moved from the agent's view to the sheet.
 */
#include "KOVDimPartialCurveAgentExt.h"
#include "KOVDimPartialCurveVisuExt.h"
#include "KOVPointerFeedback.h"
#include "drawing/Views.h"
#include "system/Dictionary.h"

/// Shows the point that would limit a partial length, and its way to the curve.
class KOVDrwDimPartialCurveVisu : public KOVDimPartialCurveVisuExt
{
    KOV_DATA_EXTENSION(KOVDrwDimPartialCurveVisu, KOVDimPartialCurveVisuExt, "KOVDrwDimPartialCurveAgent");

    KOVHandle<KOVRep> BuildRep() override
    {
        const auto* agent = KOVSysDynamicCast<KOVDimPartialCurveAgentExt>(GetImpl());
        // In the true-dimension mode a free position shows nothing; the pointer must be on a
        // point. Outside that mode a path is enough.
        if (!agent || !agent->GetPath() || (agent->IsOnTrueDimMode() && !agent->IsOnPoint()))
            return KOVMake<KOV2DBagRep>();
        KOVMathPoint point;
        KOVMathPoint projection;
        agent->GetPoint(point, projection);
        const KOVDrwCoordConverter converter(agent->GetView());
        return KOVBuildPointPreview(converter.ViewToSheet(point.As2D()), {converter.ViewToSheet(projection.As2D())},
                                    !agent->IsOnPoint());
    }
};

KOV_TIE(KOVI2DGeoVisu, KOVDrwDimPartialCurveVisu, "KOV2DLDimPartialCurveAgent");
