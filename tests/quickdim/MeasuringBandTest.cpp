#include "QuickDimTest.h"

namespace {

using MeasuringBands = QuickDimTest;

// Of two points 30 apart across and 40 up, a pointer above or below them measures across, one beside them measures up,
// and one in the band square to the line through them measures along it. Where two bands cross, the mode holds that
// the pointer brought along.
TEST_F(MeasuringBands, KeepTheirModeWhereAnotherBandCrossesIt)
{
    struct Case
    {
        KOVMathPoint2D from;
        KOVMathPoint2D to;
        double value;
    };
    const Case cases[] = {
        {{290, 150}, {302, 145}, 50}, {{315, 200}, {302, 145}, 30}, {{290, 150}, {285, 138}, 50},
        {{400, 120}, {285, 138}, 40}, {{290, 150}, {335, 150}, 50},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::PrintToString(each.from) + " to " + testing::PrintToString(each.to));
        Restart();
        Play("point p 300 100\n point q 330 140\n start KOVDrwQuickDimCmdNew\n click 300 100\n click 330 140");
        user->Move(each.from);
        user->Move(each.to);
        EXPECT_THAT(Values(), Are({each.value}));
    }
}

} // namespace
