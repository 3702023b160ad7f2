/*
 * Looks in the pick's path for the host's intersection element and copies its point in space,
 * narrowed to float, into the caller's array. One extension serves both "View" and "DrwDetail".
 * The array is written only after the intersection has passed both checks.
 */
#include "drawing/ViewFraming.h"
#include "system/Check.h"
#include "system/Dictionary.h"

/// Gives the host's sketch selection the point in space where a pick in a view or a detail met its element.
class KOVEViewSktSelectionCmd : public KOVISktSelectionCmd
{
    KOV_CODE_EXTENSION(KOVEViewSktSelectionCmd, KOVBaseUnknown, "View");

    KOVResult GetSelectionPoint(const KOVPathElement* path, float point[3]) override;
};

KOV_BOA(KOVISktSelectionCmd, KOVEViewSktSelectionCmd, "DrwDetail");

KOVResult KOVEViewSktSelectionCmd::GetSelectionPoint(const KOVPathElement* path, float point[3])
{
    // A null path becomes a null handle here, so it ends in the same E_UNEXPECTED as a path
    // without an intersection.
    const KOVBaseUnknown_var found =
        path ? path->FindElement(KOVGraphicElementIntersection::ClassName()) : KOVBaseUnknown_var();
    if (!KOV_CHECK_POINTER(found))
        return E_UNEXPECTED;
    const auto* intersection = KOVSysDynamicCast<KOVGraphicElementIntersection>(found.Get());
    if (!KOV_CHECK_OF_KIND(intersection && intersection->spacePoint, "",
                           "KOVGraphicPathElement::FindElement returned an invalid value."))
        return E_FAIL;
    point[0] = static_cast<float>(intersection->spacePoint->x);
    point[1] = static_cast<float>(intersection->spacePoint->y);
    point[2] = static_cast<float>(intersection->spacePoint->z);
    return S_OK;
}
