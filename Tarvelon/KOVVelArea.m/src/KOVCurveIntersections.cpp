/*
 * Intersects every pair of curves through the operators of the first element's view and returns
 * the points found. Bounding boxes, computed once per element, spare the exact intersection for
 * pairs that lie clearly apart.
 */
#include "KOVCurveIntersections.h"

#include "drawing/SketchEditor.h"
#include "drawing/Views.h"
#include "visualisation/Representation.h"

namespace {

std::optional<KOVMathBox2D> BoxOf(const KOVI2DGeoVisu_var& element)
{
    const KOVHandle<KOV2DRep> rep = element ? element->GiveRep() : nullptr;
    return rep ? std::optional(rep->GetBoundingElement()) : std::nullopt;
}

/// The preview shows the points as the representations hold them.
KOVMathPoint2D ToSinglePrecision(KOVMathPoint2D point)
{
    return {static_cast<float>(point.x), static_cast<float>(point.y)};
}

} // namespace

std::optional<std::vector<KOVMathPoint2D>> ComputeCurveIntersections(const KOVListValKOVBaseUnknown_var& elements,
                                                                     double tolerance)
{
    const KOVIDrwEltInView_var link = elements.Size() >= 2 ? elements[1] : nullptr;
    const KOVI2DGeometricOperators_var operators = link ? link->GetView() : nullptr;
    if (!operators)
        return std::nullopt;

    KOVList<std::optional<KOVMathBox2D>> boxes;
    for (const KOVBaseUnknown_var& element : elements)
        boxes.Append(BoxOf(element));

    std::vector<KOVMathPoint2D> points;
    // Positions count from 1, and j starts after i, so three curves give the pairs 1-2, 1-3 and
    // 2-3.
    for (int i = 1; i <= elements.Size(); ++i) {
        const PUXCurve2D_var first = elements[i];
        for (int j = i + 1; first && j <= elements.Size(); ++j) {
            // A pair is skipped only when both boxes are known; one without a representation is
            // still intersected. The inflation keeps pairs whose boxes are apart by less than the
            // tolerance.
            if (boxes[i] && boxes[j] && !boxes[i]->Inflated(tolerance).Intersects(*boxes[j]))
                continue;
            if (const PUXCurve2D_var second = elements[j]) {
                for (const double parameter : operators->Intersect(*first, *second, tolerance))
                    points.push_back(ToSinglePrecision(first->GetCurve().PointAt(parameter)));
            }
        }
    }
    return points;
}
