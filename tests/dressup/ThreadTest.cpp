#include "drawing/DressUp.h"
#include "drawing/Generated.h"
#include "drawing/Sketch.h"
#include "support/DrawingTest.h"

using namespace testing;

using Thread = DrawingTest;

TEST_F(Thread, IsThreeQuartersOfACircleOpenInItsFirstQuadrant)
{
    Play("view front 100 50 scale 2\n thread t 10 10 5");
    const Item thread = Only("thread");
    EXPECT_THAT(thread.Point("centre"), IsAt(10, 10));
    EXPECT_EQ(thread.Number("radius"), 5);

    // On the sheet the circle has a radius of 10 around (120, 70); the gap is up and to the right.
    Play("click 127.07 77.07");
    EXPECT_FALSE(Only("thread").selected);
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
    EXPECT_TRUE(KOVBaseUnknown_var(circle) ==
                KOVBaseUnknown_var(KOVDrwThreadServices::GetPathObject(thread, KOVDrwThreadServices::ThreadCircle)));
    EXPECT_FALSE(KOVDrwThreadServices::GetPathObject(thread, "Axis").IsAlive());
    EXPECT_FALSE(thread->IsTap());
    EXPECT_FALSE(thread->GetReference().IsAlive());
    EXPECT_THAT(UndoTitles(), IsEmpty());
}

TEST_F(Thread, DeclaresWhatItsThreeDimensionalSpecificationSays)
{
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
    EXPECT_THROW(Play("thread t 0 0 0"), std::runtime_error);
    EXPECT_THROW(Play("thread t 2000000 0 5"), std::runtime_error);
    EXPECT_THAT(All(), IsEmpty());
}
