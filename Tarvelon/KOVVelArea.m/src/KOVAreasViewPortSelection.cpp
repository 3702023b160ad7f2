/*
 * Tests a sheet point against the view frames to find the active view or, pass by pass, the
 * others, and gathers the visible curves of a view. Both searches rely on IsPointInQuadrangle and
 * on corners that follow the frame in order.
 */
#include "KOVAreasViewPortSelection.h"

#include "drawing/Generated.h"
#include "drawing/Sketch.h"

namespace {

bool IsActive(const KOVIView_var& view)
{
    const KOVISheet_var sheet = view->GetSheet();
    return sheet && sheet->GetCurrentView() == view;
}

} // namespace

KOVIView_var KOVAreasViewPortSelection::FindActiveViewAtPoint(KOVMathPoint2D point, std::span<const KOVViewArea> areas)
{
    for (const KOVViewArea& area : areas) {
        if (IsPointInQuadrangle(point, area.corners) && IsActive(area.view))
            return area.view;
    }
    return {};
}

KOVIView_var KOVAreasViewPortSelection::FindNearestViewAtPoint(KOVMathPoint2D point, std::span<const KOVViewArea> areas,
                                                               std::size_t pass)
{
    std::vector<const KOVViewArea*> holders;
    // The list is walked backwards and sorted stably, which is what puts the later of two equally
    // near views first.
    for (auto area = areas.rbegin(); area != areas.rend(); ++area) {
        if (IsPointInQuadrangle(point, area->corners) && !IsActive(area->view))
            holders.push_back(&*area);
    }
    std::ranges::stable_sort(holders, {},
                             [point](const KOVViewArea* area) { return point.DistanceTo(area->Centre()); });
    return pass < holders.size() ? holders[pass]->view : nullptr;
}

KOVListValKOVBaseUnknown_var KOVAreasViewPortSelection::CollectViewElements(const KOVIView_var& view)
{
    KOVListValKOVBaseUnknown_var elements;
    const auto consider = [&elements](const KOVBaseUnknown_var& candidate) {
        if (KOVDftVisPropertiesToolbox::GetShowMode(candidate))
            elements.Append(candidate);
    };

    for (const KOVISpecObject_var& element : view->GetElements()) {
        if (KOVI2DCurve_var(element))
            consider(element);
    }
    const KOVIDrwResult_var generation = view;
    // A view without a generation result contributes its sketched curves only.
    if (const KOVIHlrView_var result = generation ? generation->GetResult() : nullptr) {
        for (const KOVIDrawItem_var& item : result->GetDrawItems()) {
            if (item->GetItemCode() != KOVIDrawItem::Code::Silhouette && !PUXPoint2D_var(item))
                consider(item);
        }
    }
    return elements;
}

// Adds up the signed angles under which the point sees the four sides. From the centre of a square
// each is a quarter turn, together a full one; from outside they cancel to 0. The outer abs allows
// either direction of the corners. At a corner the angle is undefined, so that case returns early.
bool KOVAreasViewPortSelection::IsPointInQuadrangle(KOVMathPoint2D point, const std::array<KOVMathPoint2D, 4>& corners)
{
    constexpr double tolerance = GetDrwTolerance(KOVDrwTolerance::AngleInRadians);
    double winding = 0;
    KOVMathPoint2D previous = corners.back();
    for (const KOVMathPoint2D corner : corners) {
        if (point.DistanceTo(corner) < tolerance)
            return true;
        winding += (previous - point).GetAngleTo(corner - point);
        previous = corner;
    }
    return std::abs(std::abs(winding) - KOVTwoPi) < tolerance;
}
