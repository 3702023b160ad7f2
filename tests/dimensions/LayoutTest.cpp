/*
 * Checks where the parts of a dimension are laid out, drawn and picked, and how they move.
 * Dimensions are made by script on the shapes of the shared sketch, or on a few added ones, and
 * are then changed through their interfaces. Results are read from the viewer's picks, from the
 * drawn strokes and texts, or from the dimension's described fields. Changes that a test takes
 * back are made inside Edit, which gives them one undo entry.
 */
#include "DimensionTest.h"

#include "drawing/DimensionSkeleton.h"
#include "visualisation/Viewer.h"

using namespace testing;

namespace {

using Part = KOVDimPickCode;

class Layout : public DimensionTest
{
protected:
    // Goes through the picks in the viewer's order and takes the first that belongs to a
    // dimension, passing over the measured shapes beneath. No value means that no dimension was
    // hit there.
    std::optional<Part> PartAt(double x, double y) const
    {
        for (const KOVPickPath& pick : user->Editor().GetViewer().Pick({x, y}))
            if (pick.Path()->FindElement<KOVIDrwDimDimension>())
                return DecodeAnndSelection(pick.PickCode());
        return std::nullopt;
    }
};

// The line is at y = -20. The first extension line runs from 1 to 2 past it, y = -1 to -22, and
// the second from 8 to 6 past it, y = -8 to -26. So y = -5 hits only the first, and y = -25 only
// the second.
TEST_F(Layout, EachPartIsPickedWhereItIsDrawn)
{
    Play("dimension d length base at 0 -20 overruns 2 6 blankings 1 8 value-at 120 0");
    EXPECT_EQ(PartAt(30, -20), Part::DimensionLine);
    EXPECT_EQ(PartAt(110, -20), Part::SecondProlongation);
    EXPECT_EQ(PartAt(120, -17), Part::Value);
    EXPECT_EQ(PartAt(2, -19.5), Part::FirstExtensionLine);
    EXPECT_EQ(PartAt(0, -5), Part::FirstExtensionLine);
    EXPECT_EQ(PartAt(100, -25), Part::SecondExtensionLine);
    EXPECT_EQ(PartAt(100, -5), std::nullopt);
    EXPECT_EQ(PartAt(0, -25), std::nullopt);

    // The funnel moves the first line's end 5 outwards, which is why x = -5 is hit close to the
    // end at y = -22.
    Edit([&] {
        KOVIDrwDimExtensionLineLinear_var(Named())->SetFunnel(FunnelData{.side = FunnelData::Side::First, .width = 5});
    });
    EXPECT_EQ(PartAt(-5, -21.9), Part::FirstExtensionLine);
    Play("undo");
    EXPECT_EQ(PartAt(-5, -21.9), std::nullopt);
}

// The view is turned by 180 degrees at scale 2, so the middle x = 20 lands on 300 - 2 * 20 = 260.
// The line is at 250 - 2 * 10 = 230, and the value stands 1 above it on the sheet, not in the
// view.
TEST_F(Layout, AValueKeepsItsSizeAndReadsFromTheBottomInATurnedView)
{
    Play("view turned 300 250 scale 2 angle 180\nline edge 0 0 40 0\ndimension d length edge at 0 10");
    const KOVDrwCoordConverter converter(user->FindView("turned"));
    const auto box = KOVDrwDimDimensionGraphicServices::GetTextBox(Named()).value();

    EXPECT_THAT(converter.ViewToSheet(Named()->GetValuePosition()), IsAt(260, 231));
    // Text that runs towards growing x and up towards growing y is upright on the sheet. The
    // height stays 3.5 although the view has scale 2.
    EXPECT_GT(converter.ViewToSheet(box[1] - box[0]).x, 0);
    EXPECT_NEAR(converter.ViewToSheet(box[2] - box[0]).y, 3.5, 1e-9);
    EXPECT_EQ(Only("dimension").Text("text"), "40");
}

// Plain digits stand 1 above the line at -20. With a "g" or brackets the baseline rises by 0.3 *
// 3.5 = 1.05, from -19 to -17.95, and all the letters rise together.
TEST_F(Layout, AValueStandsClearOfItsLineDescendersAndAll)
{
    // The letters are 3.5 mm high, and their descenders reach 0.3 of that below the baseline.
    const struct
    {
        const char* options;
        const char* text;
        double baseline;
    } cases[] = {{"", "100", -19}, {"fit g6", "100 g6", -17.95}, {"dual", "100 [3.937\"]", -17.95}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.options);
        StartOver();
        Play(std::string("dimension d length base at 0 -20 ") + each.options);
        EXPECT_EQ(Only("dimension").Text("text"), each.text);
        for (const KOVHandle<KOV2DTextRep>& letters : DrawnBy<KOV2DTextRep>(Only("dimension")))
            EXPECT_NEAR(letters->GetText().position.y, each.baseline, 1e-9) << letters->GetText().text;
    }
}

TEST_F(Layout, AParallelLineMakesNoLoopInATightBend)
{
    Play("spline wave 300 200 315 212 330 202 345 208\n dimension d curve-length wave follow parallel at 315 228 "
         "value-at 295 215");
    const KOVMathCurve2D wave = *Selection("wave").GetKOVGeom();
    for (double x = 330; x <= 342; x += 0.5) {
        for (double y = 212; y <= 222; y += 0.5) {
            if (PartAt(x, y) == Part::DimensionLine) {
                EXPECT_GT(wave.Project({x, y}).point.DistanceTo({x, y}), 14.9) << x << ' ' << y;
            }
        }
    }
    // The scan passes if it hits nothing at all, so this makes sure that the line is there.
    EXPECT_EQ(PartAt(315, 228), Part::DimensionLine);
}

// Moving the line takes only the height, 35, and moving the value only the place along the line,
// 70. A leader can't be moved before there is one, so LeaderEnd returns false here.
TEST_F(Layout, EachMoveTakesItsOwnPart)
{
    Play("dimension d length base at 0 20");
    Named()->Move({70, 35}, KOVDimMove::Line);
    EXPECT_THAT(Only("dimension").Point("valueAt"), IsAt(50, 35));
    Named()->Move({70, 0}, KOVDimMove::Value);
    EXPECT_THAT(Only("dimension").Point("valueAt"), IsAt(70, 35));
    Named()->Move({-20, 10}, KOVDimMove::LineAndValue);
    EXPECT_THAT(Only("dimension").Point("valueAt"), IsAt(-20, 10));
    EXPECT_FALSE(Named()->Move({0, 0}, KOVDimMove::LeaderEnd));
    EXPECT_FALSE(Named()->MoveSecondaryPart({0, 0}));

    const KOVIDrwDimDimensionLine_var line = Named();
    line->SetRepresentation(KOVDimLineRepresentation::LeaderTwoParts);
    Named()->Move({80, 50}, KOVDimMove::LeaderEnd);
    EXPECT_THAT(line->GetLeaderPoints(),
                ElementsAre(IsAt(50, 10), IsAt(80, 50), Field(&KOVMathPoint2D::y, DoubleNear(50, 1e-9))));
    Named()->Move({50, 0}, KOVDimMove::LeaderDirection);
    // The leader keeps its length and only turns: from (50, 10) to (80, 50) is hypot(30, 40) = 50,
    // so pointing straight down it ends at 10 - 50 = -40.
    EXPECT_THAT(line->GetLeaderPoints()[1], IsAt(50, -40));
    EXPECT_NEAR(line->GetLeaderAngle(), -90, 1e-9);
}

// The pointer is 50 from the corner, in the sector opposite to the one measured. With the last
// argument true the arc takes the radius only and starts at (50, 0); without it the arc goes over
// to (-50, 0). The angle is 60 degrees in both sectors.
TEST_F(Layout, AnAngleTurnsToTheOppositeSectorOnlyWhenItMovesAlone)
{
    Play("dimension d angle base ray at 30 0");
    Named()->Move({-40, -30}, KOVDimMove::Line, true);
    EXPECT_THAT(Only("dimension").Points("line")[0], IsAt(50, 0));
    Named()->Move({-40, -30}, KOVDimMove::Line);
    EXPECT_THAT(Only("dimension").Points("line")[0], IsAt(-50, 0));
    EXPECT_NEAR(Only("dimension").Number("value"), 60, 1e-9);
}

TEST_F(Layout, ChangesArePublishedExceptDuringAMove)
{
    Play("dimension d length base at 0 20\nmove 0 0");
    int published = 0;
    const auto listener = KOVMake<KOVEventSubscriber>();
    KOVFrmLayout::GetCurrentLayout()->GetCallbackManager()->AddCallback(
        listener.Get(), KOVDrwDimensionNotification::ClassName(), [&](KOVNotification*, void*) { ++published; });

    // Between BeginMove and EndMove the drawing already follows, as the pick at y = 30 shows, but
    // listeners hear nothing until EndMove tells them once. The undo counts as a change of its
    // own.
    Edit([&] {
        Named()->BeginMove();
        Named()->Move({0, 30}, KOVDimMove::Line);
        EXPECT_EQ(PartAt(20, 30), Part::DimensionLine);
        EXPECT_EQ(published, 0);
        Named()->EndMove();
        EXPECT_EQ(published, 1);
    });
    Play("undo");
    EXPECT_EQ(PartAt(20, 20), Part::DimensionLine);
    EXPECT_EQ(published, 2);
}

// The extension line starts 1 above the circle, at 10 + 1 = 11. With the center line drawn it
// starts at that line's end, 10 + 3 = 13, with no gap between them.
TEST_F(Layout, AnExtensionLineFromAHolesCentreCarriesItsCenterLineOnOrStartsOutsideTheHole)
{
    Play(R"(line wall 0 -5 0 5
            circle bore 30 0 10
            dimension d distance wall bore at 0 25)");
    // The line is drawn first, and its arrowhead after it.
    const auto start = [&] {
        // Looks the strokes up anew on each call, since the dimension is drawn again after each
        // step.
        for (const KOVHandle<KOV2DCurveRep>& stroke : DrawnBy<KOV2DCurveRep>(Only("dimension"))) {
            if (stroke->GetPickCode() == static_cast<int>(Part::SecondExtensionLine))
                return stroke->GetCurve().StartPoint();
        }
        return KOVMathPoint2D{};
    };
    EXPECT_THAT(start(), IsAt(30, 11));

    // The center line's upper branch runs 3 mm past the circle, and the extension line carries it on.
    Play("select bore\nstart KOVCenterLineCmd");
    EXPECT_THAT(start(), IsAt(30, 13));
    Play("undo");
    EXPECT_THAT(start(), IsAt(30, 11));
}

// The dimension is attached to the right side of the bore, x = 40, which is 10 + 2 * 40 = 90 on
// the sheet. The blanking of 1 and the overrun of 2 are sheet lengths: 20 + 1 = 21, and 20 + 2 *
// 25 + 2 = 72.
TEST_F(Layout, ASkeletonIsOnTheSheetAndMarksTheAttachedAnchor)
{
    Play(R"(view big 10 20 scale 2
            line wall 0 -5 0 5
            circle bore 30 0 10
            dimension d distance wall bore 41 0 outline at 0 25)");
    const KOVDrwCoordConverter converter(user->FindView("big"));
    KOVExtensionLineSkeleton line(1, Named(), converter);
    EXPECT_EQ(line.GetFormType(), KOVExtensionLineForm::Linear);
    EXPECT_THAT(line.GetBlankingPoint(), IsAt(90, 21));
    EXPECT_THAT(line.ComputeOverRunRepPosition(), IsAt(90, 72));

    std::vector<AmbiguitySolving> anchors;
    for (const KOVAnnAnchor& anchor : KOVDrwDimServices::GetListOfAnchorPoint(
             Selection("bore"), KOVDrwDimType::Distance, 2, line.GetAmbiguityDirectionInView()))
        anchors.push_back({.anchorPoint = anchor.point, .associativity = anchor.associativity, .handlePosition = {}});
    // The anchors must be handed over before their handles are placed, 3 above the view's y = 0.
    // They are the centre, the left and the right side, x = 30, 20 and 40, or 70, 50 and 90 on the
    // sheet.
    line.SetAnchorPossibility(anchors);
    line.ComputeAmbiguityRepPosition(3);

    const auto anchor = [](bool attached, double x) {
        return AllOf(Field(&AmbiguitySolving::attached, attached),
                     Field(&AmbiguitySolving::handlePosition, IsAt(x, 23)));
    };
    EXPECT_THAT(line.GetAnchorPossibility(), ElementsAre(anchor(false, 70), anchor(false, 50), anchor(true, 90)));
}

} // namespace
