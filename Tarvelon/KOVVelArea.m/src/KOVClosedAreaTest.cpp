/*
 * Runs the host's closed area search over a list of curves with up to two tolerances.
 */
#include "KOVClosedAreaTest.h"

#include "system/Settings.h"

using enum KOVDrwAreaFillServices::AFTolType;

KOVClosedAreaTest::KOVClosedAreaTest()
    : _tolType(KOVReadSetting(KOVDraftingOptions, "KOVDrwAFOptimizationMode", 0) == 1 ? Loose : Tight)
{}

bool KOVClosedAreaTest::Run(KOVDrwAreaFillCompute_J5& compute, const KOVListValKOVBaseUnknown_var& elements,
                            KOVMathPoint2D viewPoint) const
{
    if (elements.IsEmpty())
        return false;
    // The second search runs only if the first fails, so the preferred tolerance wins when both
    // would succeed.
    return Succeeded(compute.IsThereAClosedAreaFromElements(_tolType, elements, viewPoint)) ||
           Succeeded(compute.IsThereAClosedAreaFromElements(_tolType == Tight ? Loose : Tight, elements, viewPoint));
}
