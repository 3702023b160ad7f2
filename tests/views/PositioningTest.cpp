#include "dialog/Controls.h"
#include "dialog/User.h"
#include "drawing/Automation.h"
#include "drawing/Dittos.h"
#include "drawing/TextProperties.h"
#include "drawing/Views.h"
#include "support/DrawingTest.h"

using namespace testing;

namespace {

/// Three texts of the main view, t1 to t3, stand at x 10, 30 and 20, each on a line of its own.
class Positioning : public DrawingTest
{
protected:
    static constexpr const char* texts = "text t1 10 100 One\n text t2 30 80 Two\n text t3 20 60 Three\n";

    std::vector<double> Xs() const { return Along(&KOVMathPoint2D::x); }
    std::vector<double> Ys() const { return Along(&KOVMathPoint2D::y); }
    std::vector<double> Anchors() const
    {
        std::vector<double> anchors;
        for (const char* name : {"t1", "t2", "t3"})
            anchors.push_back(Named(name).Number("anchorPoint"));
        return anchors;
    }
    KOVMathPoint2D PlaceOf(const std::string& view) const
    {
        return KOVDftModelToolbox::FindMakeup(user->FindView(view))->GetPosition();
    }

private:
    std::vector<double> Along(double KOVMathPoint2D::*axis) const
    {
        std::vector<double> values;
        for (const char* name : {"t1", "t2", "t3"})
            values.push_back(Named(name).Point("at").*axis);
        return values;
    }
};

Matcher<std::vector<double>> Are(double a, double b, double c)
{
    return ElementsAre(DoubleNear(a, 1e-9), DoubleNear(b, 1e-9), DoubleNear(c, 1e-9));
}

} // namespace

TEST_F(Positioning, SpacingThenAligningRightThenCancelPutsTheTextsBack)
{
    Play(texts);
    const std::vector<std::string> history = UndoTitles();
    Play("select t1 t2 t3\n start KOVDrwPositioningCmd\n enter _spinnerSpace 5");
    EXPECT_THAT(Xs(), Are(10, 20, 15));
    EXPECT_THAT(Anchors(), Are(1, 1, 1));
    EXPECT_THAT(Ys(), Are(100, 80, 60));

    // Every positioning counts from the places that the texts had when they were taken.
    Play("press _pushRight");
    EXPECT_THAT(Xs(), Are(30, 30, 30));
    EXPECT_THAT(Anchors(), Are(7, 7, 7));

    Play("press cancel");
    EXPECT_THAT(Xs(), Are(10, 30, 20));
    EXPECT_THAT(Anchors(), Are(1, 1, 1));
    EXPECT_FALSE(IsRunning());
    // Nothing is left to undo.
    EXPECT_EQ(UndoTitles(), history);
}

TEST_F(Positioning, OkKeepsThePositionsAsOneUndoEntry)
{
    for (const char* closing : {"press ok", "press close"}) {
        SCOPED_TRACE(closing);
        Restart();
        Play(texts + std::string("select t1 t2 t3\n start KOVDrwPositioningCmd\n press _pushBottom\n") + closing);
        EXPECT_THAT(Ys(), Are(60, 60, 60));
        EXPECT_THAT(Anchors(), Are(3, 3, 3));
        EXPECT_FALSE(IsRunning());
        EXPECT_THAT(UndoTitles(), ElementsAre("Position elements"));
        Play("undo");
        EXPECT_THAT(Ys(), Are(100, 80, 60));
        EXPECT_THAT(Anchors(), Are(1, 1, 1));
    }
}

TEST_F(Positioning, UndoWhileThePanelIsOpenTakesItsWorkBackAndHidesIt)
{
    Play(texts + std::string("start KOVDrwPositioningCmd\n click 12 99\n click 22 59\n press _pushRight"));
    EXPECT_THAT(Xs(), Are(20, 30, 20));
    Play("undo");
    EXPECT_THAT(Xs(), Are(10, 30, 20));
    EXPECT_THAT(Anchors(), Are(1, 1, 1));
    EXPECT_EQ(KOVDlgUser::Find("_pushRight"), nullptr);
    EXPECT_TRUE(IsRunning());

    Play("redo");
    EXPECT_THAT(Xs(), Are(20, 30, 20));
    // The places captured before the undo still count.
    Play("press _pushLeft\n press ok");
    EXPECT_THAT(Xs(), Are(10, 30, 10));
    EXPECT_THAT(UndoTitles(), ElementsAre("Position elements"));

    // After an undo a new pick starts afresh, on the places as they are.
    Play("start KOVDrwPositioningCmd\n click 32 79\n click 12 59\n press _pushRight\n undo\n click 12 59\n"
         " click 12 99\n press _pushDistribX\n press cancel");
    EXPECT_THAT(Xs(), Are(10, 30, 10));
    EXPECT_FALSE(IsRunning());
}

TEST_F(Positioning, EachButtonPlacesTheTextsFromTheirCapturedPlaces)
{
    // Unevenly spaced along both axes, so that a distribution moves t2 or t3.
    const char* const uneven = "text t1 10 100 One\n text t2 40 90 Two\n text t3 20 60 Three\n";
    const struct
    {
        const char* gestures;
        std::vector<double> xs;
        std::vector<double> ys;
        std::vector<double> anchors;
        const char* drawing = texts;
    } cases[] = {
        {"press _pushLeft", {10, 10, 10}, {100, 80, 60}, {1, 1, 1}},
        {"press _pushCenter", {20, 20, 20}, {100, 80, 60}, {4, 4, 4}},
        {"press _pushTop", {10, 30, 20}, {100, 100, 100}, {1, 1, 1}},
        {"press _pushMiddle", {10, 30, 20}, {80, 80, 80}, {2, 2, 2}},
        // The first press only chooses the button, and the spinner shows its value, 10.
        {"press _pushMaxX", {10, 30, 20}, {100, 80, 60}, {1, 1, 1}},
        {"press _pushMaxX\n press _pushMaxX", {10, 30, 20}, {100, 80, 60}, {7, 7, 7}},
        {"press _pushMaxX\n enter _spinnerSpace 5", {20, 30, 25}, {100, 80, 60}, {7, 7, 7}},
        {"press _pushMinY\n press _pushMinY", {10, 30, 20}, {80, 70, 60}, {3, 3, 3}},
        {"press _pushMaxY\n enter _spinnerSpace 5", {10, 30, 20}, {100, 95, 90}, {1, 1, 1}},
        {"press _pushDistribX", {10, 40, 25}, {100, 90, 60}, {1, 1, 1}, uneven},
        {"press _pushDistribY", {10, 40, 20}, {100, 80, 60}, {1, 1, 1}, uneven},
        // A distribution after a spacing counts from the capture too.
        {"enter _spinnerSpace 1\n press _pushDistribX", {10, 30, 20}, {100, 80, 60}, {1, 1, 1}},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.gestures);
        Restart();
        Play(std::string(expected.drawing) + "select t1 t2 t3\n start KOVDrwPositioningCmd\n" + expected.gestures);
        EXPECT_THAT(Xs(), ElementsAreArray(expected.xs));
        EXPECT_THAT(Ys(), ElementsAreArray(expected.ys));
        EXPECT_THAT(Anchors(), ElementsAreArray(expected.anchors));
        EXPECT_TRUE(IsRunning());
    }
}

TEST_F(Positioning, DistributingSpreadsTheTextsEvenlyBetweenTheOuterOnes)
{
    Play("text a 0 100 A\n text b 10 80 B\n text c 40 60 C\n select c a b\n start KOVDrwPositioningCmd\n"
         " press _pushDistribX");
    EXPECT_THAT(Named("a").Point("at").x, DoubleNear(0, 1e-9));
    EXPECT_THAT(Named("b").Point("at").x, DoubleNear(20, 1e-9));
    EXPECT_THAT(Named("c").Point("at").x, DoubleNear(40, 1e-9));
    // All take the kind of the first selected, which it gets when it has none.
    EXPECT_EQ(Named("b").Number("anchorPoint"), 1);
}

TEST_F(Positioning, TheMoveSpinnerGivesTheWholeDisplacement)
{
    Play(texts + std::string("select t1 t2 t3\n start KOVDrwPositioningCmd\n press _pushIncX"));
    EXPECT_THAT(Xs(), Are(20, 40, 30));
    Play("press _pushIncX");
    EXPECT_THAT(Xs(), Are(20, 40, 30));
    Play("enter _spinnerMove 25");
    EXPECT_THAT(Xs(), Are(35, 55, 45));
    Play("enter _spinnerMove 19");
    EXPECT_THAT(Xs(), Are(29, 49, 39));
    // Moving keeps the anchor points.
    EXPECT_THAT(Anchors(), Are(1, 1, 1));

    // Along Y, the other button is chosen first and counts from its own value.
    Play("press _pushIncY\n press _pushIncY");
    EXPECT_THAT(Ys(), Are(110, 90, 70));
}

TEST_F(Positioning, LengthsAreOnTheSheetForTextsOfAScaledView)
{
    Play("view half 200 100 scale 0.5\n text a 0 0 A\n text b 5 20 B\n select a b\n start KOVDrwPositioningCmd\n"
         " enter _spinnerSpace 10");
    EXPECT_THAT(Named("b").Point("at").x, DoubleNear(20, 1e-9));
}

TEST_F(Positioning, AligningAViewOfTextsGivesThemTheSideOfTheAlignment)
{
    Play("text a 10 100 A\n text b 30 80 B");
    user->Declare([&] {
        const KOVIDrwTextProperties_var text = Named("a").object;
        text->SetAnchorPoint(KOVDrwAnchorPoint::HalfRight);
    });
    Play("select a\n start KOVDrwPositioningCmd\n press _pushLeft");
    // Alone, it stays on its own abscissa, and its anchor point goes to the left of its first line.
    EXPECT_THAT(Named("a").Point("at").x, DoubleNear(10, 1e-9));
    EXPECT_EQ(Named("a").Number("anchorPoint"), 12);
    Play("press _pushTop");
    EXPECT_EQ(Named("a").Number("anchorPoint"), 11);
}

TEST_F(Positioning, ViewsAreAlignedOnTheSheet)
{
    Play("view a 0 100 type front\n line la 0 0 10 0\n view b 100 150 type front\n line lb 0 0 10 0\n"
         " view c 50 200 type front\n line lc 0 0 10 0\n select a b c\n start KOVDrwPositioningCmd\n"
         " press _pushLeft");
    for (const char* view : {"a", "b", "c"})
        EXPECT_THAT(PlaceOf(view).x, DoubleNear(0, 1e-9)) << view;
    EXPECT_EQ(KOVDftGenerativeModelToolbox::GetDrwAlgoPosOnMakeUp(KOVDftModelToolbox::FindMakeup(user->FindView("b"))),
              1);
    Play("press _pushDistribY\n press cancel");
    EXPECT_THAT(PlaceOf("b"), IsAt(100, 150));
    EXPECT_THAT(Named("lb").Point("from"), IsAt(0, 0));
}

TEST_F(Positioning, AfterAnUndoOfViewsTextsMayBeTaken)
{
    Play("view a 0 100 type front\n text n 10 10 Note\n view b 100 150 type front\n select a b\n"
         " start KOVDrwPositioningCmd\n press _pushLeft\n undo\n click 12 109\n press _pushIncY\n press _pushIncY\n "
         "press ok");
    EXPECT_THAT(PlaceOf("b"), IsAt(100, 150));
    EXPECT_THAT(Named("n").Point("at"), IsAt(10, 20));
}

TEST_F(Positioning, PicksAddAndTakeOutTextsOfTheSameViewOnly)
{
    Play(texts + std::string("view other 300 100\n text far 0 0 Far\n activate \"Main View\"\n"
                             "start KOVDrwPositioningCmd"));
    EXPECT_TRUE(IsRunning());
    EXPECT_THAT(Prompt(), HasSubstr("Select the annotations"));
    // A pick opens the panel; a text of another view is then ignored, and one of the set is taken out.
    Play("click 12 99\n click 32 79\n click 302 99\n click 32 79\n click 22 59\n press _pushLeft");
    EXPECT_THAT(Xs(), Are(10, 30, 10));
    EXPECT_THAT(Named("far").Point("at"), IsAt(0, 0));
    // Nor does a pick of something that the set can't take put the texts back.
    Play("line l 0 20 50 20\n click 25 20");
    EXPECT_THAT(Xs(), Are(10, 30, 10));
    EXPECT_TRUE(Named("t1").selected);
    EXPECT_FALSE(Named("t2").selected);
}

TEST_F(Positioning, TakingTheLastTextOutPutsItBackAndLeavesNothingToMove)
{
    Play("text t 10 100 Only\n select t\n start KOVDrwPositioningCmd\n press _pushIncX");
    EXPECT_THAT(Named("t").Point("at"), IsAt(20, 100));
    Play("click 22 99");
    EXPECT_THAT(Named("t").Point("at"), IsAt(10, 100));
    Play("enter _spinnerMove 30");
    EXPECT_THAT(Named("t").Point("at"), IsAt(10, 100));
    EXPECT_TRUE(IsRunning());
}

TEST_F(Positioning, WhatEndsWhereItStartedLeavesNoEntry)
{
    // Taking the moved text out puts it back; so does moving it there and back.
    for (const char* work : {"press _pushIncX\n click 22 99", "press _pushIncX\n enter _spinnerMove 0"}) {
        for (const char* closing :
             {"press ok", "press close", "press cancel", "escape", "start KOVDrwAxisCenterCmd\n escape"}) {
            SCOPED_TRACE(std::string(work) + " " + closing);
            Restart();
            Play("text t 10 100 Only\n select t\n start KOVDrwPositioningCmd\n" + std::string(work) + "\n" + closing);
            EXPECT_THAT(Named("t").Point("at"), IsAt(10, 100));
            EXPECT_FALSE(IsRunning());
            EXPECT_THAT(UndoTitles(), IsEmpty());
        }
    }
}

TEST_F(Positioning, ChangingTheSetPutsThePreviousOneBackButEscapeKeepsThePlaces)
{
    Play(texts + std::string("select t1 t2\n start KOVDrwPositioningCmd\n press _pushLeft"));
    EXPECT_THAT(Xs(), Are(10, 10, 20));
    Play("click 22 59");
    EXPECT_THAT(Xs(), Are(10, 30, 20));
    Play("press _pushRight\n escape");
    EXPECT_THAT(Xs(), Are(30, 30, 30));
    EXPECT_FALSE(IsRunning());
}

TEST_F(Positioning, TheChosenSpaceAndMoveButtonsLookPressed)
{
    const auto icons = [](const char* button) { return KOVDlgUser::Find(button)->GetIconNames(); };
    Play(texts + std::string("select t1\n start KOVDrwPositioningCmd"));
    EXPECT_THAT(icons("_pushMinX"), ElementsAre("IP_DrwSpaceLeftToRight", "", "", ""));
    EXPECT_THAT(icons("_pushMaxX"),
                ElementsAre("I_DrwSpaceRightToLeftP2", "IP_DrwSpaceRightToLeft", "IF_DrwSpaceRightToLeft", ""));
    EXPECT_THAT(icons("_pushIncX"), ElementsAre("IP_DrwMoveHorizontal", "", "", ""));

    Play("enter _spinnerSpace 3\n press _pushMaxX\n press _pushDistribY");
    EXPECT_THAT(icons("_pushMaxX"), ElementsAre("IP_DrwSpaceRightToLeft", "", "", ""));
    EXPECT_THAT(icons("_pushMinX")[0], "I_DrwSpaceLeftToRightP2");
    EXPECT_THAT(icons("_pushIncX")[0], "IP_DrwMoveHorizontal");
    // Going back shows the value that the button was last applied with.
    Play("press _pushMinX");
    EXPECT_THAT(KOVSysDynamicCast<KOVDlgSpinner>(KOVDlgUser::Find("_spinnerSpace"))->GetValue(),
                DoubleNear(0.003, 1e-12));
}

namespace {

/// The detail sheet "Details" has view dv with a circle of radius 10 at (0, 0); view v, at (0, 0) and of scale S,
/// holds its dittos d1 at (20, 50) and d2 at (80, 70) turned by 45 degrees, and the text t at (40, 10).
std::string DittosAtScale(const std::string& scale)
{
    return "view v 0 0 scale " + scale +
           " type front\n sheet Details detail\n view dv 0 0\n circle c 0 0 10\n activate v\n"
           " ditto d1 dv 20 50\n ditto d2 dv 80 70 angle 45\n text t 40 10 Label\n";
}

KOVDittoMatrix MatrixOf(const Item& ditto)
{
    KOVDittoMatrix matrix{};
    KOVI2DDitto_var(ditto.object)->GetPositionMatrix(matrix);
    return matrix;
}

} // namespace

TEST_F(Positioning, DittosAreLinedUpByTheirOriginsWithTheTextsOfTheirView)
{
    Play(DittosAtScale("1") + "select d1 d2 t\n start KOVDrwPositioningCmd\n press _pushBottom");
    EXPECT_THAT(MatrixOf(Named("d1")), ElementsAre(1, 0, 0, 1, 20, 10));
    const KOVDittoMatrix turned = MatrixOf(Named("d2"));
    EXPECT_THAT(turned[4], DoubleNear(80, 1e-9));
    EXPECT_THAT(turned[5], DoubleNear(10, 1e-9));
    EXPECT_THAT(turned[0], DoubleNear(std::sqrt(0.5), 1e-9));
    EXPECT_THAT(Named("t").Point("at"), IsAt(40, 10));
    EXPECT_EQ(Named("t").Number("anchorPoint"), 3);

    Play("press _pushDistribX\n press cancel");
    EXPECT_THAT(MatrixOf(Named("d1")), ElementsAre(1, 0, 0, 1, 20, 50));
    EXPECT_THAT(MatrixOf(Named("d2"))[5], DoubleNear(70, 1e-9));
    EXPECT_EQ(Named("t").Number("anchorPoint"), 1);
}

TEST_F(Positioning, APickOnWhatADittoShowsTakesTheDittoAtASheetLength)
{
    // At scale 0.5, d1's circle passes through the sheet's (15, 25), and d2's centre is at (40, 35).
    Play(DittosAtScale("0.5") + "start KOVDrwPositioningCmd\n click 15 25\n click 45 35\n enter _spinnerSpace 10");
    EXPECT_THAT(MatrixOf(Named("d1"))[4], DoubleNear(20, 1e-9));
    EXPECT_THAT(MatrixOf(Named("d2"))[4], DoubleNear(40, 1e-9));
    EXPECT_TRUE(Named("d1").selected);
}

TEST_F(Positioning, ADittoIsNeverTakenAsAView)
{
    Play(DittosAtScale("1") + "view w 200 0 type front\n line lw 0 0 10 0\n select v w\n start KOVDrwPositioningCmd\n"
                              " click 30 50\n press _pushLeft");
    EXPECT_THAT(PlaceOf("w"), IsAt(0, 0));
    EXPECT_THAT(MatrixOf(Named("d1")), ElementsAre(1, 0, 0, 1, 20, 50));
    EXPECT_FALSE(Named("d1").selected);
    // Nor does it answer as one to a command that would place it so.
    for (const char* ditto : {"d1", "d2"}) {
        EXPECT_FALSE(KOVIDftViewPositioning_var(Named(ditto).object)) << ditto;
        EXPECT_FALSE(KOVRADrawingView_var(Named(ditto).object)) << ditto;
        EXPECT_FALSE(KOVIView_var(Named(ditto).object)) << ditto;
    }
}
