/*
 * Moves the new dimension with the mouse. Entering the position state creates the position manager
 * and gives it the dimension's path; FilterMouseTracking then converts each mouse point and passes
 * it to PositionAnnotationWithLeader, which fails if there is no manager. Leaving the state
 * releases the leader preview.
 */
#include "KOVDimCoordCmdExt.h"

#include "drawing/EditorToolbox.h"
#include "drawing/Text.h"
#include "system/Check.h"

bool KOVDimCoordCmdExt::EnterAction_InitializePositionManager(void*)
{
    _positionManager.emplace();
    const KOVHandle<KOVPathElement> path = GetPathOfAnnotWithView(_factoryPath);
    if (!KOV_CHECK_POINTER(path))
        return false;
    path->AddBrotherElement(
        KOVMake<KOVHuxAnnotWithLeadersPositionInfos>(KOVHuxAnnotWithLeadersPositionInfos::Kind::Body));
    _positionManager->AddReferenceElement(path);
    return true;
}

bool KOVDimCoordCmdExt::LeaveAction_RemoveLeaderPreview(void*)
{
    _leaderSnap.Release();
    return true;
}

bool KOVDimCoordCmdExt::FilterMouseTracking(KOVDialogAgent*, void*)
{
    if (!KOV_CHECK_POINTER(_indicationAgent))
        return true;
    _trackedPosition =
        KOVDrwCoordConverter(KOVDftEditorToolbox::GetActiveWorkingView()).ViewToSheet(_indicationAgent->GetValue());
    // The mouse may be tracked in another view than the dimension's, so the point goes through the
    // sheet. Until a dimension has set the converter, the sheet position is used as it is.
    const KOVMathPoint2D point = _viewConverter ? _viewConverter->SheetToView(_trackedPosition) : _trackedPosition;

    // Control reverses the mode. The dimension is not alive once its creation has been undone.
    const KOVModifiers modifiers = _indicationAgent->GetModifier();
    // The dimension moves in two-step mode without Control, or in one-step mode with it.
    if (_dimension.IsAlive() && _twoStep != HasAny(modifiers, KOVModifiers::Control))
        PositionAnnotationWithLeader(point, modifiers);
    return true;
}

KOVResult KOVDimCoordCmdExt::PositionAnnotationWithLeader(KOVMathPoint2D point, KOVModifiers modifiers)
{
    const KOVIDrwEltWithLeader_var withLeader = _dimension;
    if (!KOV_CHECK_HANDLE(withLeader) || !KOV_CHECK_HANDLE(withLeader->GetLeader(1)) ||
        !KOV_CHECK_POINTER(_positionManager))
        return E_UNEXPECTED;

    // Passed as a function, so that the preview is built only if Follow asks for it.
    const auto makePreview = [this] { return CreateLeaderSnapPreview(_factoryPath.Get()); };
    // Any other result means that the display is not refreshed; it is not reported as an error.
    if (_leaderSnap.Follow(*_positionManager, point, modifiers, makePreview) != S_OK)
        return S_OK;
    const KOVIDrwProperties_var properties = _dimension;
    if (!KOV_CHECK_HANDLE(properties))
        return E_UNEXPECTED;
    properties->Refresh();
    return S_OK;
}
