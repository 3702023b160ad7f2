#pragma once

#include "KOV2DBaseBalloonCmd.h"
#include "drawing/Text.h"
#include "support/DrawingTest.h"

/// A drawing with the line "edge" from (0, 10) to (100, 10), in which the first balloon is number 1.
class AnnotationTest : public DrawingTest
{
protected:
    void SetUp() override
    {
        KOV2DBaseBalloonCmd::_icompt = 1;
        Play("line edge 0 10 100 10");
    }

    void StartAgain()
    {
        Restart();
        SetUp();
    }

    /// Leaves the panel open.
    void PlaceBalloon(KOVMathPoint2D anchor = {20, 10}, KOVMathPoint2D body = {40, 30})
    {
        user->Start("KOVDftBalloonCmd");
        user->Click(anchor);
        user->Click(body);
    }

    void Reshape(const std::string& name, const KOVMathCurve2D& curve)
    {
        KOVTransaction::Run([&] {
            KOVI2DCurve_var(user->Find(name))->SetCurve(curve);
            KOVUndoRequest::Record("Reshape");
        });
    }

    /// Whether the pointer finds an annotation there.
    bool IsAnnotationAt(KOVMathPoint2D point)
    {
        const KOVPickPathList picks = user->Editor().GetViewer().Pick(point);
        return !picks.empty() && picks.front().Path()->FindElement<KOVIDrwAnnotation>();
    }

    static KOVIDrwLeader_var LeaderOf(const Item& item, int number = 1)
    {
        return KOVIDrwEltWithLeader_var(item.object)->GetLeader(number);
    }
};
