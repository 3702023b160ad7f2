/*
 * Lists the views of a sheet with their frames, converted from view to sheet coordinates. The
 * current view decides whether background or other views are taken, and a view whose bounds fail
 * is skipped while the loop goes on.
 */
#include "KOVAreasForViewsInSheet.h"

#include "system/Check.h"

namespace {

bool IsBackground(const KOVIView_var& view)
{
    return view->GetViewType() == KOVDrwViewType::Background;
}

KOVViewArea AreaOf(const KOVIView_var& view, const KOVMathBox2D& bounds)
{
    KOVViewArea area{view, bounds.Corners()};
    for (KOVMathPoint2D& corner : area.corners)
        corner = KOVDrwCoordConverter(view).ViewToSheet(corner);
    return area;
}

} // namespace

KOVResult KOVAreasForViewsInSheet::ComputeAreas(const KOVISheet_var& sheet, std::vector<KOVViewArea>& areas)
{
    if (!KOV_CHECK_HANDLE(sheet))
        return E_UNEXPECTED;

    // Cleared only after the sheet is checked: on E_UNEXPECTED the caller's list is unchanged.
    areas.clear();
    const bool inBackground = IsBackgroundCurrent(sheet);
    KOVResult result = S_OK;
    for (const KOVIView_var& view : sheet->GetViews()) {
        if (IsBackground(view) != inBackground)
            continue;
        const std::optional<KOVMathBox2D> bounds = KOVRokBoundsToolbox::ComputeViewVisuBounds(view);
        if (!KOV_CHECK_TEXT(bounds, "Failed to ComputeViewVisuBounds"))
            result = E_FAIL;
        else if (!bounds->IsEmpty())
            areas.push_back(AreaOf(view, *bounds));
    }
    return result;
}

// A missing sheet or current view counts as not background.
bool KOVAreasForViewsInSheet::IsBackgroundCurrent(const KOVISheet_var& sheet)
{
    if (!KOV_CHECK_HANDLE(sheet))
        return false;
    const KOVIView_var view = sheet->GetCurrentView();
    return KOV_CHECK_HANDLE(view) && IsBackground(view);
}
