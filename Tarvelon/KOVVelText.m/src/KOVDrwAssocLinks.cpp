/*
 * Describes the two link kinds in one constant object each and finds the element that an
 * annotation's link leads to.
 */
#include "KOVDrwAssocLinks.h"

#include "drawing/Model.h"
#include "drawing/Sketch.h"

const KOVDrwAssocLinkKind& KOVDrwPositionLinks()
{
    // Built on the first call and then shared, so its address is the same on each call.
    // KOVDrwAssocCreateCmd relies on that when it compares kinds.
    static const KOVDrwAssocLinkKind kind{
        KOVIDrwMarkupable::ClassName(), "WaitElementState", "KOVDrwAssocPosCreateCmd", "KOVDrwAssocPosDeleteCmd",
        [](const KOVIDrwAnnotation& annotation) -> KOVBaseUnknown_var { return annotation.GetPositionLink(); }};
    return kind;
}

const KOVDrwAssocLinkKind& KOVDrwOrientationLinks()
{
    static const KOVDrwAssocLinkKind kind{
        KOVIDrwOrientable::ClassName(), "WaitElementStateOri", "KOVDrwAssocOriCreateCmd", "KOVDrwAssocOriDeleteCmd",
        [](const KOVIDrwAnnotation& annotation) -> KOVBaseUnknown_var { return annotation.GetOrientationLink(); }};
    return kind;
}

KOVBaseUnknown_var KOVDrwLinkedElement(const KOVDrwAssocLinkKind& kind, const KOVIDrwAnnotation& annotation)
{
    // An empty link fails both conversions below and gives an empty result, which ends the walk in
    // IsFreeOfCycle.
    const KOVBaseUnknown_var link = kind.linkOf(annotation);
    if (const KOVIDrwPositionLink_var position = link)
        return position->GetLinkedElement();
    if (const KOVIDrwOrientationLink_var orientation = link)
        return orientation->GetLinkedElement();
    return {};
}
