/*
 * Drives the chamfer dimension command through both of its ways of working. With detection, moving
 * over a line looks for the two lines that bound it and marks all three, and one click creates the
 * dimension; without it, the chamfer and its base lines are picked one by one. The dimension then
 * stays in hand, where it follows the pointer and takes format choices, until a click in empty
 * space or another command keeps it or Escape drops it. Tests read the preview marks before the
 * click and the dimension's described fields after it. Most of them set the drafting options
 * first, since those decide which way is taken.
 */
#include "dialog/User.h"
#include "drawing/PropertyToolbar.h"
#include "support/DrawingTest.h"
#include "system/Catalog.h"
#include "visualisation/Painter.h"

using namespace testing;

namespace {

/// A corner cut by a chamfer of 10 x 10 at 45 degrees, in the main view.
constexpr const char* Corner = R"(line a 0 0 40 0
                                  line c 40 0 50 10
                                  line b 50 10 50 40
                                  )";

// Matches one preview mark by its icon and by its place on the sheet, within a millionth.
MATCHER_P2(IconAt, icon, at, "")
{
    return arg.icon == icon && arg.at.IsNear(at, 1e-6);
}

} // namespace

class ChamferDimension : public DrawingTest
{
protected:
    std::vector<replay::PreviewMark> Preview() const { return replay::PreviewMarks(*user); }

    // A length may be described as a whole number or as a real one, so both kinds are read. The
    // first one runs along the bounding line that was taken first.
    static std::vector<double> Lengths(const Item& chamfer)
    {
        std::vector<double> lengths;
        for (const KOVDescribedValue& length : std::get<KOVDescribedValue::List>(chamfer.Field("lengths").value))
            lengths.push_back(std::holds_alternative<int>(length.value) ? std::get<int>(length.value)
                                                                        : std::get<double>(length.value));
        return lengths;
    }
};

// The marks stand on the chamfer's middle (45, 5), then on its corner with the line nearer to the
// pointer, then on the other corner. Creating, dragging and reformatting make one undo entry
// together.
TEST_F(ChamferDimension, ARecognisedChamferIsDimensionedByOneClickAndDraggedUntilAClickInEmptySpace)
{
    Play(Corner);
    Play("start KOVDrwChamferDimCmd\n move 41 1\n move 42 2");
    EXPECT_THAT(Preview(), ElementsAre(IconAt("S_DrwParent1", KOVMathPoint2D{45, 5}),
                                       IconAt("S_DrwParent2", KOVMathPoint2D{40, 0}),
                                       IconAt("S_DrwParent3", KOVMathPoint2D{50, 10})));

    Play("click 42 2");
    Item chamfer = Only("dimension");
    EXPECT_EQ(chamfer.Number("type"), 14);
    EXPECT_THAT(Lengths(chamfer), ElementsAre(10, 10));
    EXPECT_EQ(chamfer.Number("value"), 10);
    EXPECT_NEAR(chamfer.Number("angle"), 45, 1e-9);
    EXPECT_EQ(chamfer.Number("chamferFormat"), 2);
    EXPECT_EQ(chamfer.Number("chamferRepresentation"), 2);
    EXPECT_EQ(chamfer.Text("text"), "10 x 10");

    // The line follows the pointer, parallel to the chamfer.
    Play("move 60 30");
    const std::vector<KOVMathPoint2D> line = Only("dimension").Points("line");
    ASSERT_THAT(line, SizeIs(2));
    // A zero cross product with the offset from the line's start to the pointer means that the
    // pointer is on the line.
    EXPECT_NEAR((line[1] - line[0]).Cross(KOVMathPoint2D{60, 30} - line[0]), 0, 1e-9);
    // The chamfer runs along (1, 1), so a zero cross product with that vector means parallel.
    EXPECT_NEAR(std::abs((line[1] - line[0]).Cross(KOVMathVector2D{1, 1})), 0, 1e-9);

    Play("menu AngleLength");
    chamfer = Only("dimension");
    EXPECT_EQ(chamfer.Number("chamferFormat"), 4);
    EXPECT_EQ(chamfer.Text("text"), "45° x 10");
    Play("menu TwoSymbols");
    EXPECT_EQ(Only("dimension").Number("chamferRepresentation"), 3);

    Play("click 100 100");
    EXPECT_FALSE(IsRunning());
    EXPECT_TRUE(Only("dimension").selected);
    EXPECT_THAT(UndoTitles(), ElementsAre("Create chamfer dimension"));

    // The format chosen is the next run's.
    Play("undo\n start KOVDrwChamferDimCmd\n move 42 2\n click 42 2\n click 100 100");
    EXPECT_EQ(Only("dimension").Text("text"), "45° x 10");
}

// The other tests read where the marks are said to be; this one draws them and checks where the
// pictures really land.
TEST_F(ChamferDimension, EachMarkStandsOnItsPoint)
{
    /// Where the viewer puts the lower left corner of each picture.
    struct Corners : KOVRepPainter
    {
        void DrawCurve(const KOVMathCurve2D&, const KOVPen&) override {}
        void DrawSymbol(KOVMathPoint2D, KOVSymbol, double, const KOVPen&) override {}
        void FillPolygon(const std::vector<std::vector<KOVMathPoint2D>>&, const KOVPen&) override {}
        void DrawText(const KOVTextShape&, const KOVPen&) override {}
        void DrawImage(const KOVEncodedImage&, const KOVMathTransformation2D& placement, const KOVPen&) override
        {
            // The placement applied to the origin gives the picture's corner on the sheet.
            // ElementsAre also checks the order and that no further picture is drawn.
            corners.push_back(placement * KOVMathPoint2D{});
        }
        std::vector<KOVMathPoint2D> corners;
    } painter;

    Play(Corner);
    Play("start KOVDrwChamferDimCmd\n move 41 1\n move 42 2");
    user->Editor().GetViewer().Draw(painter);
    EXPECT_THAT(painter.corners, ElementsAre(IsAt(45, 5), IsAt(40, 0), IsAt(50, 10)));
}

// The angle is atan(5 / 10) = 26.565 degrees, which shows as 26.6 with a precision of 0.1 and as
// 27 with 1.
TEST_F(ChamferDimension, TheToolbarDressesTheDimensionAndAnotherCommandLeavesIt)
{
    const KOVIDrwPropTBManager_var toolbar = &user->Editor();
    Play("line a 0 0 40 0\n line c 40 0 50 5\n line b 50 5 50 40");
    Play("dimension-toolbar precision 0.1\n start KOVDrwChamferDimCmd\n option formatBar _formatLxA");
    EXPECT_THAT(toolbar->GetElementKinds(), ElementsAre("ChamferDimension"));
    EXPECT_EQ(toolbar->GetWorkMode(), KOVDrwTbWorkMode::Edit);
    Play("move 43 1\n move 44 2\n click 44 2");
    EXPECT_EQ(Only("dimension").Text("text"), "10 x 26.6\u00B0");
    // The dimension in hand takes the toolbar's later choices too.
    Play("dimension-toolbar precision 1");
    EXPECT_EQ(Only("dimension").Text("text"), "10 x 27\u00B0");

    // Only Escape takes the dimension away: a command that displaces this one leaves it in the drawing.
    Play("start KOVDrwChamferDimCmd");
    EXPECT_THAT(All("dimension"), SizeIs(1));
    EXPECT_THAT(UndoTitles(), ElementsAre("Create chamfer dimension"));
    Play("escape");
    EXPECT_TRUE(toolbar->GetElementKinds().IsEmpty());
    EXPECT_EQ(toolbar->GetWorkMode(), KOVDrwTbWorkMode::Create);
    EXPECT_THAT(All("dimension"), SizeIs(1));
}

// The chamfer's middle is (45, 2.5). At (42, 1) the pointer is on the side of line a, so the
// lengths are 10 then 5; at (49.5, 4.75) it has passed over to b, and the corners and lengths
// swap.
TEST_F(ChamferDimension, MovingAlongTheLinePastItsMiddleTakesTheOtherBoundingLineFirst)
{
    // A chamfer 10 long along a and 5 along b, approached from a, then past its middle.
    const struct
    {
        const char* way;
        const char* at;
        KOVMathPoint2D first, second;
        std::vector<double> lengths;
    } cases[] = {
        {"move 41 0.5", "42 1", {40, 0}, {50, 5}, {10, 5}},
        {"move 41 0.5\n move 49 4.5", "49.5 4.75", {50, 5}, {40, 0}, {5, 10}},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.at);
        // Each case needs a fresh drawing, or the dimension of the case before would still be
        // there.
        Restart();
        Play("line a 0 0 40 0\n line c 40 0 50 5\n line b 50 5 50 40\n start KOVDrwChamferDimCmd");
        Play(expected.way + std::string("\n move ") + expected.at);
        EXPECT_THAT(Preview(),
                    ElementsAre(IconAt("S_DrwParent1", KOVMathPoint2D{45, 2.5}), IconAt("S_DrwParent2", expected.first),
                                IconAt("S_DrwParent3", expected.second)));
        // The bounding line nearer to the click is the first: the lengths run along it first.
        Play(std::string("click ") + expected.at);
        EXPECT_THAT(Lengths(Only("dimension")), ElementsAreArray(expected.lengths));
    }
}

// In the first drawing the path turns left into the chamfer (cross product 400) and right out of
// it (-100). In the second, p comes in along (10, 10.001), which gives -0.01 against the chamfer:
// the same sign as the -100 at q. Going by signs alone would take p and q as bounding lines, so a
// turn this small has to count as none.
TEST_F(ChamferDimension, NothingIsRecognisedWithoutBoundingLinesOnOneSide)
{
    const char* cases[] = {
        // The lines turn to opposite sides.
        "line a 0 0 40 0\n line c 40 0 50 10\n line b 50 10 60 10",
        // A piece that prolongs the line backwards is collinear, however its half turn is signed.
        "line p 40 0 30 -10.001\n line c 40 0 50 10\n line q 50 10 60 10",
    };
    for (const char* drawing : cases) {
        Restart();
        Play(drawing);
        Play("start KOVDrwChamferDimCmd\n move 41 1\n move 42 2");
        EXPECT_THAT(Preview(), IsEmpty()) << drawing;
        Play("click 42 2");
        EXPECT_THAT(All("dimension"), IsEmpty()) << drawing;
        EXPECT_TRUE(IsRunning()) << drawing;
        // The click still took the chamfer as a first pick, so the command goes on by hand from
        // there.
        EXPECT_EQ(Prompt(), "Select the first line that bounds the chamfer, or click where the dimension ends");
    }
}

// Both views hold the same lines at the same view coordinates. If the lines found in the main view
// were used again, the marks would stay at (45, 5) instead of moving by the view's origin to (245,
// 105).
TEST_F(ChamferDimension, EachViewIsSearchedForItsOwnLines)
{
    Play(Corner);
    Play(R"(view other 200 100
            line a2 0 0 40 0
            line c2 40 0 50 10
            line b2 50 10 50 40
            start KOVDrwChamferDimCmd
            move 41 1
            move 42 2
            move 241 101
            move 242 102)");
    EXPECT_THAT(Preview(), ElementsAre(IconAt("S_DrwParent1", KOVMathPoint2D{245, 105}),
                                       IconAt("S_DrwParent2", KOVMathPoint2D{240, 100}),
                                       IconAt("S_DrwParent3", KOVMathPoint2D{250, 110})));
}

// One base line is enough here: along a the chamfer extends from x = 40 to 50, and across it from
// y = 0 to 5.
TEST_F(ChamferDimension, WithoutDetectionTheChamferAndOneBaseLineGiveTheExtentAlongAndAcrossIt)
{
    Play(R"(set DraftingOptions DimDetectChamfer 0
            line a 0 0 40 0
            line c 40 0 50 5
            line b 50 5 60 40
            start KOVDrwChamferDimCmd
            option formatBar _formatLxA
            click 45 2.5)");
    EXPECT_THAT(All("dimension"), IsEmpty());
    // Without detection there is no click that ends the dimension yet.
    EXPECT_EQ(Prompt(), "Select the first line that bounds the chamfer");
    Play("click 20 0");
    Item chamfer = Only("dimension");
    EXPECT_THAT(Lengths(chamfer), ElementsAre(10, 5));
    EXPECT_NEAR(chamfer.Number("angle"), 26.565051, 1e-6);
    EXPECT_EQ(chamfer.Text("text"), "10 x 26.57°");

    // The second base line measures from the corner where the two meet.
    Play("click 55 22.5");
    chamfer = Only("dimension");
    // Line b, carried on down to y = 0, meets a at x = 50 - 10 / 7. From (40, 0) to there is 60 /
    // 7, about 8.57, and from there up to (50, 5) is hypot(10 / 7, 5), about 5.2.
    EXPECT_THAT(Lengths(chamfer), ElementsAre(DoubleNear(60.0 / 7, 1e-6), DoubleNear(std::hypot(10.0 / 7, 5), 1e-6)));

    // Undo brings back the dimension of two picks, with its handles; redo the one of three.
    Play("undo");
    EXPECT_THAT(Lengths(Only("dimension")), ElementsAre(10, 5));
    // Dragging after the undo shows that the restored dimension can still be moved, not only that
    // it is drawn again.
    Play("move 45 -10");
    EXPECT_LT(Only("dimension").Points("line")[0].y, 0);
    Play("redo");
    EXPECT_THAT(Lengths(Only("dimension")), ElementsAre(DoubleNear(60.0 / 7, 1e-6), _));
    Play("option repBar _repLength");
    EXPECT_EQ(Only("dimension").Number("chamferRepresentation"), 3);
    // The dimension is still in hand, so Escape removes it in spite of the three picks.
    Play("escape");
    EXPECT_THAT(All("dimension"), IsEmpty());
}

// A refused pick leaves the prompt where it was. The cases are the chamfer itself as first base
// line, a line of another view, the first base line as the second, and the chamfer as the second.
TEST_F(ChamferDimension, RefusesPicksOfAnotherViewOrOfALineTakenAlready)
{
    const std::pair<const char*, const char*> cases[] = {
        {"click 45 5\n click 45 5", "State2_2d"},
        {"click 45 5\n click 220 100", "State2_2d"},
        {"click 45 5\n click 20 0\n click 20 0", "State3_2d"},
        {"click 45 5\n click 20 0\n click 45 5", "State3_2d"},
    };
    for (const auto& [picks, state] : cases) {
        Restart();
        Play("set DraftingOptions DimDetectChamfer 0");
        Play(Corner);
        Play("view other 200 100\n line z 0 0 40 0\n activate \"Main View\"");
        Play("start KOVDrwChamferDimCmd");
        Play(picks);
        // The prompt is compared with the catalog's message for the expected state, so that the
        // test does not depend on the wording.
        EXPECT_EQ(Prompt(), KOVMsgCatalog::BuildMessage("KOVDrwChamferDimCmd",
                                                        KOVString("KOVDrwChamferDimCmd.") + state + ".Message"))
            << picks;
    }
}

// Both lines run along (10, 10) and never meet, so there is no corner to measure from. The user is
// told by a message instead of getting a dimension of no use.
TEST_F(ChamferDimension, ABaseLineParallelToTheChamferLeavesNoDimensionAndSaysSo)
{
    Play(R"(set DraftingOptions DimDetectChamfer 0
            line c 40 0 50 10
            line p 60 0 70 10
            start KOVDrwChamferDimCmd
            click 45 5
            click 65 5)");
    EXPECT_THAT(All("dimension"), IsEmpty());
    EXPECT_THAT(MessageKeys(), ElementsAre("CreateProposalDimension_CreateDimension"));
}

// For drawn lines the second pick already gives a dimension, but generated ones give none until
// the other bounding line is picked too. The clicks are the view's origin (100, 100) plus the
// place in the view.
TEST_F(ChamferDimension, AGeneratedChamferStandsOnItsFacesAndNeedsAllThreePicks)
{
    Play(R"(view side 100 100 generated
            generated a faces 1 line 0 0 40 0
            generated c faces 1 line 40 0 50 10
            generated b faces 1 line 50 10 50 40
            set DraftingOptions DimDetectChamfer 0
            start KOVDrwChamferDimCmd
            click 145 105
            click 120 100)");
    EXPECT_THAT(All("dimension"), IsEmpty());
    Play("click 150 120");
    const Item chamfer = Only("dimension");
    EXPECT_THAT(Lengths(chamfer), ElementsAre(10, 10));
    EXPECT_EQ(chamfer.view, "side");
}

// Line a lies on two faces where the others have one, and that alone keeps the chamfer from being
// recognised. The geometry is the same corner that is recognised when drawn by hand.
TEST_F(ChamferDimension, GeneratedLinesWithoutFittingFacesAreNotTaken)
{
    Play(R"(view side 100 100 generated
            generated a faces 2 line 0 0 40 0
            generated c faces 1 line 40 0 50 10
            generated b faces 1 line 50 10 50 40
            start KOVDrwChamferDimCmd
            move 145 105
            move 146 106)");
    EXPECT_THAT(Preview(), IsEmpty());
    Play("status side out-of-date\n move 145 105\n move 144 104");
    EXPECT_THAT(Preview(), IsEmpty()) << "the same line is only re-ordered";

    // With 2D forced the faces are left aside: the same lines are recognised, and dimensioned as drawn.
    Play("escape\n status side up-to-date\n set DraftingOptions DimForce2D 2");
    Play("start KOVDrwChamferDimCmd\n move 145 105\n move 146 106");
    EXPECT_THAT(Preview(), SizeIs(3));
    Play("click 146 106");
    EXPECT_THAT(Lengths(Only("dimension")), ElementsAre(10, 10));
}

// The stored format and the style's differ on purpose: "45° x 10" can only come from the style. In
// the second half style creation is off, and the stored format gives "10 x 10" although the style
// is still set.
TEST_F(ChamferDimension, TheStyleDecidesUnderStyleCreationAndTheStoredChoiceOtherwise)
{
    Play(Corner);
    Play(R"(set DraftingStandard Style.ChamferDimension.Default.Chamfer.ValueFormat "Angle * Length"
            set DraftingStandard Style.ChamferDimension.Default.Chamfer.DisplayType "2 extension lines"
            set DraftingOptions DimChamferFormat 3
            set DraftingOptions DrwStyleCreation 1
            start KOVDrwChamferDimCmd)");
    // The choices wait for the first dimension.
    EXPECT_ANY_THROW(Play("option formatBar _formatL"));
    Play("move 42 2\n click 42 2");
    Item chamfer = Only("dimension");
    EXPECT_EQ(chamfer.Text("text"), "45° x 10");
    EXPECT_EQ(chamfer.Number("chamferRepresentation"), 3);
    Play("option formatBar _formatL");
    EXPECT_EQ(Only("dimension").Text("text"), "10");

    // Escape drops the dimension in hand, so the one read below is the new run's.
    Play("escape\n set DraftingOptions DrwStyleCreation 0\n set DraftingOptions DimChamferFormat 0");
    Play("start KOVDrwChamferDimCmd\n move 42 2\n click 42 2");
    EXPECT_EQ(Only("dimension").Text("text"), "10 x 10");
}

// The first move must leave the line where it was placed. The second takes the old direction and
// the new start point, so a zero cross product shows both that the line passes through the pointer
// and that it has not turned.
TEST_F(ChamferDimension, WithoutSketchModeTheLineFollowsOnlyWhileControlIsHeld)
{
    Play(Corner);
    Play("set DraftingOptions DimSketch 0\n start KOVDrwChamferDimCmd\n move 42 2\n click 42 2");
    const std::vector<KOVMathPoint2D> placed = Only("dimension").Points("line");
    Play("move 70 0");
    EXPECT_THAT(Only("dimension").Points("line"), ElementsAre(IsAt(placed[0].x, placed[0].y), _));
    Play("move 70 0 control");
    EXPECT_NEAR((placed[1] - placed[0]).Cross(KOVMathPoint2D{70, 0} - Only("dimension").Points("line")[0]), 0, 1e-9);
}

// In both cases the click on the chamfer is refused and the prompt stays at the first state. The
// messages add up over the test, so a count that is still 1 after the second run means that the
// locked view added none.
TEST_F(ChamferDimension, AnOutdatedViewWarnsOnceWhenItMustFollow3DAndALockedOneSaysNothing)
{
    Play(R"(view side 100 100
            line a 0 0 40 0
            line c 40 0 50 10
            line b 50 10 50 40
            status side out-of-date
            set DraftingOptions DimForce2D 0
            set DraftingOptions DimDetectChamfer 0
            start KOVDrwChamferDimCmd
            click 145 105)");
    EXPECT_THAT(MessageKeys(), ElementsAre("Error_DimViewOutOfDate"));
    EXPECT_EQ(Prompt(), KOVMsgCatalog::BuildMessage("KOVDrwChamferDimCmd", "KOVDrwChamferDimCmd.State1.Message"));

    Play("escape\n status side up-to-date\n lock side\n start KOVDrwChamferDimCmd\n click 145 105");
    EXPECT_THAT(MessageKeys(), SizeIs(1));
    EXPECT_EQ(Prompt(), KOVMsgCatalog::BuildMessage("KOVDrwChamferDimCmd", "KOVDrwChamferDimCmd.State1.Message"));
}
