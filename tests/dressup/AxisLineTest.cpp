/*
 * Tests two commands: one draws an axis line from two points, two lines or a generated outline,
 * the other gives circles a common axis and center lines. Both take their references from the
 * selection or from clicks, refuse a second reference in another view with a message, and then
 * wait for another. The expected ends reach 3 sheet units beyond the geometry on either side,
 * which explains values such as -3 and 43 for a span from 0 to 40.
 */
#include "support/DrawingTest.h"

using namespace testing;

class AxisLine : public DrawingTest
{
protected:
    Item Axis() const { return Only("axisLine"); }
};

TEST_F(AxisLine, TwoClicksMakeTwoPointsAndTheAxisBetweenThem)
{
    Play("view v 100 50 scale 2\n start KOVAxisLineCmd\n click 110 60");
    // The view stands at (100, 50) with scale 2, so the click is at ((110 - 100) / 2, (60 - 50) /
    // 2) = (5, 5) in it.
    EXPECT_THAT(Points("point", "at"), ElementsAre(IsAt(5, 5)));
    EXPECT_TRUE(Only("point").selected);
    // The first point is provisional: ending the command here takes it away again.
    Play("escape");
    EXPECT_THAT(All("point"), IsEmpty());

    Play("start KOVAxisLineCmd\n click 110 60\n click 150 60");
    EXPECT_THAT(Points("point", "at"), ElementsAre(IsAt(5, 5), IsAt(25, 5)));
    // The overshoot of 3 on the sheet is 1.5 in a view of scale 2, hence 5 - 1.5 and 25 + 1.5.
    EXPECT_THAT(Axis().Point("from"), IsAt(3.5, 5));
    EXPECT_THAT(Axis().Point("to"), IsAt(26.5, 5));
    EXPECT_FALSE(IsRunning());
    EXPECT_THAT(UndoTitles(), ElementsAre("Create axis line"));
}

TEST_F(AxisLine, TwoLinesGiveTheirSymmetryAxisOverTheirCommonSpan)
{
    Play(R"(line a 0 0 40 0
            line b 0 20 40 20
            start KOVAxisLineCmd
            click 20 0
            click 20 20)");
    // The axis lies halfway between y = 0 and y = 20, over the common span 0 to 40 plus 3 at each
    // end.
    EXPECT_THAT(Axis().Point("from"), IsAt(-3, 10));
    EXPECT_THAT(Axis().Point("to"), IsAt(43, 10));
    EXPECT_THAT(MessageKeys(), IsEmpty());
}

TEST_F(AxisLine, ASecondReferenceOfAnotherViewIsRefusedAndTheNextTaken)
{
    Play(R"(point a 0 0
            view other 300 50
            point far 0 0
            activate "Main View"
            start KOVAxisLineCmd
            click 0 0
            click 300 50)");
    EXPECT_THAT(MessageKeys(), ElementsAre("KOVVelAxisLineInvalidViews"));
    EXPECT_TRUE(IsRunning());
    // The first reference survives the refusal, so one more click completes the axis.
    Play("click 40 0");
    EXPECT_THAT(Axis().Point("from"), IsAt(-3, 0));
    EXPECT_THAT(Axis().Point("to"), IsAt(43, 0));
}

TEST_F(AxisLine, AGeneratedOutlineAloneGivesTheAxisOfItsFeature)
{
    Play(R"(product shaft
            view side 100 100 generated
            generated top product shaft feature body silhouette line 0 10 50 10
            generated bottom product shaft feature body silhouette line 0 -10 50 -10
            generated edge product shaft feature collar silhouette line 60 -10 60 10
            start KOVAxisLineCmd
            click 125 110)");
    // One clicked outline is enough: the other one of the feature body puts the axis midway
    // between y = 10 and y = -10.
    EXPECT_THAT(Axis().Point("from"), IsAt(-3, 0));
    EXPECT_THAT(Axis().Point("to"), IsAt(53, 0));
    EXPECT_FALSE(IsRunning());

    Play("select edge\n start KOVAxisLineCmd");
    EXPECT_THAT(MessageKeys(), ElementsAre("KOVVelAxisLineInvalidEdge"));
    EXPECT_TRUE(IsRunning());

    Play(R"(escape
            generated rim product shaft feature collar silhouette line 60 12 70 12
            select edge rim
            start KOVAxisLineCmd)");
    // Message keys add up over the test, so the first one is listed again. A lone edge and a pair
    // that fits no axis have different keys.
    EXPECT_THAT(MessageKeys(), ElementsAre("KOVVelAxisLineInvalidEdge", "KOVVelAxisLineInvalidEdges"));
    Play("escape\n select top bottom\n start KOVAxisLineCmd");
    EXPECT_THAT(All("axisLine"), SizeIs(3));
    EXPECT_FALSE(IsRunning());
}

TEST_F(AxisLine, CollinearCirclesGetOneAxisAndACenterLineEachTurnedByIt)
{
    Play(R"(circle a 10 0 5
            circle b 0 0 5
            circle c 30 0 5
            circle d 20 0 5
            select a b c d
            start KOVDrwAxisCenterCmd)");
    // The outermost circles are centred at 0 and 30 with radius 5, so the ends are 0 - 5 - 3 = -8
    // and 30 + 5 + 3 = 38.
    EXPECT_THAT(Axis().Point("from"), IsAt(-8, 0));
    EXPECT_THAT(Axis().Point("to"), IsAt(38, 0));
    // The two outermost circles come first, then the others in the order of selection.
    EXPECT_THAT(Points("centerLine", "centre"), ElementsAre(IsAt(0, 0), IsAt(30, 0), IsAt(10, 0), IsAt(20, 0)));
    EXPECT_THAT(Texts("centerLine", "reference"), Each(Eq("axisLine")));
    EXPECT_FALSE(IsRunning());
    EXPECT_THAT(UndoTitles(), ElementsAre("Create axis and center lines"));
}

TEST_F(AxisLine, CentresInATriangleOrAtOnePointGiveNothingAndNoMessage)
{
    for (const char* circles : {"circle a 0 0 5\n circle b 30 0 5\n circle c 15 20 5\n select a b c",
                                "circle a 0 0 5\n circle b 0 0 10\n select a b"}) {
        SCOPED_TRACE(circles);
        Restart();
        Play(circles + std::string("\n start KOVDrwAxisCenterCmd"));
        EXPECT_THAT(All("axisLine"), IsEmpty());
        EXPECT_THAT(All("centerLine"), IsEmpty());
        EXPECT_THAT(MessageKeys(), IsEmpty());
        EXPECT_THAT(UndoTitles(), IsEmpty());
    }

    // A single selected circle is not enough, so the command stays and waits for another.
    Play("escape\n select a\n start KOVDrwAxisCenterCmd");
    EXPECT_TRUE(IsRunning());
    EXPECT_THAT(All("axisLine"), IsEmpty());
}

TEST_F(AxisLine, TwoPickedCirclesOfOneViewGetTheirAxisAndCenterLines)
{
    Play(R"(circle a 0 0 5
            circle b 40 0 5
            view other 300 50
            circle far 0 0 5
            activate "Main View"
            start KOVDrwAxisCenterCmd
            click 5 0
            click 305 50)");
    EXPECT_THAT(MessageKeys(), ElementsAre("KOVVelAxisLineInvalidViews"));
    Play("click 45 0");
    // The refused circle leaves no trace: the axis spans a and b alone, from 0 - 5 - 3 to 40 + 5 +
    // 3.
    EXPECT_THAT(Axis().Point("from"), IsAt(-8, 0));
    EXPECT_THAT(Axis().Point("to"), IsAt(48, 0));
    EXPECT_THAT(Points("centerLine", "centre"), ElementsAre(IsAt(0, 0), IsAt(40, 0)));
}

TEST_F(AxisLine, APickedCircleIsRefusedAgainAndConcentricPicksMakeNothing)
{
    // Both clicks hit c1; the second does not count as a second circle.
    Play("circle c1 0 0 5\n circle c2 0 0 10\n start KOVDrwAxisCenterCmd\n click 5 0\n click 5 0");
    EXPECT_TRUE(IsRunning());
    EXPECT_THAT(All("centerLine"), IsEmpty());

    // c2 is a valid second circle and ends the command, but two equal centres give no direction
    // for an axis.
    Play("click 10 0");
    EXPECT_FALSE(IsRunning());
    EXPECT_THAT(All("axisLine"), IsEmpty());
    EXPECT_THAT(All("centerLine"), IsEmpty());
    EXPECT_THAT(MessageKeys(), IsEmpty());
    EXPECT_THAT(UndoTitles(), IsEmpty());
}
