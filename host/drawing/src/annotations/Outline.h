#pragma once

#include "geometry/Curve.h"

#include <array>

namespace host {

/// The border of an annotation, drawn or not, from which its leaders start.
struct Outline
{
    /// From the annotation's own axes, in millimetres of the sheet, to its view.
    KOVMathTransformation2D placement;
    KOVMathBox2D box;
    /// Whether it is the circle within the box.
    bool round = false;
    /// Where a leader that goes to no place of its own leaves it.
    enum class LeaderStart
    {
        /// The border towards the leader's end, or, when the end is beside it, the middle of that side.
        Border,
        /// The end of the lower side nearer to the leader's end, as a welding symbol's arrow line leaves its
        /// reference line.
        LowerEnd,
        /// Along the whole lower side, towards the leader's end, so that the annotation stands on its leader as a
        /// roughness symbol does.
        UnderLowerSide
    };
    LeaderStart leaderStart = LeaderStart::Border;

    /// In the annotation's own axes.
    KOVMathCurve2D Curve() const;

    // In the view.
    KOVMathPoint2D Centre() const { return placement * box.Centre(); }
    /// Clockwise from the middle of the left side.
    std::array<KOVMathPoint2D, 8> Places() const;
    /// From the border outwards: the start of a leader that goes to `end`, then its knee if it has one.
    std::vector<KOVMathPoint2D> Departure(int anchor, KOVMathPoint2D end) const;

private:
    KOVMathPoint2D BorderTowards(KOVMathVector2D direction) const;
};

} // namespace host
