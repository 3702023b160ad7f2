/*
 * Pins down the conventions that the rest of the geometry leans on: the sign and range of angles,
 * the answers for degenerate input, the order of composition and the kind that a transformation
 * carries. The expected values are worked by hand from small numbers, so a changed convention
 * shows as a changed sign or a swapped axis.
 */
#include "support/DrawingTest.h"

using Transformation = KOVMathTransformation2D;

TEST(Math, AnglesAreSignedAndAHalfTurnIsPositive)
{
    const KOVMathVector2D right{2, 0};
    EXPECT_DOUBLE_EQ(right.GetAngleTo({0, -3}), -KOVHalfPi);
    EXPECT_DOUBLE_EQ(right.GetAngleTo(-right), KOVPi);
    EXPECT_DOUBLE_EQ((-right).GetAngleTo(right), KOVPi);
    // Adding a full turn to so small an angle would round to the full turn itself, which lies
    // outside the half-open range, so the answer has to be 0.
    EXPECT_EQ(KOVPositiveAngle(-1e-20), 0);
    // The normal points down, which turns the quarter turn from x to y negative.
    EXPECT_DOUBLE_EQ((KOVMathVector{1, 0, 0}.GetAngleTo({0, 1, 0}, {0, 0, -1})), -KOVHalfPi);
}

TEST(Math, DegenerateInputGivesUsableValues)
{
    EXPECT_EQ(KOVMathVector2D{}.Normalized(), KOVMathVector2D{});
    EXPECT_EQ(KOVMathVector2D{}.GetAngleTo({-1, -1}), 0);
    // A direction without length falls back to the x axis.
    EXPECT_EQ(KOVMathDirection2D(0, 0), KOVMathDirection2D(5, 0));
    // A scaling by 0 cannot be inverted, and answers the identity.
    EXPECT_TRUE(Transformation::Scaling(0).Inverse().IsIdentity());
    // An empty box has to stay empty when it is turned and grown. Otherwise, nothing would become
    // a box round some point.
    EXPECT_TRUE((Transformation::Rotation(1) * KOVMathBox2D{}).Inflated(5).IsEmpty());
    EXPECT_FALSE(KOVMathBox2D{}.Intersects(KOVMathBox2D::Around({}, 1e9)));
    EXPECT_FALSE(KOVMathLine2D::Through({0, 0}, {1, 1}).Intersect({{0, 1}, {-2, -2}}));
    // The three source points lie on one line, so they fix no mapping and the answer is empty.
    EXPECT_FALSE(Transformation::Mapping({{{0, 0}, {1, 1}, {2, 2}}}, {{{0, 0}, {1, 0}, {0, 1}}}));
}

TEST(Math, TransformationsComposeRightToLeftAndInvert)
{
    const Transformation view = Transformation::Placement({100, 50}, KOVHalfPi, 2);
    const KOVMathPoint2D point{10, 5};
    // Scaled by 2 to (20, 10), turned to (-10, 20), then moved to (90, 70). In the next line the
    // translation acts first, so its step of 1 along x arrives as 2 along y.
    EXPECT_THAT(view * point, IsAt(90, 70));
    EXPECT_THAT(view * Transformation::Translation({1, 0}) * point, IsAt(90, 72));
    EXPECT_TRUE((view.Inverse() * view).IsIdentity());
    EXPECT_THAT(Transformation::Reflection({{0, 1}, {1, 1}}) * point, IsAt(4, 11));
    EXPECT_THAT(Transformation::Rotation(KOVPi, {1, 1}) * point, IsAt(-8, -3));
    EXPECT_THAT(*Transformation::Mapping({{{1, 1}, {2, 1}, {1, 2}}}, {{{0, 0}, {2, 0}, {0, 3}}}) * point, IsAt(18, 12));

    const KOVMathTransformation axes{{0, 2, 0}, {0, 0, 1}, {1, 1, 0}, {5, 6, 7}};
    EXPECT_NEAR((axes.Inverse() * (axes * KOVMathPoint{1, 2, 3})).DistanceTo({1, 2, 3}), 0, 1e-12);
}

TEST(Math, ATransformationRemembersHowItWasMadeWhileEveryFactorAgrees)
{
    double value = 0;
    KOVMathPoint2D fixed;
    const Transformation halfTurn = Transformation::Rotation(KOVPi, {1, 2});
    EXPECT_TRUE(halfTurn.IsRotation(value, fixed));
    EXPECT_DOUBLE_EQ(value, KOVPi);
    EXPECT_THAT(fixed, IsAt(1, 2));
    EXPECT_FALSE(halfTurn.IsScaling());
    // A turn by 0 is the identity and does not count as a rotation, whereas the identity below
    // does count as a scaling, by 1.
    EXPECT_FALSE(Transformation::Rotation(0).IsRotation());

    // -1 turns as a half turn does, but it was made as a scaling.
    const Transformation flip = Transformation::Scaling(-1, {1, 2});
    EXPECT_THAT(flip * KOVMathPoint2D(), IsAt(2, 4));
    EXPECT_TRUE(Transformation::Translation({1, 0}) == (Transformation{{1, 0}, {0, 1}, {1, 0}}));
    EXPECT_FALSE(flip.IsRotation());
    EXPECT_TRUE(flip.IsScaling(value));
    EXPECT_EQ(value, -1);
    EXPECT_TRUE(Transformation::Scaling(0).IsScaling(value));
    EXPECT_EQ(value, 0);
    EXPECT_TRUE(Transformation().IsScaling(value));
    EXPECT_EQ(value, 1);
    EXPECT_FALSE(Transformation::Translation({1, 0}).IsScaling());
    EXPECT_FALSE(Transformation::Translation({1, 0}).IsRotation());

    EXPECT_TRUE((halfTurn * Transformation::Rotation(0.5, {1, 2})).IsRotation(value, fixed));
    // Half a turn and 0.5 more passes the top of the range, so it wraps to the negative side.
    EXPECT_DOUBLE_EQ(value, 0.5 - KOVPi);
    EXPECT_EQ((flip * Transformation::Scaling(2, {1, 2})).kind, Transformation::Kind::Scaling);
    EXPECT_EQ(halfTurn.Inverse().kind, Transformation::Kind::Rotation);
    // Both factors are rotations, but about different points, so the kind is dropped. The pair
    // above shares the centre (1, 2) and keeps it.
    EXPECT_EQ((halfTurn * Transformation::Rotation(0.5)).kind, Transformation::Kind::None);
    EXPECT_EQ((halfTurn * Transformation::Translation({1, 0})).kind, Transformation::Kind::None);
    EXPECT_EQ((Transformation::Translation({1, 0}) * Transformation::Translation({0, 1})).kind,
              Transformation::Kind::Translation);

    // Without a kind, the geometry answers.
    const Transformation turned{{0, 1}, {-1, 0}, {1, 1}};
    EXPECT_TRUE(turned.IsRotation(value, fixed));
    // The matrix sends (x, y) to (1 - y, x + 1), which leaves (0, 1) in place.
    EXPECT_THAT(fixed, IsAt(0, 1));
    EXPECT_TRUE((Transformation{{3, 0}, {0, 3}, {1, 0}}).IsScaling(value));
    EXPECT_EQ(value, 3);
    EXPECT_FALSE((Transformation{{1, 0}, {0, 1}, {1, 0}}).IsScaling());
}

TEST(Math, AnglesAboutANormalInDegreesAndPointsOnALine)
{
    EXPECT_DOUBLE_EQ((KOVMathVector{1, 0, 0}.AngleTo({0, 1, 0}, {0, 0, 1})), 90);
    EXPECT_DOUBLE_EQ((KOVMathVector{1, 0, 0}.AngleTo({0, -1, 0}, {0, 0, 1})), -90);

    KOVMathSetOfPointsND centres(2, 20);
    // Out of order along the line on purpose for IsLinear, with the last point 1e-9 off it, which
    // is within the tolerance.
    for (const std::array<double, 2> point : {std::array{10.0, 0.0}, {0, 0}, {30, 0}, {20, 1e-9}})
        centres.AddPoint(point.data());
    EXPECT_EQ(centres.GetNumberOfPoints(), 4);
    EXPECT_TRUE(centres.IsLinear(0, 1, 0, KOVGetDefaultTolerance()));
    const std::array triangle{5.0, 5.0};
    centres.AddPoint(triangle.data());
    EXPECT_FALSE(centres.IsLinear(0, 1, 0, KOVGetDefaultTolerance()));
    // A set without points counts as linear, even with no tolerance.
    EXPECT_TRUE(KOVMathSetOfPointsND(2, 0).IsLinear(0, 1, 0, 0));
}
