#pragma once

#include "drawing/Annotation.h"

/// The two kinds of link that the link commands make and remove: the annotation's position follows an element, or its
/// orientation does.
struct KOVDrwAssocLinkKind
{
    /// What a picked element must offer.
    const char* requiredInterface;
    /// The create command's state that waits for the element.
    const char* elementState;
    /// The create and delete commands' names in this variant, which form their undo titles' keys.
    const char* createVariant;
    const char* deleteVariant;
    /// The link of this kind that the annotation has, or empty.
    KOVBaseUnknown_var (*linkOf)(const KOVIDrwAnnotation& annotation);
};

/// The linked element of an annotation's link of that kind, or empty.
KOVBaseUnknown_var KOVDrwLinkedElement(const KOVDrwAssocLinkKind& kind, const KOVIDrwAnnotation& annotation);

/// Position is the default of both commands.
const KOVDrwAssocLinkKind& KOVDrwPositionLinks();
const KOVDrwAssocLinkKind& KOVDrwOrientationLinks();
