/*
 * Checks that a dimension command reports a failure when the sketch gives no point for the limit
 * of a partial length. The command under test lends its base class a view whose factories return
 * empty handles, but only while the point on the curve is being made. Counters in that view and
 * the collected results show how far the base class went.
 */
#include "ToolkitTest.h"

#include "KOVDrwQuickDimCmdAdapter.h"
#include "drawing/Constraint.h"

namespace {

/// A view of another host, whose sketch takes no more geometry.
class FullView : public KOVIView, public KOVI2DWFFactory, public KOVI2DConstraintFactory
{
    KOV_CLASS(FullView, KOVBaseUnknown);

    // The empty handle is the refusal, and the counter shows that the command did ask.
    KOVI2DPoint_var CreatePoint(KOVMathPoint2D) override
    {
        ++pointsAsked;
        return {};
    }
    KOVICst_var CreateConstraint(KOVCstType, const std::vector<KOVCstLeg>&) override
    {
        ++constraintsAsked;
        return {};
    }

    KOVI2DFixTogether_var CreateFixTogether(const std::vector<KOVBaseUnknown_var>&) override { return {}; }

    int pointsAsked = 0;
    int constraintsAsked = 0;

private:
    // The rest only completes the interfaces. The view answers as interactive and unlocked, so its
    // refusal shows in the empty handles of the factories.
    KOVI2DCurve_var CreateCurve(const KOVMathCurve2D&) override { return {}; }
    KOVMathTransformation2D GetViewToSheetMatrix() const override { return {}; }
    KOVISheet_var GetSheet() const override { return {}; }
    KOVDrwViewType GetViewType() const override { return {}; }
    void SetViewType(KOVDrwViewType) override {}
    bool IsInteractive() const override { return true; }
    void SetInteractive(bool) override {}
    bool IsLocked() const override { return false; }
    bool IsActive() const override { return false; }
    void SetLocked(bool) override {}
    KOVDrwUpdateStatus GetUpdateStatus() const override { return {}; }
    void SetUpdateStatus(KOVDrwUpdateStatus) override {}
    KOVMathPlane GetPlane() const override { return {}; }
    void SetPlane(const KOVMathPlane&) override {}
    KOVIView_var GetReferenceView() const override { return {}; }
    void SetReferenceView(const KOVIView_var&) override {}
    std::vector<KOVISpecObject_var> GetElements() const override { return {}; }
    std::vector<KOVISpecObject_var> GetElementsIn(const KOVMathBox2D&) const override { return {}; }
};

/// A dimension command that makes the limits of a partial length in a full view.
class LimitsInFullView : public KOVDrwQuickDimCmdAdapter
{
public:
    LimitsInFullView() : KOVDrwQuickDimCmdAdapter(nullptr) {}

    KOVHandle<FullView> fullView = KOVMake<FullView>();
    std::vector<KOVResult> results;

private:
    KOVQuickDimSelectionEngineExt* CreateSelectionEngine(KOVCommand* father, const KOVString& name,
                                                         KOVSelectionEngineMode mode) override
    {
        return new SiblingEngine(father, name, mode);
    }
    KOVDimPartialCurveAgentExt* CreatePartialCurveAgent(const KOVString&) override
    {
        return new SiblingPartialCurveAgent;
    }
    KOVResult CreatePointOnCurve(KOVBaseUnknown_var& point) override
    {
        // The real view is kept aside and put back below, because the command goes on using _view
        // after this call. Without the exchange the point would be made in the view that was
        // picked.
        const KOVIView_var view = std::exchange(_view, fullView);
        results.push_back(KOVDrwQuickDimCmdAdapter::CreatePointOnCurve(point));
        _view = view;
        return results.back();
    }
};

using PointOnCurve = ToolkitTest;

TEST_F(PointOnCurve, APointThatTheSketchRefusesIsAFailureAndGetsNoConstraint)
{
    Play("line base 0 0 100 0");
    LimitsInFullView* dimensioning = nullptr;
    // The pointer is read after the clicks, so the command must still be alive then.
    user->Editor().GetEngine().Start([&] { return dimensioning = new LimitsInFullView; });
    // The first click picks base, the menu turns to a partial length, and (30, 8) lies beside the
    // line, so a new point on the curve is needed for the limit.
    Play("click 50 0\nmenu PartialLength\nclick 30 8");

    EXPECT_THAT(dimensioning->results, ElementsAre(E_FAIL));
    EXPECT_EQ(dimensioning->fullView->pointsAsked, 1);
    // A constraint needs the point as one of its legs, so the base class has to stop before it
    // asks for one.
    EXPECT_EQ(dimensioning->fullView->constraintsAsked, 0);
}

} // namespace
