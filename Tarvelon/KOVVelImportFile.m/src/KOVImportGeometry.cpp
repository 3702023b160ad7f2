/*
 * Works out the plain geometry of an import: points along a NURBS curve, and the grouping of a
 * filled path's regions into separate areas. Both start from bounding boxes, which set the number
 * of samples for a curve and decide which region lies in which for a fill. GroupRegions puts the
 * boxes into a BoxTree once and then queries it for each region that no earlier one has claimed.
 * Containment is judged by boxes alone, never by the contours themselves.
 */
#include "KOVImportGeometry.h"

#include "files/PrintGenerator.h"

#include <algorithm>

namespace {

KOVMathBox2D BoxOf(std::span<const KOVMathPoint2D> points)
{
    KOVMathBox2D box;
    for (const KOVMathPoint2D point : points)
        box.Add(point);
    return box;
}

/// Finds the boxes that lie inside a box. One filled path can hold every letter of a page, or a thousand strips of a
/// hatch, so a box looks only at those whose four sides could lie inside it: the tree splits on each side in turn.
class BoxTree
{
public:
    // The boxes are only viewed, so they must outlive the tree. Members are indexes into them, and
    // a box that is not a member is never visited.
    BoxTree(std::span<const KOVMathBox2D> boxes, std::vector<std::size_t> members)
        : _boxes(boxes), _order(std::move(members))
    {
        Build(0, _order.size(), 0);
    }

    template <class Visit>
    void ForEachInside(const KOVMathBox2D& outer, Visit visit) const
    {
        Search(outer, 0, _order.size(), 0, visit);
    }

private:
    static constexpr int Sides = 4;

    static double Side(const KOVMathBox2D& box, int side)
    {
        const std::array<double, Sides> sides{box.min.x, box.min.y, box.max.x, box.max.y};
        return sides[side];
    }

    /// Where each side of a box inside `outer` must lie.
    static std::pair<double, double> RangeOf(const KOVMathBox2D& outer, int side)
    {
        // Even sides are the x limits and odd ones the y limits, matching the order in Side.
        return side % 2 == 0 ? std::pair(outer.min.x, outer.max.x) : std::pair(outer.min.y, outer.max.y);
    }

    // Sorts the indexes into an implicit tree: the middle of each range is its node, with sides no
    // greater before it and no smaller after it. Search must compute the middle and advance the
    // side in just the same way, or it would skip boxes.
    void Build(std::size_t first, std::size_t last, int side)
    {
        if (last - first < 2)
            return;
        const std::size_t middle = first + (last - first) / 2;
        const auto begin = _order.begin();
        std::nth_element(begin + first, begin + middle, begin + last,
                         [&](std::size_t a, std::size_t b) { return Side(_boxes[a], side) < Side(_boxes[b], side); });
        Build(first, middle, (side + 1) % Sides);
        Build(middle + 1, last, (side + 1) % Sides);
    }

    template <class Visit>
    void Search(const KOVMathBox2D& outer, std::size_t first, std::size_t last, int side, Visit& visit) const
    {
        if (first >= last)
            return;
        const std::size_t middle = first + (last - first) / 2;
        const std::size_t region = _order[middle];
        if (outer.Contains(_boxes[region]))
            visit(region);
        // An outer box from x 10 to 20 and a split at min.x 5 rule out the first half, whose min.x
        // is at most 5, and leave the second to search. Both tests include equality because boxes
        // that tie with the split can stand on either side of it.
        const double split = Side(_boxes[region], side);
        const auto [low, high] = RangeOf(outer, side);
        if (low <= split)
            Search(outer, first, middle, (side + 1) % Sides, visit);
        if (split <= high)
            Search(outer, middle + 1, last, (side + 1) % Sides, visit);
    }

    std::span<const KOVMathBox2D> _boxes;
    std::vector<std::size_t> _order;
};

} // namespace

std::vector<KOVMathPoint2D> KOVImportGeometry::SampleNurbs(int order, std::span<const KOVMathPoint2D> controlPoints,
                                                           std::span<const float> knots, float start, float end,
                                                           std::span<const float> weights)
{
    constexpr double intervalsPerMillimetre = 0.25;
    constexpr double leastIntervals = 4;
    constexpr double mostIntervals = 10;

    const double wanted = std::ceil(intervalsPerMillimetre * BoxOf(controlPoints).Diagonal());
    // A diagonal of 30 asks for 7.5, rounded up to 8 intervals and so 9 points; one of 100 asks
    // for 25 and gets 10. Limiting comes before the cast, which is undefined for a double that an
    // int cannot hold.
    const int intervals = static_cast<int>(std::fmin(std::fmax(wanted, leastIntervals), mostIntervals));

    std::vector<KOVMathPoint2D> points;
    for (int sample = 0; sample <= intervals; ++sample) {
        // Not by adding up steps: rounding could carry the last sample past the knots, and lose the curve's end.
        const double parameter = std::lerp(double{start}, double{end}, static_cast<double>(sample) / intervals);
        KOVMathVector2D sum;
        double totalWeight = 0;
        for (std::size_t index = 0; index < controlPoints.size(); ++index) {
            const double share =
                KOVPrintGenerator::ComputeBSplineBase(static_cast<int>(index), order, parameter, knots) *
                (index < weights.size() ? weights[index] : 1);
            sum += controlPoints[index].AsVector() * share;
            totalWeight += share;
        }
        // Dividing by the summed shares is what makes the curve rational. With no control points
        // the sum stays 0 and the result is empty.
        if (totalWeight != 0)
            points.push_back(KOVMathPoint2D{} + sum / totalWeight);
    }
    return points;
}

std::vector<std::vector<std::size_t>>
KOVImportGeometry::GroupRegions(std::span<const std::vector<KOVMathPoint2D>> regions)
{
    std::vector<KOVMathBox2D> boxes;
    std::vector<std::size_t> usable;
    for (const std::vector<KOVMathPoint2D>& region : regions) {
        if (region.size() >= 2)
            usable.push_back(boxes.size());
        // Added for unusable regions too, so that a box has the same index as its region.
        boxes.push_back(BoxOf(region));
    }

    const BoxTree tree(boxes, usable);
    std::vector<std::optional<std::size_t>> outerOf(regions.size());
    for (const std::size_t outer : usable) {
        if (outerOf[outer])
            continue;
        outerOf[outer] = outer;
        // A later region takes over those inside it even if they had an outer already. If region 1
        // encloses region 0, region 0 first stands alone and is then moved to 1. Of two equal
        // boxes the first to come claims the other, which is then skipped as an outer.
        tree.ForEachInside(boxes[outer], [&](std::size_t inner) { outerOf[inner] = outer; });
    }

    std::vector<std::vector<std::size_t>> groups(regions.size());
    for (const std::size_t region : usable) {
        std::vector<std::size_t>& group = groups[*outerOf[region]];
        // The outer can have a higher index than its inner regions, so it is put in front when its
        // turn comes: in the case above the group becomes 1, 0.
        group.insert(outerOf[region] == region ? group.begin() : group.end(), region);
    }
    std::erase_if(groups, [](const auto& group) { return group.empty(); });
    return groups;
}
