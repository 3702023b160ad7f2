/*
 * Runs the feature dimension command on a small generated view, in its single, chained, multiple
 * and stacked modes. Picks lead to proposals, which the tree, the combo and the menu check or
 * uncheck; a checked proposal shows as a dimension at once. A click on empty space keeps what is
 * checked and escape drops it. Since values are read in the drawing's order, the expected lists
 * also tell in which order the dimensions were made.
 */
#include "support/DrawingTest.h"
#include "system/Settings.h"

using namespace testing;

namespace {

/// A slot of two edges and a bore, as a view generates them from a block.
class FeatureDimTest : public DrawingTest
{
protected:
    void SetUp() override { DeclareBlock(); }

    // At scale 2 from (100, 100), a click at (160, 100) hits the bottom edge at (30, 0), and one
    // at (292, 120) the bore's rim at (96, 10). The slot proposes 20, 60 and 40, in the order
    // Width, Bottom, Top; slot and bore together propose 10. Kept apart from SetUp so that tests
    // can declare the block again after a restart.
    void DeclareBlock()
    {
        Play(R"(view front 100 100 scale 2 generated
                generated bottom product Block feature Slot line 0 0 60 0
                generated top product Block feature Slot line 10 20 50 20
                generated bore product Block feature Bore circle 90 10 6
                proposal Block Slot name Width distance bottom top
                proposal Block Slot name Bottom length bottom
                proposal Block Slot name Top length top
                proposal Block Slot and Block Bore distance bottom bore)");
    }

    std::vector<double> Values() const { return Numbers("dimension", "value"); }
    std::vector<bool> Selected() const
    {
        std::vector<bool> selected;
        for (const Item& dimension : All("dimension"))
            selected.push_back(dimension.selected);
        return selected;
    }
};

TEST_F(FeatureDimTest, APickProposesTheFeaturesDimensionsAndAnEmptyClickKeepsTheCheckedOnes)
{
    // One pick checks just the first proposal, the width of 20. Entering the feature's node then
    // checks the other two.
    Play("start KOVDrwFeatureDimCmd DrwFeatDim\n click 160 100");
    EXPECT_THAT(Values(), ElementsAre(20));
    Play("enter Tree Block");
    EXPECT_THAT(Values(), ElementsAre(20, 60, 40));
    // Nothing lies at (300, 250), so the click counts as the end of the command. The dimensions
    // stay and are left selected.
    Play("click 300 250");
    EXPECT_FALSE(IsRunning());
    EXPECT_THAT(Values(), ElementsAre(20, 60, 40));
    EXPECT_THAT(Selected(), ElementsAre(true, true, true));
    EXPECT_THAT(UndoTitles(), ElementsAre("Create feature dimensions"));
}

TEST_F(FeatureDimTest, EscapeLeavesNoProposal)
{
    // All three proposals are checked at this point, so escape has several dimensions to take
    // back, not just the first.
    Play("start KOVDrwFeatureDimCmd DrwFeatDim\n click 160 100\n enter Tree Block\n escape");
    EXPECT_FALSE(IsRunning());
    EXPECT_THAT(All("dimension"), IsEmpty());
}

TEST_F(FeatureDimTest, TheProposalFollowsThePointerUnlessTheSketcherSettingIsOff)
{
    // The pointer at (150, 130) is at x = (150 - 100) / 2 = 25 in the view, and the dimension line
    // moves there.
    Play("start KOVDrwFeatureDimCmd DrwFeatDim\n click 160 100\n move 150 130");
    EXPECT_THAT(Only("dimension").Points("line")[0].x, DoubleEq(25));

    Restart();
    DeclareBlock();
    // With the setting at 0 the line stays at x 30 when the pointer moves. Holding control turns
    // that round for the move, as the next step shows.
    Play("set DraftingOptions DimSketch 0\n start KOVDrwFeatureDimCmd DrwFeatDim\n click 160 100\n move 150 130");
    EXPECT_THAT(Only("dimension").Points("line")[0].x, DoubleEq(30));
    Play("move 150 130 control");
    EXPECT_THAT(Only("dimension").Points("line")[0].x, DoubleEq(25));
}

TEST_F(FeatureDimTest, TheNodeAndTheComboCheckOrUncheckAWholeAnalysis)
{
    // The two clicks make the pair's dimension of 10, and the node entered in the same script
    // already unchecks it.
    Play("start KOVDrwFeatureDimCmd DrwFeatDimChain\n click 160 100\n click 292 120\n enter Tree Block");
    // The pair's node unchecks and checks again its one proposal.
    EXPECT_THAT(All("dimension"), IsEmpty());
    Play("enter Tree Block");
    EXPECT_THAT(Values(), ElementsAre(10));

    Restart();
    DeclareBlock();
    // With one proposal of three checked, the node checks the rest instead of unchecking the one.
    // It unchecks only when the whole analysis is checked, as the second entry shows.
    Play("start KOVDrwFeatureDimCmd DrwFeatDim\n click 160 100\n enter Tree Block");
    EXPECT_THAT(Values(), ElementsAre(20, 60, 40));
    Play("enter Tree Block");
    EXPECT_THAT(All("dimension"), IsEmpty());
    Play("enter Combo All");
    EXPECT_THAT(Values(), ElementsAre(20, 60, 40));
    // Top is unchecked on its own first, so None starts from a mixed state and still has to clear
    // everything.
    Play("enter Tree Top\n enter Combo None");
    EXPECT_THAT(All("dimension"), IsEmpty());
    // Checking Top first makes its 40 the oldest dimension. All then adds only the two that are
    // missing, hence 40, 20, 60 and not the order of the proposals.
    Play("enter Tree Top\n enter Combo All\n click 300 250");
    EXPECT_THAT(Values(), ElementsAre(40, 20, 60));
}

TEST_F(FeatureDimTest, TheMenuChoosesOneProposalOrNone)
{
    // Width is checked by the pick, so entering it in the tree unchecks it and leaves nothing
    // shown before the menu is used.
    Play("start KOVDrwFeatureDimCmd DrwFeatDim\n click 160 100\n enter Tree Width");
    EXPECT_THAT(All("dimension"), IsEmpty());
    // Menu entries count from 1: the second proposal is Bottom, with a length of 60.
    Play("menu 2");
    EXPECT_THAT(Values(), ElementsAre(60));
    // The chosen dimension follows the pointer like a first proposal does: (160 - 100) / 2 = 30 in
    // the view.
    Play("move 170 160");
    EXPECT_THAT(Only("dimension").Points("line")[0].y, DoubleEq(30));
    Play("menu pCreateNoneItem");
    EXPECT_THAT(All("dimension"), IsEmpty());
    Play("menu pCreateAllItem");
    EXPECT_THAT(Values(), ElementsAre(20, 60, 40));
}

TEST_F(FeatureDimTest, AProposalThatCantBeMadeIsToldOnceAndUncheckedQuietly)
{
    // The block from SetUp is dropped, because here the first proposal has to be the impossible
    // one: a radius asked of a straight edge.
    Restart();
    Play(R"(view front 100 100 scale 2 generated
            generated bottom product Block feature Slot line 0 0 60 0
            generated top product Block feature Slot line 10 20 50 20
            proposal Block Slot name Bad radius bottom
            proposal Block Slot name Top length top
            start KOVDrwFeatureDimCmd DrwFeatDim
            click 160 100)");
    EXPECT_THAT(All("dimension"), IsEmpty());
    EXPECT_THAT(MessageKeys(), ElementsAre("Error_DimImpossible"));
    // Unchecking Bad and checking Top must not try Bad again, so the count of messages stays at
    // one.
    Play("enter Tree Bad\n enter Tree Top");
    EXPECT_THAT(Values(), ElementsAre(40));
    EXPECT_THAT(MessageKeys(), SizeIs(1));
}

TEST_F(FeatureDimTest, TheChainedModeDimensionsEachPairOfPicks)
{
    // A single pick makes nothing in this mode although the slot has proposals of its own; it
    // waits for the second feature of the pair.
    Play("start KOVDrwFeatureDimCmd DrwFeatDimChain\n click 160 100");
    EXPECT_THAT(All("dimension"), IsEmpty());
    Play("click 292 120");
    EXPECT_THAT(Values(), ElementsAre(10));
    Play("escape");
    // The mode is remembered even when the command ends by escape.
    EXPECT_EQ(KOVReadSetting(KOVDraftingOptions, "FeatDimMode", 0), 3);
}

TEST_F(FeatureDimTest, FeaturesTrappedTogetherCountAsOnePickEach)
{
    // The rectangle holds both slot edges and the bore. The edges count as one feature, so the
    // trap amounts to two picks and gives the pair's dimension of 10.
    Play("start KOVDrwFeatureDimCmd DrwFeatDimChain\n drag 90 90 330 150");
    EXPECT_THAT(Values(), ElementsAre(10));

    Restart();
    DeclareBlock();
    // Alone, the bore proposes nothing and is dropped; the slot stays.
    Play("start KOVDrwFeatureDimCmd DrwFeatDimMulti\n drag 90 90 330 150");
    EXPECT_THAT(Values(), ElementsAre(20));
    // The bore dropped from the trap is no better when picked directly: it adds nothing and
    // disturbs nothing.
    Play("click 292 120");
    EXPECT_THAT(Values(), ElementsAre(20));
}

TEST_F(FeatureDimTest, TwoSelectedFeaturesWaitForTheModePanel)
{
    // Two features could be meant for more than one mode, so nothing is made until the panel is
    // confirmed.
    Play("select bottom bore\n start KOVDrwFeatureDimCmd DrwFeatDim");
    EXPECT_THAT(All("dimension"), IsEmpty());
    Play("enter Radio_Chain on\n press ok");
    EXPECT_THAT(Values(), ElementsAre(10));
}

TEST_F(FeatureDimTest, APickOfAStoredFeatureOrOfAnotherViewDoesNothing)
{
    // After the bottom edge, the second click is on the top edge, which belongs to the same slot,
    // and the third on the rib in the other view. Had the rib been taken, its length of 30 would
    // appear as well.
    Play(R"(view side 400 100 generated
            generated rib product Block feature Rib line 0 0 30 0
            proposal Block Rib name Rib length rib
            activate front
            start KOVDrwFeatureDimCmd DrwFeatDimMulti
            click 160 100
            click 140 140
            click 420 100)");
    EXPECT_TRUE(IsRunning());
    EXPECT_THAT(Values(), ElementsAre(20));
}

TEST_F(FeatureDimTest, APickedDimensionEndsTheCommandAndLinesUpTheNewOneUnlessStackedWithNoSystem)
{
    // The number is the x at which the new dimension must stand: moved to the picked one when
    // chained, left in place when stacked.
    const std::pair<const char*, double> cases[] = {{"DrwFeatDimChain", 90}, {"DrwFeatDimStack", 30}};
    for (const auto& [mode, x] : cases) {
        SCOPED_TRACE(mode);
        Restart();
        DeclareBlock();
        // The pair's dimension stands at x 30 until the middle of the rim's dimension, at x 90, lines it up.
        Play(std::string(
                 "set DraftingOptions DimSketch 0\n generated rim product Block feature Rim line 70 -10 110 -10\n"
                 " dimension ref length rim at 90 -30\n start KOVDrwFeatureDimCmd ") +
             mode + "\n click 160 100\n click 292 120\n click 270 40");
        EXPECT_FALSE(IsRunning());
        // The 40 is the rim's own dimension, declared beforehand; the 10 is the pair's, which is
        // why the next check looks at the last one.
        EXPECT_THAT(Values(), ElementsAre(40, 10));
        EXPECT_THAT(All("dimension").back().Points("line"), ElementsAre(IsAt(x, 0), IsAt(x, 10)));
        EXPECT_THAT(All("dimensionSystem"), IsEmpty());
    }
}

} // namespace
