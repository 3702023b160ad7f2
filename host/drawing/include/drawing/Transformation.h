#pragma once

#include "geometry/Math.h"
#include "system/List.h"

KOV_HANDLE(KOVITransfo2D);

/// Transforms sketched geometry in place: a line's start stays its start. Annotations are carried along, unturned.
class KOVITransfo2D : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVITransfo2D);

    /// Fails, and changes nothing, unless every element can be transformed.
    virtual KOVResult Run(const KOVListValKOVBaseUnknown_var& elements) = 0;
    /// The elements of the last run that succeeded, in the order in which they were given.
    virtual KOVListValKOVBaseUnknown_var GetResult() const = 0;
};

/// Empty for a transformation that would not keep circles circles.
KOVITransfo2D_var KOVNojCreateTransfo2D(const KOVMathTransformation2D& transformation);
