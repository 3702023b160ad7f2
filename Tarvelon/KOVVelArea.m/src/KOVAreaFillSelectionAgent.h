#pragma once

#include "KOVClosedAreaTest.h"
#include "drawing/Views.h"
#include "frame/Acquisition.h"

/// Collects the curves that the user picks as the boundary of an area, all in one view, and the points where they meet.
class KOVAreaFillSelectionAgent : public KOVPathElementAgent
{
    KOV_CLASS(KOVAreaFillSelectionAgent, KOVPathElementAgent);

    explicit KOVAreaFillSelectionAgent(const KOVString& name) : KOVPathElementAgent(name) {}

    Path PrecheckPath(KOVPathElement* path) override;
    void Accept(KOVCommand* from = nullptr, KOVNotification* notification = nullptr) override;

    /// Forgets the picks, those that were undone, and the points.
    void Reset();
    void UndoLastPick() { MoveLastPick(_picks, _undone); }
    void RedoLastPick() { MoveLastPick(_undone, _picks); }
    /// Picks the acceptable curves of the current selection, last first, and deselects the rest. Their points appear
    /// with the next pick, undo or redo.
    bool TakeOverSelection();

    /// That of the first pick; empty when there is none.
    KOVIView_var GetView() const;
    /// In sheet coordinates.
    const std::vector<KOVMathPoint2D>& GetContourPoints() const { return _contourPoints; }
    /// False only when there are picks and all of them are generated.
    bool HasInteractiveCurve() const;
    bool IsThereAClosedArea(KOVDrwAreaFillCompute_J5& compute, KOVMathPoint2D viewPoint) const;

private:
    void ProcessPath(const KOVPathElement& path);
    void MoveLastPick(KOVListValKOVBaseUnknown_var& from, KOVListValKOVBaseUnknown_var& to);
    void ComputeContourPoints();
    void ShowPicks();

    bool IsInSelectionView(const KOVPathElement& path) const;
    static bool IsNotDitto(const KOVPathElement& path);
    bool IsVisibleNewCurve(const KOVPathElement& path) const;

    KOVListValKOVBaseUnknown_var _picks;
    /// The last one taken back is at the end.
    KOVListValKOVBaseUnknown_var _undone;
    std::vector<KOVMathPoint2D> _contourPoints;
    KOVClosedAreaTest _closedAreaTest;
};
