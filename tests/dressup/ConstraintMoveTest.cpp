/*
 * Checks where geometry ends up when a constraint is created on it. The fixture draws lines,
 * circles and a point, a script adds constraints by kind and legs, and the elements are read back
 * by name. Within a test, later constraints start from what earlier ones moved.
 */
#include "support/DrawingTest.h"

using namespace testing;

// A new constraint moves its last sketched element, in closed form, so that it holds.
class ConstraintMove : public DrawingTest
{
protected:
    void SetUp() override
    {
        Play(R"(view v 100 100
                line a 0 0 40 0
                line b 0 10 30 50
                circle c 60 20 5
                circle d 80 40 10
                point p 10 20)");
    }
};

TEST_F(ConstraintMove, TurnsALineAboutItsMiddleInItsNearerSense)
{
    struct Case
    {
        const char* kind;
        KOVMathPoint2D from, to;
    };
    // The middle of b is (15, 30) and half its length is 25, so it ends at 15 -+ 25 along x or 30
    // -+ 25 along y. Its direction (3, 4) points right and up, and from and to keep that sense.
    for (const Case& each : {Case{"Parallelism", {-10, 30}, {40, 30}}, Case{"Perpendicularity", {15, 5}, {15, 55}},
                             Case{"Vertical", {15, 5}, {15, 55}}}) {
        // Restart drops the drawing, so the fixture's elements have to be drawn again for each
        // kind.
        Restart();
        SetUp();
        // Vertical takes a single leg.
        const std::string legs = std::string(each.kind) == "Vertical" ? " b" : " a b";
        Play(std::string("constraint k ") + each.kind + legs);
        EXPECT_THAT(Named("b").Point("from"), IsAt(each.from.x, each.from.y)) << each.kind;
        EXPECT_THAT(Named("b").Point("to"), IsAt(each.to.x, each.to.y)) << each.kind;
        EXPECT_THAT(Named("a").Point("to"), IsAt(40, 0));
    }
}

TEST_F(ConstraintMove, TranslatesCirclesAndPoints)
{
    Play("constraint k Concentricity c d");
    EXPECT_THAT(Named("d").Point("centre"), IsAt(60, 20));
    // The circle drops straight to its radius 5 above the line, although a itself ends at x = 40.
    Play("constraint t Tangency a c");
    EXPECT_THAT(Named("c").Point("centre"), IsAt(60, 5));
    Play("constraint o On a p");
    EXPECT_THAT(Named("p").Point("at"), IsAt(10, 0));
    Play("constraint m Midpoint a p");
    EXPECT_THAT(Named("p").Point("at"), IsAt(20, 0));
}

TEST_F(ConstraintMove, MirrorsRescalesAndLeavesFixAndValuesAlone)
{
    // The mirror of p across x = 50 is at 2 * 50 - 10 = 90.
    Play("line axis 50 -20 50 80\n point q 70 20\n constraint s Symmetry p q axis");
    EXPECT_THAT(Named("q").Point("at"), IsAt(90, 20));
    Play("constraint e Equal c d");
    EXPECT_DOUBLE_EQ(Named("d").Number("radius"), 5);
    Play("constraint f Fix b\n constraint l Length b\n constraint g Distance a b");
    EXPECT_THAT(Named("b").Point("from"), IsAt(0, 10));
    EXPECT_THAT(Named("b").Point("to"), IsAt(30, 50));
}
