#pragma once

#include "drawing/Pattern.h"
#include "geometry/Region.h"
#include "system/List.h"

KOV_HANDLE(KOVIDrwAreaFill);
KOV_HANDLE(KOVIView);

/// An area of a view that is covered with a pattern, of late type "DrwAreaFill". It also offers KOVIMove2D.
class KOVIDrwAreaFill : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVIDrwAreaFill);

    /// In the view's coordinates.
    virtual const KOVMathRegion2D& GetRegion() const = 0;
    /// Inside the area it makes a hole. Fails for fewer than two points, and for points that are not finite.
    virtual KOVResult AddContour(std::vector<KOVMathPoint2D> contour) = 0;

    /// A fill without a pattern draws nothing, but can be picked.
    virtual KOVIDrwPattern_var GetPattern() const = 0;
    virtual void SetPattern(const KOVIDrwPattern_var& pattern) = 0;

    /// Whether it was made as a datum, which owes nothing to the curves that bounded it.
    virtual bool IsIsolated() const = 0;
};

class KOVDrwAreaFillServices
{
public:
    enum class AFTolType
    {
        Loose = 0,
        Tight = 1
    };

    /// The widest gap that counts as closed, in the view's units.
    static double GetTolerance(AFTolType type);
};

/// Finds a closed area among the curves of one view, and keeps it for the fill that is made or re-routed next.
class KOVDrwAreaFillCompute_J5
{
public:
    /// The smallest area around the point, given in the view's coordinates; without a point, the largest. Elements that
    /// are not curves of the first one's view are passed over.
    KOVResult IsThereAClosedAreaFromElements(KOVDrwAreaFillServices::AFTolType tolerance,
                                             const KOVListValKOVBaseUnknown_var& elements,
                                             std::optional<KOVMathPoint2D> point);

    /// Makes the fill when the handle is empty; otherwise takes that fill to the area, and to its view. The handle is
    /// left empty when there is no area, or when either view is locked.
    KOVResult CreateOrRerouteAreaFill(KOVIDrwAreaFill_var& areaFill, bool isolated) const;

private:
    KOVIView_var _view;
    std::optional<KOVMathRegion2D> _region;
};
