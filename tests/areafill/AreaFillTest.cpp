/*
 * Replays short scripts on a drawing and checks how the area fill commands find an area, hatch it,
 * re-route it and drag it. The fixture draws one rectangle in a view with scale 2, so clicks and
 * previewed points are in sheet units, while areas and boxes are in the view's own units. What one
 * step leaves behind, such as the selection, the running command, the active view and the saved
 * settings, carries into the next. The tests then read back drawn items, undo titles, messages and
 * settings.
 */
#include "support/DrawingTest.h"

#include "drawing/AreaFill.h"
#include "drawing/Editing.h"
#include "drawing/Generated.h"
#include "system/Settings.h"

using testing::DoubleNear;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace {

/// The rectangle (0, 0) to (40, 20), which covers (100, 50) to (180, 90) on the sheet.
class AreaFill : public DrawingTest
{
protected:
    void SetUp() override
    {
        // A sheet point is the view's origin plus twice the point in the view, so a click at (120,
        // 60) lands on (10, 5), inside the rectangle of 40 * 20 = 800.
        Play(R"(view front 100 50 scale 2
                line bottom 0 0 40 0
                line right 40 0 40 20
                line top 40 20 0 20
                line left 0 20 0 0)");
    }

    void Fill(double x, double y)
    {
        user->Start("KOVAreaFillCreationCmd");
        user->Click({x, y});
    }

    void StartPickingBoundary() { Play("start KOVAreaFillCreationCmd\n option Mode WithProfileSelection"); }
    // The clicks hit the middle of bottom, right, top and left in that order, so each pick after
    // the first shares a corner with the one before.
    void PickAllSides() { Play("click 140 50\n click 180 70\n click 140 90\n click 100 70"); }

    void Generate(const KOVMathCurve2D& curve, KOVIDrawItem::Code code = KOVIDrawItem::Code::Edge)
    {
        user->Declare([&] { KOVDrwGeneration::DeclareCurve(user->FindView("front"), curve, {.code = code}); });
    }

    std::vector<KOVMathPoint2D> PreviewedPoints() const
    {
        std::vector<KOVMathPoint2D> points;
        // The preview's marks lie in the overlay layer and are centred in sheet units: the corner
        // (40, 0) is found at (180, 50).
        for (const auto& mark :
             Primitives<KOV2DPointRep>(user->Editor().GetViewer().GetLayer(KOVViewer::Layer::Overlay)))
            points.push_back(mark->GetCenter());
        return points;
    }

    template <class Primitive>
    std::vector<KOVHandle<Primitive>> DrawnByFill() const
    {
        return DrawnBy<Primitive>(Only("areaFill"));
    }

    std::vector<double> Areas() const { return Numbers("areaFill", "area"); }
    // The default of -1 comes back when the key has no saved value, so it can't be mistaken for a
    // saved 0 or 1.
    static int Remembered(const char* key) { return KOVReadSetting(KOVDraftingSession, key, -1); }
};

} // namespace

TEST_F(AreaFill, AClickInsideHatchesTheArea)
{
    Play("select top");
    Fill(120, 60);
    EXPECT_FALSE(IsRunning());
    const Item fill = Only("areaFill");
    EXPECT_DOUBLE_EQ(fill.Number("area"), 800);
    EXPECT_EQ(fill.Text("pattern"), "hatching");
    EXPECT_EQ(fill.view, "front");
    EXPECT_TRUE(fill.selected);
    EXPECT_EQ(user->Editor().GetCSO()->GetSize(), 1);
    EXPECT_THAT(UndoTitles(), ElementsAre("Create area fill"));

    Play("undo");
    EXPECT_THAT(Areas(), IsEmpty());
    Play("redo");
    EXPECT_EQ(Only("areaFill").Text("pattern"), "hatching");
}

TEST_F(AreaFill, NothingIsMadeWhereNoAreaCanBeFound)
{
    // Each pair is a preparation and a sheet point. The point (200, 60) is (50, 5) in the view,
    // beside a line that sticks out of the rectangle without enclosing anything. The last two
    // cases click where a fill would succeed if the view were not locked or the background not
    // active.
    const std::pair<const char*, KOVMathPoint2D> cases[] = {
        {"", {300, 200}},
        {"line spur 40 0 60 0", {200, 60}},
        {"lock front", {120, 60}},
        {"activate \"Background View\"", {120, 60}},
    };
    for (const auto& [preparation, click] : cases) {
        SCOPED_TRACE(preparation);
        // Each case needs a fresh drawing, and SetUp is called by hand because the framework runs
        // it only once per test.
        Restart();
        SetUp();
        Play(preparation);
        Fill(click.x, click.y);
        EXPECT_THAT(MessageKeys(), ElementsAre("ClosedProfileCannotBeDetected"));
        EXPECT_THAT(Areas(), IsEmpty());
        EXPECT_THAT(UndoTitles(), IsEmpty());
        EXPECT_FALSE(IsRunning());
    }
}

TEST_F(AreaFill, ShownCurvesBoundTheAreaButSilhouettesDoNot)
{
    Play("circle hole 20 10 5\n line hidden 30 0 30 20\n point mark 5 15");
    user->Declare([&] { KOVDftVisPropertiesToolbox::SetShowMode(user->Find("hidden"), false); });
    Generate(KOVMathSegment2D{{35, 0}, {35, 20}});
    Generate(KOVMathSegment2D{{12, 0}, {12, 20}}, KOVIDrawItem::Code::Silhouette);
    Fill(110, 60);
    // The click is (5, 5) in the view. The generated edge cuts the rectangle at x = 35, which
    // gives 35 * 20 = 700, less the hole of radius 5. Had the hidden line counted, the 700 would
    // be 600; had the silhouette counted, the area would be 12 * 20 = 240.
    EXPECT_THAT(Areas(), ElementsAre(DoubleNear(700 - 25 * KOVPi, 0.6)));
    EXPECT_EQ(Only("areaFill").Number("contours"), 2);
}

TEST_F(AreaFill, TheOtherToleranceIsTriedWhenThePreferredOneFails)
{
    // Both shapes have a gap of 0.01: the square's last side stops short of its start, and the
    // divider stops short of the top.
    Play("polyline gapped 50 0 60 0 60 10 50 10 50 0.01\n line divider 10 0 10 19.99");
    Fill(210, 60);
    Fill(110, 60);
    Play("set DraftingOptions KOVDrwAFOptimizationMode 1");
    Fill(110, 60);
    // The square gives 10 * 10 = 100 only if its gap is bridged, so the second tolerance was
    // tried. The second fill succeeds with the first tolerance, which leaves the divider's gap
    // open and gives 800. In mode 1 the gap is bridged at once, and the area ends at the divider:
    // 10 * 20 = 200.
    EXPECT_THAT(Areas(), ElementsAre(DoubleNear(100, 1e-3), DoubleNear(800, 1e-3), DoubleNear(200, 1e-3)));
}

TEST_F(AreaFill, TheActiveViewIsTriedFirstThenTheNearest)
{
    // The click (119, 60) lies inside small, large and the rectangle. The origin of open is at the
    // click itself, near is 1 away, front about 21 and far about 133, but the arc in open leaves
    // 60 degrees uncovered and bounds nothing.
    Play(R"(view near 120 60 angle 30
            circle small 0 0 8
            view open 119 60
            arc bow 0 0 12 30 330
            view far 0 0
            circle large 150 100 90)");
    Fill(119, 60);
    Play("activate \"Main View\"");
    Fill(119, 60);
    Play("lock near");
    Fill(119, 60);
    std::vector<std::pair<std::uint64_t, std::string>> made;
    for (const Item& fill : All("areaFill"))
        made.emplace_back(KOVI2DGeoVisu_var(fill.object)->GiveRep()->GetSerialNumber(), fill.view);
    // Sorting by serial number puts the fills in the order they were made: far while it is active,
    // near once the main view is active, and front after near is locked.
    std::ranges::sort(made);
    EXPECT_THAT(made, ElementsAre(testing::Pair(testing::_, "far"), testing::Pair(testing::_, "near"),
                                  testing::Pair(testing::_, "front")));
}

TEST_F(AreaFill, TheBackgroundIsSearchedOnlyWhileItIsActive)
{
    Play("activate \"Background View\"\n polyline block 300 10 400 10 400 40 300 40 closed\n activate front");
    Fill(350, 20);
    EXPECT_THAT(Areas(), IsEmpty());
    Play("activate \"Background View\"");
    Fill(350, 20);
    EXPECT_THAT(Areas(), ElementsAre(3000));
}

TEST_F(AreaFill, EveryPatternStaysWithinTheAreaAndKeepsItsPitchOnPaper)
{
    Play("circle hole 20 10 5");
    // Scale 2 makes areas 2 * 2 = 4 times as large on paper, here about 2886.
    const double areaOnPaper = 4 * (800 - 25 * KOVPi);
    const auto fillWith = [&](const std::string& pattern) {
        // The undo takes away the fill of the previous pattern, so that Only finds a single one.
        Play("undo\n pattern " + pattern);
        Fill(110, 60);
    };
    const auto lengthOnPaper = [&] {
        double length = 0;
        for (const auto& line : DrawnByFill<KOV2DCurveRep>()) {
            EXPECT_GT(line->GetCurve().DistanceTo({20, 10}), 4.99);
            EXPECT_TRUE(KOVMathBox2D::Between({0, 0}, {40, 20}).Inflated(1e-6).Contains(line->GetBoundingElement()));
            length += 2 * line->GetCurve().Length();
        }
        return length;
    };

    fillWith("hatching angle 30 pitch 2");
    // Parallel lines have a total length of area / pitch, here about 1443. The margin allows for
    // where the lines happen to meet the edges.
    EXPECT_NEAR(lengthOnPaper(), areaOnPaper / 2, 15);
    EXPECT_NEAR(DrawnByFill<KOV2DCurveRep>()[0]->GetCurve().TangentAt(0).Angle(), KOVPi / 6, 1e-9);
    fillWith("motif pitch 2");
    EXPECT_NEAR(lengthOnPaper(), 1.5 * areaOnPaper / 2, 30);
    fillWith("dotting pitch 2");
    // One dot for each 2 by 2 square of paper gives about 2886 / 4 = 721 symbols.
    EXPECT_NEAR(DrawnByFill<KOV2DSymbolRep>().size(), areaOnPaper / 4, 30);
    fillWith("colouring colour 10 20 30");
    EXPECT_EQ(KOVI2DGeoVisu_var(Only("areaFill").object)->GiveRep()->GetGraphicAttributeSet().color,
              (KOVColor{10, 20, 30}));
    fillWith("none");
    EXPECT_EQ(Only("areaFill").Text("pattern"), "none");
}

TEST_F(AreaFill, PickingTheBoundaryPreviewsItsCornersPickByPick)
{
    // This line crosses the rectangle but is not picked. Automatic detection would stop at it and
    // give 200; the picked boundary ignores it and gives 800.
    Play("line unpicked 10 -5 10 25");
    StartPickingBoundary();
    EXPECT_EQ(Prompt(), "Select the curves that bound the area, then click inside it");
    PickAllSides();
    EXPECT_THAT(PreviewedPoints(), UnorderedElementsAre(IsAt(100, 50), IsAt(180, 50), IsAt(180, 90), IsAt(100, 90)));
    Play("undo\n undo");
    EXPECT_THAT(PreviewedPoints(), ElementsAre(IsAt(180, 50)));
    Play("redo");
    EXPECT_THAT(PreviewedPoints(), ElementsAre(IsAt(180, 50), IsAt(180, 90)));
    Play("redo\n click 110 60");

    EXPECT_THAT(Areas(), ElementsAre(800));
    EXPECT_THAT(PreviewedPoints(), IsEmpty());
    EXPECT_THAT(UndoTitles(), ElementsAre("Create area fill"));
    EXPECT_EQ(Remembered("AF_DetectionMode"), 1);
}

TEST_F(AreaFill, AClickOutsideThePickedBoundaryAsksWhetherToGoOn)
{
    StartPickingBoundary();
    Play("click 140 50\n click 180 70\n answer yes\n click 120 60");
    EXPECT_THAT(MessageKeys(), ElementsAre("ContinueProfileSelection"));
    EXPECT_TRUE(IsRunning());
    // The click answered with yes is no undo step of its own: undo takes back the pick of the
    // right side, and bottom alone has no corner to show.
    Play("undo");
    EXPECT_THAT(PreviewedPoints(), IsEmpty());

    Play("answer no\n click 120 60");
    EXPECT_FALSE(IsRunning());
    EXPECT_THAT(Areas(), IsEmpty());
}

TEST_F(AreaFill, TheBoundaryTakesEachCurveOnceAndFromOneUnlockedView)
{
    Play("view other 0 0\n line stranger 160 20 160 120\n view shut 0 0\n line barred 120 20 120 120\n lock shut");
    StartPickingBoundary();
    // The first click is refused for its locked view, the third because its line is in another
    // view than bottom, and the fourth because bottom is already taken. The two accepted sides
    // meet at (180, 50).
    Play("click 120 30\n click 140 50\n click 160 30\n click 150 50\n click 180 70");
    EXPECT_EQ(MessageKeys().size(), 3u);
    EXPECT_THAT(PreviewedPoints(), ElementsAre(IsAt(180, 50)));
}

TEST_F(AreaFill, TheRememberedBoundaryModeTakesOverTheSelectedCurves)
{
    // The point stands between the curves in the selection, so the takeover has to drop it and
    // still go on to top.
    Play(R"(set DraftingSession AF_DetectionMode 1
            point stray 5 15
            select bottom right stray top
            start KOVAreaFillCreationCmd)");
    EXPECT_FALSE(Only("point").selected);
    Play("click 100 70");
    EXPECT_EQ(PreviewedPoints().size(), 4u);
    Play("click 120 60");
    EXPECT_THAT(Areas(), ElementsAre(800));
}

TEST_F(AreaFill, TheMenuSwitchesModeAndIsolation)
{
    Play("line divider 10 0 10 20\n start KOVAreaFillCreationCmd\n move 300 200\n menu WithProfileSelection");
    PickAllSides();
    Play("move 300 200\n menu Automatic\n menu IsolateAgentResource");
    EXPECT_THAT(PreviewedPoints(), IsEmpty());
    Play("click 110 60");
    EXPECT_THAT(Areas(), ElementsAre(200));
    EXPECT_TRUE(Only("areaFill").Flag("isolated"));
    EXPECT_EQ(Remembered("AF_DetectionMode"), 0);
    EXPECT_EQ(Remembered("AF_CreateDatum"), 1);
}

TEST_F(AreaFill, TheModeSwitchFollowsAnUndoBackIntoTheBoundaryMode)
{
    StartPickingBoundary();
    // The undo takes back the switch to automatic, and the same choice must then act a second
    // time. One picked side encloses nothing, so a fill from a single click shows that automatic
    // mode is in force.
    Play("click 140 50\n option Mode Automatic\n undo\n option Mode Automatic\n click 120 60");
    EXPECT_THAT(Areas(), ElementsAre(800));
}

TEST_F(AreaFill, IsolationIsGreyedWhileEveryPickIsGenerated)
{
    Generate(KOVMathSegment2D{{10, 0}, {10, 20}});
    StartPickingBoundary();
    Play("click 120 70");
    // Play throws a Refusal when a control can't be used, so the scripts below need no
    // expectation: a refusal there fails the test by itself.
    EXPECT_THROW(Play("option IsolateAgentResource on"), replay::Refusal);
    EXPECT_THROW(Play("menu IsolateAgentResource"), replay::Refusal);
    Play("undo\n option IsolateAgentResource on\n click 120 70\n click 140 50\n option IsolateAgentResource off");
    Play("undo\n option Mode Automatic\n option IsolateAgentResource on");
}

TEST_F(AreaFill, ReroutingKeepsTheObjectItsPatternAndItsIsolation)
{
    Play("line divider 10 0 10 20\n pattern dotting\n set DraftingSession AF_CreateDatum 1");
    Fill(110, 60);
    const KOVIDrwAreaFill_var fill = Only("areaFill").object;
    const KOVIDrwPattern_var pattern = fill->GetPattern();

    // The settings now differ from the fill's own, so the checks can tell kept values from newly
    // read ones. The fill is still selected from its creation, so the first click already gives
    // the new area, 30 * 20 = 600 right of the divider.
    Play("pattern motif\n set DraftingSession AF_CreateDatum 0\n start KOVAreaFillModificationCmd\n click 150 60");
    EXPECT_EQ(Only("areaFill").object, fill);
    EXPECT_EQ(fill->GetPattern(), pattern);
    EXPECT_TRUE(fill->IsIsolated());
    EXPECT_THAT(Areas(), ElementsAre(600));
    EXPECT_THAT(UndoTitles(), ElementsAre("Create area fill", "Re-route area fill"));
    Play("undo");
    EXPECT_THAT(Areas(), ElementsAre(200));
}

TEST_F(AreaFill, AModeChosenBeforeTheFillIsPickedCanBeChosenAgain)
{
    Play("line divider 10 0 10 20");
    Fill(110, 60);
    Play("escape\n start KOVAreaFillModificationCmd\n option Mode WithProfileSelection\n click 110 60");
    // This is the automatic prompt: the earlier choice did not outlast the picking of the fill, so
    // the same mode has to be accepted again.
    EXPECT_EQ(Prompt(), "Click inside a closed area");
    Play("option Mode WithProfileSelection");
    PickAllSides();
    Play("click 110 60");
    EXPECT_THAT(Areas(), ElementsAre(800));
}

TEST_F(AreaFill, AFillReroutedIntoAnotherViewGoesThereAndComesBack)
{
    Fill(120, 60);
    // The last three clicks pick the fill, then the closed polyline, which is a whole boundary in
    // one pick, then a point inside it.
    Play(R"(view side 300 200
            polyline square 0 0 10 0 10 10 0 10 closed
            escape
            set DraftingSession AF_DetectionMode 1
            start KOVAreaFillModificationCmd
            click 120 60
            click 305 200
            click 305 205)");
    EXPECT_EQ(Only("areaFill").view, "side");
    EXPECT_THAT(Areas(), ElementsAre(100));
    Play("click 120 60");
    EXPECT_FALSE(Only("areaFill").selected);

    Play("undo\n click 120 60");
    EXPECT_EQ(Only("areaFill").view, "front");
    EXPECT_THAT(Areas(), ElementsAre(800));
    EXPECT_TRUE(Only("areaFill").selected);
}

TEST_F(AreaFill, AFillOfALockedViewIsNeitherReroutedNorDragged)
{
    Fill(120, 60);
    Play("escape\n lock front\n view side 300 200\n circle round 0 0 10\n drag 120 60 130 66");
    Play("start KOVAreaFillModificationCmd\n click 300 200");
    EXPECT_THAT(MessageKeys(), ElementsAre("AreaFillCannotBeCreate"));
    EXPECT_THAT(Only("areaFill").Points("box"), ElementsAre(IsAt(0, 0), IsAt(40, 20)));
}

TEST_F(AreaFill, ADragMovesTheFillInItsViewsUnits)
{
    Fill(120, 60);
    Play("escape\n drag 120 60 130 66");
    EXPECT_THAT(Only("areaFill").Points("box"), ElementsAre(IsAt(5, 3), IsAt(45, 23)));
    // Two units on the sheet are one in the view, so x goes from 5 to 6. The click adds no undo
    // step, which leaves three: the fill and two drags.
    Play("drag 130 66 132 66\n click 130 66");
    EXPECT_THAT(Only("areaFill").Points("box")[0], IsAt(6, 3));
    EXPECT_EQ(UndoTitles().size(), 3u);
    Play("undo\n undo");
    EXPECT_THAT(Only("areaFill").Points("box")[0], IsAt(0, 0));
    EXPECT_FALSE(KOVIEditMovePanel_var(Only("areaFill").object)->CanUseMovePanel());
}

TEST_F(AreaFill, SelectedFillsMoveTogetherEachInItsOwnView)
{
    Fill(120, 60);
    Play("view turned 300 200 angle 90\n polyline square 0 0 10 0 10 10 0 10 closed");
    Fill(295, 205);
    // The control click adds the first fill to the second, which is still selected from its
    // creation.
    Play("click 120 60 control\n drag 120 60 130 66");
    const std::vector<Item> fills = All("areaFill");
    EXPECT_THAT(fills[0].Points("box")[0], IsAt(5, 3));
    // In axes turned by 90 degrees at scale 1, the sheet move (10, 6) becomes (6, -10).
    EXPECT_THAT(fills[1].Points("box")[0], IsAt(6, -10));
}
