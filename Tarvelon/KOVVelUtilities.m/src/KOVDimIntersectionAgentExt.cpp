/*
 * Reports the kind and the point of the intersection that the agent holds.
 */
#include "KOVDimIntersectionAgentExt.h"

#include "KOVPointerFeedback.h"

KOVDimIntersectionAgentExt::KOVDimIntersectionAgentExt(const KOVString& name)
    : KOVPathElementAgent(name, nullptr, KOVFeedbackBehavior)
{}

void KOVDimIntersectionAgentExt::GetIntersection(KOVDimIntersectionType& type, KOVMathPoint& point,
                                                 KOVMathPoint& secondPoint) const
{
    // The type is written in any case; without an intersection, the caller's two points stay
    // unchanged.
    type = _type;
    if (HasIntersection()) {
        point = _point;
        secondPoint = {};
    }
}
