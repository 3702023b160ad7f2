#pragma once

#include "KOVDimIntersectionAgentExt.h"
#include "KOVDrwIntersectionToolbox.h"
#include "KOVDrwTrapElementStack.h"
#include "drawing/Recognition.h"

/// Finds intersections in a drawing, among the lines around the pointer and those that it has lately passed over.
class KOVDrwDimIntersectionAgent : public KOVDimIntersectionAgentExt
{
    KOV_CLASS(KOVDrwDimIntersectionAgent, KOVDimIntersectionAgentExt);

    explicit KOVDrwDimIntersectionAgent(const KOVString& name);

    KOVBaseUnknown_var DecodeNotification(KOVCommand* sender, KOVNotification* notification) override;
    Path PrecheckPath(KOVPathElement* path) override;

    /// Not locked, and "DrwIntersDetect" is on at this moment.
    bool IsDetectionActive() const;
    /// Of the view in which it is searching.
    KOVDrwCoordConverter GetCoordConverter() const { return KOVDrwCoordConverter(_currentView); }
    /// The point with its two lines, and the end of each that is nearer to it.
    std::optional<KOVDrwIntersectionToolbox::Intersection> GetFoundIntersection() const;

private:
    void SetCurrentView(const KOVIView_var& view);
    void JoinViewOfPicks();
    void Search(KOVCommand& sender, KOVNotification* notification);

    std::array<KOVMathPoint2D, 2> _curveEnds;
    KOVIView_var _currentView;
    /// The view in whose coordinates indications come.
    KOVIView_var _homeView;
    KOVDrwTrapElementStack _trapStack;
    KOVHandle<KOVDrwFarElementStack> _farStack = KOVDrwFarElementStack::GetUniqueInstance();
};
