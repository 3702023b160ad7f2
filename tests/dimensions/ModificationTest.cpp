/*
 * Declares dimensions, selects them and starts the commands that change them, mostly with the
 * choice given as an argument so that no click is needed. Results are read from the report of the
 * drawing. Where nothing may change, or an undo must take everything back, the whole report is
 * compared with one taken just before the command. Messages, undo titles and failed checks show
 * how a command ended.
 */
#include "DimensionTest.h"

using namespace testing;

namespace {

using Modification = DimensionTest;

TEST_F(Modification, EachCommandChangesTheSelectedDimensionAsOneUndoEntry)
{
    const struct
    {
        const char* dimension;
        const char* command;
        const char* field;
        // The loop's tolerance of 0.005 allows for results written with two decimals. Inverting
        // the quarter of radius 10 leaves three quarters of 20π, which is 15π = 47.1239 and stands
        // here as 47.12.
        double result;
        const char* undoTitle;
    } cases[] = {
        {"distance o p", "KOVDrwDimChangeMeasureModeCmd DrwDimHorMeasure", "value", 30, "Change measuring mode"},
        {"distance o p", "KOVDrwDimChangeMeasureModeCmd DrwDimHorMeasure", "representation", 1,
         "Change measuring mode"},
        {"length slant measure vertical", "KOVDrwDimChangeMeasureModeCmd DrwDimOnEltMeasure", "value", 50,
         "Change measuring mode"},
        {"curve-length hook", "KOVDrwDimChangeMeasureModeCmd DrwDimTrueDimMeasure", "representation", 5,
         "Change measuring mode"},
        {"distance o p", "KOVDrwDimChangeOrientationCmd DrwDimVert", "value", 40, "Change dimension orientation"},
        {"arc-length quarter", "KOVDrwDimChangeOrientationCmd DrwDimParallel", "representation", 6,
         "Change dimension orientation"},
        {"curve-length hook", "KOVDrwDimChangeRepresentationModeCmd DrwDimOffsetRepMode", "representation", 7,
         "Change dimension representation"},
        {"length slant", "KOVDrwDimChangeRepresentationModeCmd DrwDimHorRepMode", "value", 30,
         "Change dimension representation"},
        {"angle base ray", "KOVDrwDimChangeAngleSectorCmd Sector2", "value", 120, "Change angle sector"},
        {"angle base ray half", "KOVDrwDimChangeAngleSectorCmd Complementary", "value", 300, "Change angle sector"},
        {"radius hole", "KOVDrwDimRadDiaSwitchCmd", "value", 30, "Switch radius and diameter"},
        {"cylinder-diameter base top", "KOVDrwDimRadDiaSwitchCmd", "value", 12.5, "Switch radius and diameter"},
        {"arc-length quarter", "KOVDrwDimInvertPartialLengthCmd", "value", 47.12, "Invert partial length"},
        {"arc-length hole east north follow parallel", "KOVDrwDimInvertPartialLengthCmd", "value", 70.69,
         "Invert partial length"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(std::string(each.dimension) + ": " + each.command);
        StartOver();
        Play(std::string("dimension d ") + each.dimension + "\nselect d");
        const std::string before = replay::ReportDrawing();

        Play(std::string("start ") + each.command);
        EXPECT_NEAR(Only("dimension").Number(each.field), each.result, 0.005);
        EXPECT_FALSE(IsRunning());
        EXPECT_THAT(MessageKeys(), IsEmpty());
        // The declaration has left no title of its own, so the single undo below takes back the
        // command alone and d must be as it was reported before.
        EXPECT_THAT(UndoTitles(), ElementsAre(each.undoTitle));

        Play("undo");
        EXPECT_EQ(replay::ReportDrawing(), before);
    }
}

TEST_F(Modification, EachAngleGetsTheSectorThatSuitsItsOwn)
{
    // The length d is selected along with the angles. It has no sector to change and must not keep
    // the others from changing theirs.
    Play(R"(dimension a angle base ray sector 1
            dimension b angle base ray sector 2
            dimension c angle base ray sector 6
            dimension d length base
            select a b c d
            start KOVDrwDimChangeAngleSectorCmd Complementary)");
    const auto sectors = [&] {
        return std::vector{Named("a")->GetAngleSector(), Named("b")->GetAngleSector(), Named("c")->GetAngleSector()};
    };
    // The complement lies four sectors further on in a round of eight: 1 goes to 5, 2 to 6 and 6
    // to 2.
    EXPECT_THAT(sectors(), ElementsAre(5, 6, 2));

    Play("start KOVDrwDimChangeAngleSectorCmd Sector2");
    // One choice leads to different sectors because the present one counts: 5 goes to 6 and 2 to
    // 3, while 6 stays.
    EXPECT_THAT(sectors(), ElementsAre(6, 6, 3));
    Play("start KOVDrwDimChangeAngleSectorCmd Sector4");
    EXPECT_THAT(sectors(), ElementsAre(4, 4, 1));
    Play("start KOVDrwDimChangeAngleSectorCmd");
    EXPECT_THAT(sectors(), ElementsAre(4, 4, 1));
}

TEST_F(Modification, LeavingTrueLengthGivesACurveItsLinearRepresentationBack)
{
    Play(R"(dimension d curve-length hook
            select d
            start KOVDrwDimChangeMeasureModeCmd DrwDimTrueDimMeasure
            start KOVDrwDimChangeMeasureModeCmd DrwDimHorMeasure)");
    // The first command has set representation 5, so the second has to replace it as well as the
    // measuring mode. A curve gets 3 here, where a distance measured horizontally gets 1.
    EXPECT_EQ(Only("dimension").Number("representation"), 3);
    EXPECT_NEAR(Only("dimension").Number("value"), 70, 1e-9);
    EXPECT_NEAR(Only("dimension").Points("line")[0].y, Only("dimension").Points("line")[1].y, 1e-9);
}

TEST_F(Modification, OnlyLinesWithOneSymbolAreExtendedToTheCentre)
{
    Play(R"(dimension r radius ring at 300 100 value-at 240 100
            dimension d diameter pin
            select r d
            start KOVDrwDimExtendToCenterCmd NotTillCenter)");
    EXPECT_FALSE(All("dimension")[0].Flag("toCentre"));
    EXPECT_TRUE(All("dimension")[1].Flag("toCentre"));
    // This point is on the line only while it reaches to the centre, so the click tests what can
    // be picked and not just the flag. It misses r now and hits it once the line is extended
    // again. The escape before that second click makes sure that the click is what selects r.
    Play("click 206 100");
    EXPECT_FALSE(All("dimension")[0].selected);

    Play("select r\nstart KOVDrwDimExtendToCenterCmd TillCenter\nescape\nclick 206 100");
    EXPECT_TRUE(All("dimension")[0].selected);
}

TEST_F(Modification, AnEmptyOrUnsuitableSelectionChangesNothing)
{
    const struct
    {
        const char* command;
        const char* selection;
        // An empty list stands for a command that ends without telling the user anything. The
        // error for the measuring mode needs every selected dimension to refuse it: the base is
        // horizontal and has no vertical length, and the angle and the radius do not take the mode
        // either.
        std::vector<std::string> messages;
        size_t failedChecks;
    } cases[] = {
        {"KOVDrwDimChangeMeasureModeCmd DrwDimHorMeasure", "", {"KOVDrwDimChangeMeasureModeCmd.Error.Message"}, 0},
        {"KOVDrwDimChangeMeasureModeCmd DrwDimVertMeasure",
         "d a r",
         {"KOVDrwDimChangeMeasureModeCmd.Error.Message"},
         0},
        {"KOVDrwDimChangeOrientationCmd DrwDimParallel", "d hole", {"KOVDrwDimChangeOrientationCmd.Error.Message"}, 1},
        {"KOVDrwDimChangeRepresentationModeCmd DrwDimOffsetRepMode", "d hole", {}, 1},
        {"KOVDrwDimChangeAngleSectorCmd Sector2", "d hole", {}, 0},
        {"KOVDrwDimExtendToCenterCmd TillCenter", "d hole", {}, 0},
        {"KOVDrwDimRadDiaSwitchCmd", "d hole", {}, 0},
        {"KOVDrwDimInvertPartialLengthCmd", "", {}, 0},
        {"KOVDrwDimInvertPartialLengthCmd", "d hole", {}, 2},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.command);
        StartOver();
        Play("dimension d length base\ndimension a angle base ray\ndimension r radius hole");
        if (*each.selection)
            Play(std::string("select ") + each.selection);
        const std::string before = replay::ReportDrawing();

        Play(std::string("start ") + each.command);
        EXPECT_EQ(replay::ReportDrawing(), before);
        EXPECT_EQ(MessageKeys(), each.messages);
        EXPECT_THAT(TakeFailedChecks(), SizeIs(each.failedChecks));
        EXPECT_THAT(UndoTitles(), IsEmpty());
        EXPECT_FALSE(IsRunning());
    }
}

TEST_F(Modification, OneDimensionThatTakesTheModeIsEnough)
{
    Play("dimension a angle base ray\ndimension d length slant\nselect d a\nstart KOVDrwDimChangeMeasureModeCmd "
         "DrwDimVertMeasure");
    // The values come in the order of declaration, not of selection: a keeps its 60 and d goes
    // from 50 to 40. One success is enough to suppress the message.
    EXPECT_THAT(Numbers("dimension", "value"), ElementsAre(DoubleNear(60, 1e-9), DoubleNear(40, 1e-9)));
    EXPECT_THAT(MessageKeys(), IsEmpty());
}

TEST_F(Modification, AMovedValueIsRestoredByAPickOrByTheSwitch)
{
    // The first click hits no dimension, so the command must go on asking. The second hits the
    // line at y = -20, and the value returns to the middle of 0 to 100.
    Play("dimension d length base at 0 -20 value-at 130 0\nstart KOVDrwRestoreValuePosCmd\nclick 50 25");
    EXPECT_EQ(Prompt(), "Select a dimension or a dimension system");
    Play("click 30 -20");
    EXPECT_THAT(Only("dimension").Point("valueAt"), IsAt(50, -20));
    EXPECT_THAT(UndoTitles(), ElementsAre("Restore value position"));

    StartOver();
    Play("dimension d radius ring at 300 100 value-at 260 100\nselect d\nstart KOVDrwDimRadDiaSwitchCmd");
    // The switch gives up the place that was chosen for the radius: the value leaves x = 260 for
    // the ring's centre at x = 200.
    EXPECT_THAT(Only("dimension").Point("valueAt"), IsAt(200, 100));
}

TEST_F(Modification, RestoringASelectedSystemLinesItUp)
{
    Play("point q 70 0\ndimension-system s chained o p q measure horizontal at 0 -10 value-at 100 0");
    // Pulling the second line away gives the command two things to restore: the common height of
    // -10, and the values at the middles of their spans, 15 for 0 to 30 and 50 for 30 to 70.
    Named("s.2")->Move({0, -30}, KOVDimMove::Line);
    Play("select s\nstart KOVDrwRestoreValuePosCmd");
    EXPECT_THAT(Points("dimension", "valueAt"), ElementsAre(IsAt(15, -10), IsAt(50, -10)));
    EXPECT_FALSE(IsRunning());
}

} // namespace
