/*
 * Checks the choices a user has while a dimension is proposed: the measuring mode on the bar, the
 * entries of the menu, a direction, and the limits of a partial length. The tests pick lines of
 * known size, make a choice and read the value of the proposal, which tells the modes apart
 * because each gives another number. A click on free space then places the dimension and ends the
 * command. Some choices outlast the run as settings or remembered modes, so the order of the runs
 * within a test matters.
 */
#include "QuickDimTest.h"

#include "dialog/User.h"

using namespace testing;

namespace {

class Choices : public QuickDimTest
{
protected:
    // The slope measures 50 along itself, 30 across and 40 up, so the value alone tells which mode
    // was used. The level and the upright line are both 60 long; clicks at 15 20, 130 0 and 200 30
    // hit the middles of the three.
    Choices() { Play("line slope 0 0 30 40\n line level 100 0 160 0\n line upright 200 0 200 60"); }
    // The environment belongs to the whole process. Removing the variable here keeps it from later
    // tests, even when a test that set it has failed.
    ~Choices() override { unsetenv("KOV_RUQ_LA"); }

    // Gives an empty list both for a bar that is not there and for one without values.
    static std::vector<std::string> Offered(const std::string& bar)
    {
        for (const KOVDlgUser::Entries& entries : KOVDlgUser::ListOptions()) {
            if (entries.name == bar)
                return entries.values;
        }
        return {};
    }
};

// Leaves the command running with the slope picked and not yet placed, so that a choice can
// follow.
constexpr const char* PickSlope = "start KOVDrwQuickDimCmdNew\n click 15 20\n";

TEST_F(Choices, TheBarForcesTheMeasuringModeAndTheNextRunRemembersIt)
{
    Play(PickSlope);
    Play("option OrientBar _RefHoriz");
    EXPECT_THAT(Values(), Are({30}));
    Play("option OrientBar _RefVert\n click 15 60");
    EXPECT_THAT(Values(), Are({40}));

    // The new run gets no option, so its 40 has to come from the vertical mode chosen in the run
    // before.
    Play(std::string("undo\n") + PickSlope + "click 15 60");
    EXPECT_THAT(Values(), Are({40}));
    Play("undo\n start KOVDrwLengthDistanceDimCmd\n click 15 20\n click 0 30");
    EXPECT_THAT(Values(), Are({50})) << "each command remembers its own";
}

TEST_F(Choices, UnlessForcedTheModeFollowsThePointer)
{
    for (const char* sketcher : {"1", "0"}) {
        for (const char* mode : {"0", "3"}) {
            SCOPED_TRACE(std::string("sketcher ") + sketcher + ", mode " + mode);
            // Outside sketcher mode the moves are made with Control held, and the same values are
            // expected then.
            const std::string keys = sketcher[0] == '0' ? " control\n" : "\n";
            Play(std::string("set DraftingOptions DimSketch ") + sketcher + "\n start KOVDrwQuickDimCmdNew " + mode);
            // The points are 30 apart across and 40 up. The names carry the sketcher flag and the
            // mode because the four rounds share one drawing.
            Play("point p" + std::string(sketcher) + mode + " 300 100\n point q" + sketcher + mode + " 330 140");
            // A pointer above the pair asks for the horizontal distance, 30. One to the right of
            // it, as in the next move, asks for the vertical one, 40.
            Play("click 300 100\n click 330 140\n move 315 200" + keys);
            EXPECT_THAT(Values(), Are({30}));
            Play("move 400 120" + keys);
            EXPECT_THAT(Values(), Are({40}));
            Play("escape");
        }
    }
}

TEST_F(Choices, AModeThatCannotMeasureTheLineGivesWayForThatPickOnly)
{
    // The level line has no height, so a vertical measure would be 0 and its length of 60 is
    // proposed instead.
    Play("start KOVDrwQuickDimCmdNew\n option OrientBar _RefVert\n click 130 0");
    EXPECT_THAT(Values(), Are({60}));
    Play("undo\n option OrientBar _RefVert\n click 15 20");
    EXPECT_THAT(Values(), Are({40}));
}

TEST_F(Choices, ADirectionIsAPickedLineOrAnAngleAndCanBeChosenAgainAndAgain)
{
    Play(PickSlope);
    for (int time = 0; time < 3; ++time) {
        // The click at 60 80 hits none of the lines and must not end the wait. The level line then
        // gives the direction, and the slope measures 30 along it. Three rounds show that the
        // choice is not used up by the first.
        Play("option OrientBar _RefUser\n click 60 80");
        EXPECT_TRUE(IsRunning()) << "it waits for the line";
        Play("click 130 0");
        EXPECT_THAT(Values(), Are({30}));
        Play("option OrientBar _RefAuto");
        EXPECT_THAT(Values(), Are({50}));
    }

    Play("option OrientBar _RefUser\n click 130 0\n option AlongDirBar DirectionPerpendicular");
    EXPECT_THAT(Values(), Are({40}));
    // Along 45 degrees the slope measures (30 + 40) / √2 = 49.497. Across that direction it would
    // be 7.071, so the perpendicular choice made before no longer counts.
    Play("menu DirectionAngle\n enter Angle 45\n click 0 40");
    EXPECT_THAT(Values(), Are({49.497}));
    EXPECT_EQ(Saved("DimAlongDirAng"), KOVSettingRepository::Value(45.0));
}

TEST_F(Choices, ADirectionCanComeBeforeTheFirstPickUnlessItsViewIsLocked)
{
    // The first click gives the direction, the upright line, and the second picks the slope, which
    // is why the value is 40 and not an angle between the two.
    Play("start KOVDrwQuickDimCmdNew\n menu ForceUserDefined\n click 200 30\n click 15 20\n click 60 20");
    EXPECT_THAT(Values(), Are({40}));

    // The view stands at 0 100, so the click at 25 100 hits the middle of its line. With the view
    // locked, that click ends the command.
    Play("view other 0 100\n line far 0 0 50 0\n lock other\n start KOVDrwQuickDimCmdNew\n click 25 100");
    EXPECT_FALSE(IsRunning());
}

TEST_F(Choices, UndoEndsTheWaitForADirectionAndRedoResumesTheChoiceOfLimits)
{
    // Were the wait still on, the click would give a direction and the value would be 30. Were the
    // slope still picked, it would be an angle. The 60 is the length of the level line alone.
    Play(std::string(PickSlope) + "option OrientBar _RefUser\n undo\n click 130 0");
    EXPECT_THAT(Values(), Are({60}));
    // The redo has to bring back the limit at 110 and the wait for the second one: 145 - 110 = 35.
    Play("menu PartialLength\n click 110 5\n undo\n redo\n click 145 5\n click 130 20");
    EXPECT_FALSE(IsRunning());
    EXPECT_THAT(Values(), Are({35}));
}

TEST_F(Choices, APartialLengthRunsBetweenTwoPointsOfTheCurve)
{
    Play("point mark 150 0\n start KOVDrwQuickDimCmdNew\n click 130 0\n menu PartialLength");
    Play("click 110 5\n click 150 0\n click 130 20");
    EXPECT_FALSE(IsRunning());
    EXPECT_THAT(Values(), Are({40}));
    // The limit at 150 uses the point that is already there, so only the one at 110 is new.
    EXPECT_THAT(Points("point", "at"), ElementsAre(IsAt(150, 0), IsAt(110, 0)));

    // The next length starts out partial, a proposal remade before the second limit keeps the first, and Escape takes
    // their points with it.
    Play("start KOVDrwQuickDimCmdNew\n click 200 30\n click 205 10");
    // The limits lie at heights 10 and 35. The 25 shows that the first one survived both changes
    // of the mode.
    Play("option OrientBar _RefVert\n option OrientBar _RefAuto\n click 205 35");
    EXPECT_THAT(Values(), Are({40, 25}));
    Play("menu Length\n menu PartialLength\n click 205 5\n click 205 50");
    EXPECT_THAT(Values(), Are({40, 45}));
    Play("escape");
    // The two that remain belong to the dimension placed before this one.
    EXPECT_THAT(All("point"), SizeIs(2));
}

TEST_F(Choices, ALimitThatIsNotUsedLeavesNothingBehind)
{
    // Both limits fall on 110 of the level line, which would leave a length of zero. The second is
    // refused with a message and the command goes on waiting, so 135 gives 25.
    Play("start KOVDrwQuickDimCmdNew\n click 130 0\n menu PartialLength\n click 110 5\n click 110 8");
    EXPECT_THAT(MessageKeys(), ElementsAre("CreateProposalDimension_CreateDimension"));
    Play("click 135 5");
    EXPECT_THAT(Values(), Are({25}));
    EXPECT_THAT(All("constraint"), SizeIs(2));

    // Going back to the whole length takes both limit points away, together with their
    // constraints.
    Play("menu Length\n click 130 20");
    EXPECT_THAT(Values(), Are({60}));
    EXPECT_THAT(All("point"), IsEmpty());
    EXPECT_THAT(All("constraint"), IsEmpty());
}

TEST_F(Choices, InTheVariantAPartialLengthCanStartAtAnEndOfTheCurve)
{
    setenv("KOV_RUQ_LA", "1", 1);
    Play(
        "arc bend 0 100 20 0 180\n start KOVDrwLengthDistanceDimCmd\n click 14.14 114.14\n menu PartialCircularLength");
    // The first limit lies at 60 degrees on the arc, as (15, 25.981) from its centre, and the
    // second is its end at 180. That leaves 120 degrees of radius 20, or 41.888.
    Play("click 15 125.981\n click -20 100\n click 0 140");
    EXPECT_FALSE(IsRunning());
    EXPECT_THAT(Values(), Are({41.888}));
}

TEST_F(Choices, InTheVariantTheTrueLengthOfACurveCanBeIsometric)
{
    setenv("KOV_RUQ_LA", "1", 1);
    Play("view iso 0 100 type isometric generated\n generated bend arc 0 0 20 0 180");
    Play("start KOVDrwQuickDimCmdNew\n click 14.14 114.14\n menu CircularLength");
    // Asks for the dimension anew at each call, so that it reads the proposal as it stands after
    // the last menu choice.
    const auto representation = [&] { return KOVDrwDimRepresentationMode(Dimension().Number("representation")); };
    EXPECT_EQ(representation(), KOVDrwDimRepresentationMode::Isometric);
    Play("menu Offset\n menu Isometric");
    EXPECT_EQ(representation(), KOVDrwDimRepresentationMode::Isometric);
    Play("menu ForceOnElement");
    EXPECT_EQ(representation(), KOVDrwDimRepresentationMode::Linear);
}

TEST_F(Choices, TheMenuChangesTheProposal)
{
    Play("circle c 300 50 15\n start KOVDrwQuickDimCmdNew\n click 315 50\n move 330 70\n menu RadiusCenter");
    EXPECT_THAT(Values(), Are({15}));

    Play(std::string("escape\n") + PickSlope + "menu ForceVertical");
    EXPECT_THAT(Values(), Are({40}));

    // The slope rises at atan(40 / 30) = 53.13 degrees. The next sector has 180 - 53.13 = 126.87,
    // and the rest of the full turn is 360 - 126.87 = 233.13.
    Play("escape\n start KOVDrwAngleDimCmd\n click 15 20\n click 130 0\n move 40 20");
    EXPECT_THAT(Values(), Are({53.13}));
    Play("menu Sector1");
    EXPECT_THAT(Values(), Are({126.87}));
    Play("menu pushCompl");
    EXPECT_THAT(Values(), Are({233.13}));

    Play("escape\n line axis 100 25 160 25\n start KOVDrwQuickDimCmdNew\n click 130 25\n click 130 0\n menu HalfDim");
    EXPECT_TRUE(Dimension().Flag("half"));
    EXPECT_EQ(Saved("CreateHalfDim"), KOVSettingRepository::Value(1));
}

TEST_F(Choices, TheMenuMovesAnAnchor)
{
    // The centre is 50 from the upright line and the radius is 10, so an anchor moved to the
    // circle gives 40 on the near side or 60 on the far side. Either is accepted.
    Play("circle c 250 30 10\n start KOVDrwQuickDimCmdNew\n click 200 30\n click 250 40\n move 225 80");
    EXPECT_THAT(Values(), Are({50}));
    Play("menu 202");
    EXPECT_THAT(Values(), AnyOf(Are({40}), Are({60})));
}

TEST_F(Choices, TheMenuOfAProposalIsThatOfItsManipulatorThenTheIntersectionSwitch)
{
    const auto menu = [] {
        std::vector<std::string> names;
        KOVDlgUser::LookAtMenu([&](KOVDialog& menu) {
            for (const KOVDialog* item : menu.GetChildren())
                names.push_back(item->GetName());
        });
        return names;
    };
    // Only the name of the submenu differs between the two menus compared; the entries and their
    // order are the same.
    const auto withMeasuringModes = [](const char* submenu) {
        return ElementsAre("Length", "PartialLength", "DiameterEdge", "RadiusEdge", "dimType", submenu, "Separator2",
                           "CreateFunnelItem", "Separator1", "ValueOrientationItem", "Separator",
                           "DetectIntersectionPoint");
    };
    Play(std::string(PickSlope) + "move 30 10");
    EXPECT_THAT(menu(), withMeasuringModes("ChangeDimRepresentation"));
    setenv("KOV_RUQ_LA", "", 1);
    EXPECT_THAT(menu(), withMeasuringModes("ChangeMeasureMode"));

    Play("menu ChangeMeasureMode/ForceVertical");
    EXPECT_THAT(Values(), Are({40}));
}

TEST_F(Choices, TheLengthOfACurveIsItsOverallLengthAndHasNoPartOfItsOwn)
{
    const auto lengthItems = [] {
        std::vector<std::string> titles;
        KOVDlgUser::LookAtMenu([&](KOVDialog& menu) {
            // An entry that is not found adds no title, so a list of one title also proves that
            // the partial length is missing.
            for (const char* name : {"Length", "PartialLength"}) {
                if (const KOVDialog* item = KOVDlgUser::FindIn(menu, name))
                    titles.push_back(item->GetTitle());
            }
        });
        return titles;
    };
    Play(std::string(PickSlope) + "move 30 10");
    EXPECT_THAT(lengthItems(), ElementsAre("Length", "Partial Length"));

    Play("escape\n spline s 300 0 320 10 340 0 360 10\n start KOVDrwQuickDimCmdNew\n click 320 10\n move 330 40");
    EXPECT_THAT(lengthItems(), ElementsAre("Overall Length"));
}

TEST_F(Choices, IntersectionDetectionIsSavedAtOnceAndTheAngleCommandTurnsItOff)
{
    const KOVSettingRepository::Value on = 1, off = 0;
    Play("start KOVDrwQuickDimCmdNew\n menu DetectIntersectionPoint");
    EXPECT_EQ(Saved("DrwIntersDetect"), on);
    Play("option IntersectionAgentResource off");
    EXPECT_EQ(Saved("DrwIntersDetect"), off);
    // The menu entry switches detection on again first, so the off that is read afterwards comes
    // from the start of the angle command.
    Play("menu DetectIntersectionPoint\n start KOVDrwAngleDimCmd");
    EXPECT_EQ(Saved("DrwIntersDetect"), off);
    EXPECT_THAT(KOVDlgUser::ListMenuItems(),
                Not(AnyOf(Contains("DetectIntersectionPoint"), Contains("ForceUserDefined"))));
}

TEST_F(Choices, TheBarOffersWhatTheProposalAllows)
{
    Play(PickSlope);
    // A single line can be measured in the five ways listed. Two lines at an angle leave only the
    // automatic one.
    EXPECT_THAT(Offered("OrientBar"), ElementsAre("_RefElem", "_RefAuto", "_RefHoriz", "_RefVert", "_RefUser"));
    Play("click 130 0");
    EXPECT_THAT(Offered("OrientBar"), ElementsAre("_RefAuto"));
    Play("click 200 30");
    EXPECT_THAT(Offered("OrientBar"), IsEmpty());
    Play("undo\n undo");
    EXPECT_THAT(Offered("OrientBar"), Contains("_RefHoriz"));
}

TEST_F(Choices, AGeneratedLineOfAnIsometricViewIsMeasuredInTrueLength)
{
    Play("view iso 0 100 type isometric generated\n generated edge line 0 0 30 40");
    // In the view at 0 100 the line is hit at its own point (15, 20).
    Play("start KOVDrwQuickDimCmdNew\n click 15 120\n click 0 130");
    EXPECT_EQ(Default_LastSelectedSwitch, KOVDrwDimMeasuringMode::TrueLength);

    // The second run picks an ordinary line, so the mode has to follow the pick and not stay as
    // the first run left it.
    Play("start KOVDrwQuickDimCmdNew\n click 15 20\n click 0 30");
    EXPECT_EQ(Default_LastSelectedSwitch, KOVDrwDimMeasuringMode::Projected);
    EXPECT_THAT(Values(), Are({50, 50}));
}

} // namespace
