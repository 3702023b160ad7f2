#pragma once

#include "drawing/Model.h"
#include "geometry/Curve.h"

KOV_HANDLE(KOVIDrwAxisLine);
KOV_HANDLE(KOVIDrwCenterLine);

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
