/*
 * Tests finding the closed area round a point among loose curves, and then hatching a region and
 * cutting curves to it. Expected areas come from plain formulas, built on a plate of 40 by 20
 * whose area is 800. A found region is judged by its area and its number of contours, one for the
 * outline and one for each island. Later tests build their regions directly from contours, so they
 * do not depend on the search.
 */
#include "geometry/Region.h"
#include "support/DrawingTest.h"

namespace {

using Curves = std::vector<KOVMathCurve2D>;
using Segment = KOVMathSegment2D;
using Arc = KOVMathArc2D;

// The widest gap between curve ends that the search is asked to bridge in most of these tests.
constexpr double Tolerance = 0.02;

/// The rectangle (0, 0) to (40, 20), with more curves.
Curves Plate(Curves curves = {})
{
    curves.push_back(KOVMathPolyline2D{{{0, 0}, {40, 0}, {40, 20}, {0, 20}}, true});
    return curves;
}

/// The same rectangle from four sides that each run on by `overhang`, or stop short when it is negative.
Curves LooseSides(double overhang)
{
    // With -0.01 the ends at a corner are 0.01 apart both ways, which is 0.0141 in a straight line
    // and within Tolerance.
    const double e = overhang;
    return {Segment{{-e, 0}, {40 + e, 0}}, Segment{{40, -e}, {40, 20 + e}}, Segment{{-e, 20}, {40 + e, 20}},
            Segment{{0, 20 + e}, {0, -e}}};
}

double CapArea(double radius, double height)
{
    // The angle that the cap spans at the centre, from which sector less triangle gives the area.
    // For radius 10 and height 4 it is 1.855, and the cap measures about 44.7.
    const double angle = 2 * std::acos(1 - height / radius);
    return radius * radius * (angle - std::sin(angle)) / 2;
}

/// The area between the x axis and the spline through (0, -5), (20, 5) and (40, -5), from fine chords.
double SplineCapArea()
{
    const KOVMathCurve2D spline = KOVMathSpline2D({{0, -5}, {20, 5}, {40, -5}});
    // The spline dips below the axis at both ends, so its chords and the segment enclose the hump
    // between the two crossings. The tolerances are far finer than those under test, so the result
    // can serve as the expected value.
    const Curves chords{Segment{{0, 0}, {40, 0}}, KOVMathPolyline2D{spline.Tessellate(1e-7), false}};
    return KOVFindClosedArea(chords, KOVMathPoint2D{20, 1}, 1e-9).value().Area();
}

double TotalLength(const std::vector<Segment>& segments)
{
    double length = 0;
    for (const Segment& segment : segments)
        length += segment.Length();
    return length;
}

} // namespace

TEST(ClosedArea, SurvivesWhatRealDrawingsHold)
{
    // What a circle of radius 10 leaves in one corner of the square round it, about 21.5. The
    // ellipse with half-axes 20 and 10 leaves twice that in a corner of the plate.
    const double corner = 100 - 25 * KOVPi;
    // Islands count only the outlines directly inside the area. In "nested islands" the circle of
    // radius 2 lies within the one of radius 5, so it takes no area and adds no contour: 25 pi and
    // pi are subtracted, and two islands remain. A line that ends in the open, as in "dangling
    // line", bounds nothing and leaves the full 800.
    const struct
    {
        const char* name;
        Curves curves;
        KOVMathPoint2D point;
        double area;
        std::size_t islands = 0;
    } cases[] = {
        {"overhangs", LooseSides(5), {10, 5}, 800},
        {"gaps", LooseSides(-0.01), {10, 5}, 800},
        {"T-junctions", Plate({Segment{{10, 0}, {10, 19.99}}}), {5, 5}, 200},
        {"dangling line", Plate({Segment{{10, 0}, {10, 15}}}), {5, 5}, 800},
        {"doubled edges",
         Plate({Segment{{-5, 0}, {30, 0}}, Segment{{40, 20}, {0, 20}}, Arc{{20, 10}, 5}, Arc{{20, 10}, 5, 0.3, 2}}),
         {5, 5},
         800 - 25 * KOVPi,
         1},
        {"nested islands", Plate({Arc{{20, 10}, 5}, Arc{{20, 10}, 2}, Arc{{33, 10}, 1}}), {5, 5}, 800 - 26 * KOVPi, 2},
        {"inside an island", Plate({Arc{{20, 10}, 5}, Arc{{20, 10}, 2}}), {24, 10}, 21 * KOVPi, 1},
        {"tied island", Plate({Arc{{20, 10}, 5}, Segment{{20, 0}, {20, 5}}}), {5, 5}, 800 - 25 * KOVPi, 1},
        {"tangent circle", Plate({Arc{{10, 10}, 10, 0.1}}), {1, 1}, corner},
        {"tangent ellipse", Plate({KOVMathEllipse2D{{20, 10}, {20, 0}, 10, 0.1}}), {1, 1}, 2 * corner},
        {"ellipse just short",
         Plate({KOVMathEllipse2D{{20, 10}, {19.999, 0}, 9.999, 0.1}}),
         {1, 1},
         200 - KOVPi * 19.999 * 9.999 / 4},
        {"tangent circles", {Arc{{0, 0}, 10, 1}, Arc{{5, 0}, 5, 2}, Arc{{-5, 0}, 5, 2}}, {0, 7}, 25 * KOVPi},
        {"ends resting on a circle",
         {Arc{{0, 0}, 10}, Segment{{6, 8}, {30, 8}}, Segment{{30, 8}, {30, -8}}, Segment{{6, -8}, {30, -8}}},
         {20, 0},
         24 * 16 - CapArea(10, 4)},
        {"arc almost closed", {Arc{{0, 0}, 10, 1, KOVTwoPi - 0.001}}, {0, 0}, 100 * KOVPi},
        {"shallow cap", {Arc{{0, 0}, 500}, Segment{{-90, 499.7}, {90, 499.7}}}, {0, 499.8}, CapArea(500, 0.3)},
        {"thin ring", {Arc{{0, 0}, 100}, Arc{{0, 0.05}, 99.8, 0.4}}, {99.9, 0}, KOVPi * (100 * 100 - 99.8 * 99.8), 1},
        {"point at the rim", {Arc{{0, 0}, 5000, 0.014}}, {4999.5, 0}, 25e6 * KOVPi},
        {"ring thinner than a chord's sag",
         {Arc{{0, 0}, 500}, Arc{{0, 0}, 499.9, 1}},
         {0, 499.95},
         KOVPi * (500 * 500 - 499.9 * 499.9),
         1},
        {"gap narrower than a chord's sag",
         {Arc{{0, 0}, 1000, 0.014}, Segment{{-999.95, 0}, {999.95, 0}}},
         {0, 500},
         1e6 * KOVPi},
        {"spline", Plate({KOVMathSpline2D({{0, 10}, {10, 15}, {20, 10}, {30, 5}, {40, 10}})}), {5, 5}, 400},
        {"spline crossing a line twice",
         {Segment{{0, 0}, {40, 0}}, KOVMathSpline2D({{0, -5}, {20, 5}, {40, -5}})},
         {20, 1},
         SplineCapArea()},
        {"island touching the outline", Plate({Arc{{20, 5}, 5}}), {5, 15}, 800 - 25 * KOVPi, 1},
        {"inside an island touching the outline", Plate({Arc{{20, 5}, 5}}), {20, 5}, 25 * KOVPi},
        {"point by an island", Plate({Arc{{20, 10}, 5}}), {25.0001, 10}, 800 - 25 * KOVPi, 1},
        {"point in a cusp", Plate({Arc{{20, 5}, 5}}), {21, 0.05}, 800 - 25 * KOVPi, 1},
        {"end short of an arc",
         {Arc{{0, 0}, 10}, Segment{{6.015, 8}, {30, 8}}, Segment{{30, 8}, {30, -8}}, Segment{{6.015, -8}, {30, -8}}},
         {20, 0},
         24 * 16 - CapArea(10, 4)},
    };
    // Each case runs a second time turned by 0.37 and moved far from the origin, so that it cannot
    // pass merely because its sides follow the axes or its coordinates are round.
    const KOVMathTransformation2D askew = KOVMathTransformation2D::Placement({1234.5, -77.7}, 0.37);
    for (const auto& [name, curves, point, area, islands] : cases)
        for (const KOVMathTransformation2D& placement : {KOVMathTransformation2D{}, askew}) {
            SCOPED_TRACE(name);
            Curves placed;
            for (const KOVMathCurve2D& curve : curves)
                placed.push_back(placement * curve);
            // When nothing is found, an empty region stands in, so both checks below fail under
            // the name of the case and the loop goes on to the next.
            const KOVMathRegion2D region =
                KOVFindClosedArea(placed, placement * point, Tolerance).value_or(KOVMathRegion2D{});
            EXPECT_NEAR(region.Area(), area, area / 1000);
            EXPECT_EQ(region.contours.size(), 1 + islands);
        }
}

TEST(ClosedArea, IsNotFoundWhereThereIsNone)
{
    EXPECT_FALSE(KOVFindClosedArea({}, KOVMathPoint2D{}, Tolerance));
    // The point lies between the overhanging ends, outside the rectangle that the sides enclose.
    EXPECT_FALSE(KOVFindClosedArea(LooseSides(5), KOVMathPoint2D{-2, 10}, Tolerance));
    // The same gaps as in the test above, which 0.02 bridges and 0.001 does not.
    EXPECT_FALSE(KOVFindClosedArea(LooseSides(-0.01), KOVMathPoint2D{10, 5}, 0.001));
    // Ends 0.0201 apart, just wider than the tolerance.
    EXPECT_FALSE(KOVFindClosedArea(LooseSides(-0.0142), KOVMathPoint2D{10, 5}, Tolerance));
    // A point just outside is not pulled in, although it is nearer to the side than the tolerance.
    EXPECT_FALSE(KOVFindClosedArea(Plate(), KOVMathPoint2D{10, -0.001}, Tolerance));
    EXPECT_FALSE(KOVFindClosedArea(Curves{Segment{}, Arc{}}, std::nullopt, Tolerance));
}

TEST(ClosedArea, TakesDistantCurvesIntoAccount)
{
    Curves curves = Plate({Segment{{39, 0}, {39, 20}}});
    // Circles of radius 0.25 with centres 1 apart stay separate, so each is an island of its own.
    // The line at x = 39 leaves 39 by 20, or 780, less 30 times pi / 16, and the contours number
    // 30 and the outline.
    for (int i = 0; i < 30; ++i)
        curves.push_back(Arc{{5.0 + i, 18}, 0.25});
    const KOVMathRegion2D region = KOVFindClosedArea(curves, KOVMathPoint2D{1, 1}, Tolerance).value();
    EXPECT_EQ(region.contours.size(), 31u);
    EXPECT_NEAR(region.Area(), 780 - 30 * KOVPi / 16, 0.1);
    EXPECT_EQ(KOVFindClosedArea(curves, std::nullopt, Tolerance).value().contours.size(), 31u);
}

TEST(Region, HatchingStaysInsideAndCoversTheArea)
{
    // The window comes before the outline and runs the opposite way round. It takes 20 by 10 from
    // 800, which leaves 600.
    const KOVMathRegion2D frame{{{{10, 5}, {10, 15}, {30, 15}, {30, 5}}, {{0, 0}, {40, 0}, {40, 20}, {0, 20}}}};
    EXPECT_EQ(frame.Area(), 600);
    for (const KOVMathVector2D direction : {KOVMathVector2D{1, 0}, {1, 1}, {-1, 3}}) {
        const std::vector<Segment> hatching = frame.Hatch({{0, 0}, direction}, 0.5);
        // Each line stands for a strip as wide as the spacing, so length times spacing comes close
        // to the area. The allowance of 3 is half a percent, for strips cut short at the edges.
        EXPECT_NEAR(TotalLength(hatching) * 0.5, 600, 3);
        // The nudge moves the midpoint off an edge that a horizontal line may lie on, where inside
        // and outside are not clearly told apart.
        for (const Segment& line : hatching)
            EXPECT_TRUE(frame.Contains(KOVMidpoint(line.start, line.end) + KOVMathVector2D{0, 1e-9}));
    }
    // At this spacing the frame would need thousands of millions of lines, so the number has to be
    // capped. A spacing of 0 gives none at all.
    EXPECT_THAT(frame.Hatch({}, 1e-9), testing::SizeIs(testing::Lt(10000u)));
    EXPECT_THAT(frame.Hatch({}, 0), testing::IsEmpty());
}

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

TEST(Region, CutsCurvesToWhatLiesInside)
{
    // A frame with a window in it, and an L-shaped region that is not convex.
    const KOVMathRegion2D frame{{{{10, 5}, {10, 15}, {30, 15}, {30, 5}}, {{0, 0}, {40, 0}, {40, 20}, {0, 20}}}};
    const KOVMathRegion2D ell{{{{0, 0}, {40, 0}, {40, 10}, {10, 10}, {10, 30}, {0, 30}}}};
    // Reduces each piece to its two ends, in the order and direction in which Cut returns them.
    // Both follow the curve that was cut, so the segment running downwards below gives (5, 30)
    // before (5, 0).
    const auto pieces = [](const KOVMathRegion2D& region, const KOVMathCurve2D& curve) {
        std::vector<std::pair<KOVMathPoint2D, KOVMathPoint2D>> ends;
        for (const KOVMathCurve2D& piece : region.Cut(curve))
            ends.emplace_back(piece.StartPoint(), piece.EndPoint());
        return ends;
    };
    const auto near = [](KOVMathPoint2D a, KOVMathPoint2D b) { return testing::Pair(IsAt(a.x, a.y), IsAt(b.x, b.y)); };

    EXPECT_THAT(pieces(frame, Segment{{-10, 10}, {50, 10}}),
                ElementsAre(near({0, 10}, {10, 10}), near({30, 10}, {40, 10})));
    EXPECT_THAT(pieces(ell, Segment{{5, 40}, {5, -5}}), ElementsAre(near({5, 30}, {5, 0})));
    EXPECT_THAT(pieces(ell, Segment{{-5, 20}, {20, 20}}), ElementsAre(near({0, 20}, {10, 20})));
    EXPECT_THAT(pieces(frame, Segment{{15, 10}, {25, 10}}), IsEmpty());
    EXPECT_THAT(pieces(frame, Segment{{50, 10}, {60, 10}}), IsEmpty());
    // A curve that meets no edge comes back equal to itself, with its ends untouched.
    EXPECT_EQ(frame.Cut(Segment{{1, 1}, {39, 2}}), (Curves{Segment{{1, 1}, {39, 2}}}));
    // What runs along the outline, on any side, is kept.
    for (const Segment along : {Segment{{-5, 0}, {45, 0}}, Segment{{0, 25}, {0, -5}}, Segment{{45, 20}, {-5, 20}}})
        EXPECT_THAT(pieces(frame, along), SizeIs(1));
    // But not along a side that bounds nothing: a spike out and back, or a polygon without area.
    const KOVMathRegion2D spike{{{{0, 0}, {40, 0}, {40, 20}, {20, 20}, {20, 30}, {20, 20}, {0, 20}}}};
    EXPECT_THAT(pieces(spike, Segment{{20, 10}, {20, 40}}), ElementsAre(near({20, 10}, {20, 20})));
    EXPECT_THAT(pieces(KOVMathRegion2D{{{{0, 0}, {20, 0}, {40, 0}}}}, Segment{{-5, 0}, {45, 0}}), IsEmpty());

    // A circle round the window's corner: its stretch inside runs across its seam, at angle 0, as one arc.
    const std::vector<KOVMathCurve2D> arcs = frame.Cut(Arc{{30, 5}, 3});
    ASSERT_EQ(arcs.size(), 1u);
    EXPECT_THAT(arcs[0].StartPoint(), IsAt(27, 5));
    EXPECT_THAT(arcs[0].EndPoint(), IsAt(30, 8));
    // The window covers the quarter from 90 to 180 degrees round its corner, so the other three
    // quarters remain, from (27, 5) through angle 0 to (30, 8).
    EXPECT_NEAR(arcs[0].Length(), 3 * 3 * KOVHalfPi, 1e-9);

    // Whatever the shape, every piece lies inside and the pieces cover what does.
    const KOVMathCurve2D spline = KOVMathSpline2D({{-5, 2}, {20, 25}, {45, 2}, {20, -5}});
    double inside = 0;
    for (const KOVMathCurve2D& piece : ell.Cut(spline)) {

        const std::vector<KOVMathPoint2D> points = piece.Tessellate(1e-5);
        const KOVMathCurve2D outline = KOVMathPolyline2D{ell.contours[0], true};
        for (std::size_t i = 1; i < points.size(); ++i) {
            // A piece starts and ends on the outline, where rounding can put a point on either
            // side, so points within 1e-6 of it are accepted too.
            EXPECT_TRUE(ell.Contains(points[i]) || outline.DistanceTo(points[i]) < 1e-6);
            inside += points[i - 1].DistanceTo(points[i]);
        }
    }
    double expected = 0;
    const std::vector<KOVMathPoint2D> fine = spline.Tessellate(1e-5);
    // A second measure that does not use Cut: each fine chord of the whole spline counts when its
    // midpoint lies inside. Comparing the sums shows a lost piece, which the check on single
    // points could not.
    for (std::size_t i = 1; i < fine.size(); ++i)
        if (ell.Contains(KOVMidpoint(fine[i - 1], fine[i])))
            expected += fine[i - 1].DistanceTo(fine[i]);
    // The chords that cross the outline are left out of the estimate.
    EXPECT_NEAR(inside, expected, 0.05);
}
