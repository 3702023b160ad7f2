/*
 * Drives the command that gives an existing dimension new parents, over the dimension types it
 * takes and those it refuses. A run first picks the dimension, then as many parents as its type
 * needs, and ends by itself on the last one; until then the dimension keeps its old value. Tests
 * therefore check IsRunning between picks, then the new value. Undo and redo inside a run step
 * through the picks, while undo after it restores the old parents.
 */
#include "support/DrawingTest.h"

using namespace testing;

namespace {

/// Three upright lines, a distance on the first two and a circle; another view holds a line of its own.
class RerouteTest : public DrawingTest
{
protected:
    void SetUp() override
    {
        Play(R"(line a 0 0 0 40
                line b 20 0 20 40
                line c 35 0 35 40
                dimension d distance a b at 10 50
                circle small 80 20 5
                circle large 120 20 10
                dimension r radius small at 90 30
                view other 250 0
                line elsewhere 0 0 0 40
                activate "Main View")");
    }
};

// The clicks at y = 7 and 9 only choose the lines: the measured points are at y = 0, and the
// dimension line keeps its height of 50.
TEST_F(RerouteTest, ADistanceTakesTwoNewParentsAndEndsOnTheSecond)
{
    Play("start KOVDrwRerouteDimCmd\n click 10 50\n click 0 7");
    EXPECT_TRUE(IsRunning());
    EXPECT_EQ(Named("d").Number("value"), 20);
    Play("click 35 9");
    EXPECT_FALSE(IsRunning());
    const Item d = Named("d");
    EXPECT_EQ(d.Number("value"), 35);
    EXPECT_THAT(d.Points("measured"), ElementsAre(IsAt(0, 0), IsAt(35, 0)));
    EXPECT_THAT(d.Points("line")[0].y, DoubleEq(50));
    EXPECT_THAT(UndoTitles(), ElementsAre("Re-route dimension"));
    Play("undo");
    EXPECT_EQ(Named("d").Number("value"), 20);
}

// The icon set must be read after a move, as the marks belong to the pointer's place. Undo and
// redo here act on the first parent's pick, so the number in the icon has to go back to 1 and on
// to 2 again.
TEST_F(RerouteTest, ThePointerTellsWhichParentComesNextAlsoAfterUndo)
{
    const auto icons = [this] {
        std::vector<std::string> icons;
        for (const replay::PreviewMark& mark : replay::PreviewMarks(*user))
            icons.push_back(mark.icon);
        return icons;
    };
    Play("start KOVDrwRerouteDimCmd\n click 10 50\n move 0 7");
    EXPECT_THAT(icons(), IsSupersetOf({"S_DrwParent1", "S_Drw2Parents"}));
    Play("click 0 7\n move 35 9");
    EXPECT_THAT(icons(), IsSupersetOf({"S_DrwParent2", "S_Drw2Parents"}));
    Play("undo\n move 35 9");
    EXPECT_THAT(icons(), IsSupersetOf({"S_DrwParent1", "S_Drw2Parents"}));
    Play("redo\n move 35 9");
    EXPECT_THAT(icons(), IsSupersetOf({"S_DrwParent2", "S_Drw2Parents"}));
}

// The chamfer itself is picked first, then its two bounding lines. The value grows from 10 to 20
// because c2 runs 20 along a2, from x = 230 to 250.
TEST_F(RerouteTest, AChamferTakesThreeParentsAndEndsOnTheThird)
{
    Play(R"(line a1 100 100 130 100
            line c1 130 100 140 110
            line b1 140 110 140 140
            line a2 200 100 230 100
            line c2 230 100 250 120
            line b2 250 120 250 140
            start KOVDrwChamferDimCmd
            move 131 101
            click 132 102
            click 300 300
            escape)");
    ASSERT_EQ(All("dimension").back().Number("type"), 14);
    // The fixture already holds d and r, so the new chamfer is the last dimension. Its value's
    // place is computed by the program, and is read back here to have a point to click on.
    const KOVMathPoint2D at = All("dimension").back().Point("valueAt");
    Play("start KOVDrwRerouteDimCmd\n click " + std::to_string(at.x) + " " + std::to_string(at.y) +
         "\n click 240 110\n click 215 100");
    EXPECT_TRUE(IsRunning());
    Play("click 250 130");
    EXPECT_FALSE(IsRunning());
    EXPECT_EQ(All("dimension").back().Number("value"), 20);
}

// The stack holds a to b (20) at y = 60 and a to c (35) beyond it. Re-routing the first to a and e
// makes it 50, longer than its neighbour, so the two have to change places.
TEST_F(RerouteTest, ADimensionOfAStackIsLinedUpWithItAgain)
{
    Play(R"(line e 50 0 50 40
            dimension-system stack stacked a b c at 0 60
            start KOVDrwRerouteDimCmd
            click 10 60
            click 0 10
            click 50 10)");
    EXPECT_FALSE(IsRunning());
    // The shorter one is now the base; the longer one moves out beyond it.
    EXPECT_EQ(Named("stack.1").Number("value"), 50);
    EXPECT_THAT(Named("stack.1").Points("line")[0].y, DoubleEq(Named("stack.2").Points("line")[0].y + 10));
}

// The refused click on the other view's line does not count as a parent: c becomes the first one
// and the command still waits for a second.
TEST_F(RerouteTest, AParentInAnotherViewIsRefused)
{
    Play("start KOVDrwRerouteDimCmd\n click 10 50\n click 250 20\n click 35 9");
    EXPECT_TRUE(IsRunning());
    Play("click 0 7");
    EXPECT_FALSE(IsRunning());
    EXPECT_EQ(Named("d").Number("value"), 35);
}

// The click at (82, 22) is on the radius line from the centre (80, 20) towards (90, 30).
TEST_F(RerouteTest, ARadiusTakesOneParent)
{
    Play("start KOVDrwRerouteDimCmd\n click 82 22\n click 130 20");
    EXPECT_FALSE(IsRunning());
    EXPECT_EQ(Named("r").Number("value"), 10);
}

// Redo must bring back b together with its pick, which gives 35 - 20 = 15 with c. In the second
// run b is undone and not redone; if anything of it were left, the click on a would complete the
// pair and c would never be reached.
TEST_F(RerouteTest, AnUndoneParentTakesItsPickPointWithIt)
{
    Play("start KOVDrwRerouteDimCmd\n click 10 50\n click 20 30\n undo");
    EXPECT_TRUE(IsRunning());
    Play("redo\n click 35 9");
    EXPECT_FALSE(IsRunning());
    EXPECT_EQ(Named("d").Number("value"), 15);

    Play("undo\n start KOVDrwRerouteDimCmd\n click 10 50\n click 20 30\n undo\n click 0 7\n click 35 9");
    EXPECT_EQ(Named("d").Number("value"), 35);
}

// The first length has no limiting points, so one click on b ends the run. The second was made
// with p and q, so it needs the rail and two points: from x = 60 to 80 gives 20.
TEST_F(RerouteTest, ALengthTakesItsCurveAndAsManyLimitsAsItHad)
{
    Play(R"(line rail 40 -40 100 -40
            point p 60 -40
            point q 90 -40
            point s 80 -40
            dimension whole length a at -10 20
            dimension part length rail p q at 75 -50
            start KOVDrwRerouteDimCmd
            click -10 20
            click 20 10)");
    EXPECT_FALSE(IsRunning());
    EXPECT_EQ(Named("whole").Number("value"), 40);
    EXPECT_THAT(Named("whole").Points("measured"), ElementsAre(IsAt(20, 0), IsAt(20, 40)));

    Play("start KOVDrwRerouteDimCmd\n click 75 -50\n click 50 -40\n click 60 -40");
    EXPECT_TRUE(IsRunning());
    Play("click 80 -40");
    EXPECT_FALSE(IsRunning());
    EXPECT_EQ(Named("part").Number("value"), 20);
}

// The outlines at y = 140 and 110 are 30 apart, which makes a radius of 15. Two drawn lines are
// needed for that, whereas the generated axis of a product ends the run alone.
TEST_F(RerouteTest, ACylinderRadiusTakesTwoOutlinesOrOneGeneratedElement)
{
    Play(R"(line u 0 100 60 100
            line l 0 80 60 80
            line u2 0 140 60 140
            line l2 0 110 60 110
            generated axis product Pin line 0 170 60 170
            dimension cy cylinder-radius u l at 70 90
            start KOVDrwRerouteDimCmd
            click 70 93
            click 30 140)");
    EXPECT_TRUE(IsRunning());
    Play("click 30 110");
    EXPECT_FALSE(IsRunning());
    EXPECT_EQ(Named("cy").Number("value"), 15);

    // Once the first outline is undone, a generated element may be the only parent again.
    Play("undo\n start KOVDrwRerouteDimCmd\n click 70 93\n click 30 140\n undo\n click 30 170");
    EXPECT_FALSE(IsRunning());
}

// A wrong type is reported as a failed check and leaves the command at its first prompt, so a
// distance can be picked next in the same run.
TEST_F(RerouteTest, ADimensionOfAnotherTypeIsRefusedAndTheCommandWaits)
{
    Play(R"(line upper 150 62 195 50
            line lower 150 18 195 30
            dimension k cone-diameter upper 195 50 lower at 205 40
            start KOVDrwRerouteDimCmd)");
    Play("click 205 45");
    EXPECT_THAT(TakeFailedChecks(), ElementsAre(HasSubstr("Dimension type not supported for reroute")));
    EXPECT_TRUE(IsRunning());
    EXPECT_EQ(Prompt(), "Select the dimension to re-route");
    Play("click 10 50\n click 0 7\n click 35 9");
    EXPECT_EQ(Named("d").Number("value"), 35);
}

// Here the type is supported but a radius can't be taken from line b. Unlike a refused type, this
// ends the command, with a message, and the dimension keeps its old circle and value.
TEST_F(RerouteTest, ParentsThatTheTypeCantMeasureAreRefusedAndEndTheCommand)
{
    Play("start KOVDrwRerouteDimCmd\n click 82 22\n click 20 20");
    EXPECT_FALSE(IsRunning());
    EXPECT_THAT(MessageKeys(), ElementsAre("KOVVelRerootDimInvalidParent"));
    EXPECT_EQ(Named("r").Number("value"), 5);
}

} // namespace
