/*
 * Checks the plain center line command: what it marks, in which view the line goes, how it looks
 * and what is left after a refusal. A script draws elements and starts the command, which marks a
 * selection at once or else waits for a click or a trap. Results are read back mainly as centres,
 * in coordinates of the view that holds the line, beside messages and undo titles. The last test
 * leaves the command aside and calls the selection analysis directly.
 */
#include "KOVAnalyzeSOForDressup.h"
#include "drawing/DressUp.h"
#include "drawing/PropertyToolbar.h"
#include "support/DrawingTest.h"

using namespace testing;

class CenterLine : public DrawingTest
{
protected:
    std::vector<KOVMathPoint2D> Centres() const { return Points("centerLine", "centre"); }
    KOVIDrwPropTBManager_var Toolbar() const { return &user->Editor(); }
};

TEST_F(CenterLine, AClickInEmptySpaceMakesAPointInTheViewWithItsCenterLine)
{
    Play("view front 100 50 scale 2\n start KOVCenterLineCmd");
    EXPECT_THAT(Toolbar()->GetElementKinds(), ElementsAre("CenterLine"));
    EXPECT_THAT(Prompt(), HasSubstr("circle"));

    // At scale 2, sheet (120, 70) is (20, 20) / 2 = (10, 10) in the view.
    Play("click 120 70");
    EXPECT_THAT(Only("point").Point("at"), IsAt(10, 10));
    EXPECT_THAT(Centres(), ElementsAre(IsAt(10, 10)));
    EXPECT_EQ(KOVIOwner_var(Only("centerLine").object)->GetOwner(), "PureIntDrw");
    EXPECT_FALSE(IsRunning());
    EXPECT_TRUE(Toolbar()->GetElementKinds().IsEmpty());

    // Sheet (137, 75) is (18.5, 12.5) in the view, which snapping turns into (20, 10). Only one
    // point is listed because the undo removed the first.
    Play("undo\n set DraftingOptions SnapToGrid 1\n start KOVCenterLineCmd\n click 137 75");
    EXPECT_THAT(Points("point", "at"), ElementsAre(IsAt(20, 10)));
}

TEST_F(CenterLine, TheSelectionIsMarkedAtOnceInItsOrderAsOneUndoEntry)
{
    // Center lines come in the order of the select line, c, a, b, not in that of drawing. The
    // point, picked along with curves, and the line l get none.
    Play(R"(circle a 50 50 10
            circle b 90 50 5
            ellipse c 130 50 12 6
            point p 10 10
            line l 0 0 0 99
            select c p l a b
            start KOVCenterLineCmd)");
    // Kept from before the undo, to show that redo brings back the same object and not merely an
    // equal one.
    const std::vector<Item> made = All("centerLine");
    EXPECT_THAT(Centres(), ElementsAre(IsAt(130, 50), IsAt(50, 50), IsAt(90, 50)));
    EXPECT_THAT(UndoTitles(), ElementsAre("Create center line"));

    Play("undo");
    EXPECT_THAT(Centres(), IsEmpty());
    EXPECT_FALSE(made[0].object.IsAlive());
    Play("redo");
    ASSERT_THAT(Centres(), SizeIs(3));
    EXPECT_TRUE(All("centerLine")[0].object == made[0].object);
}

TEST_F(CenterLine, PicksAPointBeforeACurveTrapsSeveralAndFollowsItsCircle)
{
    // This view maps (x, y) to sheet (200 - 2y, 100 + 2x). The click at (200, 130) is exactly on
    // the rim of the hole, yet the point 0.4 away wins. The trap ends at y = 125, short of that
    // point, and still takes the hole, whose rim reaches 130.
    Play(R"(view turned 200 100 scale 2 angle 90
            circle hole 10 0 5
            point near 15.2 0
            start KOVCenterLineCmd
            click 200 130
            start KOVCenterLineCmd
            drag 185 105 215 125)");
    EXPECT_THAT(Centres(), ElementsAre(IsAt(15.2, 0), IsAt(10, 0)));

    // The center line must follow to the new centre (0, 30). Its end is at radius 8 plus 1.5, an
    // extension of 3 on the sheet at scale 2.
    KOVI2DCurve_var(user->Find("hole"))->SetCurve(KOVMathArc2D{{0, 30}, 8});
    const KOVIDrwCenterLine_var line = All("centerLine")[1].object;
    EXPECT_THAT(line->GetSegments().front().end, IsAt(9.5, 30));
    // Sheet (140, 117) is (8.5, 30) in the view, between the rim at 8 and the line's end at 9.5.
    Play("click 140 117");
    EXPECT_TRUE(All("centerLine")[1].selected);
}

TEST_F(CenterLine, ALockedViewTakesNothingAndSaysNothing)
{
    // One click falls on the rim of the hole and the other in empty space, so neither marking nor
    // making a point is possible. The single item left is the hole.
    Play(R"(view front 100 50
            circle hole 0 0 10
            lock front
            start KOVCenterLineCmd
            click 110 50
            start KOVCenterLineCmd
            click 200 200)");
    EXPECT_THAT(All(), SizeIs(1));
    EXPECT_THAT(MessageKeys(), IsEmpty());
    EXPECT_THAT(UndoTitles(), IsEmpty());
    EXPECT_FALSE(IsRunning());
}

TEST_F(CenterLine, CirclesOfOtherViewsAreMarkedInTheFirstWithOneWarning)
{
    // All three lines go to the view of a, the first selected, so b becomes (100 + 2 * 10, 2 * 10)
    // = (120, 20). The lock on the view of b and c doesn't matter, as nothing is added there.
    Play(R"(view left 0 0
            circle a 10 10 5
            view right 100 0 scale 2
            circle b 10 10 5
            circle c 30 10 5
            lock right
            select a b c
            start KOVCenterLineCmd)");
    EXPECT_THAT(Centres(), ElementsAre(IsAt(10, 10), IsAt(120, 20), IsAt(160, 20)));
    EXPECT_THAT(MessageKeys(), ElementsAre("KOVVelCtrlNonAssoc"));
}

TEST_F(CenterLine, ARefusedCircleStopsNoOtherAndOnlyItsWarningIsShown)
{
    // The first circle still decides the view although it is refused: b is marked at (110, 10),
    // outside its own view. The warning about other views gives way to that of the refusal.
    Play(R"(circle far 2000000 0 5
            view right 100 0
            circle b 10 10 5
            select far b
            start KOVCenterLineCmd)");
    EXPECT_THAT(Centres(), ElementsAre(IsAt(110, 10)));
    EXPECT_THAT(MessageKeys(), ElementsAre("KOVVelCenterLineCreationFailed"));
    EXPECT_FALSE(IsRunning());
}

TEST_F(CenterLine, ARefusedCenterLineLeavesNoPointBehind)
{
    // At this scale the click is 1e8 units from the view's origin. The point made for the click
    // must go with the refused line, and no undo entry may stay.
    Play("view tiny 0 0 scale 0.000001\n start KOVCenterLineCmd\n click 100 100");
    EXPECT_THAT(All(), IsEmpty());
    EXPECT_THAT(MessageKeys(), ElementsAre("KOVVelCenterLineCreationFailed"));
    EXPECT_THAT(UndoTitles(), IsEmpty());
}

TEST_F(CenterLine, TakesTheToolbarsLineUnlessTheStandardIsOldOrTheToolbarOff)
{
    // With standard 2 only the color comes from the toolbar, while line type and width keep their
    // defaults. An inactive toolbar gives nothing, not even the color.
    const struct
    {
        int standard;
        bool active;
        KOVLineType lineType;
        int width;
        KOVColor color;
    } cases[] = {{3, true, KOVLineType::Dashed, 2, KOVColors::Red},
                 {2, true, KOVLineType::Chain, 1, KOVColors::Red},
                 {3, false, KOVLineType::Chain, 1, KOVColors::Black}};
    for (const auto& expected : cases) {
        Restart();
        Toolbar()->ChooseVisProperties({KOVColors::Red, KOVLineType::Dashed, 2});
        Toolbar()->SetActive(expected.active);
        Play("set DraftingStandard Number " + std::to_string(expected.standard) +
             "\n start KOVCenterLineCmd\n click 50 50");

        const auto values = KOVIVisProperties_var(Only("centerLine").object)
                                ->GetPropertiesAtt(KOVVisPropertyType::All, KOVVisGeomType::Line);
        EXPECT_EQ(values, (KOVVisPropertiesValues{expected.color, expected.lineType, expected.width}));
    }
}

TEST_F(CenterLine, ALockedBackgroundIsPickedOnlyFromWithin)
{
    // The second click is 9.9 from the centre of the frame, 0.1 off its rim. With the main view
    // active the frame isn't picked, so a point is made there instead. That line is listed first
    // although it is made second.
    Play(R"(set DraftingOptions LockBackgroundView 1
            activate "Background View"
            circle frame 50 50 10
            start KOVCenterLineCmd
            click 60 50
            activate "Main View"
            start KOVCenterLineCmd
            click 43 57)");
    EXPECT_THAT(Centres(), ElementsAre(IsAt(43, 57), IsAt(50, 50)));
}

TEST_F(CenterLine, ASiblingLibraryGetsOneRecordForEachCircleEllipseAndPoint)
{
    Play("ellipse e 1 2 5 3 angle 53\n line l 0 0 9 9\n point p 7 8\n select e l p");
    KOVRawCollPV list;
    KOVAnalyzeSOForDressup::AnalyzeSO(nullptr, &list);
    // Adds to the list that the null selection left empty; the line gets no record.
    KOVAnalyzeSOForDressup::AnalyzeSO(user->Editor().GetCSO(), &list);
    ASSERT_EQ(list.Size(), 2);
    // The list counts from 1. The caller owns the records, so the unique_ptrs delete them.
    const std::unique_ptr<KOVAnalyzeSOForDressup> ellipse(static_cast<KOVAnalyzeSOForDressup*>(list[1])),
        point(static_cast<KOVAnalyzeSOForDressup*>(list[2]));

    EXPECT_DOUBLE_EQ(ellipse->GetRad(), 5);
    // The record of a point has no radius, hence -1, and keeps its object through this call.
    point->ReplaceObject(4, nullptr);
    EXPECT_EQ(point->GetRad(), -1);
    EXPECT_EQ(point->GetY(), 8);
    EXPECT_EQ(point->GetObject(), user->Find("p").Impl());
}
