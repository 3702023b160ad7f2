#include "drawing/ViewFraming.h"
#include "support/DrawingTest.h"
#include "system/Dictionary.h"

using namespace testing;

namespace {

using ViewExtensions = DrawingTest;

} // namespace

TEST_F(ViewExtensions, TheViewNameTextCommandLearnsTheViewAndItsLock)
{
    Play("view v 100 80 type front");
    for (const bool locked : {false, true}) {
        user->FindView("v")->SetLocked(locked);
        KOVBaseUnknown_var view;
        EXPECT_EQ(KOVIHuxAddViewNameTextCmd_var(user->FindView("v"))->GetViewLockState(view), locked ? 1 : 0);
        EXPECT_TRUE(view.Get() == user->FindView("v")->GetImpl());
    }
}

TEST_F(ViewExtensions, ASketchSelectionGetsThePickInSpaceInViewsAndDetails)
{
    Play("view v 100 80 type front plane 1 0 0 0 0 1\n line l 0 10 50 10");
    const KOVISktSelectionCmd_var selection = user->FindView("v");
    ASSERT_TRUE(selection);
    const std::vector<KOVPickPath> picks = user->Editor().GetViewer().Pick({110, 90});
    ASSERT_THAT(picks, Not(IsEmpty()));
    float point[3] = {};
    EXPECT_EQ(selection->GetSelectionPoint(picks.front().Path().Get(), point), S_OK);
    EXPECT_THAT(point, ElementsAre(10, 0, 10));

    float untouched[3] = {7, 7, 7};
    EXPECT_EQ(selection->GetSelectionPoint(KOVMake<KOVPathElement>().Get(), untouched), E_UNEXPECTED);
    EXPECT_THAT(untouched, ElementsAre(7, 7, 7));
    EXPECT_THAT(TakeFailedChecks(), SizeIs(1));
    EXPECT_TRUE(KOVDictionary::IsLateTypeAKindOf("DrwDetail", "View"));
}
