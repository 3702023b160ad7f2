/*
 * Reads a point and a view out of a path. When a generated point is needed, the point must also
 * lie on the curve.
 */
#include "KOVDrwDimPartialCurveAgent.h"

#include "drawing/Generated.h"
#include "drawing/Sketch.h"
#include "drawing/Views.h"
#include "system/Check.h"

std::optional<KOVMathPoint2D> KOVDrwDimPartialCurveAgent::GetPointFromPath(KOVPathElement* path)
{
    const PUXPoint2D_var point = KOV_CHECK_POINTER(path) ? path->Search<PUXPoint2D>() : nullptr;
    if (!point)
        return std::nullopt;
    if (NeedsGeneratedPoint()) {
        // A point that is no KOVIDrawItem gets no projection, and so is refused like one that lies
        // off the curve.
        const auto projection = KOVIDrawItem_var(point) ? ProjectOnCurve(point->GetPoint()) : std::nullopt;
        if (!projection || projection->distance > GetDrwTolerance(KOVDrwTolerance::Length))
            return std::nullopt;
    }
    return point->GetPoint();
}

KOVIView_var KOVDrwDimPartialCurveAgent::GetViewFromPath(KOVPathElement* path)
{
    return KOV_CHECK_POINTER(path) ? path->Search<KOVIView>() : nullptr;
}
