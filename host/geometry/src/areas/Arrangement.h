#pragma once

#include "geometry/Region.h"

namespace host {

using Path = std::vector<KOVMathPoint2D>;

/// A piece of the plane that paths cut out.
struct PlaneFace
{
    KOVMathRegion2D region;
    double area = 0;
    double perimeter = 0;
};

/// The positions of every two boxes that overlap, each pair once.
std::vector<std::pair<std::size_t, std::size_t>> OverlappingPairs(std::span<const KOVMathBox2D> boxes);

/// Splits the paths at their crossings, and gives the face that holds the point, or without one the largest.
std::optional<PlaneFace> FindFace(std::span<const Path> paths, std::optional<KOVMathPoint2D> point);

} // namespace host
