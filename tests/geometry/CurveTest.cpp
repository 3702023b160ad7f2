/*
 * Checks curves and their intersections against answers found another way: fine chords, a second
 * solver, or points worked out by hand. The sample shapes at the top are shared constants, and the
 * tests that must hold for all kinds of curve loop over one list of them. The spline tests compare
 * control points with tangents from an iterative solver that shares no code with the tested class
 * here.
 */
#include "geometry/Curve.h"
#include "geometry/Intersection.h"
#include "support/DrawingTest.h"

#include <random>

namespace {

const KOVMathArc2D Circle{{0, 0}, 10};
const KOVMathEllipse2D Ellipse{{0, 0}, {20, 0}, 10};
// Point-symmetric about (20, 0), so the spline crosses the x axis at its middle point as well as
// at both ends.
const KOVMathSpline2D Wave({{0, 0}, {10, 10}, {20, 0}, {30, -10}, {40, 0}});

testing::Matcher<KOVMathPoint2D> IsNear(KOVMathPoint2D point, double tolerance = 1e-7)
{
    return IsAt(point.x, point.y, tolerance);
}

// Holds open and closed examples of both polyline and spline, so that a loop over the list also
// meets the closing side or span. A new kind of shape has to be added here to be covered by those
// loops.
std::vector<KOVMathCurve2D> EveryShape()
{
    return {KOVMathSegment2D{{1, 2}, {30, -8}},
            Circle,
            KOVMathArc2D::Between({5, 5}, 8, 5, 2),
            KOVMathEllipse2D{{3, 4}, {12, 9}, 4, 1, 4},
            KOVMathPolyline2D{{{0, 0}, {10, 0}, {10, 20}}, true},
            Wave,
            KOVMathSpline2D({{0, 0}, {20, 0}, {25, 15}, {0, 10}}, true)};
}

} // namespace

TEST(Curve, MeasuresAgreeWithAFineTessellation)
{
    for (const KOVMathCurve2D& curve : EveryShape()) {
        SCOPED_TRACE(curve.GetShape().index());
        // Chords cut inside a bend, so the fine polyline can fall short of the true box by its
        // 1e-4 tolerance. The box checks below allow twice that.
        const KOVMathCurve2D fine = KOVMathPolyline2D{curve.Tessellate(1e-4)};
        EXPECT_NEAR(curve.Length(), fine.Length(), 1e-3);
        EXPECT_THAT(curve.MidPoint(), IsNear(fine.MidPoint(), 1e-3));
        EXPECT_THAT(curve.BoundingBox().min, IsNear(fine.BoundingBox().min, 2e-4));
        EXPECT_THAT(curve.BoundingBox().max, IsNear(fine.BoundingBox().max, 2e-4));
        for (const KOVMathPoint2D point : {KOVMathPoint2D{3, 4}, {-30, 2}, {14, 9}, {50, -1}})
            EXPECT_NEAR(curve.DistanceTo(point), fine.DistanceTo(point), 1e-4);
    }
}

TEST(Curve, TransformedAndTrimmedCurvesPassThroughTheSamePoints)
{
    // The third matrix has columns of unequal length that are not at right angles, and its
    // determinant is -7, so it shears and mirrors. A circle does not stay a circle under it.
    const KOVMathTransformation2D transformations[] = {KOVMathTransformation2D::Placement({7, 1}, 2, 3),
                                                       KOVMathTransformation2D::Reflection({{1, 0}, {1, 2}}),
                                                       {{2, 1}, {1, -3}, {4, 4}}};
    for (const KOVMathCurve2D& curve : EveryShape()) {
        SCOPED_TRACE(curve.GetShape().index());
        // Maps a ratio from 0 to 1 onto the curve's own parameter range, which differs from shape
        // to shape.
        const auto at = [&](double ratio) { return std::lerp(curve.StartParameter(), curve.EndParameter(), ratio); };
        // The moved point is measured against the moved curve, not against PointAt of the same
        // parameter, so the test holds even if a transformation changes the parameters.
        for (const KOVMathTransformation2D& transformation : transformations)
            for (const double ratio : {0.0, 0.3, 1.0})
                EXPECT_NEAR((transformation * curve).DistanceTo(transformation * curve.PointAt(at(ratio))), 0, 1e-7);
        EXPECT_NEAR(curve.Trimmed(at(0.2), at(0.9)).Length(), curve.Length(at(0.2), at(0.9)), 1e-7);
    }
}

TEST(Curve, ASplineIsSmoothThroughItsPoints)
{
    // The repeated (20, 0) adds no span: five distinct stops remain, the parameter runs from 0 to
    // 4, and 2 falls on (25, 15). The loop is closed by its last point equalling its first,
    // without the flag.
    const KOVMathCurve2D loop = KOVMathSpline2D({{0, 0}, {20, 0}, {20, 0}, {25, 15}, {0, 10}, {0, 0}});
    EXPECT_TRUE(loop.IsClosed());
    EXPECT_THAT(loop.PointAt(2), IsAt(25, 15));
    // Curvature has to agree on both sides of an inner point, and in the next line across the
    // seam, where parameters 0 and 4 are the same place.
    EXPECT_NEAR(loop.CurvatureAt(2 - 1e-9), loop.CurvatureAt(2), 1e-7);
    EXPECT_NEAR(loop.CurvatureAt(0), loop.CurvatureAt(4), 1e-7);
}

/// The tangents of the spline through these points, found by relaxation: each row of its system in turn, until every
/// row holds to the last bit.
std::vector<KOVMathVector2D> RelaxedTangents(const std::vector<KOVMathPoint2D>& points, bool closed)
{
    const std::size_t chords = closed ? points.size() : points.size() - 1;
    const auto chord = [&](std::size_t i) { return points[(i + 1) % points.size()] - points[i]; };
    std::vector<KOVMathVector2D> tangents(points.size());
    for (int sweep = 0; sweep < 60; ++sweep)
        for (std::size_t i = 0; i < tangents.size(); ++i) {
            // Solves one row for its own tangent. A chord of length L gives this tangent weight
            // 2/L and the neighbour's 1/L, so a sweep at least halves the largest error, and sixty
            // leave a factor of 2^-60, finer than a double resolves. For the open pair (0, 0),
            // (10, 0) the first tangent goes 1.5, 1.125 and on towards 1.
            KOVMathVector2D sum;
            double weights = 0;
            const auto pull = [&](KOVMathVector2D along, std::size_t neighbour) {
                sum += (along.Normalized() * 3 - tangents[neighbour]) / along.Norm();
                weights += 2 / along.Norm();
            };
            // The first point of an open spline has no chord before it and the last none after it,
            // so their rows have one pull instead of two. A closed spline wraps round at both
            // places.
            if (closed || i > 0)
                pull(chord((i + points.size() - 1) % points.size()), (i + points.size() - 1) % points.size());
            if (i < chords)
                pull(chord(i), (i + 1) % points.size());
            tangents[i] = sum / weights;
        }
    return tangents;
}

TEST(Curve, ASplineSolvesItsSystemExactly)
{
    // A fixed seed gives the same points on each run, so a failure can be repeated.
    std::mt19937 random(7);
    std::uniform_real_distribution<double> coordinate(-100, 100);
    // The last of these puts chords of about 0.001 next to chords of about 500, which makes the
    // weights of neighbouring rows very uneven.
    std::vector<std::pair<std::vector<KOVMathPoint2D>, bool>> cases = {
        {{{0, 0}, {10, 0}}, false},
        {{{0, 0}, {10, 0}}, true},
        {{{0, 0}, {10, 0}, {10, 5}}, true},
        {{{0, 0}, {1e-3, 0}, {500, 20}, {500.001, 20}, {-300, 7}}, false}};
    for (const bool closed : {false, true}) {
        std::vector<KOVMathPoint2D> points;
        for (int i = 0; i < 200; ++i)
            points.push_back({coordinate(random), coordinate(random)});
        cases.emplace_back(points, closed);
    }
    for (const auto& [points, closed] : cases) {
        SCOPED_TRACE(::testing::PrintToString(points.size()) + (closed ? " closed" : " open"));
        const std::vector<KOVMathPoint2D> controls = KOVMathSpline2D(points, closed).ControlPoints();
        const std::vector<KOVMathVector2D> tangents = RelaxedTangents(points, closed);
        // Three controls for each span and one to finish: 200 points give 598 when open and 601
        // when closed.
        ASSERT_EQ(controls.size(), 3 * (closed ? points.size() : points.size() - 1) + 1);
        // Each span leaves its start along the tangent there, and reaches its end along the tangent there.
        for (std::size_t span = 0; 3 * span + 3 < controls.size(); ++span) {
            const std::size_t start = span, end = (span + 1) % points.size();
            // A cubic's inner control lies a third of the span's parameter length along the end
            // tangent, and here that length is the chord.
            const double reach = points[start].DistanceTo(points[end]) / 3;
            EXPECT_THAT(controls[3 * span], IsAt(points[start].x, points[start].y));
            EXPECT_NEAR(controls[3 * span + 1].x, points[start].x + tangents[start].x * reach, 1e-9);
            EXPECT_NEAR(controls[3 * span + 1].y, points[start].y + tangents[start].y * reach, 1e-9);
            EXPECT_NEAR(controls[3 * span + 2].x, points[end].x - tangents[end].x * reach, 1e-9);
            EXPECT_NEAR(controls[3 * span + 2].y, points[end].y - tangents[end].y * reach, 1e-9);
            EXPECT_THAT(controls[3 * span + 3], IsAt(points[end].x, points[end].y));
        }
    }
}

TEST(Curve, CurvesWithoutExtentStayFinite)
{
    // Shapes without points or size all behave as a single point at the origin, hence the distance
    // 5 from (3, 4). Their tangent still has unit length, so callers can divide by it.
    for (const KOVMathCurve2D& curve : std::vector<KOVMathCurve2D>{
             {}, KOVMathArc2D{}, KOVMathEllipse2D{}, KOVMathPolyline2D{}, KOVMathSpline2D({}, true)}) {
        EXPECT_EQ(curve.DistanceTo({3, 4}), 5);
        EXPECT_THAT(curve.MidPoint(), IsAt(0, 0));
        EXPECT_EQ(curve.TangentAt(0).Norm(), 1);
    }
}

TEST(Curve, ABoxIsTouchedByTheCurveNotByWhatItSurrounds)
{
    // The corners of a box of half-width 7 lie 9.90 from the centre, inside the circle of radius
    // 10. At 7.1 they lie 10.04 away and stick out through it.
    EXPECT_FALSE(KOVMathCurve2D(Circle).Touches(KOVMathBox2D::Around({0, 0}, 7)));
    EXPECT_TRUE(KOVMathCurve2D(Circle).Touches(KOVMathBox2D::Around({0, 0}, 7.1)));
    EXPECT_TRUE(KOVMathCurve2D(Ellipse).Touches(KOVMathBox2D::Around({0, 0}, 50)));
    // The bounding boxes overlap, yet the segment runs along x + y = 3 while the box reaches no
    // further than a sum of 2.
    EXPECT_FALSE((KOVMathSegment2D{{0, 3}, {3, 0}}.Touches(KOVMathBox2D::Around({0, 0}, 1))));
}

TEST(Curve, AnArcThroughThreePointsHoldsTheMiddleOne)
{
    const KOVMathCurve2D arc = KOVMathArc2D::Through({-3, 1}, {2, 6}, {7, 1}).value();
    // The arc runs counter-clockwise, so it starts at the last of the three points given.
    EXPECT_THAT(arc.StartPoint(), IsAt(7, 1));
    EXPECT_THAT(arc.MidPoint(), IsAt(2, 6));
}

TEST(Intersection, FindsCrossingsTangenciesAndSharedEnds)
{
    // Results are compared index by index, so the expected points must be listed in order along
    // the first curve. Collinear segments that overlap answer the two ends of the shared stretch,
    // and a corner of a polyline lying on the other curve is reported once, not once for each
    // side.
    const struct
    {
        const char* name;
        KOVMathCurve2D first, second;
        std::vector<KOVMathPoint2D> expected;
    } cases[] = {
        {"cross", KOVMathSegment2D{{0, 0}, {4, 4}}, KOVMathSegment2D{{0, 4}, {4, 0}}, {{2, 2}}},
        {"short", KOVMathSegment2D{{0, 0}, {1, 1}}, KOVMathSegment2D{{0, 4}, {4, 0}}, {}},
        {"overlap", KOVMathSegment2D{{0, 0}, {4, 0}}, KOVMathSegment2D{{9, 0}, {2, 0}}, {{2, 0}, {4, 0}}},
        {"chord", KOVMathSegment2D{{-20, 6}, {20, 6}}, Circle, {{-8, 6}, {8, 6}}},
        {"quarter", KOVMathArc2D{{0, 0}, 10, 0, KOVHalfPi}, KOVMathSegment2D{{-20, 6}, {20, 6}}, {{8, 6}}},
        {"circles", Circle, KOVMathArc2D{{16, 0}, 10}, {{8, 6}, {8, -6}}},
        {"inner tangent", Circle, KOVMathArc2D{{0, 6}, 4}, {{0, 10}}},
        {"ellipse tangent", Ellipse, KOVMathSegment2D{{20, -7}, {20, 9}}, {{20, 0}}},
        {"ellipse and circle", Ellipse, Circle, {{0, 10}, {0, -10}}},
        {"spline", Wave, KOVMathSegment2D{{-5, 0}, {45, 0}}, {{0, 0}, {20, 0}, {40, 0}}},
        {"corner", KOVMathPolyline2D{{{0, 0}, {10, 0}, {0, 5}}}, Circle, {{10, 0}}},
    };
    for (const auto& [name, first, second, expected] : cases) {
        SCOPED_TRACE(name);
        const std::vector<KOVMathIntersection2D> found = KOVIntersect(first, second);
        ASSERT_EQ(found.size(), expected.size());
        for (std::size_t i = 0; i < found.size(); ++i) {
            // Looser than the next check, because a tangency fixes its position only weakly: a
            // tiny error in distance moves the touching point much further along the curve. The
            // two curves must still agree closely with each other.
            EXPECT_THAT(first.PointAt(found[i].firstParameter), IsNear(expected[i], 1e-4));
            EXPECT_THAT(second.PointAt(found[i].secondParameter), IsNear(found[i].point));
        }
    }
}

TEST(Intersection, AnUnboundedLineReachesBehindItsOrigin)
{
    const std::vector<KOVMathIntersection2D> found = KOVIntersect(KOVMathLine2D{{500, 0}, {1, 0}}, Ellipse);
    ASSERT_EQ(found.size(), 2u);
    // Parameters are distances from the line's origin at x = 500, so the ellipse's ends at -20 and
    // 20 come out as -520 and -480.
    EXPECT_NEAR(found[0].firstParameter, -520, 1e-7);
    EXPECT_NEAR(found[1].firstParameter, -480, 1e-7);
}
