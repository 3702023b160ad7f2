/*
 * Adds leaders to annotations by clicks and checks where they end, what they are attached to and
 * which symbol they get. The fixture places one note, and most tests start the command by clicking
 * on it; each later click then fixes one leader while the next follows the pointer. Attached ends
 * are checked again after their element changes. Other tests cover refused targets, undo within
 * the command, and branching from an existing leader through a view's context.
 */
#include "AnnotationTest.h"

#include "drawing/ContextSpecific.h"
#include "drawing/Defaults.h"

using namespace testing;

namespace {

class LeaderTest : public AnnotationTest
{
protected:
    void SetUp() override
    {
        AnnotationTest::SetUp();
        Play(R"(text note 40 60 "Deburr")");
    }

    // The note is made during set-up, so it stays the first text when a test adds others.
    Item Note() const { return All("text").front(); }
    // The click at (45, 58) falls on the note and chooses it as the annotation that gets the
    // leaders.
    void StartOnNote() { Play("start KOVLeaderAddCmd\n click 45 58"); }
};

TEST_F(LeaderTest, EachClickAddsAFreeOrAnAttachedLeader)
{
    StartOnNote();
    // The second click is 0.5 above the edge and lands on it at (80, 10). The third leader is a
    // preview at the pointer, which escape removes.
    Play("click 10 90\n click 80 10.5\n move 120 40");
    EXPECT_THAT(Note().Points("leaders"), ElementsAre(IsAt(10, 90), IsAt(80, 10), IsAt(120, 40)));
    Play("escape");
    EXPECT_THAT(Note().Points("leaders"), ElementsAre(IsAt(10, 90), IsAt(80, 10)));
    EXPECT_FALSE(LeaderOf(Note(), 1)->GetAttachedElement());
    EXPECT_TRUE(Note().selected);
    EXPECT_TRUE(IsAnnotationAt({45, 58}));
    EXPECT_TRUE(IsAnnotationAt({10, 90}));
    EXPECT_THAT(UndoTitles(), ElementsAre("Add leader"));

    // The end keeps its share of the edge: 80 of 100 becomes 40 of 50.
    Reshape("edge", KOVMathSegment2D{{0, 0}, {50, 0}});
    EXPECT_THAT(Note().Points("leaders"), ElementsAre(IsAt(10, 90), IsAt(40, 0)));
    // The first undo takes back the reshaping, and the second takes back both leaders, since one
    // run of the command is one step.
    Play("undo\n undo");
    EXPECT_THAT(Note().Points("leaders"), IsEmpty());
}

TEST_F(LeaderTest, AnEndAttachedToWhatADimensionDrawsLiesOnIt)
{
    // The click takes the dimension line from 0.8 mm above it; the value stands in the middle.
    Play("line base 0 100 60 100\n dimension d length base at 0 120");
    const auto end = [&](const char* kind) { return Only(kind).Points("leaders").at(0); };
    Play("start KOVDftGDTCmd\n click 10 120.8\n click 60 150\n enter EnterField \"⌖|0.1\"\n press ok");
    EXPECT_THAT(end("tolerance"), IsAt(10, 120));

    // It stays there when the dimension line moves.
    Play("drag 30 120 30 130");
    EXPECT_THAT(end("tolerance"), IsAt(10, 130));
}

TEST_F(LeaderTest, AnAnnotationThatThePointerPassedOverIsNotSelectedAtTheEnd)
{
    // The pointer passes over the note and leaves it without a click, so the earlier selection of
    // the point must return.
    Play("point p 150 150\n select p\n start KOVLeaderAddCmd\n move 45 58\n move 200 200\n escape");
    EXPECT_FALSE(Note().selected);
    EXPECT_TRUE(Only("point").selected);
}

TEST_F(LeaderTest, UndoAndRedoTakeOneLeaderAtATime)
{
    StartOnNote();
    // The undo removes the leader at (80, 10) but not the command, and the moves before and after
    // the redo affect just the preview.
    Play("click 10 90\n click 80 10\n move 5 40\n undo\n move 5 50\n redo\n escape");
    EXPECT_THAT(Note().Points("leaders"), ElementsAre(IsAt(10, 90), IsAt(80, 10)));

    StartOnNote();
    // A new click after the undo takes the place of the leader at (70, 10), so the note has three
    // leaders and not four.
    Play("click 70 10\n undo\n click 120 90\n escape");
    EXPECT_THAT(Note().Points("leaders"), ElementsAre(_, _, IsAt(120, 90)));
}

TEST_F(LeaderTest, AnotherViewItselfAndWhatFollowsItAreRefused)
{
    // The balloon points at the note and therefore follows it; a leader from the note to the
    // balloon would close a circle.
    PlaceBalloon({45, 58}, {90, 90});
    Play("press ok\n escape\n view side 200 100\n line far 0 0 50 0");
    StartOnNote();
    // The three clicks hit the line in the other view, the note itself and the balloon, in that
    // order.
    Play("click 210 100\n click 52 58\n click 90 90\n escape");
    EXPECT_THAT(Note().Points("leaders"), IsEmpty());
    EXPECT_THAT(UndoTitles(), ElementsAre("Create balloon"));
}

TEST_F(LeaderTest, ItReachesAnElementWhereAnotherLeaderEnds)
{
    PlaceBalloon();
    Play("press ok\n escape");
    StartOnNote();
    Play("click 20.3 10.4\n escape");
    ASSERT_TRUE(LeaderOf(Note()));
    EXPECT_EQ(LeaderOf(Note())->GetAttachedElement(), user->Find("edge"));
}

TEST_F(LeaderTest, ACoordinateDimensionTakesNone)
{
    Play("point p 150 150\n select p\n start KOVDimCoordCmd\n click 170 170\n start KOVLeaderAddCmd");
    // The first click is meant for the dimension, which keeps the one leader it was created with.
    Play("click 174 172\n click 200 200\n escape");
    EXPECT_THAT(Only("coordinateDimension").Points("leaders"), SizeIs(1));
}

TEST_F(LeaderTest, OnAnAnnotationTheEndKeepsToItsAttachmentPointsUnlessTheOptionIsOff)
{
    for (const bool restricted : {true, false}) {
        StartAgain();
        Play("text other 100 100 WWWWWWWWWW frame rectangle");
        if (!restricted)
            Play("set DraftingOptions DrwTextOnAttachmentPtsOnly 0");
        StartOnNote();
        // When restricted, the end slides along the frame to (98.6, 101.4), which is 1.4 to the
        // left of the text's position and 1.4 above it. Otherwise it stays at x = 105, where the
        // click was.
        Play("click 105 101.4\n escape");
        EXPECT_THAT(Note().Points("leaders"), ElementsAre(IsAt(restricted ? 98.6 : 105, 101.4)));
    }
}

TEST_F(LeaderTest, TheSymbolIsTheDefaultAnnotationsThenItsOwnThenTheStyles)
{
    using enum KOVDrwSymbolType;
    double height = 100;
    // Each call clicks 20 higher, well away from the texts, so the ends are free and never
    // coincide. Leaders count from 1, so the index equal to their number is the one just added.
    const auto add = [&](const char* name) {
        Play(std::string("select ") + name + "\n start KOVLeaderAddCmd");
        user->Click({300, height += 20});
        Play("escape");
        const KOVIDrwEltWithLeader_var text = user->Find(name);
        return text->GetLeader(text->GetNbLeader())->GetSymbolType();
    };
    Play("text plain 0 200 A\n text pattern 50 200 B\n set DraftingStandard Style.Text.Default.Leader.Symbol Dot");
    EXPECT_EQ(add("note"), Dot);
    Play("set DraftingStandard Style.Text.Default.Leader.Symbol Slash");
    // The note already has a leader with a dot and repeats it, while "pattern" has none yet and
    // takes the style's slash.
    EXPECT_EQ(add("note"), Dot);
    EXPECT_EQ(add("pattern"), Slash);
    Play("set DraftingStandard Style.Text.Default.Leader.Symbol Unheard");
    EXPECT_EQ(add("plain"), Unspecified);

    // "pattern" now serves as the default annotation, and its slash wins over the dots that the
    // note already has.
    KOVIDrwAccessContainer_var(KOVDftEditorToolbox::GetActiveWorkingForm())
        ->GetDefaultContainer()
        ->SetDefaultFeature(user->Find("pattern"));
    EXPECT_EQ(add("note"), Slash);
}

TEST_F(LeaderTest, TheViewsContextBranchesAGivenLeaderInTheAnnotationsView)
{
    Play("view detail 200 100 scale 2\n text label 0 0 Label\n select label\n start KOVLeaderAddCmd");
    // The other view is made last, so the context used below belongs to a view that is not the
    // latest one.
    Play("click 160 60\n escape\n view other 0 200");
    const Item label = All("text").back();
    const KOVIDrwLeader_var trunk = LeaderOf(label);
    // The circle differs from what the trunk was given, so finding it on the branch shows that it
    // came from the trunk.
    trunk->SetSymbolType(KOVDrwSymbolType::Circle);

    const KOVIHuxContextSpecific_var context = user->FindView("detail");
    user->Editor().GetEngine().Start(
        context->CreateLeaderAddCommand(label.object.Get(), trunk.Get(), 1, KOVCommandMode::Exclusive));
    // In the detail view (180, 40) is (-10, -30). The branch starts at the trunk's end, (-20,
    // -20), which came from the click at (160, 60).
    Play("click 180 40\n escape");
    const KOVIDrwLeader_var branch = LeaderOf(label, 2);
    EXPECT_THAT(branch->GetStartPoint(), IsAt(-20, -20));
    EXPECT_THAT(branch->GetEndPoint(), IsAt(-10, -30));
    EXPECT_EQ(branch->GetSymbolType(), KOVDrwSymbolType::Circle);

    // Without a leader to branch from, the command reports one failed check and does not stay
    // running.
    user->Editor().GetEngine().Start(
        context->CreateLeaderAddCommand(label.object.Get(), nullptr, 0, KOVCommandMode::Exclusive));
    EXPECT_FALSE(user->Editor().GetEngine().GetRunningCommand());
    EXPECT_THAT(TakeFailedChecks(), SizeIs(1));
}

} // namespace
