/*
 * Drives the command that cuts gaps into a dimension's extension lines by scripted clicks and
 * reads the result back from the dimension's described fields. A full run takes three clicks: the
 * dimension, then both ends of the gap. Clicks are in sheet coordinates but gaps are kept in those
 * of the dimension's view, so an expected point is the click less (0, 50), halved.
 */
#include "support/DrawingTest.h"
#include "system/Settings.h"

using namespace testing;

namespace {

/// A distance in a view at (0, 50) of scale 2, whose extension lines run up x = 0 and x = 40 from y = 20.5 to 41; and
/// another view at (100, 0) with a line through (10, 60).
class InterruptionTest : public DrawingTest
{
protected:
    void SetUp() override
    {
        Play(R"(view a 100 0
                line mark 0 50 20 70
                view b 0 50 scale 2
                line left 0 0 0 20
                line right 40 0 40 20
                dimension d distance left right at 20 40)");
    }

    // A dimension without the field counts as having no gaps. Each entry is wrapped in an Item so
    // that tests can read it with Number and Point.
    std::vector<Item> Gaps() const
    {
        std::vector<Item> gaps;
        const Item dimension = Only("dimension");
        if (!dimension.Has("interruptions"))
            return gaps;
        for (const KOVDescribedValue& gap : std::get<KOVDescribedValue::List>(dimension.Field("interruptions").value))
            gaps.push_back({{}, {"gap", std::get<KOVDescribedValue::Fields>(gap.value)}, {}, false});
        return gaps;
    }
};

// Sheet (110, 60) would be (10, 60) in view a, but is stored as 110 / 2 and (60 - 50) / 2 of view
// b. The line at x = 40 is nearer to it than the one at x = 0, hence number 2.
TEST_F(InterruptionTest, APointOverAnotherViewIsBroughtIntoTheDimensionsView)
{
    Play("start KOVVelDimensionInterruptionCmd\n click 40 130\n click 110 60\n click 80 100");
    EXPECT_FALSE(IsRunning());
    const std::vector<Item> gaps = Gaps();
    ASSERT_THAT(gaps, SizeIs(1));
    EXPECT_EQ(gaps[0].Number("line"), 2);
    EXPECT_THAT(gaps[0].Point("from"), IsAt(55, 5));
    EXPECT_THAT(gaps[0].Point("to"), IsAt(40, 25));
    EXPECT_THAT(UndoTitles(), ElementsAre("Interrupt extension lines"));

    Play("undo");
    EXPECT_THAT(Gaps(), IsEmpty());
}

TEST_F(InterruptionTest, TheNearerExtensionLineIsInterrupted)
{
    Play("start KOVVelDimensionInterruptionCmd\n click 40 130\n click 0 100\n click 0 120");
    const std::vector<Item> gaps = Gaps();
    ASSERT_THAT(gaps, SizeIs(1));
    EXPECT_EQ(gaps[0].Number("line"), 1);
    EXPECT_THAT(gaps[0].Point("from"), IsAt(0, 25));
}

TEST_F(InterruptionTest, AGapThatTakesNothingAwayIsNeitherKeptNorRecorded)
{
    constexpr const char* gap = "start KOVVelDimensionInterruptionCmd\n click 40 130\n click 0 100\n click 0 120";
    // Beyond the end of the second extension line; then where the first one already has its gap.
    Play("start KOVVelDimensionInterruptionCmd\n click 40 130\n click 80 170\n click 80 190");
    // Sheet y 170 and 190 are 60 and 70 in the view, past the line's end at 41.
    EXPECT_FALSE(IsRunning());
    EXPECT_THAT(Gaps(), IsEmpty());
    EXPECT_THAT(UndoTitles(), IsEmpty());
    Play(std::string(gap) + "\n" + gap);
    EXPECT_THAT(Gaps(), SizeIs(1));
    EXPECT_THAT(UndoTitles(), ElementsAre("Interrupt extension lines"));
}

TEST_F(InterruptionTest, TheGapIsNotThereToBePicked)
{
    // Sheet (0, 110) is (0, 30) in the view: on the first extension line now, but later inside the
    // gap from 25 to 35.
    Play("start KOVVelDimensionInterruptionCmd\n click 0 110");
    EXPECT_EQ(Prompt(), "Click where the gap begins");
    Play("click 0 100\n click 0 120\n start KOVVelDimensionInterruptionCmd\n click 0 110");
    EXPECT_EQ(Prompt(), "Select the dimension whose extension lines to interrupt");
}

TEST_F(InterruptionTest, TheChoiceOfBothLinesIsRememberedInTheSession)
{
    Play("start KOVVelDimensionInterruptionCmd\n option InterruptionLines Both\n click 40 130\n click 0 100\n click 0 "
         "120");
    EXPECT_THAT(Gaps(), SizeIs(2));
    EXPECT_EQ(KOVReadSetting(KOVDraftingSession, "DimInterruptionLines", 0), 2);

    // No option is given here, so the stored choice makes the two gaps; the argument One then
    // overrides it.
    Play("undo\n start KOVVelDimensionInterruptionCmd\n click 40 130\n click 0 100\n click 0 120");
    EXPECT_THAT(Gaps(), SizeIs(2));
    Play("undo\n start KOVVelDimensionInterruptionCmd One\n click 40 130\n click 0 100\n click 0 120");
    EXPECT_THAT(Gaps(), SizeIs(1));
}

} // namespace
