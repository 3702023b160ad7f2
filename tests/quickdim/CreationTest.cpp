/*
 * Plays whole runs of the dimension commands, from the start through picks and pointer moves to
 * the click that places the result, then reads the drawing, the messages and the undo list. While
 * a command runs its proposal can already be read as a dimension, so many checks come before the
 * last click. A run that ends with that click, or because another command starts, is expected to
 * leave one undo step; Escape is expected to leave none. Loops whose cases leave something in the
 * drawing call Restart first, before any of the case's lines are played.
 */
#include "QuickDimTest.h"

#include "dialog/User.h"
#include "drawing/Constraint.h"
#include "drawing/Handles.h"

using namespace testing;
using enum KOVDrwDimType;

namespace {

using Creation = QuickDimTest;

TEST_F(Creation, ALineGetsItsLengthWhereTheUserClicks)
{
    Play("line base 0 0 100 0\n start KOVDrwQuickDimCmdNew\n click 30 0\n move 50 20");
    // The line already follows the pointer at height 20 before anything is placed, while the
    // command still runs.
    EXPECT_THAT(Dimension().Points("line"), ElementsAre(IsAt(0, 20), IsAt(100, 20)));
    EXPECT_TRUE(IsRunning());

    Play("click 50 20");
    EXPECT_FALSE(IsRunning());
    EXPECT_EQ(Type(), Length);
    EXPECT_THAT(Values(), Are({100}));
    EXPECT_THAT(Dimension().Points("line"), ElementsAre(IsAt(0, 20), IsAt(100, 20)));
    EXPECT_TRUE(Dimension().selected);
    // The picks and the placing together make a single step, so one undo takes the dimension away
    // and one redo brings it back.
    EXPECT_THAT(UndoTitles(), ElementsAre("Create dimension"));

    // Escape comes first so that the click at 20 20, on the dimension line, has to select the
    // dimension anew.
    Play("escape\n click 20 20");
    EXPECT_TRUE(Dimension().selected) << "it can be picked again";
    Play("undo");
    EXPECT_THAT(All("dimension"), IsEmpty());
    Play("redo");
    EXPECT_THAT(Values(), Are({100}));
}

TEST_F(Creation, EachCommandMakesTheTypeThatSuitsThePicks)
{
    const char* parallel = "line a 0 0 100 0\n line b 0 25 100 25\n";
    const char* crossing = "line a 0 0 100 0\n line b 0 0 50 86.60254\n";
    const char* circle = "circle c 50 50 15\n";
    // The last click of a case places the dimension and those before it are picks. The lines of
    // the crossing pair meet at atan(86.60254 / 50) = 60 degrees. The parallel ones are 25 apart,
    // which is a diameter of 25 or a radius of 12.5 for a cylinder seen from the side. The quarter
    // arc of radius 10 is 15.708 long, and the circles of radius 10 and 25 leave an offset of 15.
    // In the view of scale 2, turned by 90 degrees, the line runs 80 upward from (100, 100), yet
    // its value stays 40.
    const struct
    {
        const char* geometry;
        const char* command;
        const char* clicks;
        KOVDrwDimType type;
        double value;
    } cases[] = {
        {parallel, "KOVDrwQuickDimCmdNew", "click 30 0\n click 30 25\n click 120 10", Distance, 25},
        {parallel, "KOVDrwQuickDimCmdNew 2", "click 30 0\n click 30 25\n click 120 10", Distance, 25},
        {parallel, "KOVDrwLengthDistanceDimCmd", "click 30 0\n click 30 25\n click 120 10", Distance, 25},
        {parallel, "KOVDrwRadiusDimCmd", "click 30 0\n click 30 25\n click 120 10", RadiusCylinder, 12.5},
        {parallel, "KOVDrwDiameterDimCmd", "click 30 0\n click 30 25\n click 120 10", DiameterCylinder, 25},
        {parallel, "KOVDrwDiameterDimCmd", "click 30 0\n click 50 -20", DiameterEdge, 100},
        {crossing, "KOVDrwQuickDimCmdNew", "click 60 0\n click 25 43.3\n click 40 20", Angle, 60},
        {crossing, "KOVDrwAngleDimCmd", "click 60 0\n click 25 43.3\n click 40 20", Angle, 60},
        {circle, "KOVDrwQuickDimCmdNew", "click 65 50\n click 80 70", DiameterCenter, 30},
        {circle, "KOVDrwRadiusDimCmd", "click 65 50\n click 80 70", RadiusCenter, 15},
        {circle, "KOVDrwDiameterDimCmd", "click 65 50\n click 80 70", DiameterCenter, 30},
        {"arc c 0 0 10 0 90\n", "KOVDrwLengthDistanceDimCmd", "click 7 7\n click 20 20", CircularLength, 15.708},
        {"circle a 0 0 10\n circle b 0 0 25\n", "KOVDrwQuickDimCmdNew", "click 10 0\n click 0 25\n click 30 30",
         DistanceOffset, 15},
        {"point p 0 0\n point q 30 40\n", "KOVDrwQuickDimCmdNew", "click 0 0\n click 30 40\n click 0 30", Distance, 50},
        {"view v 100 100 scale 2 angle 90\n line a 0 0 40 0\n", "KOVDrwQuickDimCmdNew", "click 100 130\n click 80 140",
         Length, 40},
    };
    for (const auto& [geometry, command, clicks, type, value] : cases) {
        const std::string script = std::string(geometry) + "start " + command + "\n" + clicks;
        SCOPED_TRACE(script);
        // The cases use the same names for their geometry, so each one needs an empty drawing.
        Restart();
        Play(script);
        EXPECT_FALSE(IsRunning());
        ASSERT_THAT(Values(), Are({value}));
        EXPECT_EQ(Type(), type);
        EXPECT_THAT(MessageKeys(), IsEmpty());
    }
}

TEST_F(Creation, EveryCommandRunsInEveryModeFromThePicksToASelectedResult)
{
    const char* lines = "click 0 20\n click 30 20\n click 70 20\n click 15 60";
    // These points lie 40 from the origin on rays at 0, 30 and 60 degrees; 40 cos 30 = 34.64. The
    // angle between neighbours is 30, and from the first ray to the last it is 60.
    const char* rays = "click 40 0\n click 34.64 20\n click 20 34.64\n click 100 100";
    const char* circle = "click 65 50\n click 80 70";
    const struct
    {
        const char* command;
        const char* clicks;
        // Three picks give two values. With lines at 0, 30 and 70 they are 30 and 40 when each is
        // measured from the pick before, and 30 and 70 when both start at the first.
        std::vector<double> measuredFromThePickBefore;
        std::vector<double> measuredFromTheFirst;
    } cases[] = {
        {"KOVDrwQuickDimCmdNew", lines, {30, 40}, {30, 70}}, {"KOVDrwLengthDistanceDimCmd", lines, {30, 40}, {30, 70}},
        {"KOVDrwAngleDimCmd", rays, {30, 30}, {30, 60}},     {"KOVDrwRadiusDimCmd", circle, {15}, {15}},
        {"KOVDrwDiameterDimCmd", circle, {30}, {30}},
    };
    for (const auto& [command, clicks, fromPickBefore, fromFirst] : cases) {
        for (const KOVDrwDimMode mode : {KOVDrwDimMode::Independent, KOVDrwDimMode::Cumulated, KOVDrwDimMode::Separate,
                                         KOVDrwDimMode::Chained, KOVDrwDimMode::Stacked}) {
            // The geometry for the five commands is drawn in every round, so that the picks alone
            // decide what is measured.
            const std::string script = std::string(Fence) + R"(
                line r0 0 0 50 0
                line r1 0 0 43.30127 25
                line r2 0 0 25 43.30127
                circle k 50 50 15
                start )" + command + " " +
                                       std::to_string(static_cast<int>(mode)) + "\n" + clicks;
            SCOPED_TRACE(script);
            Restart();
            Play(script);
            EXPECT_FALSE(IsRunning());
            EXPECT_THAT(MessageKeys(), IsEmpty());
            EXPECT_THAT(UndoTitles(), ElementsAre("Create dimension"));

            // Only these two modes measure from the first pick; the other three go on from the one
            // before.
            const bool fromTheFirst = mode == KOVDrwDimMode::Cumulated || mode == KOVDrwDimMode::Stacked;
            EXPECT_THAT(Values(), Are(fromTheFirst ? fromFirst : fromPickBefore));
            // One circle's dimension stands alone in any mode.
            if (IsSystemMode(mode) && fromPickBefore.size() > 1) {
                // In these modes the result to select is the system as a whole, and the dimensions
                // in it are not selected themselves.
                EXPECT_TRUE(Only("dimensionSystem").selected);
                EXPECT_THAT(All("dimension"), Each(Field(&Item::selected, false)));
            } else {
                EXPECT_THAT(All("dimensionSystem"), IsEmpty());
                EXPECT_THAT(All("dimension"), Each(Field(&Item::selected, true)));
            }
        }
    }
}

TEST_F(Creation, TheGeneralCommandFavoursTheKindLastGivenToACircle)
{
    const std::string pick = "\n click 65 50\n click 80 70\n";
    Play("circle c 50 50 15");
    // The radius is undone before the general command starts, so only the memory of its kind can
    // lead to 15. The next line does the same with the diameter, which gives 30.
    Play("start KOVDrwRadiusDimCmd" + pick + "undo\n start KOVDrwQuickDimCmdNew" + pick);
    EXPECT_THAT(Values(), Are({15}));
    Play("undo\n start KOVDrwDiameterDimCmd" + pick + "undo\n start KOVDrwQuickDimCmdNew" + pick);
    EXPECT_THAT(Values(), Are({30}));
}

TEST_F(Creation, ASinglePointGivesACoordinateDimensionOnlyInTheGeneralIndependentCommand)
{
    Play("point p 30 40");
    for (const char* command : {"KOVDrwQuickDimCmdNew 2", "KOVDrwQuickDimCmdNew 3", "KOVDrwLengthDistanceDimCmd"}) {
        // The click on free space ends the command without a dimension. The point is then the only
        // item, so the next round finds the drawing as this one did.
        Play(std::string("start ") + command + "\n click 30 40\n click 50 60");
        EXPECT_FALSE(IsRunning());
        EXPECT_THAT(All(), SizeIs(1)) << command;
    }
    Play("start KOVDrwQuickDimCmdNew\n click 30 40\n click 50 60");
    EXPECT_THAT(Only("coordinateDimension").Point("anchor"), IsAt(30, 40));
    EXPECT_TRUE(Only("coordinateDimension").selected);
}

TEST_F(Creation, APointLinkedTo3DIsRefusedACoordinateDimension)
{
    Play("generated p point 30 40\n start KOVDrwQuickDimCmdNew\n click 30 40\n click 50 60");
    // The type of the message is checked together with the empty result, so that the refusal is
    // neither silent nor partial.
    EXPECT_THAT(MessageKeys(), ElementsAre("CoordDimensionOn3DNotYetSupported"));
    EXPECT_THAT(All("coordinateDimension"), IsEmpty());
}

TEST_F(Creation, PicksWithoutADimensionAreReportedAndTheProposalStays)
{
    Play(std::string(Fence) + "line slant 80 60 110 90");
    // The two lines are parallel and form no angle, so the pick is reported and no value appears.
    Play("start KOVDrwAngleDimCmd\n click 0 20\n click 30 20");
    EXPECT_THAT(MessageKeys(), ElementsAre("DimensionCaseNotYetSupported"));
    EXPECT_THAT(Values(), IsEmpty());

    // The slanted line rises at 45 degrees and is not parallel to the two picked before, so no
    // distance can continue the chain. It is refused, and the pick at 70 that follows still finds
    // the proposal and adds 40 to the 30.
    Play("start KOVDrwQuickDimCmdNew\n click 0 20\n click 30 20\n click 95 75");
    EXPECT_EQ(MessageKeys().back(), "DimensionCanNotBeChained");
    Play("click 70 20\n click 50 50");
    EXPECT_THAT(Values(), Are({30, 40}));
    // Both values stand just above the line placed at height 50, which shows that they share it.
    EXPECT_THAT(Points("dimension", "valueAt"), Each(Field(&KOVMathPoint2D::y, DoubleNear(51, 1))));
}

TEST_F(Creation, WithoutSketcherModeTheLineStandsOffTheGeometryUntilControlIsHeld)
{
    Play(R"(set DraftingOptions DimSketch 0
            set DraftingOptions DimLinePosValue 8.0
            line base 0 0 100 0
            start KOVDrwQuickDimCmdNew
            click 30 0.5
            move 50 40)");
    // The pointer is at 40, but the line keeps the set distance of 8. Which side it takes is left
    // open.
    EXPECT_NEAR(std::abs(Dimension().Points("line")[0].y), 8, 1e-9);
    // With Control held the line follows the pointer to 30. The drag then takes hold of it there,
    // at (20, 30), and carries it up by 15.
    Play("move 50 30 control\n drag 20 30 20 45");
    EXPECT_TRUE(IsRunning()) << "a gesture on the proposal does not end the command";
    Play("click 150 100");
    EXPECT_FALSE(IsRunning());
    // The click at height 100 only ends the command: the line stays at 45, where the drag left it.
    EXPECT_THAT(Dimension().Points("line"), ElementsAre(IsAt(0, 45), IsAt(100, 45)));
}

TEST_F(Creation, TheCreationOptionsGiveTheProposalItsHandles)
{
    // Collects the names of the handles on show by way of their manipulators. A null mark is
    // passed over before its type is asked for, and invisible handles do not count.
    const auto handles = [this] {
        std::vector<std::string> names;
        for (const KOVHandle<KOVDrwHandleRep> mark :
             user->Editor().GetViewer().GetLayer(KOVViewer::Layer::Overlay).GetChildren()) {
            if (mark && mark->GetType() != KOVDrwHandleType::Invisible)
                names.push_back(KOVQuery<KOVCommand>(mark->GetManipulator())->GetName());
        }
        return names;
    };
    const std::vector<std::string> all{"DimTextBeforeEditor", "DimTextAfterEditor", "MoveOverRun1",
                                       "MoveOverRun2",        "MoveBlanking1",      "MoveBlanking2"};
    const struct
    {
        const char* option;
        const char* sketch;
        std::vector<std::string> handles;
    } cases[] = {{"ORunCre 0", "1", {}},
                 {"ORunCre 1", "1", {"MoveOverRun1", "MoveOverRun2"}},
                 {"BlankingCre 1", "0", {"MoveBlanking1", "MoveBlanking2"}},
                 {"BeforeCre 1", "1", {"DimTextBeforeEditor"}},
                 {"AfterCre 1", "0", {"DimTextAfterEditor"}},
                 {"MoveValueCre 1", "1", {"DimMoveValueHandle"}},
                 {"MoveDimLineCre 1", "0", {"DimMoveDimLineHandle"}},
                 // The earlier records had the handles of the text and the extension lines, unless in sketcher mode.
                 {"OldQDimRecord 1", "0", all},
                 {"OldQDimRecord 1", "1", {}}};
    for (const auto& [option, sketch, expected] : cases) {
        SCOPED_TRACE(std::string(option) + ", sketcher mode " + sketch);
        Restart();
        Play(std::string("set DraftingOptions ") + option + "\n set DraftingOptions DimSketch " + sketch);
        // The run stops before the placing click, because the handles belong to the proposal.
        Play("line base 0 0 100 0\n start KOVDrwQuickDimCmdNew\n click 30 0\n move 50 20");
        // The order of the handles in the layer does not matter, but one too many or too few fails
        // the case.
        EXPECT_THAT(handles(), UnorderedElementsAreArray(expected));
    }
}

TEST_F(Creation, AClickOnAnotherDimensionLinesTheNewOneUp)
{
    // The last click hits the line of the first dimension, at height 55. The new line takes that
    // height rather than the 80 of the move before.
    Play(std::string(Fence) + R"(dimension first distance a b at 15 55
        start KOVDrwQuickDimCmdNew
        click 70 20
        click 120 20
        move 90 80
        click 5 55)");
    EXPECT_FALSE(IsRunning());
    EXPECT_THAT(All("dimension").at(1).Points("line"), ElementsAre(IsAt(70, 55), IsAt(120, 55)));
    // The value goes to the middle of its own line, (70 + 120) / 2 = 95, although the click was at
    // 5.
    EXPECT_NEAR(All("dimension").at(1).Point("valueAt").x, 95, 1e-6);
}

TEST_F(Creation, EscapeLeavesNothingWhileAnotherCommandKeepsTheProposals)
{
    for (const char* mode : {"0", "1", "2", "3", "4"}) {
        SCOPED_TRACE(mode);
        Restart();
        // The fence is left out of this script because the run is played twice in the same
        // drawing.
        const std::string run = std::string("start KOVDrwQuickDimCmdNew ") + mode +
                                "\n click 0 20\n click 30 20\n click 70 20\n move 50 60\n";
        Play(Fence + run + "escape");
        // Four items are the fence alone, so neither proposals nor helpers are left in any of the
        // five modes.
        EXPECT_THAT(All(), SizeIs(4));
        EXPECT_THAT(UndoTitles(), IsEmpty());

        // Starting another command keeps the two dimensions of the three picks as one step. The
        // Escape after it ends the second command and must not touch them.
        Play(run + "start KOVDrwRadiusDimCmd\n escape");
        EXPECT_THAT(Values(), SizeIs(2));
        EXPECT_THAT(UndoTitles(), SizeIs(1));
    }
}

TEST_F(Creation, TwoVirtualCornersCanCarryADiameter)
{
    // The picks are at (0, 0) and (0, 40), where no line ends: the face stops at 3 and 37, and the
    // other two lines begin at 3. The corners exist only where the lines would meet if extended,
    // which is why intersection detection is switched on first.
    const std::string run = R"(start KOVDrwDiameterDimCmd
                               click 0 0
                               click 0 40
                               move -20 20
                               )";
    Play(R"(set DraftingOptions DrwIntersDetect 1
            line low 3 0 50 0
            line high 3 40 50 40
            line face 0 3 0 37
            )" +
         run);
    EXPECT_EQ(Type(), DiameterEdge);
    Play("escape");
    // Only the three lines are left, so nothing made for the corners outlives the proposal.
    EXPECT_THAT(All(), SizeIs(3));

    // The same picks are made again and this time placed: the corners are 40 apart.
    Play(run + "click -20 20");
    EXPECT_THAT(Values(), Are({40}));
}

TEST_F(Creation, ADrivingValueGoesToTheConstraintInItsOwnTerms)
{
    const struct
    {
        const char* clicks;
        const char* typed;
        // What the constraint holds, which need not be what was typed. A length stays as it is,
        // 80. A diameter of 40 is kept as the radius, 20. An angle of 370 degrees loses a full
        // turn and is kept in radians: 10 degrees, about 0.1745.
        double stored;
    } cases[] = {
        {"click 30 0", "80", 80}, {"click 165 50", "40", 20}, {"click 60 0\n click 30 30", "370", KOVToRadians(10)}};
    for (const auto& [clicks, typed, stored] : cases) {
        SCOPED_TRACE(clicks);
        Restart();
        Play(std::string(R"(set DraftingOptions DimDrivingAuto 1
                            line a 0 0 100 0
                            line b 0 0 50 50
                            circle c 150 50 15
                            start KOVDrwQuickDimCmdNew
                            )") +
             clicks + "\n enter Value " + typed + "\n click 70 20");
        const KOVICst_var constraint = Dimension().object;
        // The setting for automatic driving dimensions makes the constraint impose its value on
        // the geometry, so the typed number has to arrive there and not only in the text.
        EXPECT_EQ(constraint->GetMode(), KOVCstValMode::Constrained);
        EXPECT_NEAR(constraint->GetCstValue(), stored, 1e-9);
    }
}

TEST_F(Creation, TheToolbarDressesTheProposalAndGetsItsModeBack)
{
    const KOVIDrwPropTBManager_var toolbar = &user->Editor();
    // The fit is chosen before the command starts, and the first proposal must already carry it.
    Play("line a 0 0 30 40\n dimension-toolbar fit H7\n start KOVDrwQuickDimCmdNew 2");
    EXPECT_THAT(toolbar->GetElementKinds(), ElementsAre("DistanceLengthDimension", "AngleDimension"));
    Play("click 15 20");
    EXPECT_EQ(Dimension().Text("text"), "50 H7");
    // 50 mm are 1.97 inches, which a precision of 0.1 rounds to 2. Measured horizontally, the 30
    // mm further down are 1.18 inches and show as 1.2.
    Play("dimension-toolbar unit inch precision 0.1 fit g6");
    EXPECT_EQ(Dimension().Text("text"), "2\" g6");

    // What the proposal has survives its replacement, though the toolbar no longer asks for it.
    Play("dimension-toolbar\n option OrientBar _RefHoriz\n click 15 60");
    EXPECT_EQ(Dimension().Text("text"), "1.2\" g6");
    // Once the dimension is placed the toolbar no longer lists any kinds and is back in the mode
    // for creating.
    EXPECT_TRUE(toolbar->GetElementKinds().IsEmpty());
    EXPECT_EQ(toolbar->GetWorkMode(), KOVDrwTbWorkMode::Create);
}

TEST_F(Creation, WithAStylePerFamilyTheToolbarsChoicesStayWithTheirFamily)
{
    // With the setting at 0 the fit given to the diameter also passes to the radius. At 1 the
    // radius goes without it.
    const struct
    {
        const char* styles;
        const char* radius;
        const char* diameter;
    } cases[] = {{"0", "R15 H7", "\u00D830 H7"}, {"1", "R15", "\u00D830"}};
    for (const auto& [styles, radius, diameter] : cases) {
        SCOPED_TRACE(std::string("DrwStyleCreation ") + styles);
        Restart();
        Play(std::string("set DraftingOptions DrwStyleCreation ") + styles + "\n circle c 50 50 15");
        Play("start KOVDrwQuickDimCmdNew\n click 65 50\n dimension-toolbar fit H7");
        EXPECT_EQ(Dimension().Text("text"), "\u00D830 H7");

        // The toolbar no longer asks for it: only the proposal that is replaced can pass it on.
        Play("dimension-toolbar\n menu RadiusCenter");
        EXPECT_EQ(Dimension().Text("text"), radius);
        // Changing back must bring the fit again in both cases: the proposal keeps what was chosen
        // for the diameter while it is shown as a radius.
        Play("menu DiameterCenter\n click 90 90");
        EXPECT_EQ(Dimension().Text("text"), diameter);
    }
}

TEST_F(Creation, TheToolbarOffersTheKindsThatTheCommandCanMake)
{
    const KOVIDrwPropTBManager_var toolbar = &user->Editor();
    const std::vector<std::string> any{"DistanceLengthDimension", "AngleDimension", "RadiusDimension",
                                       "DiameterDimension", "CoordinateDimension"};
    // In modes 1, 3 and 4 the general command offers the system as a kind of its own, and radius,
    // diameter and coordinate drop out. Mode 2 offers neither those nor the system.
    const std::vector<std::string> inSystem{"DistanceLengthDimension", "AngleDimension", "DimensionsSystem"};
    const struct
    {
        const char* command;
        std::vector<std::string> kinds;
    } cases[] = {{"KOVDrwQuickDimCmdNew", any},
                 {"KOVDrwQuickDimCmdNew 1", inSystem},
                 {"KOVDrwQuickDimCmdNew 2", {"DistanceLengthDimension", "AngleDimension"}},
                 {"KOVDrwQuickDimCmdNew 3", inSystem},
                 {"KOVDrwQuickDimCmdNew 4", inSystem},
                 {"KOVDrwLengthDistanceDimCmd 3", {"DistanceLengthDimension"}},
                 {"KOVDrwRadiusDimCmd", {"RadiusDimension"}},
                 {"KOVDrwDiameterDimCmd", {"DiameterDimension"}},
                 {"KOVDrwAngleDimCmd 4", {"AngleDimension"}}};
    for (const auto& [command, kinds] : cases) {
        Play(std::string("start ") + command);
        // The order of the kinds counts here, not just which ones there are.
        EXPECT_THAT(toolbar->GetElementKinds(), ElementsAreArray(kinds)) << command;
        Play("escape");
        // Escape must empty the list, or the next command would be compared with what this one
        // left.
        EXPECT_TRUE(toolbar->GetElementKinds().IsEmpty());
    }

    // A picked point narrows the list to what can still come of it: a distance to a second pick,
    // or its coordinates. Undo widens the list again and redo narrows it once more, so it follows
    // the picks in both directions.
    Play("point p 30 40\n start KOVDrwQuickDimCmdNew\n click 30 40");
    EXPECT_THAT(toolbar->GetElementKinds(), ElementsAre("DistanceLengthDimension", "CoordinateDimension"));
    Play("undo");
    EXPECT_THAT(toolbar->GetElementKinds(), ElementsAreArray(any));
    Play("redo");
    EXPECT_THAT(toolbar->GetElementKinds(), ElementsAre("DistanceLengthDimension", "CoordinateDimension"));
    // In a mode that makes a system a single point gets no coordinate dimension, so that kind is
    // missing and the system takes its place.
    Play("escape\n start KOVDrwQuickDimCmdNew 3\n click 30 40");
    EXPECT_THAT(toolbar->GetElementKinds(), ElementsAre("DistanceLengthDimension", "DimensionsSystem"));
}

TEST_F(Creation, TheConstraintPanelOffersNoDimensionalConstraint)
{
    Play(std::string(Fence) + "select a b\n start KOVDrw2DConstraintPanel");
    // Two selected lines could be given a distance or made equal, but the panel offers neither,
    // only constraints such as parallelism.
    EXPECT_THAT(KOVDlgUser::ListPressable(),
                AllOf(Contains("Parallelism"), Not(Contains("Distance")), Not(Contains("Equal"))));
    Play("press Parallelism\n press ok");
    EXPECT_FALSE(IsRunning());
    // The type is read from the constraint object itself, so the test does not rest on the label
    // that was pressed.
    EXPECT_EQ(KOVICst_var(Only("constraint").object)->GetCstType(), KOVCstType::Parallelism);
    EXPECT_THAT(UndoTitles(), ElementsAre("Create constraints"));

    // Three points would suit an equidistant point, which is not offered either. With nothing
    // chosen yet, ok can't be pressed.
    Play("point p 5 5\n point q 9 5\n point r 7 9\n select p q r\n start KOVDrw2DConstraintPanel");
    EXPECT_THAT(KOVDlgUser::ListPressable(), Not(AnyOf(Contains("EquidistantPoint"), Contains("ok"))));
}

} // namespace
