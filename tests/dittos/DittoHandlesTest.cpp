/*
 * Plays pointer scripts against selected dittos and checks the matrices they end with: corners
 * scale, the shown drawing and the axis symbol drag, the menu switches between rotating and
 * translating, and frames around texts open them. The fixture's d stands at (50, 50) and shows a
 * circle of radius 10, so its corners include (40, 40) and (60, 60), and (60, 50) lies on the
 * circle. A matrix holds the x axis, the y axis and then the place, so elements 4 and 5 are
 * compared as a point. Where a test needs a new start, Restart comes before SetUp, which only adds
 * elements.
 */
#include "DittoTest.h"

#include "drawing/Editing.h"

using namespace testing;

namespace {

std::string PointText(KOVMathPoint2D point)
{
    std::ostringstream text;
    // The default of six digits would round a turned corner by up to 0.0005, too coarse for angles
    // that are compared within 1e-6 degrees.
    text.precision(12);
    text << point.x << ' ' << point.y;
    return text.str();
}

} // namespace

TEST_F(DittoTest, ACornerScalesItAboutItsOriginInOneUndoEntry)
{
    // The corner starts 10 from the origin along each axis and ends 15 from it, so the ratio is 15
    // / 10 = 1.5 while the place stays.
    Play("select d\n drag 60 60 65 65");
    EXPECT_THAT(Matrix(), IsMatrix({1.5, 0, 0, 1.5, 50, 50}));
    EXPECT_THAT(UndoTitles(), ElementsAre("Move ditto"));

    Play("undo");
    EXPECT_THAT(Matrix(), IsMatrix({1, 0, 0, 1, 50, 50}));

    // A pointer dragged onto the origin gives no direction: the ditto keeps its size.
    Play("select d\n drag 60 60 50 50");
    EXPECT_THAT(Matrix(), IsMatrix({1, 0, 0, 1, 50, 50}));
}

TEST_F(DittoTest, ItsDrawingDragsItOnTheGridUnlessShiftIsHeld)
{
    struct Case
    {
        const char* settings;
        const char* drag;
        KOVMathPoint2D end;
    };
    for (const Case& c :
         {Case{"", "drag 60 50 70 53", {60, 53}},
          Case{"set DraftingOptions SnapToGrid 1\n set DraftingOptions GridSpacing 10.0", "drag 60 50 70 53", {60, 50}},
          Case{"set DraftingOptions SnapToGrid 1\n set DraftingOptions GridSpacing 10.0",
               "drag 60 50 70 53 shift",
               {60, 53}}}) {
        Restart();
        SetUp();
        Play(c.settings);
        Play(std::string("select d\n") + c.drag);
        const KOVDittoMatrix matrix = Matrix();
        // The drag shifts the ditto by (10, 3), from (50, 50) to (60, 53). With a grid of 10 the
        // 53 goes to the nearest grid line, 50; shift turns that off although the option is still
        // set.
        EXPECT_THAT(KOVMathPoint2D(matrix[4], matrix[5]), IsAt(c.end.x, c.end.y)) << c.settings << " / " << c.drag;
        EXPECT_THAT(UndoTitles(), ElementsAre("Move ditto")) << c.drag;
        Play("undo");
        EXPECT_THAT(Matrix(), IsMatrix({1, 0, 0, 1, 50, 50}));
    }
}

TEST_F(DittoTest, TheOptionsForbidScalingAndDragging)
{
    // The first corner lies outside the axis symbol at the origin, which drags the ditto too.
    Play("set DraftingOptions KOVDrwPreventDittoScale 1\n select d\n drag 40 40 35 35");
    // Without the option the same drag gives a ratio of 1.5, as the last step of this test shows.
    EXPECT_THAT(Matrix(), IsMatrix({1, 0, 0, 1, 50, 50}));
    Play("select d\n drag 60 50 70 53");
    EXPECT_THAT(Matrix(), IsMatrix({1, 0, 0, 1, 60, 53}));

    // The restart also has to drop the ban on scaling, because the corner drag at the end must
    // scale again.
    Restart();
    SetUp();
    Play("set DraftingOptions KOVDrwPreventDittoDrag 1\n select d\n drag 60 50 70 53");
    EXPECT_THAT(Matrix(), IsMatrix({1, 0, 0, 1, 50, 50}));
    // Its corners still scale it.
    Play("select d\n drag 40 40 35 35");
    EXPECT_THAT(Matrix(), IsMatrix({1.5, 0, 0, 1.5, 50, 50}));
}

class DittoRotation : public DittoTest
{
protected:
    /// Places a ditto r at (150, 50), turns its third corner about its origin by `turn` degrees in the rotate mode,
    /// and answers the angle at which it then stands.
    double Turn(const std::string& placement, double turn)
    {
        Play("ditto r dv 150 50 " + placement + "\n select r\n move 300 250\n menu Rotate");
        const KOVMathPoint2D pivot{150, 50};
        // (10, 10) is a corner of the box around the detail's circle. Sending it through the
        // ditto's own matrix finds it on the sheet for any placement: at angle 10 it is near
        // (158.11, 61.58), not (160, 60).
        const KOVMathPoint2D corner = KOVDittoTransformation(Matrix("r")) * KOVMathPoint2D{10, 10};
        // The end is as far from the pivot as the corner, so the drag differs from its start by
        // the angle alone.
        const KOVMathPoint2D end = pivot + (corner - pivot).Rotated(turn * std::numbers::pi / 180);
        Play("drag " + PointText(corner) + " " + PointText(end));
        return AngleOf("r");
    }
};

TEST_F(DittoRotation, TurnsAboutItsOriginAndSnapsTo45Degrees)
{
    struct Case
    {
        const char* placement;
        double turn;
        double angle;
    };
    // The angle reached snaps, not the turn: 10 + 30 = 40 is 5 short of 45 and snaps to it, and
    // 350 + 15 = 5 snaps to 0. 35, 10, 350 and 62 are 10 or more away from a multiple of 45 and
    // stay as they are.
    for (const Case& c : {Case{"angle 10", 30, 45}, Case{"angle 10", 25, 35}, Case{"angle 350", 15, 0},
                          Case{"angle 350", 20, 10}, Case{"angle 10", -20, 350}, Case{"angle 10 mirror", 52, 62}}) {
        Restart();
        SetUp();
        EXPECT_NEAR(Turn(c.placement, c.turn), c.angle, 1e-6) << c.placement << " by " << c.turn;
        const KOVDittoMatrix matrix = Matrix("r");
        EXPECT_THAT(KOVMathPoint2D(matrix[4], matrix[5]), IsAt(150, 50));
        // Turning must neither resize the ditto nor undo its mirror.
        EXPECT_NEAR(KOVDittoTransformation(matrix).Scale(), 1, 1e-9);
        EXPECT_EQ(KOVDittoTransformation(matrix).IsMirror(), std::string(c.placement).ends_with("mirror"));
        EXPECT_THAT(UndoTitles(), SizeIs(1));
    }
}

TEST_F(DittoRotation, TranslateGoesBackToMovingAndScaling)
{
    // Leaves r at 45 degrees (40 snapped) with the rotate mode on, so the drag below moves it only
    // if Translate has ended that mode.
    Turn("angle 10", 30);
    Play("move 300 250\n menu Translate\n drag 150 60 160 60");
    const KOVDittoMatrix matrix = Matrix("r");
    EXPECT_THAT(KOVMathPoint2D(matrix[4], matrix[5]), IsAt(160, 50));
    EXPECT_NEAR(AngleOf("r"), 45, 1e-6);
}

TEST_F(DittoTest, ItsMoveExtensionOutlivesTheHandlesThatItMade)
{
    Play("select d\n escape");
    const KOVIEditMove2D_var movable = user->Find("d");
    const auto shift = KOVMathTransformation2D::Translation({5, -5});
    user->Declare([&] {
        // The three calls get the same shift and the ditto moves by it once, to (55, 45): each
        // call takes the whole transformation since the start, not a further step.
        movable->BeginMove(shift);
        movable->Move(shift);
        movable->EndMove(shift);
    });
    EXPECT_THAT(Matrix(), IsMatrix({1, 0, 0, 1, 55, 45}));

    // A scaling of ratio 0 leaves it as small as a drawing allows, never flat.
    user->Declare([&] { movable->BeginMove(KOVMathTransformation2D::Scaling(0, {55, 45})); });
    // The default tolerance of 1e-6 would also accept a scale of 0, so a tighter one is needed to
    // tell 1e-6 from flat.
    EXPECT_THAT(Matrix(), IsMatrix({1e-6, 0, 0, 1e-6, 55, 45}, 1e-12));
}

TEST_F(DittoTest, GoToDetailWaitsForAPickAndShowsTheDetail)
{
    // The move panel serves a ditto of the sheet shown, and no other.
    const KOVIEditMovePanel_var panel = user->Find("d");
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->CanUseMovePanel());

    Play("select d\n start KOVGoToDetailCmd");
    // The ditto selected beforehand does not answer the command; it still waits for a click.
    EXPECT_TRUE(IsRunning());
    EXPECT_FALSE(KOVDftEditorToolbox::GetActiveWorkingSheet()->IsDetail());

    Play("click 60 50");
    EXPECT_FALSE(IsRunning());
    EXPECT_TRUE(KOVDftEditorToolbox::GetActiveWorkingSheet()->IsDetail());
    EXPECT_EQ(KOVIAlias_var(KOVDftEditorToolbox::GetActiveWorkingView())->GetAlias(), "dv");
    EXPECT_FALSE(panel->CanUseMovePanel());
}

namespace {

/// How many lines of that colour the handles show.
int HandleLines(KOVViewer& viewer, KOVColor colour)
{
    int count = 0;
    // A std::function, because the visitor calls itself for nested bags and a lambda has no name
    // of its own to call.
    std::function<void(const KOV2DBagRep&)> visit = [&](const KOV2DBagRep& bag) {
        for (const KOVHandle<KOVRep>& child : bag.GetChildren()) {
            if (const KOV2DBagRep* inner = child->AsBag())
                visit(*inner);
            else if (dynamic_cast<const KOV2DLineRep*>(child.Get()) && child->GetGraphicAttributeSet().color == colour)
                ++count;
        }
    };
    visit(viewer.GetLayer(KOVViewer::Layer::Overlay));
    return count;
}

} // namespace

TEST_F(DittoTest, EachTextOfTheDittoHasAFrameThatHoverHighlightsAndADoubleClickOpens)
{
    Play(R"(activate dv
            text t -30 20 NOTE
            text u -30 -20 OTHER
            activate v
            select d
            move 300 250)");
    KOVViewer& viewer = user->Editor().GetViewer();
    // Two texts with four frame lines each make 8. The pointer was moved to (300, 250) first, so
    // neither frame is highlighted.
    EXPECT_EQ(HandleLines(viewer, KOVColors::CursorLabel), 8);
    EXPECT_EQ(HandleLines(viewer, KOVColors::Handle), 0);

    // The text's upper left corner stands at (20, 70) on the sheet, near a corner handle of the ditto.
    Play("move 25 68");
    // Hovering recolours the four lines of one frame and leaves the other's four, so the two
    // counts still add up to 8.
    EXPECT_EQ(HandleLines(viewer, KOVColors::Handle), 4);
    EXPECT_EQ(HandleLines(viewer, KOVColors::CursorLabel), 4);
    Play("move 300 250");
    EXPECT_EQ(HandleLines(viewer, KOVColors::Handle), 0);

    Play("double-click 25 68");
    EXPECT_TRUE(IsRunning());
    EXPECT_TRUE(Named("t").selected);

    // Or through the frame's menu.
    Play("escape\n escape\n select d\n move 25 68\n menu Edit");
    EXPECT_TRUE(IsRunning());
    EXPECT_TRUE(Named("t").selected);
}

TEST_F(DittoTest, OpeningTheMenuWithoutTurningLeavesItsDragAsItWas)
{
    Play("select d\n move 300 250");
    // The menu opens but has no such item, so the script throws; the drag after it must still move
    // the ditto and not turn it.
    EXPECT_ANY_THROW(Play("menu Nothing"));
    Play("drag 60 50 70 53");
    EXPECT_THAT(Matrix(), IsMatrix({1, 0, 0, 1, 60, 53}));
}

TEST_F(DittoTest, ACornerScalesEverySelectedDittoAboutItsOwnOrigin)
{
    Play("ditto e dv 150 50 angle 90\n select d e\n drag 60 60 65 65");
    EXPECT_THAT(Matrix(), IsMatrix({1.5, 0, 0, 1.5, 50, 50}));
    // The ratio 1.5 comes from d's corner, yet e keeps its place. Scaled about d's origin it would
    // have gone to x = 50 + 1.5 * 100 = 200.
    EXPECT_THAT(Matrix("e"), IsMatrix({0, 1.5, -1.5, 0, 150, 50}));
    EXPECT_THAT(UndoTitles(), SizeIs(1));
    Play("undo");
    EXPECT_THAT(Matrix("e"), IsMatrix({0, 1, -1, 0, 150, 50}));
}

TEST_F(DittoTest, ADittoThatShowsNothingHasNoCornersButStillDrags)
{
    Play(R"(sheet Empty detail
            view ev 0 0
            activate v
            ditto e ev 150 50
            select e
            drag 0 0 10 10)");
    // An empty detail has no box to put corners on, so this drag takes hold of nothing.
    EXPECT_THAT(Matrix("e"), IsMatrix({1, 0, 0, 1, 150, 50}));

    // Its axis symbol still moves it.
    Play("select e\n drag 160 50 170 50");
    EXPECT_THAT(Matrix("e"), IsMatrix({1, 0, 0, 1, 160, 50}));
}
