#include "drawing/ViewFraming.h"
#include "support/DrawingTest.h"

using namespace testing;

namespace {

class Clipping : public DrawingTest
{
protected:
    static constexpr const char* clippedView = "view v 0 0 type detail\n line l 10 10 90 40\n"
                                               "clip v 0 0 100 0 100 50 0 50\n";

    std::vector<KOVMathPoint2D> Clip() const
    {
        const KOVIDftFramingDefinition_var framing = user->FindView("v");
        bool framed = false;
        int count = 0;
        KOVIDftFramingDefinition::Kind kind{};
        framing->GetDescription(framed, count, kind);
        std::vector<double> coordinates(2 * static_cast<std::size_t>(count));
        framing->GetPoints(count, coordinates.data());
        std::vector<KOVMathPoint2D> points;
        for (int i = 0; i < count; ++i)
            points.push_back({coordinates[2 * i], coordinates[2 * i + 1]});
        return points;
    }

    int HandleCount() const
    {
        int handles = 0;
        for (const KOVPickPath& pick : user->Editor().GetViewer().Pick({100, 50}))
            handles += pick.isHandle;
        return handles;
    }
};

} // namespace

TEST_F(Clipping, DraggingACornerKeepsTheOppositeOneAndTheRectangle)
{
    Play(clippedView + std::string("select v\n drag 100 50 120 70"));
    EXPECT_THAT(Clip(), ElementsAre(IsAt(0, 0), IsAt(120, 0), IsAt(120, 70), IsAt(0, 70)));
    EXPECT_THAT(UndoTitles(), ElementsAre("Reshape view clipping"));

    Play("drag 50 0 60 -5");
    EXPECT_THAT(Clip(), ElementsAre(IsAt(10, -5), IsAt(130, -5), IsAt(130, 65), IsAt(10, 65)));
    EXPECT_THAT(UndoTitles(), SizeIs(2));

    Play("undo");
    EXPECT_THAT(Clip(), ElementsAre(IsAt(0, 0), IsAt(120, 0), IsAt(120, 70), IsAt(0, 70)));
    Play("undo");
    EXPECT_THAT(Clip(), ElementsAre(IsAt(0, 0), IsAt(100, 0), IsAt(100, 50), IsAt(0, 50)));
}

TEST_F(Clipping, TheHandlesFollowTheViewsPlace)
{
    Play(clippedView + std::string("select v"));
    KOVDftModelToolbox::FindMakeup(user->FindView("v"))->SetPosition({20, 10});
    Play("drag 120 60 140 80");
    EXPECT_THAT(Clip(), ElementsAre(IsAt(0, 0), IsAt(120, 0), IsAt(120, 70), IsAt(0, 70)));
}

TEST_F(Clipping, OnlyAnUnlockedRectangleHasHandles)
{
    const char* cases[] = {"clip v 0 0 100 0 100 50 50 60 0 50\n select v", "lock v\n select v",
                           "view u 0 0\n clip u 0 0 100 0 100 50 0 50\n select u"};
    for (const char* setting : cases) {
        SCOPED_TRACE(setting);
        Restart();
        Play(clippedView + std::string(setting));
        EXPECT_EQ(HandleCount(), 0);
    }
    Restart();
    Play(clippedView + std::string("select v"));
    EXPECT_GT(HandleCount(), 0);
}
