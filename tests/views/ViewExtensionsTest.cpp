#include "drawing/ViewFraming.h"
#include "support/DrawingTest.h"
#include "system/Dictionary.h"

#include <dlfcn.h>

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
    // The view stands upright in space, its y along z; the detail's line is shown by a ditto 20 mm above the view's.
    Play(R"(view v 100 80 type front plane 1 0 0 0 0 1
            line l 0 10 50 10
            sheet Details detail
            view dv 0 0
            line dl 0 0 50 0
            activate v
            ditto d dv 0 30)");
    const std::pair<KOVBaseUnknown_var, KOVMathPoint2D> cases[] = {{user->FindView("v"), {110, 90}},
                                                                   {user->Find("d"), {110, 110}}};
    for (const auto& [holder, at] : cases) {
        SCOPED_TRACE(holder->GetLateType());
        // The library gives details the selection of its own, whether or not the host makes a detail a view.
        EXPECT_EQ(reinterpret_cast<void*>(KOVDictionary::FindOwnCreator(holder->GetLateType(), "KOVISktSelectionCmd")),
                  dlsym(RTLD_DEFAULT, "CreateBOAKOVISktSelectionCmdKOVEViewSktSelectionCmd"));
        const KOVISktSelectionCmd_var selection = holder;
        ASSERT_TRUE(selection);
        const std::vector<KOVPickPath> picks = user->Editor().GetViewer().Pick(at);
        ASSERT_THAT(picks, Not(IsEmpty()));
        float point[3] = {};
        EXPECT_EQ(selection->GetSelectionPoint(picks.front().Path().Get(), point), S_OK);
        EXPECT_THAT(point, ElementsAre(10, 0, at.y - 80));

        float untouched[3] = {7, 7, 7};
        EXPECT_EQ(selection->GetSelectionPoint(KOVMake<KOVPathElement>().Get(), untouched), E_UNEXPECTED);
        EXPECT_THAT(untouched, ElementsAre(7, 7, 7));
        EXPECT_THAT(TakeFailedChecks(), SizeIs(1));
    }
}
