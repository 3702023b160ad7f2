/*
 * Runs the projection command on views of one space and checks what it draws in the active one. An
 * edge picked in one view and a target picked in another are each extended along their own view's
 * line of sight, and where the two meet is drawn. The tests vary whether targets are clicked or
 * selected beforehand, and which picks give no meeting; there the message and whether the command
 * goes on both matter.
 */
#include "drawing/EditorToolbox.h"
#include "support/DrawingTest.h"
#include "visualisation/GeoVisu.h"

using namespace testing;

namespace {

/// Front looks along y, top along z, side along x; side is active. Front's line y = 20 lies at sheet y 220, top's
/// red point (10, 5) at (110, 85).
class Projection : public DrawingTest
{
protected:
    // The view made last is the active one, so side closes the text, and scripts that add a view
    // before the command activate side again. On the sheet, upright runs along x 160, and slope
    // goes from (100, 80) to (140, 110), with its middle at the (120, 95) that is clicked.
    static constexpr const char* views = "view front 100 200 type front plane 1 0 0 0 0 1\n"
                                         " line edge 0 20 50 20\n"
                                         " line upright 60 0 60 40\n"
                                         "view top 100 80 type top plane 1 0 0 0 1 0\n"
                                         " point red 10 5\n"
                                         " graphic red colour 255 0 0\n"
                                         " line slope 0 0 40 30\n"
                                         " graphic slope colour 0 0 255 line-type 3 thickness 2\n"
                                         "view side 300 200 type right plane 0 1 0 0 0 1\n";

    std::vector<Item> InSide(const std::string& kind) const
    {
        std::vector<Item> found;
        for (const Item& item : All(kind)) {
            if (item.view == "side")
                found.push_back(item);
        }
        return found;
    }
};

} // namespace

TEST_F(Projection, AnEdgeAndEachTargetAfterItDrawTheirMeetingInTheActiveView)
{
    Play(views + std::string("start KOVDrwViewProjCmd\n click 120 220\n click 110 85"));
    EXPECT_EQ(KOVPemViewerToolbox::GetCurrentViewer()->GetCursor(), KOVCursor::Busy);
    ASSERT_THAT(InSide("point"), SizeIs(1));
    // The edge fixes z = 20 and the red point x = 10, y = 5. Side shows y and z, hence (5, 20).
    EXPECT_THAT(InSide("point")[0].Point("at"), IsAt(5, 20));
    KOVColor colour;
    ASSERT_TRUE(Succeeded(KOVIPointGraphicProperties_var(InSide("point")[0].object)->GetColor(colour)));
    EXPECT_EQ(colour, KOVColors::Red);

    Play("click 120 95");
    ASSERT_THAT(InSide("line"), SizeIs(1));
    // The slope covers y from 0 to 30 while the edge keeps z at 20; its x from 0 to 40 is along
    // side's sight and drops out.
    EXPECT_THAT(InSide("line")[0].Point("from"), IsAt(0, 20));
    EXPECT_THAT(InSide("line")[0].Point("to"), IsAt(30, 20));
    const KOVILineicGraphicProperties_var look = InSide("line")[0].object;
    KOVLineType lineType{};
    int thickness = 0;
    ASSERT_TRUE(look && Succeeded(look->GetColor(colour)) && Succeeded(look->GetLineType(lineType)) &&
                Succeeded(look->GetThickness(thickness)));
    EXPECT_EQ(colour, (KOVColor{0, 0, 255}));
    EXPECT_EQ(lineType, KOVLineType::Dashed);
    EXPECT_EQ(thickness, 2);
    EXPECT_TRUE(IsRunning());

    // Nothing lies at (10, 10), and a click on the empty sheet ends the command. Point and line
    // share a single undo step.
    Play("click 10 10");
    EXPECT_FALSE(IsRunning());
    EXPECT_THAT(UndoTitles(), ElementsAre("Project geometry between views"));
    EXPECT_THAT(MessageKeys(), IsEmpty());
    Play("undo");
    EXPECT_THAT(InSide(""), IsEmpty());
}

TEST_F(Projection, TargetsSelectedFirstTakeOneEdgePickAndEnd)
{
    // The targets are known from the start, so the edge pick completes the work and no ending
    // click is needed.
    Play(views + std::string("select red slope\n start KOVDrwViewProjCmd\n click 120 220"));
    EXPECT_FALSE(IsRunning());
    EXPECT_THAT(InSide("point"), SizeIs(1));
    EXPECT_THAT(InSide("line"), SizeIs(1));
    EXPECT_THAT(MessageKeys(), IsEmpty());
}

TEST_F(Projection, SelectedElementsThatGiveNothingAreToldOfOnce)
{
    // Elements of the active view can't be targets; the red point still is one.
    Play(views + std::string(" line own1 0 0 10 0\n line own2 0 5 10 5\n select red own1 own2\n"
                             "start KOVDrwViewProjCmd\n click 120 220"));
    EXPECT_FALSE(IsRunning());
    EXPECT_THAT(InSide("point"), SizeIs(1));
    EXPECT_THAT(MessageKeys(), ElementsAre("NoProjNotifyText"));
}

TEST_F(Projection, ASelectionOfWhatLiesInNoViewIsRefusedAtTheStart)
{
    Play(views + std::string("sheet other\n activate side\n select other\n start KOVDrwViewProjCmd"));
    EXPECT_THAT(MessageKeys(), ElementsAre("InvalidCSONotifyText"));
    EXPECT_TRUE(IsRunning());
}

TEST_F(Projection, ASelectionWithoutTargetsIsLeftAlone)
{
    // Unlike a selection with at least one target in it, this one is dropped without a message,
    // and the command takes an edge and then targets as if nothing were selected.
    Play(views +
         std::string(" line own 0 0 10 0\n select own\n start KOVDrwViewProjCmd\n click 120 220\n click 110 85"));
    EXPECT_THAT(MessageKeys(), IsEmpty());
    EXPECT_THAT(InSide("point"), SizeIs(1));
    EXPECT_TRUE(IsRunning());
}

TEST_F(Projection, ALineAlongTheTargetsSightIsRefusedOnAPickOnly)
{
    // However long the line, it is its slant that counts.
    for (const auto& [more, edge] : std::vector<std::pair<std::string, std::string>>{
             {"", "160 220"},
             {"view top2 100 80 type top plane 1 0 0 0 1 0 origin 0 0 50\n point far 10 5\n", "160 220"},
             {"activate front\n line steep 70 0 70.00005 1000\n", "170 220"}}) {
        // The line upright runs along z, the way top looks, so top sees it as a mere point. The
        // second case puts two targets under the pointer and still expects one message. In the
        // third, steep leans by 0.00005 over a length of 1000, a slant of 5e-8, which counts as
        // upright.
        SCOPED_TRACE(more);
        Restart();
        Play(views + more + "activate side\n start KOVDrwViewProjCmd\n click " + edge + "\n move 110 85");
        EXPECT_THAT(MessageKeys(), IsEmpty());
        Play("click 110 85");
        EXPECT_THAT(MessageKeys(), ElementsAre("NotValidZNotifyText"));
        EXPECT_THAT(InSide(""), IsEmpty());
        EXPECT_TRUE(IsRunning());
    }
}

TEST_F(Projection, ATargetInAViewParallelToTheEdgesIsRefusedOnAClick)
{
    // The view back has the same directions as front, so edge and target are looked at along the
    // same line and have no single meeting. Passing over the point stays silent; the click does
    // not.
    Play(views + std::string("view back 100 20 type rear plane 1 0 0 0 0 1\n point p 0 0\n activate side\n"
                             "start KOVDrwViewProjCmd\n click 120 220\n move 100 20"));
    EXPECT_THAT(MessageKeys(), IsEmpty());
    Play("click 100 20");
    EXPECT_THAT(MessageKeys(), ElementsAre("ParallelNotifyText"));
    EXPECT_THAT(InSide(""), IsEmpty());
}

TEST_F(Projection, ACircleEdgeAndALineTargetGiveTheLineThatTouchesTheHole)
{
    // A hole along y, of radius 5 about (20, 10), seen in front; its outline in top runs along y from 0 to 30.
    Play("view front 100 200 type front plane 1 0 0 0 0 1\n circle hole 20 10 5\n"
         "view top 100 80 type top plane 1 0 0 0 1 0\n line outline 15 0 15 30\n"
         "view side 300 200 type right plane 0 1 0 0 0 1\n"
         "start KOVDrwViewProjCmd\n click 125 210\n click 115 95");
    // The outline lies at x = 20 - 5 = 15 and so touches the circle at the height of its centre, z
    // = 10: one meeting, one line. The circle was clicked on its opposite side, at x = 25, which
    // makes no difference.
    ASSERT_THAT(InSide("line"), SizeIs(1));
    EXPECT_THAT(InSide("line")[0].Point("from"), IsAt(0, 10));
    EXPECT_THAT(InSide("line")[0].Point("to"), IsAt(30, 10));
}

TEST_F(Projection, ALockedActiveViewEndsTheCommandAtOnce)
{
    // No click is played: the command has to end during its own start.
    Play(views + std::string("lock side\n start KOVDrwViewProjCmd"));
    EXPECT_FALSE(IsRunning());
}
