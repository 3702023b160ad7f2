/*
 * Checks the clipping of dimension lines, where one click chooses the side to cut and the next the
 * place where the line stops. Clicks are on the sheet, but the clip's point is kept in the view of
 * the dimension, so sheet x 260 becomes 60 in the view at (200, 0). Dimensions selected before the
 * start need no picking, and in Remove mode such a selection finishes the command at once.
 */
#include "support/DrawingTest.h"

using namespace testing;

namespace {

/// A distance whose line runs from (0, 10) to (100, 10) in a view at (200, 0), and a chained system below it.
class ClippingTest : public DrawingTest
{
protected:
    void SetUp() override
    {
        Play(R"(view side 200 0
                line left 0 0 0 5
                line right 100 0 100 5
                dimension width distance left right at 50 10
                point p 0 -40
                point q 30 -40
                point r 70 -40
                dimension-system chain chained p q r at 0 -50
                dimension-system stack stacked p q r at 0 -80)");
    }

    Item Width() const { return Named("width"); }
};

TEST_F(ClippingTest, TheFirstPointChoosesTheSideAndTheSecondWhereTheLineStops)
{
    Play(R"(select width chain
            start KOVDrwClippingDimCmd Add
            click 290 10
            click 260 10)");
    EXPECT_FALSE(IsRunning());
    const Item clip = Width().Part("clip");
    // The first click is at 90 along the line, nearer to the end at 100 than to the start at 0,
    // hence side 2.
    EXPECT_EQ(clip.Number("side"), 2);
    EXPECT_THAT(clip.Point("at"), IsAt(60, 10));
    // The chained system was selected too, so this also checks that it is left out and width alone
    // is clipped.
    for (const Item& dimension : All("dimension"))
        EXPECT_EQ(dimension.Has("clip"), dimension.object == user->Find("width"));
    EXPECT_THAT(UndoTitles(), ElementsAre("Clip dimensions"));

    Play("undo");
    EXPECT_FALSE(Width().Has("clip"));
}

TEST_F(ClippingTest, WhatIsLeftOutIsNotThereToBePicked)
{
    Play("select width\n start KOVDrwClippingDimCmd Add\n click 290 10\n click 260 10");
    // Cut at 60 on side 2, the line is left from 200 to 260 on the sheet, so 280 hits nothing and
    // 230 picks it.
    Play("escape\n start KOVDrwClippingDimCmd Remove\n click 280 10");
    EXPECT_TRUE(IsRunning());
    Play("click 230 10");
    EXPECT_FALSE(IsRunning());
    EXPECT_FALSE(Width().Has("clip"));
}

TEST_F(ClippingTest, DimensionsOfTwoViewsAreCutWhereThePointsFallInEach)
{
    Play(R"(activate "Main View"
            line ml 200 25 200 30
            line mr 300 25 300 30
            dimension main distance ml mr at 250 30
            select width main
            start KOVDrwClippingDimCmd Add
            click 290 10
            click 260 10)");
    EXPECT_THAT(Width().Part("clip").Point("at"), IsAt(60, 10));
    EXPECT_EQ(Named("main").Part("clip").Number("side"), 2);
    // The point is kept as clicked, not moved onto the line, which runs at y = 30 here.
    EXPECT_THAT(Named("main").Part("clip").Point("at"), IsAt(260, 10));
}

TEST_F(ClippingTest, APointAsNearToBothEndsChoosesTheFirstSide)
{
    // The first click picks the dimension. The second is (50, -30) in the view, equally far from
    // (0, 10) and (100, 10), and the tie goes to side 1.
    Play(R"(start KOVDrwClippingDimCmd Add
            click 240 10
            click 250 -30
            click 230 10)");
    EXPECT_EQ(Width().Part("clip").Number("side"), 1);
    EXPECT_THAT(Width().Part("clip").Point("at"), IsAt(30, 10));
}

TEST_F(ClippingTest, AStackedSystemIsClippedInAllItsDimensions)
{
    Play(R"(select stack
            start KOVDrwClippingDimCmd Add
            click 205 -80
            click 215 -80)");
    // Both lines start at 0, so the click at 5 chooses side 1 for each, and the cut at 15 falls
    // within both lengths, 30 and 70.
    int clipped = 0;
    for (const Item& dimension : All("dimension"))
        clipped += dimension.Has("clip") && dimension.Part("clip").Number("side") == 1;
    EXPECT_EQ(clipped, 2);
}

TEST_F(ClippingTest, RemovingTheClippingDrawsTheWholeLineAgain)
{
    Play("select width\n start KOVDrwClippingDimCmd Add\n click 290 10\n click 260 10");
    Play("select width\n start KOVDrwClippingDimCmd Remove");
    EXPECT_FALSE(IsRunning());
    EXPECT_FALSE(Width().Has("clip"));
    EXPECT_THAT(UndoTitles(), ElementsAre("Clip dimensions", "Remove the clipping of dimensions"));
}

TEST_F(ClippingTest, AnUnknownModeClipsAndIsTitledSo)
{
    Play("select width\n start KOVDrwClippingDimCmd Cut\n click 290 10\n click 260 10");
    EXPECT_TRUE(Width().Has("clip"));
    EXPECT_THAT(UndoTitles(), ElementsAre("Clip dimensions"));
}

TEST_F(ClippingTest, WithoutAModeThereIsNoCommand)
{
    Play("select width\n start KOVDrwClippingDimCmd");
    EXPECT_FALSE(IsRunning());
    EXPECT_THAT(TakeFailedChecks(), ElementsAre(HasSubstr("ON POINTER")));
}

TEST_F(ClippingTest, APointBeyondAnEndOfTheLineLeavesItWhole)
{
    // The stack's lines run from 0 to 30 and from 0 to 70: only the longer one passes 50.
    struct Case
    {
        const char* script;
        std::vector<double> clippedValues;
    };
    // The first two cases cut at 150 and at -10, off either end of a line from 0 to 100. In the
    // third, 65 chooses side 2 for both lines and the cut is at 50.
    for (const auto& [script, clippedValues] :
         std::vector<Case>{{"select width\n start KOVDrwClippingDimCmd Add\n click 290 10\n click 350 10", {}},
                           {"select width\n start KOVDrwClippingDimCmd Add\n click 290 10\n click 190 10", {}},
                           {"select stack\n start KOVDrwClippingDimCmd Add\n click 265 -80\n click 250 -80", {70}}}) {
        SCOPED_TRACE(script);
        Restart();
        SetUp();
        Play(script);
        EXPECT_FALSE(IsRunning());
        std::vector<double> clipped;
        for (const Item& dimension : All("dimension")) {
            if (dimension.Has("clip"))
                clipped.push_back(dimension.Number("value"));
        }
        EXPECT_THAT(clipped, ElementsAreArray(clippedValues));
        // An undo step is expected only when at least one dimension was clipped.
        EXPECT_EQ(UndoTitles().empty(), clippedValues.empty());
    }
}

TEST_F(ClippingTest, AChainedSystemOrOneOfItsDimensionsCantBeSelected)
{
    for (const char* pick :
         {"select chain\n start KOVDrwClippingDimCmd Remove", "start KOVDrwClippingDimCmd Remove\n click 215 -50"}) {
        SCOPED_TRACE(pick);
        Restart();
        SetUp();
        Play(pick);
        // Remove ends as soon as it accepts a dimension, so a command that is still running shows
        // that the chain was turned down.
        EXPECT_TRUE(IsRunning());
        EXPECT_THAT(UndoTitles(), IsEmpty());
    }
}

} // namespace
