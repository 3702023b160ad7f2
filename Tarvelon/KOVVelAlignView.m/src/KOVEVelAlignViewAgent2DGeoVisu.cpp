/*
 * Answers the host's preview by reading the KOVVelAlignViewAgent it extends and turning its points
 * into single precision. It keeps no data of its own: each call casts the extended object afresh
 * and returns E_UNEXPECTED if that gives no agent.
 */
#include "KOVVelAlignViewAgent.h"
#include "system/Check.h"
#include "system/Dictionary.h"

/// Hands the host's preview of a view alignment what its agent would align.
class KOVEVelAlignViewAgent2DGeoVisu final : public KOVAlignViewAgent2DGeoVisuAdapter
{
    KOV_DATA_EXTENSION(KOVEVelAlignViewAgent2DGeoVisu, KOVBaseUnknown, "KOVVelAlignViewAgent");

    KOVResult GetAlignmentPoints(ElementTypeForViewAlignment& type, KOVMathPoint2Df& p1, KOVMathPoint2Df& p2) override;
    KOVResult GetOptionalPoint(KOVMathPoint2Df& point) override;
    KOVResult GetPreviewFlag(unsigned char& flag) override;

private:
    KOVVelAlignViewAgent* Agent() const { return KOVSysDynamicCast<KOVVelAlignViewAgent>(GetImpl()); }
};

KOV_TIE(KOVI2DGeoVisu, KOVEVelAlignViewAgent2DGeoVisu);

namespace {

KOVMathPoint2Df Single(KOVMathPoint2D point)
{
    // Braces refuse an implicit narrowing from double, hence the casts. A float keeps about seven
    // digits: 1234567.89 becomes 1234567.875.
    return {static_cast<float>(point.x), static_cast<float>(point.y)};
}

} // namespace

KOVResult KOVEVelAlignViewAgent2DGeoVisu::GetAlignmentPoints(ElementTypeForViewAlignment& type, KOVMathPoint2Df& p1,
                                                             KOVMathPoint2Df& p2)
{
    const KOVVelAlignViewAgent* agent = Agent();
    if (!KOV_CHECK_POINTER(agent))
        return E_UNEXPECTED;
    KOVMathPoint2D first, second;
    const KOVResult result = agent->GetData(type, first, second);
    // S_FALSE, the agent's answer while it has no valid pick, is 1 and passes this check. It
    // reaches the caller unchanged, who must then go by the result and not use p1 and p2.
    if (!KOV_CHECK(result >= 0))
        return E_UNEXPECTED;
    p1 = Single(first);
    p2 = Single(second);
    return result;
}

KOVResult KOVEVelAlignViewAgent2DGeoVisu::GetOptionalPoint(KOVMathPoint2Df& point)
{
    const KOVVelAlignViewAgent* agent = Agent();
    if (!KOV_CHECK_POINTER(agent))
        return E_UNEXPECTED;
    KOVMathPoint2D optional;
    const KOVResult result = agent->GetOptionalPoint(optional);
    // Converted even on S_FALSE, when the agent has left the point untouched; the result says
    // whether it counts.
    point = Single(optional);
    return result;
}

KOVResult KOVEVelAlignViewAgent2DGeoVisu::GetPreviewFlag(unsigned char& flag)
{
    const KOVVelAlignViewAgent* agent = Agent();
    if (!KOV_CHECK_POINTER(agent))
        return E_UNEXPECTED;
    return agent->GetPreviewFlag(flag);
}
