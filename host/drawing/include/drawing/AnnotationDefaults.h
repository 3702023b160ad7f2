#pragma once

#include "drawing/Model.h"
#include "drawing/Standard.h"

KOV_HANDLE(KOVIDrwAccessContainer);
KOV_HANDLE(KOVIDrwDefaultContainer);

/// The annotations that the user has set as the pattern for others of their type.
class KOVIDrwDefaultContainer : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVIDrwDefaultContainer);

    /// By late type; empty when there is none, or it has been deleted.
    virtual KOVISpecObject_var GetDefaultFeature(const KOVString& type) const = 0;
    virtual void SetDefaultFeature(const KOVISpecObject_var& feature) = 0;
};

/// A face of the drawing.
class KOVIDrwAccessContainer : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVIDrwAccessContainer);

    virtual KOVIDrwDefaultContainer_var GetDefaultContainer() = 0;
};

namespace KOVDrwAnnotationServices {

/// Of a kind such as "Balloon", in the drawing being edited; empty while there is none.
KOVIDftStyle_var GetCurrentStyle(const KOVUnicodeString& kind);

} // namespace KOVDrwAnnotationServices
