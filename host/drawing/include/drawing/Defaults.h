#pragma once

#include "drawing/Model.h"
#include "drawing/Standard.h"
#include "geometry/Modeler.h"

KOV_HANDLE(KOVIContainer);
KOV_HANDLE(KOVIDrwAccessContainer);
KOV_HANDLE(KOVIDrwDefaultContainer);

/// A face of the drawing: what the user has stored for new objects.
class KOVIDrwDefaultContainer : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVIDrwDefaultContainer);

    /// A scale: the setting "KIND.OWNER" of the repository "DraftingDefaults".
    virtual std::optional<double> FindDefault(const KOVString& kind, const KOVString& owner) const = 0;

    /// The pattern for the annotations of a late type; empty when there is none, or it has been deleted.
    virtual KOVISpecObject_var GetDefaultFeature(const KOVString& type) const = 0;
    virtual void SetDefaultFeature(const KOVISpecObject_var& feature) = 0;
};

/// A face of the drawing.
class KOVIDrwAccessContainer : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVIDrwAccessContainer);

    virtual KOVIDrwDefaultContainer_var GetDefaultContainer() = 0;
    /// The store of the drawing's annotations (see drawing/SimpleText.h).
    virtual KOVIContainer_var GetContainer() = 0;
    /// The container of the drawing's geometric pieces, from which sketched curves are made (see KOVI2DWireFactory).
    virtual KOVHandle<KOVGeoFactory> GetGeoFactory() = 0;
};

namespace KOVDrwAnnotationServices {

/// Of a kind such as "Balloon", in the drawing being edited; empty while there is none.
KOVIDftStyle_var GetCurrentStyle(const KOVUnicodeString& kind);

} // namespace KOVDrwAnnotationServices
