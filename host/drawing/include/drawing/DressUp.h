#pragma once

#include "drawing/Model.h"
#include "geometry/Curve.h"

KOV_HANDLE(KOVIDrwAxisLine);
KOV_HANDLE(KOVIDrwCenterLine);
KOV_HANDLE(KOVIDrwThread);
KOV_HANDLE(KOVIPathObject);

/// Chain lines that mark geometry, and follow it.
class KOVIDrwDressUpLine : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVIDrwDressUpLine);

    /// Empty when it refers to no geometry.
    virtual KOVListValKOVISpecObject_var GetAssociatedElements() const = 0;
    /// In the view.
    virtual std::vector<KOVMathSegment2D> GetSegments() const = 0;
};

/// Two lines that cross at the centre of a circle or an ellipse, or at a point.
class KOVIDrwCenterLine : public KOVIDrwDressUpLine
{
    KOV_INTERFACE(KOVIDrwCenterLine);

    virtual KOVMathPoint2D GetCenter() const = 0;
};

/// One line, the axis of a part of revolution.
class KOVIDrwAxisLine : public KOVIDrwDressUpLine
{
    KOV_INTERFACE(KOVIDrwAxisLine);
};

/// A thread on a shaft or in a tapped hole, seen along its axis: three quarters of a thin circle, open in its first
/// quadrant.
class KOVIDrwThread : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVIDrwThread);

    virtual KOVMathPoint2D GetCenter() const = 0;
    /// Of the circle that is drawn.
    virtual double GetRadius() const = 0;
    /// A tapped hole, as opposed to a thread on a shaft.
    virtual bool IsTap() const = 0;
    /// The circle that it dresses; empty for one made at a place.
    virtual KOVBaseUnknown_var GetReference() const = 0;
    /// What the 3D model declares of it, a KOVIThreadSpecification; empty when it declares nothing.
    virtual KOVISpecObject_var Get3DSpecification() const = 0;
};

namespace KOVDrwThreadServices {

/// The name of a thread's whole circle, a PUXCircle2D, to which dimensions refer.
inline constexpr const char* ThreadCircle = "ThreadCircle";

/// The geometry of that name inside a thread; empty for another name.
KOVIPathObject_var GetPathObject(const KOVIDrwThread_var& thread, const KOVString& name);

} // namespace KOVDrwThreadServices
