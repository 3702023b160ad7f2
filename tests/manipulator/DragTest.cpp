/*
 * Plays pointer drags on dimensions and compares the resulting lines, values, leaders and arcs
 * with numbers worked out in advance. The scripts given to Play draw the geometry and move the
 * pointer in sheet coordinates, while LineStart, ValueAt and Named give the result in the
 * coordinates of the dimension's own view. The first tests grab one dimension or a member of a
 * system, the later ones a selection of several, where the grabbed dimension sets the movement and
 * the others take it over in their own way. Tests that loop over cases call Restart before they
 * draw, so that names such as "d" can be used again.
 */
#include "ManipulatorTest.h"

using namespace testing;

namespace {

using DimensionDrag = ManipulatorTest;
using GroupDrag = ManipulatorTest;

// The two lines leave (0, 0) together, the second towards (30, 40), and enclose 53.13 degrees. The
// arc passes through (24, 18), so its radius is 30.
constexpr const char* corner = R"(line level 0 0 60 0
                                  line slope 0 0 30 40
                                  dimension d angle level slope at 24 18)";

TEST_F(DimensionDrag, OfTheLineIsOneUndoStepAndAPressIsNone)
{
    DrawLength();
    // A press without movement must leave the undo list empty, also when it is repeated on the
    // same spot.
    Play("click 30 20\n click 30 20");
    EXPECT_THAT(UndoTitles(), IsEmpty());

    Play("drag 30 20 30 35");
    EXPECT_THAT(LineStart(), IsAt(0, 35));
    EXPECT_THAT(UndoTitles(), ElementsAre("Move dimension"));
    EXPECT_TRUE(Named("d").selected);

    Play("undo");
    EXPECT_THAT(LineStart(), IsAt(0, 20));
    Play("redo");
    EXPECT_THAT(LineStart(), IsAt(0, 35));
}

TEST_F(DimensionDrag, FollowsThePointerInAMovedScaledAndTurnedView)
{
    Play("view v 200 50 scale 2 angle 90");
    DrawLength();
    // A point (x, y) of the view lies on the sheet at (200 - 2y, 50 + 2x). The press at (160, 110)
    // therefore hits (30, 20), and the release at (130, 110) means y = 35. Another view has been
    // made last, so the drag has to be read in the view of the dimension and not in the latest
    // one.
    Play("view other 10 10\n drag 160 110 130 110");
    EXPECT_THAT(LineStart(), IsAt(0, 35));
    EXPECT_THAT(UndoTitles(), ElementsAre("Move dimension"));
    // A blanking counts in sheet units: it is subtracted as it stands, without the scale of 2. The
    // quarter turn of the view makes it point along -x.
    EXPECT_THAT(Handle("MoveBlanking1"), IsAt(200 - Named("d").Point("blankings").x, 50));
    Play("undo");
    EXPECT_THAT(LineStart(), IsAt(0, 20));
    Play("redo");

    // The view moves and the dimension itself is not touched, yet the handle has to go along.
    KOVDftModelToolbox::FindMakeup(user->FindView("v"))->SetPosition({200, 60});
    EXPECT_DOUBLE_EQ(Handle("MoveBlanking1").y, 60);
}

TEST_F(DimensionDrag, ChangesTheArcOfAnAngleAndTurnsARadiusOrADiameter)
{
    Play(corner);
    // (28.8, 8.4) is 30 from the apex and (48, 14) is 50 from it in the same direction, so the arc
    // grows while the measured angle stays.
    Play("drag 28.8 8.4 48 14");
    EXPECT_NEAR(LineStart().DistanceTo({0, 0}), 50, 1e-6);
    EXPECT_NEAR(Named("d").Number("value"), 53.1301, 1e-3);

    for (const std::string type : {"radius", "diameter"}) {
        Restart();
        // The pointer makes a quarter turn about the centre at a distance of 14. The line still
        // ends on the circle, at 100 + 20.
        Play("circle c 100 100 20\n dimension d " + type + " c at 110 100\n drag 114 100 100 114");
        EXPECT_THAT(LineEnd(), IsAt(100, 120)) << type;
    }
}

TEST_F(DimensionDrag, OfAConeDiameterFollowsThePointerWhileItIsMadeAndOnceItIsSelected)
{
    const auto line = [&] { return Only("dimension").Points("line"); };
    // At x = 20 the upper line has y = 22 - 12 * 20 / 45 = 16.667 and the lower one its mirror
    // image, so the two clicks hit the lines.
    Play(R"(line upper 0 22 45 10
            line lower 0 -22 45 -10
            start KOVDrwQuickDimCmdNew
            click 20 16.667
            click 20 -16.667
            menu DiameterCone
            move 60 0)");
    EXPECT_EQ(Only("dimension").Number("type"), int(KOVDrwDimType::DiameterCone));
    // The line takes its x from the pointer, while its end keeps the 22 of the upper line's wide
    // end.
    EXPECT_THAT(line().front(), IsAt(60, 22));

    Play("click 80 0");
    ASSERT_TRUE(Only("dimension").selected);
    // The x of the release counts and its y of 5 does not. The creation and this drag make the two
    // undo entries.
    Play("drag 80 0 70 5");
    EXPECT_THAT(line().front(), IsAt(70, 22));
    EXPECT_THAT(UndoTitles(), SizeIs(2));
}

TEST_F(DimensionDrag, SnapsAsTheOptionsAndShiftSay)
{
    struct Case
    {
        const char* options;
        const char* keys;
        // The y expected of the dimension line after the release at (72, 33).
        double line;
        // The x expected of the value: 50 is the middle of the line, 72 the place of the pointer.
        double value;
    };
    // Shift reverses the snapping: with DimSnap 1 it frees the value to 72, with DimSnap 0 it
    // draws it to 50. The grid of 10 takes the line from 33 to 30, and shift lifts that as well.
    const Case cases[] = {
        {"DimSnap 1", "", 33, 50},
        {"DimSnap 1", "shift", 33, 72},
        {"DimSnap 0", "", 33, 72},
        {"DimSnap 0", "shift", 33, 50},
        {"DimSnapValue 0", "", 33, 72},
        {"DimSnapOnGrid 1", "", 30, 50},
        {"DimSnapOnGrid 1", "shift", 33, 72},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(std::string(each.options) + " " + each.keys);
        Restart();
        Play(std::string("set DraftingOptions GridSpacing 10.0\n set DraftingOptions ") + each.options);
        DrawLength();
        Play(std::string("drag 30 20 72 33 ") + each.keys);
        EXPECT_NEAR(LineStart().y, each.line, 1e-6);
        EXPECT_NEAR(ValueAt().x, each.value, 1e-6);
    }
}

TEST_F(DimensionDrag, MovesOnlyTheGrabbedPartWhenAsked)
{
    Play("set DraftingOptions DimMoveSubPart 1");
    DrawLength();
    // With the option on, dragging the value uses the x of 80 and leaves the line at 20. The drag
    // of the line below does the reverse.
    user->Drag(OnValue(), {80, 40});
    EXPECT_NEAR(ValueAt().x, 80, 1e-6);
    EXPECT_THAT(LineStart(), IsAt(0, 20));

    Play("drag 30 20 10 35");
    EXPECT_NEAR(ValueAt().x, 80, 1e-6);
    EXPECT_THAT(LineStart(), IsAt(0, 35));
}

TEST_F(DimensionDrag, ByAHandleMovesItsPartWithoutAJump)
{
    Play("set DraftingOptions MoveValueMod 1\n set DraftingOptions MoveDimLineMod 1");
    DrawLength("value-at 20 20\n select d");
    // The press is 0.5 beside the handle and this offset is kept, so a release at 30.5 puts the
    // value at 30. The y of 50 must not lift the line.
    user->Drag(Handle("DimMoveValueHandle") + KOVMathVector2D{0.5, 0}, {30.5, 50});
    EXPECT_NEAR(ValueAt().x, 30, 1e-6);
    EXPECT_THAT(LineStart(), IsAt(0, 20));

    user->Drag(Handle("DimMoveDimLineHandle"), {70, 45});
    EXPECT_NEAR(ValueAt().x, 30, 1e-6);
    EXPECT_THAT(LineStart(), IsAt(0, 45));
    EXPECT_THAT(UndoTitles(), SizeIs(2));
}

TEST_F(DimensionDrag, TurnsALeaderAndSnapsItsAngle)
{
    // Options, and the leader angle expected after a turn to 50 degrees. With a step of 15 the
    // nearest multiple is 45.
    const std::pair<const char*, double> cases[] = {
        {"RotSnapAuto 0", 50},
        // Without a step there is nothing to snap to.
        {"RotSnapAuto 1", 50},
        {"RotSnapAuto 1\n set DraftingOptions RotSnapAngle 15.0", 45},
    };
    for (const auto& [options, angle] : cases) {
        Restart();
        Play(std::string("set DraftingOptions ") + options);
        DrawLength("carrier leader");
        const std::vector<KOVMathPoint2D> leader = Named("d").Points("leader");
        // The press lies on the first part of the leader, and the release is seen from its first
        // point at 50 degrees. The dimension line has to stay where it is.
        user->Drag(KOVInterpolate(leader[0], leader[1], 0.3), leader[0] + KOVMathVector2D::Polar(KOVToRadians(50), 30));
        EXPECT_NEAR(KOVIDrwDimDimensionLine_var(user->Find("d"))->GetLeaderAngle(), angle, 1e-6) << options;
        EXPECT_THAT(LineStart(), IsAt(0, 20));
    }
}

TEST_F(DimensionDrag, OfALeaderInTwoPartsMovesTheLineOrStretchesTheLeader)
{
    DrawLength("carrier leader-two-parts");
    const auto leader = [&] { return Named("d").Points("leader"); };
    const KOVMathPoint2D onLeader = KOVMidpoint(leader()[0], leader()[1]);
    // Grabbed on its first part, the leader takes the dimension line along, from 20 to 30.
    user->Drag(onLeader, onLeader + KOVMathVector2D{0, 10});
    EXPECT_THAT(LineStart(), IsAt(0, 30));

    user->Drag(Handle("DimMoveLeaderHandle"), {80, 60});
    EXPECT_THAT(leader()[1], IsAt(80, 60));

    Play("set DraftingOptions DimMoveSubPart 1");
    // With the option on, a drag near the last point of the leader brings the knee to the height
    // of the pointer and no longer moves the line.
    user->Drag(leader()[2] - KOVMathVector2D{0.5, 0.9}, {0, 75});
    EXPECT_THAT(leader()[1], IsAt(95, 75));
    EXPECT_THAT(LineStart(), IsAt(0, 30));
}

TEST_F(DimensionDrag, MovesTheKneeOfALineInTwoPartsAndTheFalseCentreOfARadius)
{
    Play(R"(set DraftingOptions Move2dPartMod 1
            circle c 100 100 10
            dimension d radius c at 120 120 carrier two-parts
            select d)");
    user->Drag(Handle("DimMove2dPartHandle"), {140, 140});
    // The handle comes to rest 1 beside the release point in x.
    EXPECT_THAT(Handle("DimMove2dPartHandle"), IsAt(141, 140, 0.01));

    Play(R"(arc big 0 0 200 20 60
            dimension far radius big at 150 130 foreshortened 120 90
            select far
            drag 120 90 110 85)");
    EXPECT_THAT(Named("far").Point("falseCentre"), IsAt(110, 85));
}

TEST_F(DimensionDrag, OfAStackMovesAllItsLinesOnceAndKeepsTheGrabbedOneUnderThePointer)
{
    for (const std::string selection : {"", "select s", "select s.1 s.2"}) {
        // The lines lie at y = 10 and 20, and whichever is grabbed, both have to rise by 15. A
        // member moved once for itself and once with its system would end another 15 higher.
        for (const std::string drag : {"drag 10 10 10 25", "drag 70 20 70 35"}) {
            SCOPED_TRACE(selection + " " + drag);
            Restart();
            Play(R"(point a 0 0
                    point b 40 0
                    point c 100 0
                    dimension-system s stacked a b c at 20 10
                 )" +
                 selection);
            Play(drag);
            EXPECT_THAT(LineStart("s.1"), IsAt(0, 25));
            EXPECT_THAT(LineStart("s.2"), IsAt(0, 35));
            EXPECT_NEAR(ValueAt("s.1").x, 20, 1e-6);
            Play("undo");
            EXPECT_THAT(LineStart("s.2"), IsAt(0, 20));
        }
    }
}

TEST_F(DimensionDrag, OfAStackBeyondTheBreaksOfItsViewFollowsThePointer)
{
    // The break in x begins at 50 and takes out 200. The first dimension ends before it and
    // measures 40; the second is drawn up to x = 100 but measures 100 + 200 = 300. The 30 taken
    // out in y must not be added to the 15 of the drag.
    Play(R"(view v 100 100
            generated a point 0 0
            generated b point 40 0
            generated c point 100 0
            dimension-system s stacked a b c at 20 10
            break x 50 200
            break y 5 30
            drag 110 110 110 125)");
    EXPECT_THAT(LineStart("s.1"), IsAt(0, 25));
    EXPECT_THAT(LineEnd("s.2"), IsAt(100, 35));
    EXPECT_DOUBLE_EQ(Named("s.1").Number("value"), 40);
    EXPECT_DOUBLE_EQ(Named("s.2").Number("value"), 300);
}

TEST_F(DimensionDrag, MovesOneLineOfAStackThatDoesNotKeepItsSpacing)
{
    Play("point a 0 0\n point b 40 0\n point c 100 0\n dimension-system s stacked a b c at 20 10");
    // Without the spacing to keep, the grabbed line goes from 20 to 45 alone.
    KOVIDrwStackedDimSystem_var(user->Find("s"))->SetKeepsSpacing(false);
    Play("drag 10 20 10 45");
    EXPECT_THAT(LineStart("s.1"), IsAt(0, 10));
    EXPECT_THAT(LineStart("s.2"), IsAt(0, 45));
}

TEST_F(DimensionDrag, OfASystemOfAnglesChangesEveryArcAndKeepsTheGrabbedOneUnderThePointer)
{
    const struct
    {
        const char* kind;
        const char* drag;
        // Distances expected of the two arcs from the apex. Chained arcs share one radius, which
        // goes from 30 to 50. Stacked arcs stay 10 apart, so pulling the second from 40 to 50
        // takes the first from 30 to 40.
        std::array<double, 2> radii;
    } cases[] = {
        {"chained", "drag 28.8 8.4 48 14", {50, 50}},
        // Its second arc is 40 from the apex.
        {"stacked", "drag 0 40 0 50", {40, 50}},
    };
    for (const auto& [kind, drag, radii] : cases) {
        Restart();
        Play(std::string(R"(line a 0 0 60 0
                            line b 0 0 30 40
                            line c 0 0 0 60
                            dimension-system s )") +
             kind + " a b c at 24 18\n" + drag);
        EXPECT_NEAR(LineStart("s.1").DistanceTo({0, 0}), radii[0], 1e-6) << kind;
        EXPECT_NEAR(LineStart("s.2").DistanceTo({0, 0}), radii[1], 1e-6) << kind;
    }
}

TEST_F(GroupDrag, MovesEachLineAndValueFromItsOwnPlaceInItsOwnView)
{
    DrawLength();
    // A movement of 10 on the sheet is 5 in the view of scale 2, so the line of e goes from 10 to
    // 15. The radius keeps its end on the circle at 310 and does not turn with a shifted line.
    Play(R"(circle hole 300 200 10
            dimension r radius hole at 305 200
            view v 100 100 scale 2
            line other 0 0 50 0
            dimension e length other at 25 10
            select d e r
            drag 30 20 30 30)");
    EXPECT_THAT(LineStart("d"), IsAt(0, 30));
    EXPECT_THAT(LineStart("e"), IsAt(0, 15));
    EXPECT_THAT(LineEnd("r"), IsAt(310, 200));
    EXPECT_THAT(UndoTitles(), SizeIs(1));

    // In the same way 20 on the sheet takes the value of d from 50 to 70 and that of e from 25 to
    // 35.
    user->Drag(OnValue(), OnValue() + KOVMathVector2D{20, 0});
    EXPECT_NEAR(ValueAt("d").x, 70, 1e-6);
    EXPECT_NEAR(ValueAt("e").x, 35, 1e-6);
}

TEST_F(GroupDrag, MakesNothingJumpWhereverItIsGrabbed)
{
    // The second drag starts 0.3 above the line, yet the parallel dimension rises by 15, from the
    // line's 20 to the pointer's 35, and not by 14.7. The upright one takes the 3 in x instead.
    for (const char* drag : {"drag 70 20 73 35", "drag 1.5 20.3 4.5 35"}) {
        Restart();
        DrawLength();
        Play(R"(line level 0 100 100 100
                dimension parallel length level at 50 120
                line plumb 200 0 200 100
                dimension square length plumb at 220 50
                select d parallel square)");
        Play(drag);
        EXPECT_THAT(LineStart("parallel"), IsAt(0, 135)) << drag;
        EXPECT_THAT(LineStart("square"), IsAt(223, 0)) << drag;
    }
}

TEST_F(GroupDrag, MovesEachKneeFromItsOwnPlace)
{
    DrawLength("carrier two-parts");
    Play("line other 0 100 150 100\n dimension e length other at 50 120 carrier two-parts\n select d e");
    // The press is 0.5 off, but the grabbed knee lands on the pointer. Both knees end 20 beyond
    // the end of their line, at 100 + 20 and 150 + 20.
    Play("drag 110.5 20 120 20");
    EXPECT_THAT(Named("d").Points("leader")[1], IsAt(120, 20));
    EXPECT_THAT(Named("e").Points("leader")[1], IsAt(170, 120));
}

TEST_F(GroupDrag, TurnsADiameterByMoreThanAQuarterAndKeepsTheSideOfItsValue)
{
    // Seen from the centre, (88, 116) is (-12, 16), a turn of 126.87 degrees. On the circle of
    // radius 5 this gives (200 - 3, 100 + 4); a flip to the opposite end would give (203, 96).
    Play(R"(circle c 100 100 20
            dimension d diameter c at 110 100
            circle other 200 100 5
            dimension e diameter other at 205 100
            select d e
            drag 114 100 88 116)");
    EXPECT_THAT(LineEnd("e"), IsAt(197, 104));
}

TEST_F(GroupDrag, TurnsRadiiAndDiametersByTheSameAngle)
{
    for (const std::string grabbed : {"radius", "diameter"}) {
        Restart();
        Play("circle c 100 100 20\n dimension d " + grabbed + " c at 110 100");
        // The pointer turns from (16, 0) to (12, 9), by 36.87 degrees. The end of d goes to 20 *
        // (0.8, 0.6) from its centre. The radius e starts at 90 degrees and arrives at 126.87,
        // which is 10 * (-0.6, 0.8) from its own centre.
        Play(R"(circle other 200 100 10
                dimension e radius other at 200 105
                select d e
                drag 116 100 112 109)");
        EXPECT_THAT(LineEnd("d"), IsAt(116, 112)) << grabbed;
        EXPECT_THAT(LineEnd("e"), IsAt(194, 108)) << grabbed;
    }
}

TEST_F(GroupDrag, GrowsAnglesAlikeAndLeavesAFlatOneAlone)
{
    Play(corner);
    // The grabbed arc grows from 30 to 40, so e grows by the same 10, from 20 to 30. The lines c
    // and k are almost opposite, and the arc between them has to keep its radius of 20.
    Play(R"(line a 200 0 260 0
            line b 200 0 200 60
            dimension e angle a b at 212 16
            line c 100 200 160 200
            line k 100 200 40 200.003
            dimension flat angle c k at 100 220
            select d e flat
            drag 28.8 8.4 38.4 11.2)");
    EXPECT_NEAR(LineStart("e").DistanceTo({200, 0}), 30, 1e-6);
    EXPECT_NEAR(LineStart("flat").DistanceTo({100, 200}), 20, 1e-3);
}

} // namespace
