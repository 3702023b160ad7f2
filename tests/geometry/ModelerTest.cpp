/*
 * Covers the container that makes and holds curve pieces, and the search for the meeting of two
 * curves nearest to a given point. The container's third argument, 0.001, is the length below
 * which a piece is refused. Parameters in the search are distances from a segment's start, and may
 * be negative.
 */
#include "geometry/Modeler.h"
#include "geometry/Intersection.h"
#include "system/Error.h"

#include <gmock/gmock.h>

TEST(Modeler, PiecesAreHeldUntilRemovedAndDegenerateOnesAreRefusedWithAnError)
{
    const KOVHandle<KOVGeoFactory> container = QUNCreateRootContainer(nullptr, KOVGeoFactory::ClassName(), 0.001);
    const KOVCurve2D_var segment = container->CreateSegment2D({0, 0}, {10, 0});
    const KOVCurve2D_var arc = container->CreateArc2D(5, {0, 0}, 0, KOVHalfPi);
    EXPECT_EQ(container->GetObjectCount(), 2);
    EXPECT_EQ(segment->GetCurve(), KOVMathCurve2D(KOVMathSegment2D{{0, 0}, {10, 0}}));
    EXPECT_NEAR(arc->GetCurve().EndPoint().y, 5, 1e-12);
    EXPECT_EQ(segment->GetContainer(), container.Get());

    // Only 0.0001 long, under the container's 0.001. The arcs below are refused for a zero radius
    // and for equal angles, which sweep nothing.
    EXPECT_THROW(container->CreateSegment2D({1, 1}, {1, 1.0001}), KOVError);
    EXPECT_THROW(container->CreateArc2D(0, {0, 0}, 0, 1), KOVError);
    EXPECT_THROW(container->CreateArc2D(5, {0, 0}, 1, 1), KOVError);
    container->Remove(segment.Get());
    EXPECT_EQ(container->GetObjectCount(), 1);
}

TEST(Modeler, TheNearestMeetingTakesSegmentsAsUnboundedLines)
{
    const KOVMathCurve2D a = KOVMathSegment2D{{10, 0}, {20, 0}};
    const KOVMathCurve2D b = KOVMathSegment2D{{0, 5}, {0, 10}};
    const std::optional<KOVMathIntersection2D> corner = KOVNearestIntersection(a, b, {0, 0});
    ASSERT_TRUE(corner);
    // The lines meet at (0, 0), which lies 10 before the start of a and 5 before the start of b.
    EXPECT_NEAR(corner->firstParameter, -10, 1e-12);
    EXPECT_NEAR(corner->secondParameter, -5, 1e-12);

    const KOVMathCurve2D circle = KOVMathArc2D{{0, 0}, 5};
    const std::optional<KOVMathIntersection2D> near = KOVNearestIntersection(circle, a, {-4, 1});
    ASSERT_TRUE(near);
    EXPECT_NEAR(near->point.x, -5, 1e-9);
    // Of the crossings at x = -5 and x = 5 the first is nearer to (-4, 1), and it lies 15 before
    // the start of a at x = 10.
    EXPECT_NEAR(near->secondParameter, -15, 1e-9);
    EXPECT_FALSE(KOVNearestIntersection(a, KOVMathSegment2D{{0, 3}, {5, 3}}, {0, 0}));

    double first = 0, second = 0;
    EXPECT_EQ(KOVMathLine2D::Intersect(a.As<KOVMathSegment2D>()->Line(), {{0, 3}, {1, 0}}, first, second), 0);
}
