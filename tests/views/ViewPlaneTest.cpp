/*
 * Drives the view plane command through scripted panel entries, presses and clicks, then reads
 * back the view's plane and its angle. The two are kept apart: the plane comes from the view, the
 * angle from its makeup. The tests cover what OK writes, which input is refused, and when the
 * command ends with the view unchanged.
 */
#include "drawing/Views.h"
#include "support/DrawingTest.h"

using namespace testing;

namespace {

// The tolerance fits expected values written to four decimals, such as 0.7071 for the root of one
// half.
MATCHER_P3(IsVector, x, y, z, "")
{
    return std::abs(arg.x - x) < 1e-4 && std::abs(arg.y - y) < 1e-4 && std::abs(arg.z - z) < 1e-4;
}

class ViewPlane : public DrawingTest
{
protected:
    KOVMathPlane PlaneOf(const std::string& view) const { return user->FindView(view)->GetPlane(); }
    double AngleOf(const std::string& view) const
    {
        return KOVToDegrees(KOVDftModelToolbox::FindMakeup(user->FindView(view))->GetAngle());
    }
};

} // namespace

TEST_F(ViewPlane, APresetSetsTheDirectionsAndKeepsTheAngle)
{
    Play("view b 100 0 angle 30 type front\n start KOVDrwViewPlaneCmd\n press IsoButton1\n press ok");
    // These are (-1, 1, 0) and (-1, -1, 2) brought to length 1, divided by the roots of 2 and 6: 1
    // / 2.4495 = 0.4082 and 2 / 2.4495 = 0.8165.
    EXPECT_THAT(PlaneOf("b").firstDirection, IsVector(-0.7071, 0.7071, 0));
    EXPECT_THAT(PlaneOf("b").secondDirection, IsVector(-0.4082, -0.4082, 0.8165));
    EXPECT_NEAR(AngleOf("b"), 30, 1e-9);
    EXPECT_FALSE(IsRunning());
    EXPECT_THAT(UndoTitles(), ElementsAre("Set view plane"));
    Play("undo");
    EXPECT_THAT(PlaneOf("b").firstDirection, IsVector(1, 0, 0));
}

TEST_F(ViewPlane, OkOnATurnedViewKeepsItsAngle)
{
    Play("view b 100 0 angle 30 type front\n start KOVDrwViewPlaneCmd\n enter origeditorX 5\n press ok");
    EXPECT_THAT(PlaneOf("b").origin.AsVector(), IsVector(5, 0, 0));
    EXPECT_NEAR(AngleOf("b"), 30, 1e-9);
}

TEST_F(ViewPlane, ACoordinateBeyondWhatAViewLineTakesIsRefused)
{
    Play("view b 100 0 type front\n start KOVDrwViewPlaneCmd");
    for (const char* entry : {"enter origeditorZ 1e308", "enter origeditorX -2e12", "enter vect1editorY 1e13"})
        EXPECT_THROW(Play(entry), std::runtime_error) << entry;
    // A value of -1e12 is still accepted, and the command has outlived the refusals. The X of 0
    // below shows that the refused -2e12 left nothing behind.
    Play("enter origeditorZ -1e12\n press ok");
    EXPECT_THAT(PlaneOf("b").origin.AsVector(), IsVector(0, 0, -1e12));
}

TEST_F(ViewPlane, DirectionsThatMakeNoPlaneChangeNothing)
{
    // First a direction of length 0, then a second direction that is not at right angles to the
    // first: its product with (1, 0, 0) is 1.
    for (const char* entries : {"enter vect1editorX 0\n enter vect1editorY 0\n enter vect1editorZ 0",
                                "enter vect2editorX 1\n enter vect2editorY 1"}) {
        SCOPED_TRACE(entries);
        Restart();
        Play("view b 100 0 type front\n start KOVDrwViewPlaneCmd\n" + std::string(entries) + "\n press ok");
        EXPECT_EQ(PlaneOf("b"), KOVMathPlane());
        EXPECT_FALSE(IsRunning());
        EXPECT_THAT(MessageKeys(), IsEmpty());
    }
}

TEST_F(ViewPlane, ALinePickedInAnotherViewGivesTheAuxiliaryViewAlongIt)
{
    const struct
    {
        const char* projection;
        double normalZ;
    } cases[] = {{"third", -1}, {"first", 1}};
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.projection);
        Restart();
        Play("projection " + std::string(expected.projection) +
             "\n view a 20 100 type front\n line upright 0 0 0 40\n view b 100 100 angle 30 type auxiliary\n"
             " start KOVDrwViewPlaneCmd\n click 20 120\n press ok");
        // The line runs along y in view a, which gives b's second direction. The first stands at
        // right angles to a's plane, its sign set by the projection method. Unlike a preset, this
        // also resets b's 30 degrees to 0.
        EXPECT_THAT(PlaneOf("b").firstDirection, IsVector(0, 0, expected.normalZ));
        EXPECT_THAT(PlaneOf("b").secondDirection, IsVector(0, 1, 0));
        EXPECT_NEAR(AngleOf("b"), 0, 1e-9);
    }
}

TEST_F(ViewPlane, ALineInAViewAtTheSamePlaceLeavesThePanelAlone)
{
    // The click does hit the line, but b stands at a's own place, so nothing tells from which side
    // to look at it.
    Play("view a 100 100 type front\n line upright 0 0 0 40\n view b 100 100 type auxiliary\n"
         " start KOVDrwViewPlaneCmd\n click 100 120\n press ok");
    EXPECT_EQ(PlaneOf("b"), KOVMathPlane());
}

TEST_F(ViewPlane, AGeneratedViewIsRefused)
{
    Play("view g 100 100 type front generated\n start KOVDrwViewPlaneCmd");
    EXPECT_THAT(MessageKeys(), ElementsAre("ViewPlaneErrMsg01"));
    EXPECT_FALSE(IsRunning());
}
