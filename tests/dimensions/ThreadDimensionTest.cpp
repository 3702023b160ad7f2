/*
 * Runs the thread dimension command on geometry that the scripts draw themselves: pairs of
 * parallel lines, threads seen as circles and threads in generated views. A click on free ground
 * says where the dimensions go, and a pick or a drag says what is dimensioned. The tests then read
 * the types, values, texts and line ends that result. They also check whether the command has
 * ended or still waits, which differs between a finished, a failed and a refused pick.
 */
#include "drawing/DimensionValue.h"
#include "support/DrawingTest.h"

using namespace testing;

class ThreadDimension : public DrawingTest
{
protected:
    // The numbers follow the order of creation: for a thread seen from the side the diameter, 11,
    // comes before the length, 2.
    std::vector<double> Types() const { return Numbers("dimension", "type"); }
    std::vector<double> Values() const { return Numbers("dimension", "value"); }
};

TEST_F(ThreadDimension, TwoSidesGiveAMetricDiameterAndTheLengthAsOneStep)
{
    // The sides are 10 apart and 30 long. The first click hits neither and places the length's
    // line at y = 25; the next two pick the sides.
    Play(R"(line a 0 0 30 0
            line b 0 10 30 10
            start KOVDrwDimThreadCmd
            click 15 25
            click 15 0
            click 15 10)");
    EXPECT_THAT(Types(), ElementsAre(11, 2));
    EXPECT_THAT(Values(), ElementsAre(10, 30));
    EXPECT_EQ(All("dimension")[0].Text("before"), "M");
    EXPECT_EQ(All("dimension")[0].Text("text"), "M10");
    EXPECT_THAT(All("dimension")[1].Points("line"), ElementsAre(IsAt(0, 25), IsAt(30, 25)));
    EXPECT_FALSE(IsRunning());
    EXPECT_THAT(UndoTitles(), ElementsAre("Create thread dimension"));

    Play("undo");
    EXPECT_THAT(All("dimension"), IsEmpty());

    // A side selected beforehand is the first.
    Play("select a\n start KOVDrwDimThreadCmd\n click 15 10");
    EXPECT_THAT(Types(), ElementsAre(11, 2));
    EXPECT_FALSE(IsRunning());
}

TEST_F(ThreadDimension, AThreadGetsItsDiameterWithItsDesignation)
{
    Play(R"(thread t 100 50 5
            start KOVDrwDimThreadCmd
            click 100 80
            click 95 50)");
    const Item dimension = Only("dimension");
    EXPECT_EQ(dimension.Number("type"), 9);
    EXPECT_EQ(dimension.Number("value"), 10);
    // The click straight above the centre makes the line upright, from 50 - 5 to 50 + 5.
    EXPECT_THAT(dimension.Points("line"), ElementsAre(IsAt(100, 45), IsAt(100, 55)));
    EXPECT_EQ(dimension.Text("before"), KOVDimTexts::ThreadPrefix);
    EXPECT_EQ(dimension.Text("text"), "M10");
}

TEST_F(ThreadDimension, TheOrientationBarTurnsTheLineAndTheNextRunStartsSo)
{
    Play(R"(thread t 100 50 5
            start KOVDrwDimThreadCmd
            option OrientBar _refHori
            click 100 80
            click 95 50)");
    Item dimension = Only("dimension");
    EXPECT_EQ(dimension.Number("type"), 10);
    EXPECT_EQ(dimension.Number("mode"), 1);
    // "DimLinePosValue" outside the circle, on the side of the click.
    EXPECT_THAT(dimension.Points("line"), ElementsAre(IsAt(105, 60), IsAt(95, 60)));

    // The undo removes the dimension but not the chosen orientation, which this run uses without
    // setting the option.
    Play("undo\n start KOVDrwDimThreadCmd\n click 100 80\n click 95 50");
    EXPECT_EQ(Only("dimension").Number("mode"), 1);
    Play("undo\n start KOVDrwDimThreadCmd\n option OrientBar _refVert\n click 130 50\n click 95 50");
    EXPECT_THAT(Only("dimension").Points("line"), ElementsAre(IsAt(110, 55), IsAt(110, 45)));
}

TEST_F(ThreadDimension, TheThreeDimensionalThreadGivesItsDesignationOrItsDescription)
{
    Play(R"(thread g 100 50 5 designation G
            thread d 100 150 5 description "M10x1.5-6H" shown
            thread hidden 200 150 5 description "M10x1.5-6H"
            start KOVDrwDimThreadCmd
            click 100 80
            click 95 50)");
    EXPECT_EQ(Only("dimension").Text("before"), "G");
    EXPECT_THAT(MessageKeys(), IsEmpty());

    Play("start KOVDrwDimThreadCmd\n click 100 180\n click 95 150");
    const Item described = All("dimension")[1];
    EXPECT_EQ(described.Text("text"), "M10x1.5-6H");
    EXPECT_FALSE(described.Has("before"));
    EXPECT_THAT(MessageKeys(), ElementsAre("FakeThreadDim"));

    Play("start KOVDrwDimThreadCmd\n click 200 180\n click 195 150");
    EXPECT_EQ(All("dimension")[2].Text("text"), "Ø10");
    // The messages have added up since the start, so one means that this run sent none. The
    // description of this thread is not declared as shown, so the plain diameter is used.
    EXPECT_THAT(MessageKeys(), SizeIs(1));
}

TEST_F(ThreadDimension, AGeneratedThreadIsDimensionedOnlyWhenItIsPlaced)
{
    Play(R"(view side 100 100 generated
            generated screw thread 10 line 0 0 30 0
            start KOVDrwDimThreadCmd
            click 115 115
            click 115 100)");
    EXPECT_THAT(Types(), ElementsAre(11, 2));
    EXPECT_THAT(Values(), ElementsAre(10, 30));
    EXPECT_FALSE(IsRunning());

    // A pick with no placing click before it ends the command without a dimension and leaves one
    // failed check.
    Play("undo\n start KOVDrwDimThreadCmd\n click 115 100");
    EXPECT_THAT(All("dimension"), IsEmpty());
    EXPECT_FALSE(IsRunning());
    EXPECT_THAT(TakeFailedChecks(), SizeIs(1));

    // Selected before the start, it is the pick, and the click that follows places it.
    Play("select screw\n start KOVDrwDimThreadCmd");
    EXPECT_TRUE(IsRunning());
    EXPECT_EQ(Prompt(), "Click where the thread's dimensions go");
    EXPECT_THAT(All("dimension"), IsEmpty());
    Play("click 115 115");
    EXPECT_THAT(Types(), ElementsAre(11, 2));
    EXPECT_FALSE(IsRunning());
    EXPECT_THAT(UndoTitles(), ElementsAre("Create thread dimension"));
}

TEST_F(ThreadDimension, RefusesWhatIsNoThreadOrLiesInALockedView)
{
    // In turn: sides that coincide, sides in two different views, sides that are not parallel, a
    // thread in a locked view and a generated edge that is no thread.
    const char* cases[] = {
        "line a 0 0 30 0\n line b 0 0 30 0\n click 15 0\n click 15 0",
        "line a 0 0 30 0\n view other 0 100\n line b 0 0 30 0\n click 15 0\n click 15 100",
        "line a 0 0 30 0\n line b 0 0 30 10\n click 15 0\n click 15 5",
        "view locked 100 100\n thread t 0 0 5\n lock locked\n click 95 100",
        "view side 100 100 generated\n generated edge line 0 0 30 0\n click 115 100",
    };
    for (const char* script : cases) {
        Restart();
        // The command starts before the script draws anything, so its picks come from the clicks
        // and not from an earlier selection.
        Play("start KOVDrwDimThreadCmd");
        Play(script);
        EXPECT_THAT(All("dimension"), IsEmpty()) << script;
        // A refused pick does not end the command; it goes on waiting for a suitable one.
        EXPECT_TRUE(IsRunning()) << script;
    }
}

TEST_F(ThreadDimension, EachTrappedThreadIsTestedAndPlacedInItsOwnView)
{
    // The drag encloses the centres of all three threads, so c is left out because of the lock on
    // its view. Seen from a, the click at 150 150 lies at 45 degrees, which gives 5 · cos 45° =
    // 3.5355 in the view's own coordinates. Seen from b it lies up and to the left, hence the
    // negative x below.
    Play(R"(view left 100 100
            thread a 0 0 5
            view right 200 100 scale 2
            thread b 0 0 5
            view far 300 100
            thread c 0 0 5
            lock far
            start KOVDrwDimThreadCmd
            click 150 150
            drag 80 80 320 120)");
    const std::vector<Item> dimensions = All("dimension");
    ASSERT_THAT(dimensions, SizeIs(2));
    EXPECT_EQ(dimensions[0].view, "left");
    EXPECT_EQ(dimensions[1].view, "right");
    // The click lies above the first thread's centre, and to its right in the second view.
    EXPECT_THAT(dimensions[0].Points("line"),
                ElementsAre(IsAt(-3.5355339, -3.5355339, 1e-6), IsAt(3.5355339, 3.5355339, 1e-6)));
    EXPECT_THAT(dimensions[1].Points("line")[1].x, Lt(0));
}
