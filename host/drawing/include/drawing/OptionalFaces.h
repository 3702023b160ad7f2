#pragma once

#include "geometry/Math.h"
#include "system/Object.h"

// What the objects of a host with 3D may offer as well. The library asks for each, and does without: this host offers
// only KOVIDftBrokenView.

class KOVCommand;
class KOVNotification;
class KOVPathElement;
KOV_HANDLE(KOVIAnnotationStandard);
KOV_HANDLE(KOVIDft3DViewContext);
KOV_HANDLE(KOVIDftBrokenView);
KOV_HANDLE(KOVIHuxHandleConvertTransfo);

/// A view that stands in a 3D scene.
class KOVIDft3DViewContext : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVIDft3DViewContext);

    /// The factor on the sizes of its annotations.
    virtual double GetAnnotationScale() const = 0;
};

/// A view from which stretches of the part may be left out.
class KOVIDftBrokenView : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVIDftBrokenView);

    /// Where a point of the unbroken view is drawn; nothing when that can't be told.
    virtual std::optional<KOVMathPoint2D> ComputeCoordsInBrokenView(KOVMathPoint2D point) const = 0;
};

/// A viewer in which handles move in several planes.
class KOVIHuxHandleConvertTransfo : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVIHuxHandleConvertTransfo);

    /// The path to that appearance of the element on which the handle was pressed; empty when there is none.
    virtual KOVHandle<KOVPathElement> ConvertPath(const KOVPathElement& path, KOVCommand& handle,
                                                  KOVNotification& press) = 0;
    /// Has the coming drag measured in the handle's plane.
    virtual void BeginDrag(KOVCommand& handle) = 0;
};

/// A drawing whose standard keeps data for the dimension that is being manipulated.
class KOVIAnnotationStandard : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVIAnnotationStandard);

    virtual void EndManipulation() = 0;
};
