/*
 * Drives the arrow command by clicks and follows its prompt, which asks first for the element to
 * point to and then for the tail. The finished arrow is attached: its head follows the picked
 * element while its tail stays put.
 */
#include "drawing/PropertyToolbar.h"
#include "support/DrawingTest.h"

using namespace testing;

using Arrow = DrawingTest;

TEST_F(Arrow, PointsFromTheClickedTailToWhereTheElementWasPickedAndFollowsIt)
{
    Play(R"(line l 0 0 40 0
            fill f 50 0 70 0 70 20 50 20
            start KOVDrwArrowCmd)");
    EXPECT_THAT(KOVIDrwPropTBManager_var(&user->Editor())->GetElementKinds(), ElementsAre("Arrow"));
    EXPECT_THAT(Prompt(), HasSubstr("points to"));
    // This lands inside the fill, which is no valid target, so the prompt does not move on.
    Play("click 60 10");
    EXPECT_THAT(Prompt(), HasSubstr("points to"));
    Play("click 20 0");
    EXPECT_THAT(Prompt(), HasSubstr("starts"));
    Play("click 40 30");
    const Item arrow = Only("arrow");
    EXPECT_THAT(arrow.Point("from"), IsAt(40, 30));
    EXPECT_THAT(arrow.Point("to"), IsAt(20, 0));
    EXPECT_TRUE(arrow.Flag("attached"));
    EXPECT_FALSE(IsRunning());
    EXPECT_THAT(UndoTitles(), ElementsAre("Create arrow"));

    // The head stays on the line wherever a constraint moves it.
    Play("line guide 0 10 40 10\n constraint k On guide l");
    EXPECT_THAT(Named("l").Point("from"), IsAt(0, 10));
    EXPECT_THAT(Only("arrow").Point("to"), IsAt(20, 10));
    EXPECT_THAT(Only("arrow").Point("from"), IsAt(40, 30));

    Play("undo");
    EXPECT_THAT(All("arrow"), IsEmpty());
}

TEST_F(Arrow, IsRefusedInALockedViewAndEndsWithEscape)
{
    Play(R"(view v 100 50
            line l 0 0 40 0
            lock v
            start KOVDrwArrowCmd
            click 120 50
            click 140 80)");
    EXPECT_THAT(All("arrow"), IsEmpty());
    Play("escape");
    EXPECT_FALSE(IsRunning());
    EXPECT_THAT(UndoTitles(), IsEmpty());
}
