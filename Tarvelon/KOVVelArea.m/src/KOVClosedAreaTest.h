#pragma once

#include "drawing/AreaFill.h"

/// Asks the host for a closed area: first with the tolerance that "KOVDrwAFOptimizationMode" prefers when the test is
/// constructed, then with the other.
class KOVClosedAreaTest
{
public:
    KOVClosedAreaTest();

    KOVDrwAreaFillServices::AFTolType GetTolType() const { return _tolType; }

    /// On success `compute` holds the area.
    bool Run(KOVDrwAreaFillCompute_J5& compute, const KOVListValKOVBaseUnknown_var& elements,
             KOVMathPoint2D viewPoint) const;

private:
    KOVDrwAreaFillServices::AFTolType _tolType;
};
