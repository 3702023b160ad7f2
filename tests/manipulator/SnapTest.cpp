/*
 * Checks where dragged dimension parts come to rest when snapping pulls them. The first test turns
 * a leader and expects its angle to land on a multiple of 15 degrees. The second drags a value
 * sideways and expects it either back at its old place or exactly where it was dropped. Each case
 * restarts the drawing, so none sees what another left.
 */
#include "ManipulatorTest.h"

using namespace testing;

namespace {

using DimensionSnaps = ManipulatorTest;

TEST_F(DimensionSnaps, TurnALeaderToTheNearestStepOnEitherSideOfTheLine)
{
    // Pointer and leader, in degrees from the dimension line, with steps of 15.
    const std::pair<double, double> cases[] = {{53, 60}, {22.4, 15}, {22.6, 30}, {-53, -60}, {130, 135}, {-170, -165}};
    for (const auto& [pointer, snapped] : cases) {
        SCOPED_TRACE(pointer);
        Restart();
        Play("set DraftingOptions RotSnapAuto 1\n set DraftingOptions RotSnapAngle 15.0");
        DrawLength("carrier leader");
        const std::vector<KOVMathPoint2D> leader = Named("d").Points("leader");
        user->Drag(KOVInterpolate(leader[0], leader[1], 0.3),
                   leader[0] + KOVMathVector2D::Polar(KOVToRadians(pointer), 30));
        const std::vector<KOVMathPoint2D> turned = Named("d").Points("leader");
        // The leader turns about its first point, which must not move.
        EXPECT_THAT(turned[0], IsAt(50, 20));
        EXPECT_NEAR(KOVToDegrees((turned[1] - turned[0]).Angle()), snapped, 1e-6);
    }
}

TEST_F(DimensionSnaps, BringAValueBackWithinHalfALengthOrWithinARadiusTextThatGrowsWithTheView)
{
    struct Case
    {
        const char* drawing;
        /// Where the value is grabbed, and how far it is dragged to the right, on the sheet.
        KOVMathPoint2D grab;
        double drag;
        double value;
    };
    // Half of the length 100 is 50, so 45 snaps back and 55 leaves the value at 50 + 55 = 105. At
    // scale 2 a drag of 14 on the sheet is only 7 in the view, and snaps back to 10.
    const Case cases[] = {
        {"line base 0 0 100 0\n dimension d length base at 50 20", {50, 22}, 45, 50},
        {"line base 0 0 100 0\n dimension d length base at 50 20", {50, 22}, 55, 105},
        {"view v 200 150\n circle c 0 0 20\n dimension d radius c at 10 0", {210, 151}, 6, 10},
        {"view v 200 150\n circle c 0 0 20\n dimension d radius c at 10 0", {210, 151}, 14, 24},
        {"view v 200 150 scale 2\n circle c 0 0 20\n dimension d radius c at 10 0", {220, 151}, 14, 10},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(std::string(each.drawing) + ", by " + std::to_string(each.drag));
        Restart();
        Play(each.drawing);
        user->Drag(each.grab, each.grab + KOVMathVector2D{each.drag, 0});
        EXPECT_NEAR(ValueAt().x, each.value, 0.05);
    }
}

} // namespace
