/*
 * Checks the command that makes center lines directed by a reference, a line or a circle picked
 * after the elements to mark. The fixture draws three circles and a line in one view and a point
 * in another, then makes the first view active again, so that a point indicated in empty space
 * lands there. The tests play selections and clicks and read the drawing back. Elements are
 * written in coordinates of their view, clicks in those of the sheet.
 */
#include "support/DrawingTest.h"

using namespace testing;

class CenterLineWithReference : public DrawingTest
{
protected:
    void SetUp() override
    {
        // With front at (100, 50) and no scale, the middle of l, (30, 30), is clicked at 130 80.
        Play(R"(view front 100 50
                circle a 10 0 5
                circle b 30 0 5
                circle c 50 0 5
                line l 0 20 60 40
                view other 300 50
                point far 0 0
                activate front)");
    }
};

TEST_F(CenterLineWithReference, TheCirclesTakeTheReferencePickedAfterThem)
{
    Play("select a b c\n start KOVCenterLineRefCmd");
    EXPECT_THAT(Prompt(), HasSubstr("reference"));
    Play("click 130 80");
    EXPECT_THAT(Texts("centerLine", "reference"), ElementsAre("l", "l", "l"));
    // End 1 leaves a's centre (10, 0) along l, whose direction is (3, 1) / sqrt(10). The 8 is the
    // radius 5 plus an extension of 3.
    EXPECT_THAT(All("centerLine")[0].Points("ends")[0], IsAt(10 + 8 * 3 / std::sqrt(10.0), 8 / std::sqrt(10.0)));
    EXPECT_FALSE(IsRunning());
    EXPECT_THAT(UndoTitles(), ElementsAre("Create center lines with reference"));
}

TEST_F(CenterLineWithReference, AReferenceOfAnotherViewIsRefusedAndTheNextIsTaken)
{
    // Sheet (300, 50) is the origin of the other view, where its point lies.
    Play("select a b c\n start KOVCenterLineRefCmd\n click 300 50");
    EXPECT_THAT(All("centerLine"), IsEmpty());
    EXPECT_TRUE(IsRunning());
    Play("click 130 80");
    EXPECT_THAT(Texts("centerLine", "reference"), ElementsAre("l", "l", "l"));
}

TEST_F(CenterLineWithReference, AnIndicatedPointTakesItsCenterLineOrGoesWithTheCommand)
{
    // The point at (0, 0) is the one of the other view, present throughout; the click adds (100,
    // 100), which escape takes away again.
    Play("start KOVCenterLineRefCmd\n click 200 150");
    EXPECT_THAT(Points("point", "at"), UnorderedElementsAre(IsAt(0, 0), IsAt(100, 100)));
    Play("escape");
    EXPECT_THAT(Points("point", "at"), ElementsAre(IsAt(0, 0)));

    // Sheet (115, 50) is (15, 0) in front, on the rim of a.
    Play("start KOVCenterLineRefCmd\n click 200 150\n click 115 50");
    EXPECT_THAT(Points("centerLine", "centre"), ElementsAre(IsAt(100, 100)));
    EXPECT_THAT(Texts("centerLine", "reference"), ElementsAre("a"));
    EXPECT_EQ(KOVIOwner_var(Only("centerLine").object)->GetOwner(), "PureIntDrw");
    EXPECT_THAT(Points("point", "at"), UnorderedElementsAre(IsAt(0, 0), IsAt(100, 100)));
}

TEST_F(CenterLineWithReference, APickedPointCountsOnlyAlone)
{
    // Picked together with a circle, p gets no center line; picked alone, it does.
    Play("point p 70 0\n select a p\n start KOVCenterLineRefCmd\n click 130 80");
    EXPECT_THAT(Points("centerLine", "centre"), ElementsAre(IsAt(10, 0)));
    Play("select p\n start KOVCenterLineRefCmd\n click 130 80");
    EXPECT_THAT(Points("centerLine", "centre"), ElementsAre(IsAt(10, 0), IsAt(70, 0)));
}

TEST_F(CenterLineWithReference, EveryBranchOfACenterLineTurnedByACircleIsDrawnFromItsCentre)
{
    // Holes all round a bolt circle, so that the arcs turn both ways in every quadrant; a chain line drawn from its
    // tip would reach the centre on a gap.
    const KOVMathPoint2D pivot{150, 100};
    const double pitchRadius = 40;
    Play("circle pivot 150 100 10");
    for (int hole = 0; hole < 8; ++hole) {
        // The 10 degrees keep the holes off the axes through the pivot.
        const KOVMathPoint2D centre = pivot + KOVMathVector2D::Polar(KOVToRadians(45 * hole + 10), pitchRadius);
        const std::string name = "hole" + std::to_string(hole);
        Play("circle " + name + " " + std::to_string(centre.x) + " " + std::to_string(centre.y) + " 4\n select " +
             name + "\n start KOVCenterLineRefCmd\n click 260 150");
    }
    ASSERT_EQ(All("centerLine").size(), 8u);
    for (const Item& line : All("centerLine")) {
        const KOVMathPoint2D centre = line.Point("centre");
        const std::vector<KOVMathPoint2D> ends = line.Points("ends");
        const std::vector<KOVHandle<KOV2DCurveRep>> branches = DrawnBy<KOV2DCurveRep>(line);
        // The loop below indexes both lists by end, so a difference in size has to stop the test
        // here.
        ASSERT_EQ(branches.size(), ends.size());
        for (std::size_t end = 0; end < ends.size(); ++end) {
            SCOPED_TRACE("branch " + std::to_string(end + 1));
            const KOVMathCurve2D& branch = branches[end]->GetCurve();
            EXPECT_THAT(branch.StartPoint(), IsAt(centre.x, centre.y, 1e-6));
            EXPECT_THAT(branch.EndPoint(), IsAt(ends[end].x, ends[end].y, 1e-6));
            // Branches 2 and 4 are arcs about the pivot. A straight one, 4 + 3 = 7 long, would
            // have its middle about 0.15 outside the pitch circle.
            if (end % 2 == 1) {
                EXPECT_NEAR(branch.MidPoint().DistanceTo(pivot), pitchRadius, 1e-3);
            }
        }
    }
}
