#include "support/DrawingTest.h"

using Transformation = KOVMathTransformation2D;

TEST(Math, AnglesAreSignedAndAHalfTurnIsPositive)
{
    const KOVMathVector2D right{2, 0};
    EXPECT_DOUBLE_EQ(right.GetAngleTo({0, -3}), -KOVHalfPi);
    EXPECT_DOUBLE_EQ(right.GetAngleTo(-right), KOVPi);
    EXPECT_DOUBLE_EQ((-right).GetAngleTo(right), KOVPi);
    EXPECT_EQ(KOVPositiveAngle(-1e-20), 0);
    EXPECT_DOUBLE_EQ((KOVMathVector{1, 0, 0}.GetAngleTo({0, 1, 0}, {0, 0, -1})), -KOVHalfPi);
}

TEST(Math, DegenerateInputGivesUsableValues)
{
    EXPECT_EQ(KOVMathVector2D{}.Normalized(), KOVMathVector2D{});
    EXPECT_EQ(KOVMathVector2D{}.GetAngleTo({-1, -1}), 0);
    EXPECT_EQ(KOVMathDirection2D(0, 0), KOVMathDirection2D(5, 0));
    EXPECT_TRUE(Transformation::Scaling(0).Inverse().IsIdentity());
    EXPECT_TRUE((Transformation::Rotation(1) * KOVMathBox2D{}).Inflated(5).IsEmpty());
    EXPECT_FALSE(KOVMathBox2D{}.Intersects(KOVMathBox2D::Around({}, 1e9)));
    EXPECT_FALSE(KOVMathLine2D::Through({0, 0}, {1, 1}).Intersect({{0, 1}, {-2, -2}}));
    EXPECT_FALSE(Transformation::Mapping({{{0, 0}, {1, 1}, {2, 2}}}, {{{0, 0}, {1, 0}, {0, 1}}}));
}

TEST(Math, TransformationsComposeRightToLeftAndInvert)
{
    const Transformation view = Transformation::Placement({100, 50}, KOVHalfPi, 2);
    const KOVMathPoint2D point{10, 5};
    EXPECT_THAT(view * point, IsAt(90, 70));
    EXPECT_THAT(view * Transformation::Translation({1, 0}) * point, IsAt(90, 72));
    EXPECT_TRUE((view.Inverse() * view).IsIdentity());
    EXPECT_THAT(Transformation::Reflection({{0, 1}, {1, 1}}) * point, IsAt(4, 11));
    EXPECT_THAT(Transformation::Rotation(KOVPi, {1, 1}) * point, IsAt(-8, -3));
    EXPECT_THAT(*Transformation::Mapping({{{1, 1}, {2, 1}, {1, 2}}}, {{{0, 0}, {2, 0}, {0, 3}}}) * point, IsAt(18, 12));

    const KOVMathTransformation axes{{0, 2, 0}, {0, 0, 1}, {1, 1, 0}, {5, 6, 7}};
    EXPECT_NEAR((axes.Inverse() * (axes * KOVMathPoint{1, 2, 3})).DistanceTo({1, 2, 3}), 0, 1e-12);
}
