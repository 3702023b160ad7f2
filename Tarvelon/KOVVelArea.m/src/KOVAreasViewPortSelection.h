#pragma once

#include "KOVAreasForViewsInSheet.h"

#include <span>

/// Finds the views under a point of the sheet, and the curves in them that can bound an area.
class KOVAreasViewPortSelection
{
public:
    /// Empty unless the active view's frame holds the point.
    static KOVIView_var FindActiveViewAtPoint(KOVMathPoint2D point, std::span<const KOVViewArea> areas);
    /// Of the other views whose frames hold the point, the one with the nearest centre at pass 0, the next at pass 1,
    /// and so on; empty when none is left. Of two that are equally near, the later comes first.
    static KOVIView_var FindNearestViewAtPoint(KOVMathPoint2D point, std::span<const KOVViewArea> areas,
                                               std::size_t pass);

    /// The shown curves: the sketched ones, then the generated ones other than silhouettes.
    static KOVListValKOVBaseUnknown_var CollectViewElements(const KOVIView_var& view);

    static bool IsPointInQuadrangle(KOVMathPoint2D point, const std::array<KOVMathPoint2D, 4>& corners);
};
