/*
 * Clicks on a scripted sheet drive the agent that limits a curve to a part of its length, and the
 * tests check which clicks count and where their projections land. The first fixture picks a line,
 * then switches the sibling command into partial mode and reads the results from found. The last
 * test goes through a real dimension command and reads the dimension it leaves.
 */
#include "ToolkitTest.h"

namespace {

class PartialCurve : public ToolkitTest
{
protected:
    /// The line runs from (100, 50) to (300, 50) on the sheet, and its view is not the active one.
    PartialCurve()
    {
        Play("view front 100 50 scale 2\nline base 0 0 100 0\npoint mark 70 20\ncircle hole 20 40 5\n"
             "view other 10 200\npoint stranger 40 0");
        Start();
        // Picks base at its middle, so found.picks.front() is the curve that the command hands to
        // its agents in these tests.
        Play("click 200 50");
    }
    // The variable belongs to the process, so one left set would change the tests that run after
    // this one.
    ~PartialCurve() override { unsetenv("KOV_RUQ_LA"); }
};

TEST_F(PartialCurve, AClickOrAPointOfTheViewIsProjectedOnTheCurve)
{
    command->BeginPartialCurve();
    EXPECT_EQ(Prompt(), "Select or indicate a point that limits the length");
    // With the view at (100, 50) and scale 2, this click is (30, 8) in the view. Its projection is
    // (30, 0), or (160, 50) on the sheet.
    Play("click 160 66");
    EXPECT_THAT(found.limits, ElementsAre(IsAt(30, 0)));
    EXPECT_EQ(Shown<KOV2DLineRep>().at(0)->GetCurve(), KOVMathCurve2D(KOVMathSegment2D{{160, 66}, {160, 50}}));
    EXPECT_THAT(Shown<KOV2DSymbolRep>(), SizeIs(2));

    // The first click meets the edge of hole and the second a point of the other view, and neither
    // adds a limit. The third is (70.25, 20) in the view, yet the limit is the projection of mark
    // itself, (70, 0).
    Play("click 150 130\nclick 50 200\nclick 240.5 90");
    EXPECT_THAT(found.limits, ElementsAre(IsAt(30, 0), IsAt(70, 0)));
    // The agent is valued with the curve, while its own value stays what was under the pointer.
    EXPECT_THAT(found.limitValues, ElementsAre("", "mark"));
    EXPECT_TRUE(command->partialCurve->IsOnPoint());
    EXPECT_THAT(Shown<KOV2DSymbolRep>(), IsEmpty());

    command->partialCurve->LockAgent(true);
    EXPECT_THAT(Shown<KOV2DLineRep>(), IsEmpty());
    Play("click 160 66");
    EXPECT_THAT(found.limits, SizeIs(2));
}

TEST_F(PartialCurve, ATrueLengthIsNotLimitedByAClickInEmptySpace)
{
    setenv("KOV_RUQ_LA", "1", true);
    command->BeginPartialCurve();
    command->partialCurve->SetTrueDimMode(true);
    Play("click 160 66");
    EXPECT_THAT(found.limits, IsEmpty());
    EXPECT_THAT(Shown<KOV2DLineRep>(), IsEmpty());
}

TEST_F(PartialCurve, AFailedProjectionChoosesNothing)
{
    // A point takes the place of the picked line, so the agent gets something that has no curve to
    // project on.
    found.picks.front() = KOVAnn3D2DSelection(user->FindView("front"), user->Find("mark"));
    command->BeginPartialCurve();
    Play("click 160 66");
    EXPECT_THAT(found.limits, IsEmpty());
}

TEST_F(PartialCurve, HandlesOnTheSheetChooseEndsInTheView)
{
    command->engine->SelectionEngineStyleForPartialCurve();
    command->OfferExtremities();
    // The ends lie at 100 + 2 * 100 = 300 and at 100 on the sheet. One end may be chosen twice in
    // a row.
    Play("click 300 50\nclick 300 50\nclick 100 50");
    EXPECT_THAT(found.extremities, ElementsAre(IsAt(100, 0), IsAt(100, 0), IsAt(0, 0)));
    Play("escape");
    EXPECT_THAT(Shown<KOVDrwHandleRep>(), IsEmpty());
}

TEST_F(PartialCurve, AFatherWithoutAMeasuringModeGetsNoHandles)
{
    command->measuringMode.reset();
    command->OfferExtremities();
    EXPECT_THAT(Shown<KOVDrwHandleRep>(), IsEmpty());
    EXPECT_THAT(TakeFailedChecks(), SizeIs(1));
}

/// The partial-curve agent that the quick-dimension commands make, rather than the sibling's own.
class DraftingPartialCurve : public ToolkitTest
{
protected:
    ~DraftingPartialCurve() override { unsetenv("KOV_RUQ_LA"); }
};

TEST_F(DraftingPartialCurve, InTheVariantATrueLengthIsLimitedOnlyByAGeneratedPointOnTheCurve)
{
    setenv("KOV_RUQ_LA", "1", 1);
    Play("view iso 100 100 type isometric generated\ngenerated bend arc 0 0 20 0 180\ngenerated top point 0 20\n"
         "generated off point 0 30\npoint sketched -14.142135624 14.142135624\n"
         "start KOVDrwQuickDimCmdNew\nclick 114.14 114.14\nmenu CircularLength\nmenu PartialCircularLength");

    // Empty space, a generated point beside the curve, and a sketched point on it limit nothing.
    Play("click 130 150\nclick 100 130\nclick 85.857864376 114.142135624");
    // These are top and the start of the arc. The dimension lists them from the start of the arc,
    // not in the order of the clicks.
    Play("click 100 120\nclick 120 100");
    EXPECT_THAT(Only("dimension").Points("measured"), ElementsAre(IsAt(20, 0), IsAt(0, 20)));
}

} // namespace
