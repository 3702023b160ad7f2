/*
 * Plays scripted gestures against the coordinate table command and compares the rows, the places
 * of the labels and the undo titles. A test draws its points, starts the command on a selection or
 * makes one while it runs, and lets Finish or FinishBody place the table. Rows hold coordinates in
 * the chosen axes, while labels stand where the points are drawn. Loops call Restart so that no
 * case inherits the drawing or settings of the one before.
 */
#include "TableTest.h"
#include "drawing/GenerativeView.h"
#include "drawing/PropertyToolbar.h"

using namespace testing;

namespace {

using CoordinateTable = TableTest;

TEST_F(CoordinateTable, ListsPointsFromTheOneChosenAsOrigin)
{
    // The drag takes both points and the click on a makes it the origin, so b reads 30 - 10 = 20
    // and 5.126 - 20 = -14.874, shown as -14.87.
    Play("point a 10 20\n point b 30 5.126\n start KOVDrwCoordDimTableCmd\n drag 5 1 40 30\n click 10 20\n enter "
         "_tableTitleEditor T");
    EXPECT_THROW(Play("press Z"), replay::Refusal);
    EXPECT_EQ(Finish(), (Rows{{"T"}, {"Ref.", "X", "Y"}, {"A", "0", "0"}, {"B", "20", "-14.87"}}));
    EXPECT_THAT(PlaceOf("B"), IsAt(30, 5.126));
    EXPECT_THAT(UndoTitles(), ElementsAre("Create coordinate table"));
}

TEST_F(CoordinateTable, RoundsHalfUpInTheCurrentUnit)
{
    const struct
    {
        const char* point;
        double precision;
        const char* unit;
        const char* x;
        const char* y;
    } cases[] = {
        {"1.234 -1.236", 0, "mm", "1.23", "-1.24"},
        {"-0.004 100", 0.01, "mm", "0", "100"},
        {"1.5 -0.05", 0.3, "mm", "1.6", "0"},
        {"2.25 2.2", 0.5, "mm", "2.5", "2"},
        {"5000000000.256 0", 0.01, "mm", "5000000000.26", "0"},
        {"0.75 -0.123456", 1e-10, "mm", "0.75", "-0.123456"},
        {"38.1 10", 0.001, "in", "1.5", "0.394"},
    };
    // With a step of 0.5, 2.25 is 4.5 steps and goes up to 2.5, while 2.2 is 4.4 steps and goes
    // down to 2. Inches are converted before rounding: 38.1 / 25.4 = 1.5. A negative value that
    // rounds to zero shows no sign.
    for (const auto& [point, precision, unit, x, y] : cases) {
        SCOPED_TRACE(point);
        Restart();
        KOVIDrwPropTBManager_var(&user->Editor())->SetPrecision(precision);
        Play(std::string("set DraftingOptions LengthUnit ") + unit + "\n point a " + point +
             "\n select a\n start KOVDrwCoordDimTableCmd");
        EXPECT_EQ(FinishBody(), (Rows{{"A", x, y}}));
    }
}

TEST_F(CoordinateTable, MeasuresAcrossBreaksAndLeavesOtherViewsOut)
{
    // The break at 40 takes 500 out of the drawing, so the point drawn at 60 measures 560, while
    // its label stays at 60. The stranger belongs to the main view and gets no row.
    Play("point stranger 300 10\n view shaft 50 50\n break x 40 500\n point near 30 5\n point far 60 5\n select near "
         "stranger far\n start KOVDrwCoordDimTableCmd");
    EXPECT_EQ(FinishBody(), (Rows{{"A", "30", "5"}, {"B", "560", "5"}}));
    EXPECT_THAT(PlaceOf("B"), IsAt(60, 5));
}

TEST_F(CoordinateTable, OffersTheAxesOfTheModelOnlyForGeneratedPointsOfItsView)
{
    // The first selected point decides the view. Its one point here is sketched, and the generated
    // one lies in another view, so the model's axes are refused.
    Play("view top 100 100\n point sketched 70 70\n vertex low 30 40 5\n view side 300 100\n vertex far 10 5 7\n"
         "select sketched far\n start KOVDrwCoordDimTableCmd");
    EXPECT_THROW(Play("enter _axisSystemCombo 1"), replay::Refusal);
    EXPECT_EQ(FinishBody(), (Rows{{"A", "70", "70"}}));
}

TEST_F(CoordinateTable, ListsGeneratedPointsInTheAxesOfTheModel)
{
    const struct
    {
        const char* current;
        const char* axes;
        Rows body;
    } cases[] = {
        {"", "1", {{"A", "95", "10", "27"}, {"B", "30", "40", "5"}}},
        {"", "Turned", {{"A", "-10", "-85", "25"}, {"B", "20", "-20", "3"}}},
        {"current", "Turned", {{"A", "-10", "-85", "25"}, {"B", "20", "-20", "3"}}},
    };
    // Lid puts the vertex (10, 5, 7) at (100 - 5, 0 + 10, 20 + 7) = (95, 10, 27). From the origin
    // of Turned that is (85, -10, 25), which along its axes reads (-10, -85, 25).
    for (const auto& [current, axes, body] : cases) {
        SCOPED_TRACE(axes);
        Restart();
        Play(std::string("view top 100 100\n axis-system Shifted 1 1 1 ") + current + R"(
            axis-system Turned 10 20 2 axes 0 1 0 -1 0 0
            placement Lid 100 0 20 axes 0 1 0 -1 0 0
            point sketched 70 70
            vertex low 30 40 5
            vertex high 10 5 7 product Lid)");
        // A generated point of which the model knows nothing must not shift the rows after it.
        const KOVIView_var view = user->FindView("top");
        user->Declare([&] { user->Name("bare", KOVDrwGeneration::DeclarePoint(view, {50, 50}, {})); });
        const KOVIMf3DAxisSystemManager_var part = KOVIDftGenView_var(view)->GetAxisSystemManager();
        // Taken before the command starts, to show below that choosing axes for the table does not
        // change which ones are current in the part.
        const KOVIMf3DAxisSystem_var before = part->GetCurrentAxisSystem();

        Play(std::string("select sketched bare low high\n start KOVDrwCoordDimTableCmd\n enter _axisSystemCombo ") +
             axes);
        EXPECT_THROW(Play("enter xSpinner 5"), replay::Refusal);
        // The click must set no origin while the model's axes are in use. Sorting by falling Z
        // puts the vertex of Lid first, 27 before 5.
        Play("click 200 200\n press _sortCheck\n press _sortPush\n enter sortCombo Z\n press radioDes\n press close");

        EXPECT_EQ(FinishBody(), body);
        EXPECT_THAT(PlaceOf("A"), IsAt(95, 10));
        EXPECT_THAT(All("line"), IsEmpty());
        EXPECT_TRUE(part->GetCurrentAxisSystem() == before);
        EXPECT_EQ(static_cast<bool>(before), *current != '\0');
    }
}

TEST_F(CoordinateTable, EndsWithItsWorkUndoneWhenAPointOfTheModelCannotBeRead)
{
    Play(R"(
        view top 0 0
        axis-system Shifted 1 1 1
        vertex corner 30 40 5
        generated edgeOn product Lid feature Pad point 50 50
        select corner edgeOn
        start KOVDrwCoordDimTableCmd
        enter _axisSystemCombo Shifted
        press ok)");
    // Nothing is known of where edgeOn lies in the model, so the command gives up as a whole: the
    // two points remain, with no table, no undo step and no current axis system left behind.
    EXPECT_FALSE(IsRunning());
    EXPECT_EQ(All().size(), 2u);
    EXPECT_THAT(UndoTitles(), IsEmpty());
    EXPECT_FALSE(KOVIDftGenView_var(user->FindView("top"))->GetAxisSystemManager()->GetCurrentAxisSystem());
    EXPECT_EQ(TakeFailedChecks().size(), 1u);
}

TEST_F(CoordinateTable, GoesBackToItsOwnAxes)
{
    // The click made in the model's axes counts for nothing later: X stays 30, and the spinner
    // alone moves Y to 40 - 10 = 30. The axis symbol is visible again too.
    Play("view top 0 0\n vertex a 30 40 5\n select a\n start KOVDrwCoordDimTableCmd\n enter _axisSystemCombo 1\n click "
         "100 100\n enter _axisSystemCombo 0\n enter _ySpinner 10");
    EXPECT_EQ(Finish(), (Rows{{"Ref.", "X", "Y"}, {"A", "30", "30"}}));
    EXPECT_TRUE(KOVDftVisPropertiesToolbox::GetShowMode(All("line").at(0).object));
}

} // namespace
