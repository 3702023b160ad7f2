/*
 * Checks how the crossing of two lines that do not touch is offered under the pointer and turned
 * into geometry. A test starts the command, plays pointer moves and clicks, and inspects the
 * preview shapes, the picks and the drawing. A click on such a crossing creates a point,
 * construction lines that prolong the lines to it, and constraints; escape or a refusal must
 * remove them together. Which lines are considered depends on the options, the view, the crowding
 * of the screen and where the pointer has been.
 */
#include "ToolkitTest.h"

#include "drawing/Recognition.h"
#include "drawing/SketchEditor.h"
#include "drawing/Standard.h"

namespace {

class Intersection : public ToolkitTest
{
protected:
    /// Two lines that would meet at (50, 0).
    Intersection() { Play("set DraftingOptions DrwIntersDetect 1\nline a 0 0 40 0\nline b 50 10 50 60"); }

    void SetStandard(const std::string& parameter, const std::string& value)
    {
        Play("set DraftingStandard Dimension.IntersectionPoint.INTPT" + parameter + " " + value);
    }

    // Draws short level lines, each 0.05 above the last. The count runs on over several calls, so
    // no two sketched lines get the same name.
    void Crowd(int lines, double x, double y)
    {
        for (int i = 0; i < lines; ++i)
            user->Sketch("crowd" + std::to_string(++_crowd),
                         KOVMathSegment2D{{x, y + i * 0.05}, {x + 5, y + i * 0.05}});
    }

    static std::string CurrentPointStyle()
    {
        return KOVDrwInitFromStdServices::GetStyleManagerFromCurrentView()->GetCurrentStyle("Point")->GetName();
    }

private:
    int _crowd = 0;
};

TEST_F(Intersection, HoveringPreviewsItAClickMakesItAndEscapeRemovesIt)
{
    Start();
    Play("move 51 -1");
    // One symbol and one dashed-out path per line would not tell which is which, so the first
    // line's own end at (40, 0) is checked as well.
    ASSERT_THAT(Shown<KOV2DSymbolRep>(), SizeIs(2));
    EXPECT_THAT(Shown<KOV2DSymbolRep>()[0]->GetCenter(), IsAt(50, 0));
    ASSERT_THAT(Shown<KOV2DLineRep>(), SizeIs(2));
    EXPECT_THAT(Shown<KOV2DLineRep>()[0]->GetCurve().EndPoint(), IsAt(40, 0));
    Play("move 60 0");
    EXPECT_THAT(Shown<KOV2DSymbolRep>(), IsEmpty());

    Play("click 51 -1");
    EXPECT_THAT(Only("point").Point("at"), IsAt(50, 0));
    EXPECT_EQ(found.picks.at(0).GetGeometry(), Only("point").object);
    // The two drawn lines come first, then the construction lines, which run from the crossing
    // back to the ends at (40, 0) and (50, 10).
    EXPECT_THAT(Points("line", "to"), ElementsAre(IsAt(40, 0), IsAt(50, 60), IsAt(40, 0), IsAt(50, 10)));
    EXPECT_THAT(All("constraint"), SizeIs(6));
    // Halfway along a construction line, which must not be offered as a pick while the command can
    // still take it away.
    EXPECT_THAT(Viewer().Pick({45, 0}), IsEmpty());
    // The sketch has to be closed again after the geometry is made, and the special point style
    // lasts until escape.
    EXPECT_FALSE(KOVISketchEditor_var(KOVDftEditorToolbox::GetActiveWorkingView())->IsEditionOpen());
    EXPECT_EQ(CurrentPointStyle(), "Intersection");

    Play("escape");
    EXPECT_THAT(All(), SizeIs(2));
    EXPECT_THAT(Shown<KOV2DSymbolRep>(), IsEmpty());
    EXPECT_EQ(CurrentPointStyle(), "Default");
}

TEST_F(Intersection, ItStaysWhenTheSelectionEndsOrAnotherCommandStarts)
{
    SetStandard("PrintPoint", "No");
    for (const bool displaced : {false, true}) {
        Start();
        Play("click 50 0");
        // Two ways to keep the point: a second command takes over, or a click on an empty place
        // ends the selection. From then on the construction line can be picked like other
        // geometry.
        displaced ? Start() : Play("click 200 200");
        EXPECT_TRUE(Only("point").Has("construction"));
        EXPECT_FALSE(All("line").back().Has("construction"));
        EXPECT_THAT(Viewer().Pick({45, 0}), SizeIs(1));

        Play("escape\nundo");
        EXPECT_THAT(All(), SizeIs(2));
    }
}

TEST_F(Intersection, ConstructionLinesNeedAStandardThatShowsThem)
{
    for (const auto& [parameter, value] : {std::pair{"ShowLine", "No"}, {"LineStyle", "Unheard"}}) {
        // Undoes the "No" of the first case, so that the second fails on its unknown line style
        // alone. Either way the point is still made, without prolongations.
        SetStandard("ShowLine", "Yes");
        SetStandard(parameter, value);
        Start();
        Play("click 50 0");
        EXPECT_THAT(All("point"), SizeIs(1));
        EXPECT_THAT(All("line"), SizeIs(2));
        Play("escape");
    }
}

TEST_F(Intersection, OfThreeLinesThroughOnePointTheTwoThatComeNearestAreProlonged)
{
    // This line follows y = x - 50 and already runs through (50, 0). It needs no prolongation, so
    // the three lines gain one and not two.
    Play("line through 45 -5 60 10");
    Start();
    Play("click 52 -2");
    EXPECT_THAT(Only("point").Point("at"), IsAt(50, 0));
    EXPECT_THAT(All("line"), SizeIs(4));
}

TEST_F(Intersection, NothingIsDetectedWhenSwitchedOffOrWhileADirectionIsChosen)
{
    Start();
    // The preview is up before the option goes off, and the click must read the option afresh.
    Play("move 50 0\nset DraftingOptions DrwIntersDetect 0\nclick 50 0");
    EXPECT_THAT(Shown<KOV2DSymbolRep>(), IsEmpty());
    Play("set DraftingOptions DrwIntersDetect 1");
    // The option is on again here, so it is the choice of a direction that keeps the crossing
    // away.
    command->engine->SelectionEngineStyleForDirection();
    Play("click 50 0");
    EXPECT_THAT(All("point"), IsEmpty());
}

TEST_F(Intersection, ParallelLinesAndCrossingsFarOnTheScreenOfferNothing)
{
    const struct
    {
        const char* lines;
        const char* pointer;
        size_t symbols;
    } cases[] = {
        {"line p 200 100 240 100\nline q 200 104 240 104", "move 220 102", 0},
        {"line p 200 100 200 140\nline q 204 100 204 140", "move 202 120", 0},
        // They would meet at (120, 100), far from the pointer.
        {"line p 200 100 240 100\nline q 200 104 240 106", "move 220 102", 0},
        {"line p 200 100 240 100\nline q 250 90 250 60", "move 252 102", 2},
    };
    // The last case is the counterpart: its lines meet at (250, 100), close to the pointer, and
    // are offered.
    for (const auto& [lines, pointer, symbols] : cases) {
        Restart();
        Play("set DraftingOptions DrwIntersDetect 1\n" + std::string(lines));
        Start();
        Play(pointer);
        EXPECT_THAT(Shown<KOV2DSymbolRep>(), SizeIs(symbols)) << lines;
    }
}

TEST_F(Intersection, ItFollowsThePointerIntoAnotherViewUntilTheFirstPick)
{
    Play("view detail 200 100 scale 2\nline c 0 0 10 0\nline d 20 5 20 30\nline e 0 40 10 40\n"
         "view active 300 200 angle 90");
    Start();
    // In the detail view (240, 100) is (20, 0) and (240, 180) is (20, 40). After the first pick
    // the pointer passes over the main view, whose own crossing at (50, 0) must not be offered.
    Play("move 210 100\nclick 240 100\nmove 20 0\nmove 50 0\nclick 240 180");
    EXPECT_THAT(Points("point", "at"), ElementsAre(IsAt(20, 0), IsAt(20, 40)));
    EXPECT_EQ(All("point").front().view, "detail");
    EXPECT_TRUE(command->engine->IsDiameterFromIntersPoint());
}

TEST_F(Intersection, ItIsSoughtInTheViewOfThePicksWhereverThePointerWasBefore)
{
    Play("view detail 200 100 scale 2\nline c 0 0 10 0\nline d 20 5 20 30\nview active 300 200");
    // The first pick falls on line d at (20, 25). In the second case it is undone, the pointer
    // goes to the main view, and redo must bring the view of the pick back with it.
    for (const char* firstPick :
         {"set DraftingOptions DrwIntersDetect 0\nclick 240 150", "click 240 150\nundo\nmove 20 0\nredo"}) {
        Start();
        Play(firstPick);
        Play("set DraftingOptions DrwIntersDetect 1\nclick 240 100");
        EXPECT_THAT(Points("point", "at"), ElementsAre(IsAt(20, 0))) << firstPick;
        Play("escape");
    }
}

TEST_F(Intersection, OneThatTheDimensionCommandRefusesLeavesNoGeometry)
{
    // The first two picks give 120 - 50 = 70. The third, at the crossing (120, 0), is refused, and
    // its point and prolongation must go while those of the first pick stay.
    Play("line far 120 -20 120 60\nstart KOVDrwQuickDimCmdNew\nclick 50 0\nclick 120 30\nclick 120 0\nclick 90 80");
    EXPECT_THAT(MessageKeys(), ElementsAre("DimensionCanNotBeChained"));
    EXPECT_THAT(Numbers("dimension", "value"), ElementsAre(70));
    // Checked as it stands and again after undo and redo, which must not bring the refused
    // geometry back.
    for (const char* then : {"", "undo\nredo"}) {
        Play(then);
        EXPECT_THAT(Points("point", "at"), ElementsAre(IsAt(50, 0)));
        EXPECT_THAT(All("line"), SizeIs(5));
        EXPECT_THAT(All("constraint"), SizeIs(6));
    }
}

TEST_F(Intersection, AConstructionLineThatCannotBeMadeTakesThePointWithIt)
{
    // So far away that the length of its prolongation overflows, and the sketch refuses it.
    struct RemoteLine : PUXLine2D
    {
        const KOVMathCurve2D& GetCurve() const override { return curve; }
        KOVMathCurve2D curve = KOVMathSegment2D{{80, 1e155}, {80, 1.01e155}};
    };
    const KOVIView_var view = KOVDftEditorToolbox::GetActiveWorkingView();
    Start();
    // Puts the remote line among those the pointer has passed over, as it cannot be reached by a
    // gesture.
    KOVDrwFarElementStack::GetUniqueInstance()->AddElementInFirstPos(
        KOVMake<KOVPathElement>(std::vector<KOVBaseUnknown_var>{view, KOVMake<RemoteLine>()}));

    Play("click 80 0");
    // The point and the prolongation of line a are taken back, so the drawing holds its two lines
    // again, and the sketch is closed in spite of the failure.
    EXPECT_THAT(TakeFailedChecks(), SizeIs(2));
    EXPECT_THAT(found.picks, IsEmpty());
    EXPECT_THAT(All(), SizeIs(2));
    EXPECT_FALSE(KOVISketchEditor_var(view)->IsEditionOpen());
}

TEST_F(Intersection, AmongManyLinesTheTrapShrinksAroundThePointer)
{
    // Ten lines stand fairly near and a hundred farther off; none of them may crowd out the two
    // lines that meet under the pointer.
    Crowd(10, 70, 30);
    Crowd(100, 180, 100);
    Start();
    Play("click 50 0");
    EXPECT_THAT(Only("point").Point("at"), IsAt(50, 0));
}

TEST_F(Intersection, OnACrowdedScreenOnlyLinesThatThePointerHasPassedOverCount)
{
    // What the window shows of another view crowds it as much.
    for (const std::string crowdedView : {"\"Main View\"", "other"}) {
        // A new drawing loses the option and the lines of the constructor, so both are set up
        // again.
        Restart();
        Play("set DraftingOptions DrwIntersDetect 1\nview other 0 0\nactivate " + crowdedView);
        Crowd(1000, 380, 200);
        Play("activate \"Main View\"\nline a 0 0 40 0\nline b 50 10 50 60");
        Start();
        Play("click 50 0");
        EXPECT_THAT(All("point"), IsEmpty()) << crowdedView;
        // Passing over a at (20, 0) and b at (50, 30) makes them known, and the same click now
        // finds their crossing.
        Play("move 20 0\nmove 50 30\nclick 50 0");
        EXPECT_THAT(Only("point").Point("at"), IsAt(50, 0));
    }
}

} // namespace
