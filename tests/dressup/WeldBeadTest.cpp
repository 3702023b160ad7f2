/*
 * Drives the weld bead command through its whole run: two picked faces, a panel for type,
 * thickness and angle, then OK, cancel or an interruption. The bead is rebuilt as the panel
 * changes, and the tests measure it by the area and box of its fill and by the curves it adds.
 * Between two perpendicular faces a straight fillet of thickness t has legs of t x sqrt 2, so its
 * area is t squared; many expected numbers follow from that. Values pass from run to run through
 * WeldGeoSettings, which tests also fill with unusable values to see what the panel falls back to.
 */
#include "dialog/User.h"
#include "drawing/AreaFill.h"
#include "drawing/Defaults.h"
#include "drawing/Model.h"
#include "drawing/SketchEditor.h"
#include "support/DrawingTest.h"
#include "system/Settings.h"

using namespace testing;

// The weld bead command, between two plates of a view at (100, 100) whose faces a (y = 0) and b (x = 0) meet at the
// origin; c is parallel to a, and e runs into the circle d, meeting it at (55, 25).
class WeldBead : public DrawingTest
{
protected:
    void SetUp() override
    {
        Play(R"(view v 100 100
                line a 0 0 50 0
                line b 0 0 0 50
                line c 0 20 50 20
                circle d 80 25 25
                line e 0 25 60 25)");
    }

    // The clicks are in sheet coordinates: less the view's origin they are (30, 0) on a and (0,
    // 30) on b. The order matters for tests about grooves, which pick b first.
    static constexpr const char* PickAB = "start KOVWeldingGeoCmd\n click 130 100\n click 100 130";

    /// The curves that the bead added to the three faces.
    std::vector<Item> BeadCurves() const
    {
        // Faces are told apart by object, so a line or an arc that a test adds beyond a to e is
        // counted as part of the bead unless the test allows for it.
        std::vector<Item> curves;
        const std::vector<KOVBaseUnknown_var> faces{Named("a").object, Named("b").object, Named("c").object,
                                                    Named("d").object, Named("e").object};
        for (const Item& item : All()) {
            const std::string kind = item.description.kind;
            if ((kind == "line" || kind == "arc") && std::ranges::find(faces, item.object) == faces.end())
                curves.push_back(item);
        }
        return curves;
    }

    /// The pieces left in the drawing's geometric container: the curves take over those they are made of.
    int LeftoverPieces() const
    {
        const KOVISpecObject_var view = KOVIDrwEltInView_var(Named("a").object)->GetView();
        const KOVIDrwAccessContainer_var access = view->GetContainer();
        return access->GetGeoFactory()->GetObjectCount();
    }

    static KOVColor FillColour(const Item& fill)
    {
        const KOVIDrwAreaFill_var areaFill = fill.object;
        return areaFill->GetPattern()->GetProperties().color;
    }
};

TEST_F(WeldBead, AFilletFillsTheCornerAndFollowsTheThickness)
{
    // No thickness is entered, so the default of 10 applies: legs of 14.142 and an area of 14.142
    // x 14.142 / 2 = 100. The three curves are the two legs and the side that closes them.
    Play(PickAB);
    const Item fill = Only("areaFill");
    EXPECT_NEAR(fill.Number("area"), 100, 1e-6);
    EXPECT_THAT(fill.Points("box"), ElementsAre(IsAt(0, 0), IsAt(14.142136, 14.142136, 1e-5)));
    EXPECT_EQ(FillColour(fill), KOVColors::Black);
    EXPECT_EQ(BeadCurves().size(), 3U);
    EXPECT_EQ(Only("constraint").Number("type"), 2);

    // A new thickness must replace the bead and its constraint, not add another; the counts of 3
    // and 1 would grow otherwise. The area becomes 5 x 5 = 25.
    Play("enter DlgThicknessSpinner 5");
    EXPECT_NEAR(Only("areaFill").Number("area"), 25, 1e-6);
    EXPECT_EQ(BeadCurves().size(), 3U);
    EXPECT_EQ(All("constraint").size(), 1U);

    Play("press ok");
    EXPECT_FALSE(IsRunning());
    EXPECT_NEAR(Only("areaFill").Number("area"), 25, 1e-6);
}

TEST_F(WeldBead, CancelLeavesNothingAndTheNextRunStartsWithTheLastValues)
{
    // Cancel takes back the geometry but not the entered thickness: the second run starts at 5,
    // hence the area of 25.
    Play(PickAB);
    Play("enter DlgThicknessSpinner 5\n press cancel");
    EXPECT_FALSE(IsRunning());
    EXPECT_TRUE(All("areaFill").empty());
    EXPECT_TRUE(All("constraint").empty());
    EXPECT_TRUE(BeadCurves().empty());
    // Counted in the geometric container as well, because pieces that no curve took over would not
    // appear among the drawing's items.
    EXPECT_EQ(LeftoverPieces(), 0);

    Play(PickAB);
    EXPECT_NEAR(Only("areaFill").Number("area"), 25, 1e-6);
}

TEST_F(WeldBead, TheEmptyTypeBuildsNothing)
{
    // The empty type removes the bead already shown, yet the panel stays open with its two faces,
    // so choosing a fillet again brings the three curves back.
    Play(PickAB);
    Play("enter DlgTypeIconBox DlgTypeEmpty");
    EXPECT_TRUE(All("areaFill").empty());
    EXPECT_TRUE(BeadCurves().empty());
    Play("enter DlgTypeIconBox DlgTypeAngleDroit");
    EXPECT_EQ(BeadCurves().size(), 3U);
}

TEST_F(WeldBead, TwoParallelFacesAreNoPair)
{
    // The second click is on c, 20 above a. It is refused without losing the first face, so one
    // more click, on b, completes the pair.
    Play("start KOVWeldingGeoCmd\n click 130 100\n click 130 120");
    EXPECT_TRUE(IsRunning());
    EXPECT_TRUE(All("areaFill").empty());
    EXPECT_EQ(Prompt(), "Select the second face, which meets the first");
    Play("click 100 130");
    EXPECT_NEAR(Only("areaFill").Number("area"), 100, 1e-6);
}

TEST_F(WeldBead, WithACircleOnlyTheFilletsCanBeChosenAndARememberedGrooveFallsBack)
{
    // The remembered type 5 is not on offer once a circle is picked. The command has to fall back
    // to type 0 rather than open with a choice that has no button.
    Play("set WeldGeoSettings WeldGeoType 5\n set WeldGeoSettings WeldGeoThickness 2.0");
    // In the view the picks are (40, 25) on e and (62.322, 42.678) on d, the latter at 135 degrees
    // on the circle: 80 - 17.678 and 25 + 17.678.
    Play("start KOVWeldingGeoCmd\n click 140 125\n click 162.322 142.678");
    ASSERT_TRUE(IsRunning());
    const Item fill = Only("areaFill");
    EXPECT_GT(fill.Number("area"), 0);
    EXPECT_EQ(BeadCurves().size(), 3U);
    EXPECT_THROW(Play("enter DlgTypeIconBox DlgTypeVDroit"), std::runtime_error);
    Play("press ok");
    // OK stores the type actually used, so the fallback replaces the remembered 5.
    EXPECT_EQ(KOVReadSetting("WeldGeoSettings", "WeldGeoType", -1), 0);
}

TEST_F(WeldBead, AStoredTypeWithoutAButtonIsTakenAsTheFirst)
{
    // An index without a button must not leave the panel without a type. Type 0 is taken, a fillet
    // with the default area of 100.
    Play("set WeldGeoSettings WeldGeoType 12");
    Play(PickAB);
    EXPECT_NEAR(Only("areaFill").Number("area"), 100, 1e-6);
}

TEST_F(WeldBead, AnInterruptedRunKeepsItsBeadAndClosesTheSketchEditionItOpened)
{
    const KOVISketchEditor_var sketch = KOVIDrwEltInView_var(Named("a").object)->GetView();
    Play(PickAB);
    // Starting the command again interrupts the first run while its panel is open. Unlike cancel,
    // this keeps the bead, but the sketch edition still has to be closed, or it would stay open
    // with no command left to close it.
    Play("start KOVWeldingGeoCmd");
    EXPECT_NEAR(Only("areaFill").Number("area"), 100, 1e-6);
    EXPECT_EQ(BeadCurves().size(), 3U);
    EXPECT_FALSE(sketch->IsEditionOpen());
}

TEST_F(WeldBead, AVGrooveHasItsRootAtTheDepthOnTheSideOfTheFirstPick)
{
    // b is the joint, a the plates' surface: the root lies 10 below the surface on b, the opening 2 x 10 tan 30 wide.
    Play("start KOVWeldingGeoCmd\n click 100 130\n click 130 100\n enter DlgTypeIconBox DlgTypeVDroit\n"
         " enter DlgAngleSpinner 60");
    const Item fill = Only("areaFill");
    // The angle of 60 is shared equally by the two sides of b, so each side opens by 10 tan 30 =
    // 5.774. The triangle's area is half of 2 x 5.774 x 10, that is 57.74.
    const double half = 10 * std::tan(KOVToRadians(30));
    EXPECT_THAT(fill.Points("box"), ElementsAre(IsAt(-half, 0, 1e-5), IsAt(half, 10, 1e-5)));
    EXPECT_NEAR(fill.Number("area"), 10 * half, 1e-5);
}

// A leg along a circle is an arc and a leg along a line is a line; the remaining side is a line
// for type 0 and an arc for type 1. One line and one circle with type 0 thus give two lines and an
// arc, and two circles with type 1 give three arcs. The kinds are compared in the order in which
// the drawing lists the curves.
TEST_F(WeldBead, ConvexFacesOnCirclesAreArcsAndTwoCirclesMeetInABeadOfArcs)
{
    struct Case
    {
        const char* picks;
        int type;
        std::vector<std::string> kinds;
    };
    // f crosses d at (102.228, 36.388): d is picked at 60 degrees, f at 120.
    const Case cases[] = {
        {"click 140 125\n click 162.322 142.678", 0, {"line", "line", "arc"}},
        {"click 140 125\n click 162.322 142.678", 1, {"line", "arc", "arc"}},
        {"click 192.5 146.651\n click 215 150.981", 0, {"line", "arc", "arc"}},
        {"click 192.5 146.651\n click 215 150.981", 1, {"arc", "arc", "arc"}},
    };
    for (const Case& test : cases) {
        // Each case needs a fresh drawing, since the bead of the one before would be counted too.
        // SetUp has to be called by hand because the plates are gone after a restart.
        Restart();
        SetUp();
        Play("circle f 130 25 30\n set WeldGeoSettings WeldGeoThickness 3.0\n set WeldGeoSettings WeldGeoType " +
             std::to_string(test.type) + "\n start KOVWeldingGeoCmd\n " + test.picks);
        std::vector<std::string> kinds;
        for (const Item& curve : BeadCurves()) {
            // The circle f is not among the faces that BeadCurves leaves out, so it is kept out
            // here.
            if (curve.object != Named("f").object)
                kinds.push_back(curve.description.kind);
        }
        EXPECT_EQ(kinds, test.kinds) << test.picks << " type " << test.type;
        EXPECT_GT(Only("areaFill").Number("area"), 0);
        EXPECT_EQ(Only("constraint").Number("type"), 2);
    }
}

TEST_F(WeldBead, TheAngleOpensInsensitiveAndFollowsTheChosenType)
{
    Play("set WeldGeoSettings WeldGeoType 4");
    Play("start KOVWeldingGeoCmd\n click 100 130\n click 130 100");
    // A script line for a control that is insensitive throws, which is how the test sees its
    // state. The context menu has to be refused like the entry itself.
    EXPECT_THROW(Play("enter DlgAngleSpinner 30"), std::runtime_error);
    EXPECT_THROW(Play("menu NewStep on DlgAngleSpinner"), std::runtime_error);
    Play("enter DlgTypeIconBox DlgTypeVDroit\n enter DlgAngleSpinner 60");
    const double half = 10 * std::tan(KOVToRadians(30));
    EXPECT_NEAR(Only("areaFill").Number("area"), 10 * half, 1e-5);
    // Going back to a fillet must make the angle insensitive again, not just leave it as the
    // groove had it.
    Play("enter DlgTypeIconBox DlgTypeAngleDroit");
    EXPECT_THROW(Play("enter DlgAngleSpinner 30"), std::runtime_error);
}

TEST_F(WeldBead, ANewStepIsKeptAndAStepThatIsNotPositiveIsIgnored)
{
    Play(PickAB);
    // The first step up with the new step goes from 10 to 12, and the area is 12 x 12 = 144.
    Play("menu NewStep on DlgThicknessSpinner\n enter StepEditor 2\n press close");
    Play("enter DlgThicknessSpinner up");
    EXPECT_NEAR(Only("areaFill").Number("area"), 144, 1e-5);
    // Each keeps the step of 2: the thickness goes on up from 12 to 14, then 16.
    for (const auto& [step, area] : std::vector<std::pair<const char*, double>>{{"0", 196}, {"-2", 256}}) {
        Play(std::string("menu NewStep on DlgThicknessSpinner\n enter StepEditor ") + step +
             "\n press close\n enter DlgThicknessSpinner up");
        EXPECT_NEAR(Only("areaFill").Number("area"), area, 1e-5) << step;
    }
    Play("press ok");
    // The step is stored in thousandths of what the panel shows, 2 as 0.002, whereas the thickness
    // is stored as shown.
    EXPECT_NEAR(KOVReadSetting("WeldGeoSettings", "WeldGeoThickStep", 0.0), 0.002, 1e-12);
}

TEST_F(WeldBead, AFaceOfALockedViewOrOfAnotherViewIsPickedAnew)
{
    // Line g runs upward from (300, 100) on the sheet, so the click at (300, 120) meets it. View v
    // is activated again before w is locked.
    Play("view w 300 100\n line g 0 0 0 40\n activate v\n lock w");
    Play("start KOVWeldingGeoCmd\n click 300 120");
    EXPECT_EQ(Prompt(), "Select the first face of the weld: a line or a circle");
    // Once unlocked, g still cannot be the second face, as it belongs to another view than a. The
    // first face is kept and b then completes the pair.
    Play("unlock w\n click 130 100\n click 300 120");
    EXPECT_EQ(Prompt(), "Select the second face, which meets the first");
    Play("click 100 130");
    EXPECT_NEAR(Only("areaFill").Number("area"), 100, 1e-6);
}

TEST_F(WeldBead, TheSketchEditionIsOpenWhileThePanelIsAndClosedByTheCommandThatOpenedIt)
{
    const KOVISketchEditor_var sketch = KOVIDrwEltInView_var(Named("a").object)->GetView();
    Play(PickAB);
    EXPECT_TRUE(sketch->IsEditionOpen());
    Play("press ok");
    EXPECT_FALSE(sketch->IsEditionOpen());

    // Here the edition was already open before the command started. The command may close just
    // what it opened itself, so after cancel it must still be open, and the test closes it.
    sketch->OpenEdition();
    Play(PickAB);
    Play("press cancel");
    EXPECT_TRUE(sketch->IsEditionOpen());
    sketch->CloseEdition();
}

TEST_F(WeldBead, FacesThatTouchPickedOnOppositeSidesHaveNoCornerForABead)
{
    // t touches d at (80, 50): picked left of the contact on t and right of it on d, the two tangents cancel.
    Play("line t 60 50 100 50\n start KOVWeldingGeoCmd\n click 170 150\n click 192.5 146.651");
    // The panel opens although no bead can be built, and the pair counts as accepted. An assertion
    // is used because the entries below need that panel.
    ASSERT_EQ(Prompt(), "Choose the bead's type, thickness and angle, then OK");
    EXPECT_TRUE(All("areaFill").empty());
    EXPECT_EQ(BeadCurves().size(), 1U); // t itself
    // Nor did the thickness get a bound from a bisector that does not exist.
    Play("enter DlgThicknessSpinner 9000\n enter DlgTypeIconBox DlgTypeAngleConvexe");
    EXPECT_TRUE(All("areaFill").empty());
    Play("press cancel");
    EXPECT_FALSE(IsRunning());
}

TEST_F(WeldBead, ASpinnerAtZeroBuildsNothingWhateverTheType)
{
    Play(PickAB);
    Play("enter DlgThicknessSpinner 0");
    EXPECT_TRUE(All("areaFill").empty());
    // The thickness goes back to 10 first, so that the angle of 0 is the one reason left for
    // building nothing.
    Play("enter DlgThicknessSpinner 10\n enter DlgTypeIconBox DlgTypeVDroit\n enter DlgAngleSpinner 0");
    EXPECT_TRUE(All("areaFill").empty());
    // A fillet does not use the angle, yet an angle of 0 stops it too.
    Play("enter DlgTypeIconBox DlgTypeAngleDroit");
    EXPECT_TRUE(All("areaFill").empty());
    EXPECT_TRUE(BeadCurves().empty());
}

TEST_F(WeldBead, AStoredThicknessOrStepThatIsNotAPositiveNumberIsTakenAsTheDefault)
{
    // NaN compares false with everything and infinity is greater than 0, so a plain test for a
    // positive value would not deal with both.
    for (const double value : {-5.0, 0.0, std::numeric_limits<double>::quiet_NaN(), HUGE_VAL}) {
        SCOPED_TRACE(value);
        Restart();
        SetUp();
        KOVSettingRepository* settings = KOVSettingRepository::GetRepository("WeldGeoSettings");
        settings->WriteSetting("WeldGeoThickness", value);
        settings->WriteSetting("WeldGeoThickStep", value);
        Play(PickAB);
        EXPECT_NEAR(Only("areaFill").Number("area"), 100, 1e-6);
        EXPECT_THAT(Only("areaFill").Points("box"), ElementsAre(IsAt(0, 0), IsAt(14.142136, 14.142136, 1e-5)));
        // The default step is 5: one step up from 10 gives 15, and 15 x 15 = 225.
        Play("enter DlgThicknessSpinner up");
        EXPECT_NEAR(Only("areaFill").Number("area"), 225, 1e-5);
    }
}

TEST_F(WeldBead, ARememberedThicknessBeyondWhatACircleLeavesStartsAtTheMost)
{
    // Against a circle the possible thickness is limited by the circle's size. A larger remembered
    // value must be lowered to that limit, not lead to an empty panel.
    Play("set WeldGeoSettings WeldGeoThickness 500.0");
    Play("start KOVWeldingGeoCmd\n click 140 125\n click 162.322 142.678");
    ASSERT_TRUE(IsRunning());
    EXPECT_GT(Only("areaFill").Number("area"), 0);
    Play("press ok");
    // The exact limit is left open: the test asks that OK stores a usable thickness below the
    // remembered 500.
    const double thickness = KOVReadSetting("WeldGeoSettings", "WeldGeoThickness", 0.0);
    EXPECT_GT(thickness, 0);
    EXPECT_LT(thickness, 500);
}

TEST_F(WeldBead, ARememberedThicknessBeyondTheSpinnersRangeStartsAtItsMostBetweenLinesToo)
{
    // Two lines set no limit of their own, so the spinner's maximum of 10000 applies: 10000 x sqrt
    // 2 = 14142.136 for the legs. That maximum is also what OK stores.
    for (const char* thickness : {"1e12", "1e154"}) {
        SCOPED_TRACE(thickness);
        Restart();
        SetUp();
        Play(std::string("set WeldGeoSettings WeldGeoThickness ") + thickness + "\n" + PickAB);
        EXPECT_THAT(Only("areaFill").Points("box"), ElementsAre(IsAt(0, 0), IsAt(14142.136, 14142.136, 1e-3)));
        Play("press ok");
        EXPECT_THAT(UndoTitles(), SizeIs(1));
        EXPECT_EQ(KOVReadSetting("WeldGeoSettings", "WeldGeoThickness", 0.0), 10000);
    }
}

TEST_F(WeldBead, AStoredAngleBeyondTheSpinnersRangeIsTakenAsTheDefault)
{
    constexpr const char* PickBA = "start KOVWeldingGeoCmd\n click 100 130\n click 130 100";
    for (const int type : {4, 6}) {
        Restart();
        SetUp();
        Play("set WeldGeoSettings WeldGeoType " + std::to_string(type) + "\n" + PickBA);
        // The box of a run without a stored angle is the reference, so the test need not know the
        // default angle.
        const std::vector<KOVMathPoint2D> box = Only("areaFill").Points("box");
        // 1.6 is already too much here, though the spinner itself takes 60, so the setting and the
        // spinner do not share a unit.
        for (const char* angle : {"-1.0", "3.14159", "1.6"}) {
            SCOPED_TRACE(std::string(angle) + " with type " + std::to_string(type));
            Restart();
            SetUp();
            Play(std::string("set WeldGeoSettings WeldGeoAngle ") + angle + "\n set WeldGeoSettings WeldGeoType " +
                 std::to_string(type) + "\n" + PickBA);
            EXPECT_THAT(Only("areaFill").Points("box"),
                        ElementsAre(IsAt(box[0].x, box[0].y), IsAt(box[1].x, box[1].y)));
        }
    }
}
