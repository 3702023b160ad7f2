/*
 * Plays drawing scripts through the test fixture and checks threads in two ways. The first group
 * declares threads directly and reads back their geometry, path circle, 3D specification and
 * refusals. The second runs the two thread commands on circles of radius 8.5 and looks at what
 * they create, whether they keep running and which undo titles they leave. Both commands keep
 * their last type choice in a static value of their own, so it carries over from run to run and
 * has to be reset between tests.
 */
#include "KOV2DBaseThreadCmd.h"
#include "KOV2DBaseThreadRefCmd.h"
#include "drawing/DressUp.h"
#include "drawing/Generated.h"
#include "drawing/Sketch.h"
#include "support/DrawingTest.h"

using namespace testing;

using Thread = DrawingTest;

TEST_F(Thread, IsThreeQuartersOfACircleOpenInItsFirstQuadrant)
{
    // The view maps (10, 10) to the sheet as 100 + 2 x 10 = 120 and 50 + 2 x 10 = 70, while the
    // thread itself still reports its unscaled radius of 5.
    Play("view front 100 50 scale 2\n thread t 10 10 5");
    const Item thread = Only("thread");
    EXPECT_THAT(thread.Point("centre"), IsAt(10, 10));
    EXPECT_EQ(thread.Number("radius"), 5);

    // On the sheet the circle has a radius of 10 around (120, 70); the gap is up and to the right.
    Play("click 127.07 77.07");
    EXPECT_FALSE(Only("thread").selected);
    // This is the leftmost point of the circle and the next click is its lowest, so both lie on
    // the drawn three quarters.
    Play("click 110 70");
    EXPECT_TRUE(Only("thread").selected);
    Play("click 120 60");
    EXPECT_TRUE(Only("thread").selected);
}

TEST_F(Thread, OffersItsWholeCircleToDimensions)
{
    Play("thread t 30 20 4");
    const KOVIDrwThread_var thread = Only("thread").object;
    const PUXCircle2D_var circle = KOVDrwThreadServices::GetPathObject(thread, KOVDrwThreadServices::ThreadCircle);
    ASSERT_TRUE(circle.IsAlive());
    EXPECT_THAT(circle->GetArc().centre, IsAt(30, 20));
    EXPECT_EQ(circle->GetArc().radius, 4);
    EXPECT_TRUE(circle->GetArc().IsFull());
    // Asking twice must give the same object, not an equal copy, or a dimension could not
    // recognise the circle it was attached to. Comparing as KOVBaseUnknown_var compares identity.
    EXPECT_TRUE(KOVBaseUnknown_var(circle) ==
                KOVBaseUnknown_var(KOVDrwThreadServices::GetPathObject(thread, KOVDrwThreadServices::ThreadCircle)));
    EXPECT_FALSE(KOVDrwThreadServices::GetPathObject(thread, "Axis").IsAlive());
    EXPECT_FALSE(thread->IsTap());
    EXPECT_FALSE(thread->GetReference().IsAlive());
    // Handing out the path circle must not show up as a step that the user could undo.
    EXPECT_THAT(UndoTitles(), IsEmpty());
}

TEST_F(Thread, DeclaresWhatItsThreeDimensionalSpecificationSays)
{
    // Either a designation or a description is enough to give a thread a specification. With
    // neither, the handle is not alive, so callers have to test it before use.
    Play(R"(thread plain 0 0 5
            thread keyed 20 0 5 designation G
            thread described 40 0 5 description "M10x1.5-6H" shown)");
    const std::vector<Item> threads = All("thread");
    ASSERT_THAT(threads, SizeIs(3));
    EXPECT_FALSE(KOVIDrwThread_var(threads[0].object)->Get3DSpecification().IsAlive());

    const KOVIThreadSpecification_var keyed = KOVIDrwThread_var(threads[1].object)->Get3DSpecification();
    ASSERT_TRUE(keyed.IsAlive());
    EXPECT_EQ(keyed->GetDesignation(), "G");
    EXPECT_EQ(keyed->GetDescription(), "");

    const KOVIThreadSpecification_var described = KOVIDrwThread_var(threads[2].object)->Get3DSpecification();
    ASSERT_TRUE(described.IsAlive());
    EXPECT_EQ(described->GetDescription(), "M10x1.5-6H");
    EXPECT_TRUE(described->IsDescriptionShown());
}

TEST_F(Thread, ARadiusThatIsNotPositiveOrAPlaceOutOfBoundsIsABadLine)
{
    // Both limits are exclusive: the table below refuses 0.001 and 1000000 themselves, not just
    // values beyond them.
    EXPECT_THROW(Play("thread t 0 0 0"), std::runtime_error);
    // Each refusal says what was wrong, and what would be taken.
    const std::pair<const char*, const char*> refused[] = {
        {"0 0 0.001", "the radius 0.001 is too small for a thread; expected more than 0.001"},
        {"0 0 1000000", "the radius 1000000 is larger than a drawing; expected less than 1000000"},
        {"2000000 0 5", "the thread lies beyond the bounds of a drawing"},
    };
    for (const auto& [place, complaint] : refused)
        EXPECT_THAT(RefusalOf(std::string("thread t ") + place), HasSubstr(complaint)) << place;
    // A refused line must leave nothing half made behind in the drawing.
    EXPECT_THAT(All(), IsEmpty());
}

class ThreadCommand : public DrawingTest
{
protected:
    void SetUp() override
    {
        // Declaring the view "other" comes before the point so that "far" lands in it, at (300,
        // 50) on the sheet. The main view is activated again at the end, because the commands
        // under test start from there.
        Play(R"(circle a 0 0 8.5
                circle b 40 0 8.5
                line l 0 30 40 30
                view other 300 50
                point far 0 0
                activate "Main View")");
    }
    // The choice outlives a command, as it would the drawing.
    void TearDown() override
    {
        // These are static, so without the reset a test that chose Thread would change the type
        // that the next test starts with.
        KOV2DBaseThreadCmd::_DefaultLastValue = KOVDftThreadTypeEnum::Tap;
        KOV2DBaseThreadRefCmd::_DefaultLastValue = KOVDftThreadTypeEnum::Tap;
        DrawingTest::TearDown();
    }
};

TEST_F(ThreadCommand, MakesTapsUntilTheUserChoosesThreadsAndRemembersTheChoice)
{
    // A tap's radius is that of the circle divided by 0.85, here 8.5 / 0.85 = 10. The line
    // selected between the two circles is passed over without a message.
    Play("line edge 0 -20 40 -20\n select a edge b\n start KOVThreadCmd");
    EXPECT_THAT(Numbers("thread", "radius"), ElementsAre(DoubleEq(10), DoubleEq(10)));
    EXPECT_THAT(All("thread")[0].Flag("tap"), IsTrue());
    EXPECT_FALSE(All("thread")[0].Has("reference"));
    EXPECT_THAT(UndoTitles(), ElementsAre("Create threads"));
    EXPECT_THAT(MessageKeys(), IsEmpty());

    // With nothing selected the command waits for a pick; (8.5, 0) lies on the rim of circle a.
    // One pick makes one thread and ends the command.
    Play("escape\n start KOVThreadCmd\n option SystemBar Thread\n click 8.5 0");
    ASSERT_THAT(All("thread"), SizeIs(3));
    EXPECT_FALSE(All("thread")[2].Flag("tap"));
    EXPECT_DOUBLE_EQ(All("thread")[2].Number("radius"), 8.5 * 0.85);
    EXPECT_FALSE(IsRunning());

    Play("start KOVThreadCmd");
    EXPECT_EQ(KOV2DBaseThreadCmd::_DefaultLastValue, KOVDftThreadTypeEnum::Thread);
    // The reference command still makes a tap although the plain command was just switched to
    // Thread, since the choices are kept apart. The first click takes circle b at 40 + 8.5, the
    // second the line l.
    Play("escape\n start KOVThreadRefCmd\n click 48.5 0\n click 20 30");
    ASSERT_THAT(All("thread"), SizeIs(4));
    EXPECT_TRUE(All("thread")[3].Flag("tap"));
    EXPECT_EQ(All("thread")[3].Text("reference"), "l");
}

TEST_F(ThreadCommand, WithReferenceWaitsForOneOfTheSameViewAndRemembersItsOwnChoice)
{
    // The click at (300, 50) hits the point in the other view. It is no reference for circles of
    // the main view, so the command makes nothing and goes on waiting.
    Play("select a b\n start KOVThreadRefCmd\n option SystemBar Thread\n click 300 50");
    EXPECT_THAT(All("thread"), IsEmpty());
    EXPECT_TRUE(IsRunning());
    Play("click 20 30");
    EXPECT_THAT(Texts("thread", "reference"), ElementsAre("l", "l"));
    // A thread is smaller than its circle where a tap is larger: 8.5 x 0.85 = 7.225.
    EXPECT_THAT(Numbers("thread", "radius"), Each(DoubleEq(8.5 * 0.85)));
    EXPECT_EQ(KOV2DBaseThreadRefCmd::_DefaultLastValue, KOVDftThreadTypeEnum::Thread);
    EXPECT_EQ(KOV2DBaseThreadCmd::_DefaultLastValue, KOVDftThreadTypeEnum::Tap);
    EXPECT_THAT(UndoTitles(), ElementsAre("Create threads with reference"));
}

TEST_F(ThreadCommand, FollowsItsCircleAndTurnsItsOpeningToTheReference)
{
    Play("line up 60 -20 60 20\n select a\n start KOVThreadRefCmd\n click 60 0");
    const KOVIDrwThread_var thread = Only("thread").object;
    EXPECT_TRUE(thread->GetCircle() == KOVBaseUnknown_var(All("circle")[0].object));
    // The two inputs of the command were the circle and the reference line, and the thread has as
    // many associated elements.
    EXPECT_THAT(thread->GetAssociatedElements().Size(), 2);
    // Along the upright line the opening starts at the y axis: the middle of the second quadrant is not drawn, and
    // that of the first is.
    Play("escape\n click -7.07 7.07");
    // The tap has a radius of 10, so 7.07 on both axes is a point on its circle at 45 degrees from
    // them.
    EXPECT_FALSE(Only("thread").selected);
    Play("click 7.07 7.07");
    EXPECT_TRUE(Only("thread").selected);
}
