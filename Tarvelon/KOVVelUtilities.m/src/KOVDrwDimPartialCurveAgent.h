/*
 * Fits the partial-curve agent to drawings by overriding how a point and a view are read from a
 * path; the rest is inherited.
 */
#pragma once

#include "KOVDimPartialCurveAgentExt.h"

/// The partial-curve agent for drawings.
class KOVDrwDimPartialCurveAgent : public KOVDimPartialCurveAgentExt
{
    KOV_CLASS(KOVDrwDimPartialCurveAgent, KOVDimPartialCurveAgentExt);

    explicit KOVDrwDimPartialCurveAgent(const KOVString& name) : KOVDimPartialCurveAgentExt(name) {}

protected:
    std::optional<KOVMathPoint2D> GetPointFromPath(KOVPathElement* path) override;
    KOVIView_var GetViewFromPath(KOVPathElement* path) override;
};
