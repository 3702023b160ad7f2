#include "support/DrawingTest.h"

using namespace testing;

class CenterLineWithReference : public DrawingTest
{
protected:
    void SetUp() override
    {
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
    EXPECT_THAT(All("centerLine")[0].Points("ends")[0], IsAt(10 + 8 * 3 / std::sqrt(10.0), 8 / std::sqrt(10.0)));
    EXPECT_FALSE(IsRunning());
    EXPECT_THAT(UndoTitles(), ElementsAre("Create center lines with reference"));
}

TEST_F(CenterLineWithReference, AReferenceOfAnotherViewIsRefusedAndTheNextIsTaken)
{
    Play("select a b c\n start KOVCenterLineRefCmd\n click 300 50");
    EXPECT_THAT(All("centerLine"), IsEmpty());
    EXPECT_TRUE(IsRunning());
    Play("click 130 80");
    EXPECT_THAT(Texts("centerLine", "reference"), ElementsAre("l", "l", "l"));
}

TEST_F(CenterLineWithReference, AnIndicatedPointTakesItsCenterLineOrGoesWithTheCommand)
{
    Play("start KOVCenterLineRefCmd\n click 200 150");
    EXPECT_THAT(Points("point", "at"), UnorderedElementsAre(IsAt(0, 0), IsAt(100, 100)));
    Play("escape");
    EXPECT_THAT(Points("point", "at"), ElementsAre(IsAt(0, 0)));

    Play("start KOVCenterLineRefCmd\n click 200 150\n click 115 50");
    EXPECT_THAT(Points("centerLine", "centre"), ElementsAre(IsAt(100, 100)));
    EXPECT_THAT(Texts("centerLine", "reference"), ElementsAre("a"));
    EXPECT_EQ(KOVIOwner_var(Only("centerLine").object)->GetOwner(), "PureIntDrw");
    EXPECT_THAT(Points("point", "at"), UnorderedElementsAre(IsAt(0, 0), IsAt(100, 100)));
}

TEST_F(CenterLineWithReference, APickedPointCountsOnlyAlone)
{
    Play("point p 70 0\n select a p\n start KOVCenterLineRefCmd\n click 130 80");
    EXPECT_THAT(Points("centerLine", "centre"), ElementsAre(IsAt(10, 0)));
    Play("select p\n start KOVCenterLineRefCmd\n click 130 80");
    EXPECT_THAT(Points("centerLine", "centre"), ElementsAre(IsAt(10, 0), IsAt(70, 0)));
}
