/*
 * Finds the view in which a line may be edited and builds the square handles for its ends, which
 * are then registered with the line's agent in the order of the calls.
 */
#include "KOVDressUpHandles.h"

#include "drawing/EditorToolbox.h"
#include "system/Check.h"

KOVIView_var KOVDressUpHandles::ViewOfEditedLine(KOVBaseUnknown* line)
{
    const KOVIDrwEltInView_var inView = line;
    const KOVIView_var view = inView ? inView->GetView() : nullptr;
    if (!KOV_CHECK_HANDLE(view))
        return {};
    const KOVISheet_var active = KOVDftEditorToolbox::GetActiveWorkingSheet();
    if (!KOV_CHECK_HANDLE(active))
        return {};
    const KOVISheet_var sheet = view->GetSheet();
    return sheet && sheet->IsEqual(active.Get()) ? view : nullptr;
}

void KOVDressUpHandles::AddEndHandle(KOVCtrLnManipulatorAgent& agent, const KOVString& name,
                                     KOVManipulator::ManipulationStyle style, KOVMathPoint2D origin,
                                     KOVMathVector2D front, KOVMathVector2D left, KOVMathVector2D drag)
{
    auto* handle = new KOVDrwHandle(&agent, name, style, KOVDrwHandleType::Square, KOVDrwHandleAnchor::Center, origin);
    // Unit vectors are needed: the agent multiplies the first direction by a length to get a move,
    // while directions converted from a view may carry its scale.
    handle->SetAxis({origin, front.Normalized(), left.Normalized()});
    handle->SetTranslationDirection(drag);
    agent.AddCtrLnManipulator(handle);
}
