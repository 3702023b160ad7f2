/*
 * Clicks through scripted geometry and checks which elements the selection engine passes on, what
 * it asks for next and when it ends. Most tests start the sibling command in some mode and read
 * its notes in found, while one runs the real quick-dimension command. The first pick narrows what
 * may follow, by view, by geometry and by the points it already covers, and an undo lifts those
 * limits again.
 */
#include "ToolkitTest.h"

#include "drawing/AnnotationFactory.h"

namespace {

using SelectionEngine = ToolkitTest;

// In this mode the engine takes one circle, or a line and then a second line parallel to it at
// some distance.
constexpr auto RadiusMode = KOVSelectionEngineMode{0x900C3C};
// In this mode the engine takes two lines that cross, and passes over points, circles and splines.
constexpr auto AngleMode = KOVSelectionEngineMode{0x100C04};

TEST_F(SelectionEngine, ALineThenAClickInEmptySpace)
{
    Play("line base 0 0 100 0\npoint end 100 0\npoint other 50 30");
    Start();
    // With nothing picked there is nothing to place, so empty space neither ends the command nor
    // changes the prompt.
    Play("click 50 60");
    EXPECT_EQ(Prompt(), "Select the first element to dimension");

    // After base is picked, neither a second click on it nor one on its own end point counts as
    // another element.
    Play("click 50 0\nclick 40 0\nclick 100 0");
    EXPECT_THAT(Picked(), ElementsAre("base"));
    EXPECT_EQ(Viewer().GetCursor(), KOVCursor::NoEntry);
    EXPECT_EQ(Prompt(), "Select a second element, or click to place the dimension");
    EXPECT_FALSE(found.ended);

    // The point other lies off the line, so it counts as a second element, and only then does
    // empty space end the selection.
    Play("click 50 30\nclick 50 60");
    EXPECT_THAT(Picked(), ElementsAre("base", "other"));
    EXPECT_TRUE(found.ended);
}

TEST_F(SelectionEngine, TheModeDecidesWhichPicksCount)
{
    const std::string line = "click 80 0\n", crossing = "click 10 40\n", parallel = "click 80 20\n",
                      third = "click 80 50\n", inLine = "click 130 0\n", circle = "click 220 100\n",
                      point = "click 150 150\n", spline = "click 300 10\n";
    // In the first case the point is no start, crossing is not parallel to line, inLine is
    // parallel but at no distance, and the circle cannot follow a line. That leaves parallel as
    // the second pick, and third comes too late.
    const struct
    {
        Mode mode;
        std::string clicks;
        std::vector<std::string> picked;
    } cases[] = {
        {RadiusMode, point + line + crossing + inLine + circle + parallel + third, {"line", "parallel"}},
        {RadiusMode, circle + line, {"circle"}},
        {AngleMode, point + circle + spline + line + crossing, {"line", "crossing"}},
        {Mode::Lines | Mode::OnePick, line + crossing, {"line"}},
        {Mode::Lines | Mode::OtherCurves | Mode::TwoPicks, spline + line + crossing, {"spline", "line"}},
    };
    for (const auto& [mode, clicks, picked] : cases) {
        Restart();
        Play("line line 0 0 100 0\nline crossing 10 -10 10 45\nline parallel 0 20 100 20\nline third 0 50 100 50\n"
             "line inLine 120 0 140 0\ncircle circle 200 100 20\npoint point 150 150\nspline spline 300 10 320 30 340 "
             "0");
        Start(mode);
        Play(clicks);
        EXPECT_EQ(Picked(), picked);
        // Clicks on elements that do not count must not pass for the click that places the
        // dimension.
        EXPECT_FALSE(found.ended);
    }
}

TEST_F(SelectionEngine, ThePromptSaysWhatTheModeLeavesToPick)
{
    const std::string line = "click 80 0\n", parallel = "click 80 20\n", third = "click 80 50\n",
                      circle = "click 220 100\n", intersection = "click 120 0\n";
    constexpr const char* first = "Select the first element to dimension";
    constexpr const char* second = "Select a second element, or click to place the dimension";
    constexpr const char* place = "Click to place the dimension";
    constexpr const char* another = "Select another element, or click to finish";
    // A circle is enough for a radius, while a line still needs a partner. The general mode has no
    // last pick, so its prompt is the same after two and after three.
    const struct
    {
        Mode mode;
        std::string gestures;
        const char* prompt;
    } cases[] = {
        {RadiusMode, circle, place},
        {RadiusMode, line, second},
        {RadiusMode, line + parallel, place},
        {RadiusMode, circle + "undo\n", first},
        {Mode::Lines | Mode::OnePick, "", "Select the element to dimension"},
        {Mode::Lines | Mode::OnePick, line, place},
        {Mode::Lines | Mode::TwoPicks, line, "Select the last element, or click to place the dimension"},
        {Mode::Lines | Mode::TwoPicks, line + parallel, place},
        {SiblingCommand::AnyElement, line + parallel, another},
        {SiblingCommand::AnyElement, line + parallel + third, another},
        // The prompt follows element picks only: an intersection leaves it as it was.
        {SiblingCommand::AnyElement, intersection, first},
    };
    for (const auto& [mode, gestures, prompt] : cases) {
        Restart();
        // The line stops at (100, 0) and stub at (120, 10), so (120, 0) lies on neither. It is
        // where they would meet if extended.
        Play("set DraftingOptions DrwIntersDetect 1\nline line 0 0 100 0\nline parallel 0 20 100 20\n"
             "line third 0 50 100 50\nline stub 120 10 120 60\ncircle circle 200 100 20");
        Start(mode);
        Play(gestures);
        EXPECT_EQ(Prompt(), prompt) << gestures;
    }
}

TEST_F(SelectionEngine, TheQuickDimensionsEngineKeepsToTheViewOfItsFirstPick)
{
    for (const auto& [first, second, view] : {std::tuple{"20 0", "200 20", "Main View"}, {"200 20", "20 0", "other"}}) {
        Restart();
        Play("line a 0 0 40 0\nview other 200 0\nline b 0 0 0 40\nactivate \"Main View\"\n"
             "start KOVDrwQuickDimCmdNew");
        // The second click falls in the other view and is passed over, and the last one places the
        // dimension. Both lines are 40 long, so 40 shows that one line was measured and not the
        // distance between the two.
        Play(std::string("click ") + first + "\nclick " + second + "\nclick 300 200");
        EXPECT_EQ(Only("dimension").view, view);
        EXPECT_EQ(Only("dimension").Number("value"), 40);
    }
}

TEST_F(SelectionEngine, AnApproximateViewsCurvesPassForCircles)
{
    Play("view front 0 0\ngenerated round polyline 10 10 20 15 30 10");
    Start(Mode::Circles);
    Play("click 20 15");
    EXPECT_THAT(Picked(), IsEmpty());
    // Nothing but the state of the view has changed, and the same click on the polyline now counts
    // as a circle.
    Play("approximate front\nclick 20 15");
    EXPECT_THAT(Picked(), ElementsAre("round"));
}

TEST_F(SelectionEngine, ALineOfACenterLineIsPickedWherePathObjectsAreAdmitted)
{
    Play("circle hole 100 100 20");
    user->Declare([&] {
        KOVIDrwAnnotationFactory_var(KOVDftEditorToolbox::GetActiveWorkingView())
            ->CreateCenterLine(user->Find("hole"), {});
    });
    Start(Mode::Lines);
    Play("click 100 110");
    EXPECT_THAT(found.picks, IsEmpty());

    Start();
    // The first two clicks meet the same vertical line, above and below the centre, and give one
    // pick. The third meets the horizontal line.
    Play("click 100 110\nclick 100 90\nclick 110 100\nescape");
    ASSERT_THAT(found.picks, SizeIs(2));
    EXPECT_TRUE(found.picks[0].Get2DGeometry().AsLine()->direction.IsParallel({0, 1}));
    EXPECT_TRUE(found.picks[1].Get2DGeometry().AsLine()->direction.IsParallel({1, 0}));
    EXPECT_THAT(UndoTitles(), IsEmpty());
}

TEST_F(SelectionEngine, UndoingTheFirstPickFreesTheViewAndItsCoordinates)
{
    Play("view left 100 50 scale 2\nline a 0 0 20 0\nview right 300 50\nline b 0 0 20 0");
    Start();
    // The first pick is at (110 - 100) / 2 = 5 in left and ties the engine to that view, so the
    // line in right is refused.
    Play("click 110 50\nclick 310 50");
    ASSERT_THAT(Picked(), ElementsAre("a"));
    EXPECT_THAT(*found.picks[0].GetSelectionPoint(), IsAt(5, 0));

    Play("undo");
    EXPECT_FALSE(KOVAskView(*command->engine));
    Play("redo");
    EXPECT_EQ(KOVAskView(*command->engine), user->FindView("left"));

    Play("undo\nclick 310 50\nmove 320 70 shift");
    // The notes are not taken back by an undo, so a is still listed. It appears once, as the redo
    // restores the engine without noting the pick again.
    ASSERT_THAT(Picked(), ElementsAre("a", "b"));
    EXPECT_THAT(*found.picks[1].GetSelectionPoint(), IsAt(10, 0));
    EXPECT_THAT(*KOVAsk<KOVMathPoint2D>(*command->engine, "KOVMathPoint2DInSheet"), IsAt(320, 70));
    EXPECT_THAT(*KOVAsk<KOVMathPoint2D>(*command->engine, "KOVMathPoint2DInView"), IsAt(20, 20));
    EXPECT_EQ(*KOVAsk<KOVModifiers>(*command->engine, "GeneralModifier"), KOVModifiers::Shift);
}

TEST_F(SelectionEngine, UndoFreesOnlyThePointsOfThePickThatIsUndone)
{
    Play("line base 0 0 100 0\npoint end 100 0\ncircle hole 50 50 10\npoint centre 50 50");
    Start();
    // The centre is refused while hole is picked. The undo takes back hole alone, so the end of
    // base is still refused and the centre is now accepted.
    Play("click 50 0\nclick 60 50\nclick 50 50\nundo\nclick 100 0\nclick 50 50");
    EXPECT_THAT(Picked(), ElementsAre("base", "hole", "centre"));
}

TEST_F(SelectionEngine, APickInALockedViewLeavesNeitherItsViewNorGeometry)
{
    Play("set DraftingOptions DrwIntersDetect 1\nline free 200 100 240 100\n"
         "view frozen 0 0\nline a 0 10 40 10\nline b 50 20 50 60\nlock frozen");
    Start();
    // The second click is where a and b would meet if extended. It brings a message like the
    // first, and no point may be left in the locked view.
    Play("click 20 10\nclick 50 10");
    EXPECT_THAT(MessageKeys(), SizeIs(2));
    EXPECT_THAT(All("point"), IsEmpty());

    // The line free is in another view, so this pick works only if the refused ones have not tied
    // the engine to frozen.
    Play("click 220 100");
    EXPECT_THAT(Picked(), ElementsAre("free"));
}

TEST_F(SelectionEngine, GeneratedGeometryOfAnOutdatedViewIsTakenAsDrawn)
{
    Play("view front 0 0\ngenerated a product Bracket line 0 10 40 10\ngenerated b line 0 30 40 30");
    Start();
    Play("click 20 10");
    // The status at the time of each pick decides: a was taken before the change and stays linked,
    // b is taken after it.
    user->FindView("front")->SetUpdateStatus(KOVDrwUpdateStatus::OutOfDate);
    Play("click 20 30");
    ASSERT_THAT(found.picks, SizeIs(2));
    EXPECT_EQ(found.picks[0].GetType(), KOVAnnType::Linked);
    EXPECT_EQ(found.picks[1].GetType(), KOVAnnType::Isolated);
}

TEST_F(SelectionEngine, NothingIsPickedOrEndedWhileTheFatherNeedsTheClicks)
{
    Play("line a 0 0 100 0\nline b 0 20 100 20");
    Start();
    Play("click 50 0");

    command->engine->SelectionEngineStyleForDirection();
    EXPECT_EQ(Prompt(), "Select a line that gives the measuring direction");
    Play("click 50 20\nclick 50 60");
    command->engine->SelectionEngineStyleForSelection();
    // The engine is back in its selection style, so it is the disabled indication that now holds
    // back both the pick and the end.
    command->engine->DisableIndication();
    Play("click 50 20\nclick 50 60");
    EXPECT_THAT(Picked(), ElementsAre("a"));
    EXPECT_FALSE(found.ended);

    command->engine->EnableIndication();
    Play("click 50 60");
    EXPECT_TRUE(found.ended);
}

} // namespace
