#pragma once

#include "geometry/Curve.h"

#include <functional>
#include <optional>
#include <vector>

// The geometry by which a chamfer is recognised around the line under the pointer: which lines touch it, on which
// side they turn, and which pair bounds it. All points are in the coordinates of the line's view.

/// The chamfer line as y = slope x + intercept; a vertical one has the marker slope and its x as intercept.
struct KOVChamferElementLine
{
    KOVMathPoint2D start;
    KOVMathPoint2D end;
    double slope = 0;
    double intercept = 0;
    /// Beyond which a slope counts as infinite.
    double infiniteSlope = 0;
    /// Points closer than this coincide.
    double tolerance = 0;

    static KOVChamferElementLine Of(const KOVMathSegment2D& line, double tolerance, double infiniteSlope);

    bool IsVertical() const { return slope >= infiniteSlope; }
    bool IsOnLine(KOVMathPoint2D point) const;
    /// Whether one of the segment's ends touches an end of the element.
    bool TouchesEnds(const KOVMathSegment2D& segment) const;
    /// Whether one of the segment's ends lies on the element's line, or its prolongation.
    bool TouchesLine(const KOVMathSegment2D& segment) const;
};

/// Where a line stands to the chamfer line.
enum class KOVChamferSide
{
    None,
    Collinear,
    /// From the end, turning to the left of the chamfer line.
    EndLeft,
    EndRight,
    StartLeft,
    StartRight
};

/// `angleTolerance` is in radians.
KOVChamferSide KOVClassifyChamferCandidate(const KOVChamferElementLine& element, const KOVMathSegment2D& segment,
                                           double angleTolerance);

/// The candidates, by index, that connect to an end of the element through a chain of candidates, in the order
/// found. Passes go from the last candidate to the first.
std::vector<std::size_t> KOVKeepConnectedCandidates(const KOVChamferElementLine& element,
                                                    const std::vector<KOVMathSegment2D>& candidates);

/// The first pair, list 1 outer and list 2 inner, that `acceptable` takes.
std::optional<std::pair<std::size_t, std::size_t>>
KOVChooseChamferPair(std::size_t count1, std::size_t count2,
                     const std::function<bool(std::size_t, std::size_t)>& acceptable);

/// Within the box of the two corners, widened by `tolerance`.
bool KOVIsInChamferBox(KOVMathPoint2D point, KOVMathPoint2D corner1, KOVMathPoint2D corner2, double tolerance);
