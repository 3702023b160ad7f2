/*
 * Decides whether a click lies in a closed area, then creates or re-routes the fill there. The
 * tests do more than answer: they work on _compute, which Action_CreateOrRerouteAreaFill then
 * uses, and the automatic one also leaves the view it hit in _workingView. The action therefore
 * has to follow the test that succeeded, with no other test in between. Messages and the question
 * to the user take their texts from the command's catalog.
 */
#include "KOVAreaFillCmdExt.h"

#include "KOVAreasViewPortSelection.h"
#include "dialog/MessageBoxes.h"
#include "drawing/EditorToolbox.h"
#include "drawing/PropertyToolbar.h"
#include "drawing/SketchEditor.h"
#include "system/Catalog.h"
#include "system/Check.h"

namespace {

KOVUnicodeString Text(const KOVString& key)
{
    return KOVMsgCatalog::BuildMessage(KOVAreaFillCmdExt::Catalog, key);
}

void ShowProblem(const KOVString& key)
{
    if (KOVDlgNotify* box = KOVPemCreateProblemMsgBox(key, Text(key)); KOV_CHECK_POINTER(box))
        box->SetTitle(Text("AreaFill"));
}

} // namespace

bool KOVAreaFillCmdExt::Condition_ClosedAreaDetected(void*)
{
    if (!KOV_CHECK_TEXT(_indicationAgent->IsOutputSet(), "Failed to IsOutputSet"))
        return false;
    KOVApplicationFrame::SetBusyCursor();

    const KOVMathPoint2D point = _indicationAgent->GetPoint();
    // The active view at the point goes first; other views get their turn only if it yields no
    // closed area.
    _workingView = KOVAreasViewPortSelection::FindActiveViewAtPoint(point, _viewAreas);
    if (_workingView && FindClosedAreaInView(_workingView))
        return true;
    if (IsWorkingInBackground())
        return false;

    // Each pass asks for the next view. If pass 0 gives a background view and pass 1 a locked one,
    // both are passed over and pass 2 is tried. _workingView is the loop's variable, so a hit
    // leaves it set for the action and running out of views leaves it null.
    for (std::size_t pass = 0;
         (_workingView = KOVAreasViewPortSelection::FindNearestViewAtPoint(point, _viewAreas, pass)); ++pass) {
        if (_workingView->GetViewType() != KOVDrwViewType::Background && FindClosedAreaInView(_workingView))
            return true;
    }
    return false;
}

bool KOVAreaFillCmdExt::FindClosedAreaInView(const KOVIView_var& view)
{
    // A locked view is ruled out before the test runs. The click is in sheet coordinates, so it is
    // converted to those of the view whose elements are tested.
    return !KOVPemWIVToolbox::GetLockStatus(view) &&
           _closedAreaTest.Run(_compute, KOVAreasViewPortSelection::CollectViewElements(view),
                               KOVDrwCoordConverter(view).SheetToView(_indicationAgent->GetPoint()));
}

bool KOVAreaFillCmdExt::IsWorkingInBackground()
{
    return KOVAreasForViewsInSheet::IsBackgroundCurrent(KOVDftEditorToolbox::GetActiveWorkingSheet());
}

bool KOVAreaFillCmdExt::Condition_ClosedProfileAtPoint(void*)
{
    // Without a working view there is no coordinate system to convert the click to, so the answer
    // is no.
    return _workingView && KOV_CHECK_TEXT(_indicationAgent->IsOutputSet(), "Failed to IsOutputSet") &&
           _selectionAgent->IsThereAClosedArea(
               _compute, KOVDrwCoordConverter(_workingView).SheetToView(_indicationAgent->GetPoint()));
}

bool KOVAreaFillCmdExt::Condition_ContinueProfileSelection(void*)
{
    return AskContinueProfileSelection();
}

bool KOVAreaFillCmdExt::Action_CreateOrRerouteAreaFill(void*)
{
    const KOVISpecObject_var view = _workingView;
    const KOVISpecObject_var container = view ? view->GetContainer() : nullptr;
    if (!KOV_CHECK_HANDLE(container) || !KOV_CHECK_POINTER(GetEditor()))
        return false;
    KOVApplicationFrame::SetBusyCursor();

    // A fill that exists already is being re-routed and gets no new pattern.
    const KOVIDrwPattern_var pattern = _areaFill ? nullptr : CreatePattern(container);
    _compute.CreateOrRerouteAreaFill(_areaFill, _isolated);
    // Still empty after the call means that no fill came about. The pattern made beforehand would
    // stay behind with nothing using it, so it is deleted.
    if (!_areaFill) {
        KOVDftModelToolbox::DeleteSpec(pattern);
        ShowAreaFillCannotBeCreated();
        return false;
    }

    if (pattern)
        _areaFill->SetPattern(pattern);
    if (const KOVISketchEditor_var sketch = _workingView)
        sketch->UpdateSketch();
    KOVRokVisuEventsToolbox::DispatchModify(_areaFill);
    KOVSktEditorToolbox::EmptySO();
    KOVSktEditorToolbox::PutElemInSO(_areaFill);
    return true;
}

KOVIDrwPattern_var KOVAreaFillCmdExt::CreatePattern(const KOVBaseUnknown_var& container) const
{
    const KOVIDrwFactory_var factory = container;
    const KOVIDrwPropTBManager_var toolbar = GetEditor();
    if (!KOV_CHECK_HANDLE(factory) || !KOV_CHECK_HANDLE(toolbar))
        return {};
    const std::optional<KOVDrwPatternKind> kind = toolbar->GetPatternKind();
    // No kind is a normal answer that leaves the fill without a new pattern, so it isn't reported.
    if (!kind)
        return {};

    const KOVIDrwPattern_var pattern = factory->CreatePattern(*kind);
    if (KOV_CHECK_TEXT(pattern, "Failed to create pattern"))
        toolbar->ApplyPatternProperties(pattern);
    return pattern;
}

bool KOVAreaFillCmdExt::Action_ClosedProfileNotDetected(void*)
{
    ShowClosedProfileCannotBeDetected();
    return true;
}

void KOVAreaFillCmdExt::ShowAreaFillCannotBeCreated()
{
    ShowProblem("AreaFillCannotBeCreate");
}

void KOVAreaFillCmdExt::ShowClosedProfileCannotBeDetected()
{
    ShowProblem("ClosedProfileCannotBeDetected");
}

bool KOVAreaFillCmdExt::AskContinueProfileSelection()
{
    const KOVString key = "ContinueProfileSelection";
    // Without a frame nothing is asked and the answer counts as no, which in the manual state ends
    // the command.
    return KOVApplicationFrame::GetFrame() && KOVDlgNotify::Show(key, KOVDlgNotify::Kind::Question, Text(key),
                                                                 Text("AreaFill")) == KOVDlgNotify::Answer::Yes;
}
