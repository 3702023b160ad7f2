/*
 * Looks for a crossing of two lines near the pointer whenever a notification is decoded, and keeps
 * it for those who ask afterwards. Each notification first clears the last result; the decoded
 * path then joins the stack of lines passed over, and the search runs on these together with the
 * lines around the mouse. The view of the search can change with the path under the pointer, while
 * the view of the indications stays as the constructor found it, so points pass from one to the
 * other through the sheet.
 */
#include "KOVDrwDimIntersectionAgent.h"

#include "KOVDimQueries.h"
#include "drawing/EditorToolbox.h"
#include "drawing/Sketch.h"
#include "frame/StateCommand.h"
#include "system/Check.h"
#include "system/Settings.h"

KOVDrwDimIntersectionAgent::KOVDrwDimIntersectionAgent(const KOVString& name)
    : KOVDimIntersectionAgentExt(name), _homeView(KOVDftEditorToolbox::GetActiveWorkingView()),
      _trapStack(KOVPemViewerToolbox::GetCurrentViewer())
{
    SetCurrentView(_homeView);
    _trapStack.SetReferenceIID(PUXLine2D::InterfaceId());
    _farStack->SetReferenceIID(PUXLine2D::InterfaceId());
}

bool KOVDrwDimIntersectionAgent::IsDetectionActive() const
{
    return !_agentLocked && KOVReadSetting(KOVDraftingOptions, "DrwIntersDetect", 0) != 0;
}

void KOVDrwDimIntersectionAgent::SetCurrentView(const KOVIView_var& view)
{
    // The agent and both stacks must agree on the view, since Search compares lines from the
    // stacks with a pointer position converted by _currentView.
    _currentView = view;
    _trapStack.SetCurrentView(view);
    _farStack->SetCurrentView(view);
}

void KOVDrwDimIntersectionAgent::JoinViewOfPicks()
{
    KOVCommand* engine = GetCallingCommand();
    if (const KOVIView_var view = engine ? KOVAskView(*engine) : nullptr)
        SetCurrentView(view);
}

KOVPathElementAgent::Path KOVDrwDimIntersectionAgent::PrecheckPath(KOVPathElement* path)
{
    if (!KOV_CHECK_HANDLE(_currentView) || !KOV_CHECK_HANDLE(path) || !IsDetectionActive())
        return {};
    const KOVIView_var view = path->Search<KOVIView>();
    if (!view || !view->GetSheet())
        return {};
    // A path in another view moves the search there, unless the view is locked; then the path is
    // refused with an empty one.
    if (view != _currentView) {
        if (_viewLocked)
            return {};
        SetCurrentView(view);
    }
    return KOVDimIntersectionAgentExt::PrecheckPath(path);
}

KOVBaseUnknown_var KOVDrwDimIntersectionAgent::DecodeNotification(KOVCommand* sender, KOVNotification* notification)
{
    // Taken before the reset below, because an intersection that vanishes must be reported through
    // OnModify just as a new one is.
    const bool wasShown = HasIntersection();
    _type = KOVDimIntersectionType::None;
    _firstPath = _secondPath = nullptr;

    const bool detects = sender && notification && IsDetectionActive();
    if (detects) {
        // It may have been locked in another view: detection was off at the first pick, or that pick was redone.
        if (_viewLocked)
            JoinViewOfPicks();
        _farStack->AddElementInFirstPos(KOVDimIntersectionAgentExt::DecodeNotification(sender, notification));
        Search(*sender, notification);
    }
    if (detects || wasShown)
        OnModify();
    return _firstPath;
}

void KOVDrwDimIntersectionAgent::Search(KOVCommand& sender, KOVNotification* notification)
{
    const auto indication = sender.SendObject<KOV2DIndication>(notification);
    if (!indication)
        return;
    const KOVMathPoint2D onSheet = KOVDrwCoordConverter(_homeView).ViewToSheet(indication->Get2DPoint());

    // The lines around the mouse are gathered only if the notification comes from the current
    // viewer; the lines passed over are added in either case.
    const auto viewer = sender.SendObject<KOVViewer>(notification);
    if (viewer && viewer->IsEqual(KOVPemViewerToolbox::GetCurrentViewer()))
        _trapStack.FillAroundMouse();
    for (const Path& path : _farStack->GetElements())
        _trapStack.AddElement(path);

    const auto found =
        KOVDrwIntersectionToolbox::FindIntersectionNearPoint(_trapStack, GetCoordConverter().SheetToView(onSheet));
    if (!found)
        return;
    _type = KOVDimIntersectionType::TwoCurves;
    _point = {found->point.x, found->point.y};
    _curveEnds = found->nearEnds;
    _firstPath = found->paths.front();
    _secondPath = found->paths.back();
}

std::optional<KOVDrwIntersectionToolbox::Intersection> KOVDrwDimIntersectionAgent::GetFoundIntersection() const
{
    if (!HasIntersection())
        return std::nullopt;
    return KOVDrwIntersectionToolbox::Intersection{{_point.As2D(), _curveEnds}, {_firstPath, _secondPath}};
}
