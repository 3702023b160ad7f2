#pragma once

#include "drawing/Views.h"

/// A view, and the frame around all that it shows.
struct KOVViewArea
{
    KOVIView_var view;
    /// On the sheet, in order along the frame.
    std::array<KOVMathPoint2D, 4> corners;

    KOVMathPoint2D Centre() const { return KOVMidpoint(corners[0], corners[2]); }
};

/// The views of a sheet in which a closed area may be sought.
class KOVAreasForViewsInSheet
{
public:
    /// The background view alone while the user works in it, otherwise all the others. Empty views are left out. When
    /// a view fails, `areas` still holds the rest.
    static KOVResult ComputeAreas(const KOVISheet_var& sheet, std::vector<KOVViewArea>& areas);
    static bool IsBackgroundCurrent(const KOVISheet_var& sheet);
};
