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

} // namespace

std::vector<KOVMathPoint2D> KOVImportGeometry::SampleNurbs(int order, std::span<const KOVMathPoint2D> controlPoints,
                                                           std::span<const float> knots, float start, float end,
                                                           std::span<const float> weights)
{
    constexpr double intervalsPerMillimetre = 0.25;
    constexpr double leastIntervals = 4;
    constexpr double mostIntervals = 10;

    const double wanted = std::ceil(intervalsPerMillimetre * BoxOf(controlPoints).Diagonal());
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
        boxes.push_back(BoxOf(region));
    }

    // One path can hold every letter of a page: each region looks only at those that start within its width.
    const auto left = [&](std::size_t region) { return boxes[region].min.x; };
    std::vector<std::size_t> fromLeft = usable;
    std::ranges::sort(fromLeft, {}, left);

    std::vector<std::optional<std::size_t>> outerOf(regions.size());
    for (const std::size_t outer : usable) {
        if (outerOf[outer])
            continue;
        outerOf[outer] = outer;
        auto inner = std::ranges::lower_bound(fromLeft, left(outer), {}, left);
        for (; inner != fromLeft.end() && left(*inner) <= boxes[outer].max.x; ++inner) {
            if (boxes[outer].Contains(boxes[*inner]))
                outerOf[*inner] = outer;
        }
    }

    std::vector<std::vector<std::size_t>> groups(regions.size());
    for (const std::size_t region : usable) {
        std::vector<std::size_t>& group = groups[*outerOf[region]];
        group.insert(outerOf[region] == region ? group.begin() : group.end(), region);
    }
    std::erase_if(groups, [](const auto& group) { return group.empty(); });
    return groups;
}
