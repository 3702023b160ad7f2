#pragma once

#include "geometry/Math.h"
#include "system/Object.h"

#include <vector>

KOV_HANDLE(KOVIPathObject);

/// Geometry inside an element, such as one line of a center line. A pick of the element leaves it as a brother in the
/// path; it is the leaf only for an agent that has KOVIPathObject among its types.
class KOVIPathObject : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVIPathObject);

    /// From the element that holds it down to itself.
    virtual std::vector<KOVBaseUnknown_var> GetPath() const = 0;
};

/// An element that has path objects.
class KOVIPathObjectOwner : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVIPathObjectOwner);

    /// The one nearest to a point of the sheet; the same object each time.
    virtual KOVIPathObject_var GetPathObjectAt(KOVMathPoint2D sheetPoint) = 0;
};
