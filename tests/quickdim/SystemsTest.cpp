/*
 * Plays whole runs of the dimension commands and checks the systems they build: how picks become
 * chained, stacked or cumulated dimensions, how an existing system is picked up again, and what
 * undo and redo restore. A run starts with a mode number, takes picks on geometry and ends with a
 * placing click or with escape. The tests with random gestures replay the surviving picks alone on
 * a fresh drawing and demand the same result; their seeds are fixed so that a failing run comes
 * back.
 */
#include "KOVDimQueries.h"
#include "QuickDimTest.h"

#include <random>

using namespace testing;

namespace {

class Systems : public QuickDimTest
{
protected:
    void Start(int mode) { user->Start("KOVDrwQuickDimCmdNew", std::to_string(mode)); }
    /// As the running command counts them.
    int Picks() const
    {
        // Needs a running command that answers, as both pointers are dereferenced at once.
        return *KOVAsk<int>(*user->Editor().GetEngine().GetRunningCommand(), KOVDimNbSelectionNotif());
    }
    std::vector<double> Heights() const
    {
        std::vector<double> heights;
        for (const Item& dimension : All("dimension"))
            heights.push_back(dimension.Points("line").at(1).y);
        return heights;
    }
};

constexpr int Cumulated = 1;
constexpr int Chained = 3;
constexpr int Stacked = 4;
// The fourth click hits no line; it places the two dimensions at height 60 and ends the command.
constexpr const char* ThreePicks = "click 0 20\n click 30 20\n click 70 20\n click 15 60\n";

TEST_F(Systems, ThreePicksMakeOneSelectedSystemToWhichALaterRunAdds)
{
    const struct
    {
        int mode;
        std::vector<double> values;
        std::vector<double> heights;
    } cases[] = {{Chained, {30, 40, 50}, {60, 60, 60}},
                 {Stacked, {30, 70, 120}, {60, 70, 80}},
                 {Cumulated, {30, 70, 120}, {60, 60, 60}}};
    for (const auto& [mode, values, heights] : cases) {
        SCOPED_TRACE(mode);
        Restart();
        Play(Fence);
        Start(mode);
        Play(ThreePicks);
        // Three lines give two dimensions, so the third value and height are due only after the
        // second run.
        EXPECT_THAT(Values(), Are({values[0], values[1]}));
        EXPECT_TRUE(Only("dimensionSystem").selected);

        Start(mode);
        // The click at 8 60 falls on the first dimension line, between x = 0 and 30, and so picks
        // the system. The line at 120 then adds 120 - 70 = 50 to a chain, but 120 - 0 = 120 where
        // the first line is the base.
        Play("click 8 60\n click 120 20\n click 15 60");
        EXPECT_FALSE(IsRunning());
        EXPECT_THAT(Values(), Are(values));
        EXPECT_THAT(Heights(), Are(heights));
        EXPECT_EQ(Only("dimensionSystem").Number("count"), 3);
        Play("undo");
        EXPECT_THAT(Values(), SizeIs(2));
    }
}

TEST_F(Systems, TheDimensionsAreSelectedWhenTheUserPrefersThat)
{
    Play(std::string(Fence) + "set DraftingSession DrwPrefDimSystemSel 0");
    Start(Chained);
    Play(ThreePicks);
    EXPECT_FALSE(Only("dimensionSystem").selected);
    EXPECT_THAT(All("dimension"), Each(Field(&Item::selected, true)));
}

TEST_F(Systems, ASystemOfAnotherKindOnlyServesToLineUp)
{
    Play(std::string(Fence) + "dimension-system first chained a b at 15 65");
    Start(Cumulated);
    // A cumulated run does not extend a chained system: that one keeps its count of 1 and the
    // three lines form a new system of 2. The last click, on the old dimension line, puts the new
    // ones at its height of 65.
    Play("click 8 65\n click 30 20\n click 70 20\n click 120 20\n click 8 65");
    EXPECT_FALSE(IsRunning());
    EXPECT_THAT(Numbers("dimensionSystem", "count"), ElementsAre(1, 2));
    EXPECT_THAT(Heights(), Are({65, 65, 65}));
}

TEST_F(Systems, ASystemInALockedViewIsNotPicked)
{
    Play("view front 0 0" + std::string(Fence) + "dimension-system first chained a b at 15 65\n lock front");
    Start(Chained);
    Play("click 8 65\n move 15 90");
    EXPECT_THAT(Heights(), Are({65}));
}

TEST_F(Systems, OneCircleGetsADimensionThatStandsAlone)
{
    for (const int mode : {Chained, Stacked, Cumulated}) {
        SCOPED_TRACE(mode);
        Restart();
        Play("circle a 0 0 15\n circle b 50 0 5");
        user->Start("KOVDrwRadiusDimCmd", std::to_string(mode));
        Play("click 15 0\n click 20 20");
        EXPECT_THAT(Values(), Are({15}));
        EXPECT_THAT(All("dimensionSystem"), IsEmpty());

        Play("undo");
        Start(mode);
        // With a second circle the same first pick gives the distance between the centres, 50 - 0,
        // and now a system.
        Play("click 15 0\n click 55 0\n click 25 30");
        EXPECT_THAT(Values(), Are({50}));
        EXPECT_TRUE(Only("dimensionSystem").selected);
    }
}

TEST_F(Systems, ThePickOfASystemIsUndoneAndRedoneAndEscapeLeavesItAsItWas)
{
    Play(std::string(Fence) + "dimension-system first chained a b at 15 65");
    Start(Chained);
    // The pick of the system is a step like those of the two lines, so three undos empty the run
    // and three redos restore it.
    Play("click 8 65\n click 70 20\n click 120 20\n undo\n undo\n undo\n redo\n redo\n redo\n move 50 90");
    EXPECT_THAT(Values(), Are({30, 40, 50}));
    Play("escape");
    EXPECT_THAT(Heights(), Are({65}));

    Start(Chained);
    // After the system is picked again the chain goes on from its last line: 120 - 30 = 90.
    Play("click 8 65\n undo\n click 8 65\n click 120 20");
    EXPECT_THAT(Values(), Are({30, 90}));
    // With both steps undone the old system is out of the run, so 70 and 120 form a system of
    // their own.
    Play("undo\n undo\n click 70 20\n click 120 20\n click 90 60");
    EXPECT_THAT(Numbers("dimensionSystem", "count"), ElementsAre(1, 1));
}

TEST_F(Systems, APickedSystemTakesNoElementOfAnotherView)
{
    Play(std::string(Fence) + "dimension-system first chained a b at 15 65\n view other 200 0\n line far 50 0 50 40");
    Start(Chained);
    // Line far lies at x = 200 + 50 = 250 on the sheet. It is refused as long as the picked system
    // is in the run, also after the undo of another pick; once the system itself is undone, the
    // line gives its own length of 40.
    Play("click 8 65\n click 250 20\n click 70 20\n undo\n click 250 20");
    EXPECT_THAT(Values(), Are({30}));
    Play("undo\n click 250 20\n click 270 20");
    EXPECT_THAT(Values(), Are({30, 40}));
    EXPECT_EQ(All("dimension").back().view, "other");
}

TEST_F(Systems, ALineThatMissesTheApexIsExplainedAndTheAnglesGoOn)
{
    // Lines a, b and c point at the origin, at 0, 45 and 90 degrees. The stray line, extended,
    // meets y = 0 at x = 85 and so misses that apex.
    Play(R"(line a 10 0 100 0
            line b 10 10 70 70
            line c 0 10 0 100
            line stray 90 20 100 60
            start KOVDrwAngleDimCmd 4
            click 80 0
            click 60 60
            click 95 40)");
    EXPECT_THAT(MessageKeys(), ElementsAre("Error_DimSysAngle"));
    // Both angles come out, so the undo took back the stray pick and not line b.
    Play("move 40 15\n undo\n click 0 80");
    EXPECT_THAT(Values(), Are({45, 90}));
    // The choice turns the angle being proposed into 360 - 90 = 270 and leaves the earlier 45
    // alone.
    Play("menu pPushCompl\n click 40 15");
    EXPECT_FALSE(IsRunning());
    EXPECT_THAT(Values(), Are({45, 270}));
}

TEST_F(Systems, AnyRunOfPicksUndosAndRedosEndsAsItsSurvivingPicksAlone)
{
    const std::string geometry = std::string(Fence) + "line e 180 0 180 40\n point p -25 20\n";
    const double places[] = {-25, 0, 30, 70, 120, 180};
    std::mt19937 random(5);

    for (int run = 0; run < 60; ++run) {
        const int mode = run % 5;
        std::string gestures;
        std::vector<double> picked;
        std::vector<double> undone;
        for (int step = 0; step < 12; ++step) {
            const unsigned choice = random() % 10;
            const double x = places[random() % std::size(places)];
            // A place already picked is not picked twice: drawing it again falls through to the
            // next branch and undoes instead. With nothing to undo or redo the step does nothing.
            if (choice < 5 && std::ranges::count(picked, x) == 0) {
                picked.push_back(x);
                undone.clear();
                gestures += "click " + std::to_string(x) + " 20\n";
            } else if (auto& from = choice < 8 ? picked : undone; !from.empty()) {
                (choice < 8 ? undone : picked).push_back(from.back());
                from.pop_back();
                gestures += choice < 8 ? "undo\n" : "redo\n";
            }
        }
        std::string survivors;
        for (const double x : picked)
            survivors += "click " + std::to_string(x) + " 20\n";

        // Starts from a fresh drawing each time, so it does not matter which of the two outcomes
        // below is computed first. The escape ends a command that still runs after the click.
        const auto outcome = [&](const std::string& script) {
            Restart();
            Play(geometry);
            Start(mode);
            Play(script + "click 15 70\n escape");
            EXPECT_THAT(MessageKeys(), IsEmpty());
            return std::tuple(Values(), Numbers("dimensionSystem", "count"), All("coordinateDimension").size());
        };
        SCOPED_TRACE("mode " + std::to_string(mode) + "\n" + gestures);
        ASSERT_EQ(outcome(gestures), outcome(survivors));
    }
}

TEST_F(Systems, AnyRunOfAnyCommandEndsAsItsSurvivingPicksAlone)
{
    // Many of these picks give no dimension or are refused, so the survivors are the picks that the command counts.
    const std::string geometry = std::string(Fence) + R"(
        point p -25 20
        line slant 200 0 230 40
        circle big 300 20 10
        circle small 340 20 5
        line ray1 400 0 480 0
        line ray2 400 0 460 60
        line ray3 400 0 400 80
        arc bend 520 0 20 0 90
    )";
    // The last place is the middle of the arc: 20 times the cosine of 45 degrees is 14.142, added
    // to the centre at 520.
    const char* places[] = {"-25 20", "0 20",   "30 20", "70 20",  "120 20", "215 20",
                            "310 20", "345 20", "450 0", "440 40", "400 50", "534.142 14.142"};
    const char* commands[] = {"KOVDrwQuickDimCmdNew", "KOVDrwLengthDistanceDimCmd", "KOVDrwRadiusDimCmd",
                              "KOVDrwDiameterDimCmd", "KOVDrwAngleDimCmd"};
    std::mt19937 random(7);

    for (int run = 0; run < 40; ++run) {
        // The pointer moves the proposals only in sketcher mode, and there the measuring mode follows it.
        const std::string start = std::string(random() % 2 ? "set DraftingOptions DimSketch 0\n" : "") + "start " +
                                  commands[run % 5] + " " + std::to_string(random() % 5) + "\n";
        Restart();
        Play(geometry + start);
        std::vector<std::string> picked;
        std::vector<std::string> undone;
        std::string gestures;
        for (int step = 0; step < 14; ++step) {
            const unsigned choice = random() % 10;
            const std::string gesture = choice < 6   ? "click " + std::string(places[random() % std::size(places)])
                                        : choice < 8 ? "undo"
                                                     : "redo";
            // Whether a click was taken shows only in the count before and after it; a refused one
            // changes neither list.
            const int before = Picks();
            Play(gesture);
            gestures += gesture + "\n";
            // Checked before the count is read again, which needs a running command.
            ASSERT_TRUE(IsRunning()) << gestures;
            if (Picks() < before) {
                undone.push_back(picked.back());
                picked.pop_back();
            } else if (Picks() > before && gesture == "redo") {
                // A redo puts the old click back, not the word redo, so that the survivors stay a
                // list of clicks.
                picked.push_back(undone.back());
                undone.pop_back();
            } else if (Picks() > before) {
                picked.push_back(gesture);
                undone.clear();
            }
        }
        std::string survivors;
        for (const std::string& pick : picked)
            survivors += pick + "\n";

        const auto outcome = [&] {
            Play("click 15 90\n escape");
            return std::tuple(Values(), Numbers("dimensionSystem", "count"), All("coordinateDimension").size());
        };
        SCOPED_TRACE(start + gestures);
        // Must come before the restart, since it finishes the run that the random gestures left
        // open.
        const auto [values, systems, coordinates] = outcome();
        Restart();
        Play(geometry + start + survivors);
        EXPECT_EQ(Picks(), std::ssize(picked));
        const auto alone = outcome();
        ASSERT_THAT(std::get<0>(alone), Are(values));
        ASSERT_EQ(std::get<1>(alone), systems);
        ASSERT_EQ(std::get<2>(alone), coordinates);
    }
}

TEST_F(Systems, APickAfterARedoIsMeasuredLikeThoseBeforeIt)
{
    Play(R"(point p 0 0
            point q 30 40
            point r 70 70
            point s 100 110
            start KOVDrwQuickDimCmdNew
            click 0 0
            click 30 40
            option OrientBar _RefHoriz
            click 70 70
            undo
            redo
            click 100 110)");
    // Across, the points are 30, 70 - 30 = 40 and 100 - 70 = 30 apart, while p to q measured
    // directly would be 50. The horizontal choice thus outlasts undo and redo.
    EXPECT_THAT(Values(), Are({30, 40, 30}));

    Play("escape" + std::string(Fence) + R"(start KOVDrwQuickDimCmdNew
        click 0 20
        click 30 20
        menu RadiusCylinder
        click 70 20
        undo
        redo
        click 120 20)");
    // The gaps of 30, 40 and 50 come out halved, the last one for a line picked after the redo.
    EXPECT_THAT(Values(), Are({15, 20, 25}));
}

TEST_F(Systems, UndoAndRedoBringBackTheProposalThatEachStepEndedWith)
{
    Play("line a 0 0 30 40\n line b 60 0 90 40\n start KOVDrwQuickDimCmdNew");
    Play("click 15 20\n option OrientBar _RefHoriz\n undo");
    EXPECT_THAT(Values(), IsEmpty());
    Play("redo");
    EXPECT_THAT(Values(), Are({30}));

    Play("option OrientBar _RefVert\n click 75 20\n undo");
    EXPECT_THAT(Values(), Are({30}));
    // Back on automatic, line a gives its full length, the root of 30 x 30 + 40 x 40, which is 50.
    Play("option OrientBar _RefAuto\n redo\n click 0 30");
    EXPECT_THAT(Values(), Are({50})) << "a change in between leaves nothing to redo";
    EXPECT_TRUE(Dimension().selected);
}

TEST_F(Systems, AfterAnUndoThePicksGoOnAsIfTheUndonePickHadNeverBeenMade)
{
    const struct
    {
        const char* command;
        const char* withUndo;
        const char* survivors;
        std::vector<double> values;
    } cases[] = {
        // The bar left the measuring mode to the pointer, and still does.
        {"KOVDrwQuickDimCmdNew", "click 130 30\n click 50 30\n undo\n move 60 30", "click 130 30\n move 60 30", {60}},
        // A choice of the bar that left the proposal as it was comes back with it.
        {"KOVDrwQuickDimCmdNew",
         "click 130 30\n option OrientBar _RefAuto\n undo\n redo\n move 60 30",
         "click 130 30\n option OrientBar _RefAuto\n move 60 30",
         {84.853}},
        // No proposal is left, so the next picks are not chained to the type of the undone one.
        {"KOVDrwAngleDimCmd",
         "click 0 30\n click 130 30\n undo\n click 50 30\n click 130 30",
         "click 0 30\n click 50 30\n click 130 30",
         {}},
    };
    for (const auto& [command, withUndo, survivors, values] : cases) {
        const auto outcome = [&](const char* gestures) {
            Restart();
            // Line d runs 60 across and 60 up, so it measures 84.853 along itself and 60 upright.
            Play("line a 0 0 0 60\n line b 50 0 50 60\n line d 100 0 160 60\n start " + std::string(command) + "\n" +
                 gestures);
            return std::pair(Values(), MessageKeys());
        };
        SCOPED_TRACE(withUndo);
        const auto expected = outcome(survivors);
        // The run without undo is checked against fixed values first, so that two runs that are
        // wrong alike do not pass.
        EXPECT_THAT(expected.first, Are(values));
        EXPECT_EQ(outcome(withUndo), expected);
    }
}

} // namespace
