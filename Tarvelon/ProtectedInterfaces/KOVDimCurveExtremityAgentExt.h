#pragma once

#include "drawing/Handles.h"

/// Shows a handle on each end of the curve of the father's first selection, and sends the father
/// KOVDimCurveExtremityAgentNotif when one is clicked.
class KOV_EXPORT KOVDimCurveExtremityAgentExt : public KOV2DManipulatorAgent
{
    KOV_CLASS(KOVDimCurveExtremityAgentExt, KOV2DManipulatorAgent);

    KOVDimCurveExtremityAgentExt(KOVBaseUnknown* element, KOVCommand* father);

    /// The end that was clicked last, in the view; the origin until one is.
    KOVMathPoint2D GetIndication() const { return _chosenEnd; }

private:
    void AddHandle(const KOVString& name, KOVMathPoint2D end, KOVMathPoint2D endOnSheet);

    KOVMathPoint2D _chosenEnd;
};
