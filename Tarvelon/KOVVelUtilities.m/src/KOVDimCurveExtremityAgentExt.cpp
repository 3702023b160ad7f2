/*
 * Shows a handle at each end of the selected curve and tells the father command which one was
 * activated. The constructor asks the father for the selection, the measuring mode and the view,
 * and AddHandle connects each handle to its end.
 */
#include "KOVDimCurveExtremityAgentExt.h"

#include "KOVDimQueries.h"
#include "drawing/AnnSelection.h"
#include "drawing/DimensionServices.h"
#include "drawing/Views.h"
#include "system/Check.h"

KOVDimCurveExtremityAgentExt::KOVDimCurveExtremityAgentExt(KOVBaseUnknown* element, KOVCommand* father)
    : KOV2DManipulatorAgent(element)
{
    // This and the checks below return early, which leaves the agent without handles.
    if (!KOV_CHECK_POINTER(father))
        return;
    SetFather(father);

    const auto* selection = KOVAsk<KOVAnn3D2DSelection>(*father, KOVDimFirstSelectionNotif());
    // The measuring mode only has to be present; its value is not read.
    if (!KOV_CHECK_POINTER(selection) ||
        !KOV_CHECK_POINTER(KOVAsk<KOVDrwDimMeasuringMode>(*father, KOVDimAgentModifyMeasureModeNotif())))
        return;
    const KOVIView_var view = KOVAskView(*father);
    if (!KOV_CHECK_POINTER(view))
        return;

    // A closed curve has no end to choose.
    if (const auto ends = KOVDrwDimServices::GetCurvesExtremitiesForPartialDim(*selection)) {
        // The ends are in view coordinates, but the handles are drawn in sheet coordinates, so
        // both forms are passed on.
        const KOVDrwCoordConverter converter(view);
        AddHandle("Extremity1Hdl", ends->front(), converter.ViewToSheet(ends->front()));
        AddHandle("Extremity2Hdl", ends->back(), converter.ViewToSheet(ends->back()));
    }
}

void KOVDimCurveExtremityAgentExt::AddHandle(const KOVString& name, KOVMathPoint2D end, KOVMathPoint2D endOnSheet)
{
    auto* handle = new KOVDrwHandle(this, name, KOVManipulator::ManipulationStyle::FreeTranslation);
    AddManipulator(handle);
    handle->SetNewHandleRepresentation(
        KOVMake<KOVDrwHandleRep>(KOVDrwHandleType::Disc, KOVDrwHandleRep::DefaultSize, endOnSheet));
    // Each callback holds its own copy of its end, in view coordinates. The end is stored before
    // the father is notified, so it is already there when the father reacts.
    AddAnalyseNotificationCB(handle, KOVManipulator::GetKOVActivate(), [this, end](KOVCommand*, KOVNotification*) {
        _chosenEnd = end;
        NotifyFather<KOVDimCurveExtremityAgentNotif>();
    });
}
