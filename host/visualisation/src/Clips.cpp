/*
 * Treats the stacked regions as one intersection: a curve, point or box is tested against each of
 * them, and with no region on the stack it passes whole.
 */
#include "Clips.h"

#include <algorithm>

namespace host {

std::vector<KOVMathCurve2D> Clips::Cut(const KOVMathCurve2D& curve) const
{
    std::vector<KOVMathCurve2D> pieces{curve};
    for (const KOVMathRegion2D& region : _regions) {
        std::vector<KOVMathCurve2D> inside;
        for (const KOVMathCurve2D& piece : pieces)
            std::ranges::move(region.Cut(piece), std::back_inserter(inside));
        pieces = std::move(inside);
    }
    return pieces;
}

bool Clips::Contains(KOVMathPoint2D point) const
{
    return std::ranges::all_of(_regions, [point](const KOVMathRegion2D& region) { return region.Contains(point); });
}

bool Clips::Meets(const KOVMathBox2D& box) const
{
    // Regions are tested one by one, so a box that meets two of them in separate places still
    // passes.
    return std::ranges::all_of(_regions, [&box](const KOVMathRegion2D& region) { return region.Meets(box); });
}

} // namespace host
