#pragma once

#include "geometry/Region.h"

#include <vector>

namespace host {

/// The clips of the bags around a place of the scene, in sheet coordinates: what is seen there lies inside them all.
class Clips
{
public:
    bool IsEmpty() const { return _regions.empty(); }
    void Push(KOVMathRegion2D region) { _regions.push_back(std::move(region)); }
    void Pop() { _regions.pop_back(); }

    /// The stretches of a curve that are seen.
    std::vector<KOVMathCurve2D> Cut(const KOVMathCurve2D& curve) const;
    bool Contains(KOVMathPoint2D point) const;
    /// Whether any of the box may be seen.
    bool Meets(const KOVMathBox2D& box) const;

private:
    std::vector<KOVMathRegion2D> _regions;
};

} // namespace host
