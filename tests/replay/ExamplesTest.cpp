/*
 * Replays the scripts in the examples folder through the user of DrawingTest and checks the
 * drawing that comes out. One parameterised test plays each script on its own and asks that it
 * ends without a message and draws something; the other tests play one, several or all of the
 * scripts and read the items back by kind, such as lines, circles and dimensions. Their rules are
 * about drafting, and the code settles them by comparing coordinates, radii, texts and line types
 * within a view. A test that plays several scripts goes through PlayExample, which restarts first,
 * so items have to be read before the next script is played. The small helpers filter items by
 * view, read a line's look and measure how segments lie to one another.
 */
#include "drawing/Dimension.h"
#include "drawing/DimensionSystem.h"
#include "drawing/EngineeringSymbols.h"
#include "drawing/Generated.h"
#include "drawing/Leader.h"
#include "geometry/Intersection.h"
#include "support/DrawingTest.h"
#include "visualisation/GeoVisu.h"

#include <map>

namespace {

// Collects the names from the folder itself, so a new script joins the parameterised test and the
// tests that loop over this list without an edit here. The result is "flange" for "flange.replay".
std::vector<std::string> ExampleNames()
{
    std::vector<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator(ProjectPath("examples"))) {
        if (file.path().extension() == ".replay")
            names.push_back(file.path().stem());
    }
    // A directory is iterated in no specified order; sorting keeps the order of the tests the same
    // from one machine to the next.
    std::sort(names.begin(), names.end());
    return names;
}

// GoogleTest accepts only letters, digits and underscores in the name of a parameterised test, so
// "chamfer-thread" becomes "chamfer_thread". Two scripts whose names differ only in a dash and an
// underscore would get the same test name, which GoogleTest rejects.
std::string TestName(const testing::TestParamInfo<std::string>& example)
{
    std::string name = example.param;
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
}

// DrawingTest already brings the base class of a fixture, so only the parameter interface is
// added; testing::TestWithParam would bring in a second testing::Test.
class Example : public DrawingTest, public testing::WithParamInterface<std::string>
{};

class ExampleDrawing : public DrawingTest
{
protected:
    void PlayExample(const std::string& name)
    {
        // Tests call this repeatedly within one body and then count or search the items, so the
        // restart has to stand between one example and the next.
        Restart();
        replay::PlayFile(*user, ProjectPath("examples") / (name + ".replay"));
    }

    // Returns copies, matched by the exact name of the view. A view without lines gives an empty
    // list, and a loop over that list checks nothing.
    std::vector<Item> LinesIn(const std::string& view) const
    {
        std::vector<Item> lines = All("line");
        std::erase_if(lines, [&](const Item& line) { return line.view != view; });
        return lines;
    }
};

struct Look
{
    // These values also stand when a property can't be read: LookOf then records a failure but
    // still returns a solid line of thickness 0.
    KOVLineType lineType = KOVLineType::Solid;
    int thickness = 0;
};

Look LookOf(const Item& line)
{
    Look look;
    const KOVILineicGraphicProperties_var properties = line.object;
    // The order of the conditions matters: an element without these properties gives a null
    // handle, and the && stops before it is used. EXPECT rather than ASSERT is needed because
    // ASSERT can't be used in a function that returns a value.
    EXPECT_TRUE(properties && Succeeded(properties->GetLineType(look.lineType)) &&
                Succeeded(properties->GetThickness(look.thickness)));
    return look;
}

/// Whether the line runs through the point along x or, when `vertical`, along y.
bool RunsThrough(const Item& line, KOVMathPoint2D point, bool vertical)
{
    const KOVMathPoint2D from = line.Point("from");
    const KOVMathPoint2D to = line.Point("to");
    // Swapping the two coordinates here lets one test serve both directions: `along` is the
    // coordinate that varies on the line, `across` the one that must stay fixed.
    const auto along = [&](KOVMathPoint2D end) { return vertical ? end.y : end.x; };
    const auto across = [&](KOVMathPoint2D end) { return vertical ? end.x : end.y; };
    // The fixed coordinate is compared exactly, and the point must lie strictly between the ends.
    // For a line from (0, 5) to (10, 5), the point (4, 5) passes, while (10, 5) fails because the
    // line ends there instead of crossing it.
    return across(from) == across(point) && across(to) == across(point) &&
           std::min(along(from), along(to)) < along(point) && along(point) < std::max(along(from), along(to));
}

/// How far two segments run on one another: zero unless they lie on one line.
double Overlap(const KOVMathSegment2D& a, const KOVMathSegment2D& b)
{
    // Both ends of b must lie on the endless line through a. This comes first because the
    // projection below would also find a common stretch for parallel segments that stand apart.
    if (a.Line().DistanceTo(b.start) > 1e-6 || a.Line().DistanceTo(b.end) > 1e-6)
        return 0.0;
    const double length = a.Length();
    // Gives the place of a point along a, as a distance from its start. The division by the length
    // means that a must not be a single point.
    const auto at = [&](KOVMathPoint2D point) { return (point - a.start).Dot(a.end - a.start) / length; };
    // For a from (0, 0) to (10, 0) and b from (6, 0) to (15, 0) this is min(10, 15) - max(0, 6) =
    // 4. Segments on one line with a gap between them give a negative number, so callers must
    // compare with "greater than" a small tolerance and not with "unequal to zero".
    return std::min(length, std::max(at(b.start), at(b.end))) - std::max(0.0, std::min(at(b.start), at(b.end)));
}

} // namespace

TEST_P(Example, RunsToItsEndWithoutAMessage)
{
    replay::PlayFile(*user, ProjectPath("examples") / (GetParam() + ".replay"));

    EXPECT_THAT(MessageKeys(), testing::IsEmpty());
    EXPECT_FALSE(IsRunning());
    // A script could end without a message and yet draw nothing; asking for at least one path in
    // the picture catches that.
    EXPECT_THAT(replay::Picture(*user), testing::HasSubstr("<path"));
}

INSTANTIATE_TEST_SUITE_P(All, Example, testing::ValuesIn(ExampleNames()), TestName);

TEST_F(ExampleDrawing, TheFlangeIsOnePartInBothViewsAndEachMarkOnItReadsClearly)
{
    replay::PlayFile(*user, ProjectPath("examples") / "flange.replay");
    std::vector<Item> sideLines = All("line");
    std::erase_if(sideLines, [](const Item& line) { return line.view != "side"; });
    // Reads the element's own properties, so it serves for any kind of element here, including the
    // one named "hub".
    const auto dashed = [](const Item& element) {
        return KOVIVisProperties_var(element.object)->GetOwnProperties().lineType == KOVLineType::Dashed;
    };
    // Both ends must be at the height, so a slanted or upright line that merely passes through y
    // doesn't count.
    const auto along = [](const Item& line, double y) {
        return std::abs(line.Point("from").y - y) < 1e-3 && std::abs(line.Point("to").y - y) < 1e-3;
    };

    // Each circle of the front is seen from the side at its top and its bottom: the rim and the hub as outlines, the
    // bore, the drills and the threads of the holes as hidden lines, thin and dashed, and each hole on its axis.
    std::vector<Item> circles = All("circle");
    // Threads carry a radius and a centre as circles do, so one loop can look for both in the side
    // view.
    std::ranges::move(All("thread"), std::back_inserter(circles));
    for (const Item& circle : circles) {
        const double radius = circle.Number("radius");
        const double centre = circle.Point("centre").y;
        // The two radii that are to be seen as solid outlines; a circle or thread of any other
        // radius must appear dashed from the side.
        const bool outline = radius == 60 || radius == 30;
        // The two views share their heights: a circle of radius 60 centred at height 0 is looked
        // for in the side view at -60 and at 60.
        for (const double y : {centre - radius, centre + radius}) {
            const auto line = std::ranges::find_if(sideLines, [&](const Item& side) { return along(side, y); });
            // An ASSERT, since the next check dereferences the iterator and must not be reached
            // when no line was found.
            ASSERT_NE(line, sideLines.end()) << "nothing at " << y;
            EXPECT_EQ(dashed(*line), !outline) << "at " << y;
        }
        EXPECT_TRUE(std::ranges::any_of(All("axisLine"), [&](const Item& axis) { return along(axis, centre); }))
            << "no axis at " << centre;
    }
    EXPECT_TRUE(dashed(Named("hub"))) << "the hub stands behind the flange";

    // Two chain lines on one another, their dashes out of step, read as one solid line.
    std::vector<KOVMathSegment2D> branches;
    for (const Item& line : All("centerLine")) {
        // Each branch is kept as its own segment from the centre outwards. With four ends, a
        // center line without a reference gives branches 0, 1, 2 and 3, one with a reference only
        // 0 and 2.
        const std::vector<KOVMathPoint2D> ends = line.Points("ends");
        // Those of a center line turned by a circle are straight only along it.
        for (std::size_t end = 0; end < ends.size(); end += line.Has("reference") ? 2 : 1)
            branches.push_back({line.Point("centre"), ends[end]});
    }
    for (std::size_t i = 0; i < branches.size(); ++i) {
        // Starting at i + 1 compares each pair once and no branch with itself. Opposite branches
        // of one center line pass although they lie on one line, because they share only the
        // centre and Overlap gives 0 for them.
        for (std::size_t j = i + 1; j < branches.size(); ++j)
            EXPECT_LE(Overlap(branches[i], branches[j]), 1e-6) << "branches " << i << " and " << j;
    }

    // An arrow alone says nothing: each leads from a note to what it names.
    for (const Item& arrow : All("arrow")) {
        EXPECT_TRUE(std::ranges::any_of(All("text"), [&](const Item& note) {
            // A note stands on its upper left corner.
            const KOVMathBox2D box = DrawnBy<KOV2DTextRep>(note).at(0)->GetText().LocalBox();
            // The text's box is measured from the note's own corner, so it has to be moved there
            // before it is compared with the arrow. A box from (0, -5) to (20, 0) on a note at
            // (100, 50) covers (100, 45) to (120, 50), and the arrow must start less than 2 from
            // it.
            const KOVMathVector2D corner = note.Point("at").AsVector();
            return note.view == arrow.view &&
                   KOVMathBox2D{box.min + corner, box.max + corner}.DistanceTo(arrow.Point("from")) < 2;
        })) << "an arrow from nothing";
    }

    // No size is read across another: the outside diameter stands beside, not through the bore's.
    const std::vector<Item> dimensions = All("dimension");
    for (std::size_t i = 0; i < dimensions.size(); ++i) {
        for (std::size_t j = i + 1; j < dimensions.size(); ++j) {
            // The first two points of "line" are taken as the ends of the dimension line, so each
            // dimension must have at least two.
            const std::vector<KOVMathPoint2D> a = dimensions[i].Points("line"), b = dimensions[j].Points("line");
            // Coordinates belong to a view; lines of different views may have the same numbers
            // without meeting on the sheet.
            if (dimensions[i].view == dimensions[j].view) {
                EXPECT_THAT(KOVIntersect(KOVMathSegment2D{a[0], a[1]}, KOVMathSegment2D{b[0], b[1]}),
                            testing::IsEmpty())
                    << dimensions[i].Text("text") << " and " << dimensions[j].Text("text");
            }
        }
    }
}

TEST_F(ExampleDrawing, SideViewsDrawTheirHiddenEdgesThinAndDashedWithinTheOutline)
{
    const struct
    {
        const char* example;
        // The heights of the hidden lines in ascending order, one entry for each line, since they
        // are compared place by place with a sorted list.
        std::vector<double> hiddenLevels;
    } cases[] = {{"views", {15, 35}}, {"chamfer-thread", {25, 25.8, 34.2, 35}}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.example);
        PlayExample(each.example);
        // The limits start at the far ends of the range so that the first solid line sets both. If
        // a view had no solid line they would stay there, and the check of any hidden line would
        // fail. lowest() is needed because min() is the smallest positive double.
        double low = std::numeric_limits<double>::max();
        double high = std::numeric_limits<double>::lowest();
        std::vector<Item> hidden;
        for (const Item& line : LinesIn("side")) {
            const Look look = LookOf(line);
            if (look.lineType == KOVLineType::Solid) {
                for (const KOVMathPoint2D end : {line.Point("from"), line.Point("to")}) {
                    low = std::min(low, end.x);
                    // Hidden lines are only gathered in this loop and judged in the next one,
                    // because the extent of the outline isn't known until the last solid line has
                    // been read. Lines of other types, such as chain lines, count for neither.
                    high = std::max(high, end.x);
                }
            } else if (look.lineType == KOVLineType::Dashed)
                hidden.push_back(line);
        }
        std::vector<double> levels;
        for (const Item& line : hidden) {
            levels.push_back(line.Point("from").y);
            // A hidden line must be exactly level, which is why one height is enough to stand for
            // it.
            EXPECT_EQ(line.Point("to").y, levels.back());
            EXPECT_EQ(LookOf(line).thickness, KOVThickness::Thin);
            for (const KOVMathPoint2D end : {line.Point("from"), line.Point("to")}) {
                EXPECT_GE(end.x, low - 1e-6);
                EXPECT_LE(end.x, high + 1e-6);
            }
        }
        std::ranges::sort(levels);
        // Pointwise also compares the lengths of the two lists, so a missing hidden line, or one
        // drawn twice at the same height, fails here.
        EXPECT_THAT(levels, testing::Pointwise(testing::DoubleNear(1e-6), each.hiddenLevels));
    }
}

TEST_F(ExampleDrawing, TheConstrainedWedgeStaysClosed)
{
    PlayExample("constraints");

    // The order is that of the walk around the wedge: each edge has to end where the next begins,
    // and the modulo leads from "left" back to "base".
    const std::vector<Item> outline = {Named("base"), Named("side"), Named("top"), Named("left")};
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const KOVMathPoint2D corner = outline[i].Point("to");
        EXPECT_THAT(outline[(i + 1) % outline.size()].Point("from"), IsAt(corner.x, corner.y)) << i;
    }
    // Each constraint binds the elements that its comment names, and nothing that was picked before is bound by
    // mistake: a circle left selected would be fixed by the next command.
    std::vector<std::string> constraints;
    for (const Item& constraint : All("constraint")) {
        // Each constraint becomes one string made of its view, the number of its type and the
        // names of its legs, as in "sketch 11 base side". The order of the legs counts, that of
        // the constraints doesn't, and one leg too many changes the string and fails the match.
        std::string binding = constraint.view + " " + std::to_string(static_cast<int>(constraint.Number("type")));
        for (const KOVDescribedValue& leg : std::get<KOVDescribedValue::List>(constraint.Field("legs").value))
            binding += " " + std::string(std::get<KOVUnicodeString>(leg.value));
        constraints.push_back(binding);
    }
    EXPECT_THAT(constraints,
                testing::UnorderedElementsAre("sketch 11 base side", "sketch 6 side left", "sketch 5 counterbore drill",
                                              "part 6 guide slope", "part 6 rail centerLine"));
}

TEST_F(ExampleDrawing, EveryHoleHasItsCenterLines)
{
    for (const char* example : {"bracket", "chamfer-thread", "constraints", "datums", "dimension-types",
                                "feature-dimensions", "flange", "painter"}) {
        SCOPED_TRACE(example);
        PlayExample(example);
        for (const Item& circle : All("circle")) {
            const KOVMathPoint2D centre = circle.Point("centre");
            // A center line counts for a circle of its own view whose centre it shares to 1e-6.
            const auto marked = [&](const Item& centerLine) {
                return centerLine.view == circle.view && centerLine.Point("centre").DistanceTo(centre) < 1e-6;
            };
            // Or drawn by hand, as chain lines crossing at its centre.
            const auto chainThrough = [&](bool vertical) {
                // RunsThrough compares exactly, so a chain line drawn by hand must be level or
                // upright, at the very coordinate of the centre, and reach beyond it on both
                // sides. One such line in each direction is required.
                return std::ranges::any_of(LinesIn(circle.view), [&](const Item& line) {
                    return LookOf(line).lineType == KOVLineType::Chain && RunsThrough(line, centre, vertical);
                });
            };
            EXPECT_TRUE(std::ranges::any_of(All("centerLine"), marked) || (chainThrough(false) && chainThrough(true)))
                << testing::PrintToString(circle);
        }
    }
}

TEST_F(ExampleDrawing, NoExtensionLineRunsIntoTheHoleThatItMeasures)
{
    // A dimension is drawn in several strokes; their pick codes tell the extension lines from the
    // rest, and only these two are looked at.
    constexpr std::array extensionLines{KOVDimPickCode::FirstExtensionLine, KOVDimPickCode::SecondExtensionLine};
    for (const std::string& example : ExampleNames()) {
        SCOPED_TRACE(example);
        PlayExample(example);
        for (const Item& dimension : All("dimension")) {
            // A radius or a diameter prolongs its arc instead.
            if (dimension.Has("toCentre"))
                continue;
            for (const Item& circle : All("circle")) {
                const KOVMathPoint2D centre = circle.Point("centre");
                // A dimension is taken to measure a hole when one of its measured points is the
                // hole's centre. Other circles in the view are passed over, even if an extension
                // line crosses them.
                const std::vector<KOVMathPoint2D> measured = dimension.Points("measured");
                if (circle.view != dimension.view ||
                    std::ranges::none_of(measured, [&](KOVMathPoint2D point) { return point.IsNear(centre, 1e-6); }))
                    continue;
                for (const KOVHandle<KOV2DCurveRep>& stroke : DrawnBy<KOV2DCurveRep>(dimension)) {
                    if (std::ranges::find(extensionLines, KOVDimPickCode(stroke->GetPickCode())) ==
                        extensionLines.end())
                        continue;
                    // The curve is cut into straight pieces and each is tested by its distance
                    // from the centre, not just by its ends, so a piece that passes right through
                    // the hole is found too.
                    const std::vector<KOVMathPoint2D> points = stroke->GetCurve().Tessellate(0.01);
                    for (std::size_t i = 1; i < points.size(); ++i) {
                        // The slack of 0.05 lets a line touch the rim: at a hole of radius 10 it
                        // may come as near as 9.95 to the centre.
                        EXPECT_GE(KOVMathSegment2D(points[i - 1], points[i]).DistanceTo(centre),
                                  circle.Number("radius") - 0.05)
                            << dimension.Text("text") << " runs into " << testing::PrintToString(circle);
                    }
                }
            }
        }
    }
}

TEST_F(ExampleDrawing, NoWeldSymbolIsWrittenAsAGlyph)
{
    for (const std::string& example : ExampleNames()) {
        SCOPED_TRACE(example);
        PlayExample(example);
        for (const Item& welding : All("welding")) {
            // Looks at the texts that are actually drawn, not at the item's "text" field, which a
            // later test expects to read "a5 ◺".
            for (const KOVHandle<KOV2DTextRep>& letters : DrawnBy<KOV2DTextRep>(welding)) {
                for (const KOVUnicodeString& weld : WeldSymbolNames)
                    EXPECT_THAT(letters->GetText().text,
                                testing::Not(testing::HasSubstr(KOVDrwNamedSymbolCharacter(weld))))
                        << weld;
            }
        }
    }
}

TEST_F(ExampleDrawing, ACountBeforeASizeCountsTheHolesOfThatSize)
{
    for (const std::string& example : ExampleNames()) {
        SCOPED_TRACE(example);
        PlayExample(example);
        for (const Item& dimension : All("dimension")) {
            const std::string before = dimension.Has("before") ? dimension.Text("before") : "";
            // Only a prefix of digits and a final "x" is a count, such as "4x". The demand for two
            // characters rules out a bare "x", which would leave std::stoi no digits to read.
            if (before.size() < 2 || before.back() != 'x' ||
                !std::ranges::all_of(before.substr(0, before.size() - 1), [](char c) { return std::isdigit(c); }))
                continue;
            const auto ofTheSize = [&](const Item& circle) {
                // The value is compared with twice the radius: "4x" before a value of 12 needs
                // four circles or threads of radius 6 in the same view.
                return circle.view == dimension.view &&
                       std::abs(2 * circle.Number("radius") - dimension.Number("value")) < 1e-6;
            };
            // A tapped hole counts by its thread.
            EXPECT_EQ(std::ranges::count_if(All("circle"), ofTheSize) + std::ranges::count_if(All("thread"), ofTheSize),
                      std::stoi(before))
                << dimension.Text("text");
        }
    }
}

TEST_F(ExampleDrawing, ALineAcrossTheShaftIsAnEdgeWhereItsOutlineChanges)
{
    PlayExample("dimension-types");
    const std::vector<Item> lines = LinesIn("shaft");
    for (const Item& across : lines) {
        const KOVMathPoint2D from = across.Point("from"), to = across.Point("to");
        // Keeps only upright lines with one end above and one below the axis at y = 0; a line that
        // merely reaches the axis is left out.
        if (from.x != to.x || std::min(from.y, to.y) >= 0 || std::max(from.y, to.y) <= 0)
            continue;
        // Where an outline runs on through it, neither the diameter nor the taper changes, and there is no edge.
        for (const Item& outline : lines) {
            // An outline may end at the line but not pass it. With an edge at x = 40, outlines
            // from 0 to 40 and from 40 to 80 are fine, while one from 0 to 80 fails. Upright lines
            // have no extent along x, so the line can't fail against itself, and only solid lines
            // count, so a chain line along the axis may pass.
            const double start = outline.Point("from").x, end = outline.Point("to").x;
            EXPECT_FALSE(LookOf(outline).lineType == KOVLineType::Solid && std::min(start, end) < from.x - 1e-6 &&
                         from.x + 1e-6 < std::max(start, end))
                << testing::PrintToString(outline) << " runs through the line at " << from.x;
        }
    }
}

TEST_F(ExampleDrawing, OnlyASectionIsHatched)
{
    for (const std::string& example : ExampleNames()) {
        SCOPED_TRACE(example);
        PlayExample(example);
        for (const Item& fill : All("areaFill")) {
            if (fill.Text("pattern") == "hatching") {
                // The fill knows only the name of its view, so the view is looked up to learn its
                // type. Fills with another pattern may stand in any view.
                EXPECT_EQ(KOVIView_var(user->FindView(fill.view))->GetViewType(), KOVDrwViewType::Section) << fill.view;
            }
        }
    }
}

// What a drawing office asks of the parts that the examples of dimension changes and handles, pictures, sections,
// welds, the import, the assembly and the hole table draw.

TEST_F(ExampleDrawing, EachSizeIsGivenOnceWithTheCountOfEqualFeaturesAndAnyAuxiliaryValueInParentheses)
{
    const struct
    {
        const char* example;
        // The complete list of the texts, in any order. An extra or a missing size fails, and a
        // text that appears twice here, such as "110" or "20", must belong to exactly two
        // dimensions.
        std::vector<std::string> sizes;
    } cases[] = {
        // The slope by its run and its angle, and the length of the boss's rim only for information.
        {"dimension-changes", {"40", "45°", "80", "60", "Ø30", "R30", "Ø36", "(84.82)", "45", "35", "36", "150"}},
        // The right side and the slope fix the top; both holes stand at one height, on one axis.
        {"dimension-handles", {"25", "60", "90", "50", "135°", "R10", "2x Ø10", "20", "30"}},
        {"pictures", {"160", "100", "20", "120", "20", "60", "4x Ø12"}},
        // The holes are sized and placed by the table.
        {"hole-table", {"190", "130"}},
        // The heads' places are those that the positioning gave them.
        {"details", {"300", "120", "40", "110", "110"}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.example);
        PlayExample(each.example);
        EXPECT_THAT(Texts("dimension", "text"), testing::UnorderedElementsAreArray(each.sizes));
    }
}

TEST_F(ExampleDrawing, EachHoleOfTheseExamplesHasItsCenterLines)
{
    const struct
    {
        const char* example;
        // Where the axes of holes seen from the side stand, along x.
        std::vector<double> axesAcross;
    } cases[] = {{"details", {}},  {"dimension-changes", {}}, {"dimension-handles", {}},
                 {"pictures", {}}, {"section", {-74, 74}},    {"import", {}},
                 {"assembly", {}}, {"hole-table", {}}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.example);
        PlayExample(each.example);
        std::vector<Item> holes = All("circle");
        // A round hole seen at a slant is an ellipse. The ellipses have a centre to check but need
        // not have a radius, which is why the filter below asks for the field before it reads it.
        std::ranges::move(All("ellipse"), std::back_inserter(holes));
        // The hole table's origin is marked by a small circle of its own.
        std::erase_if(holes, [](const Item& circle) {
            return circle.Point("centre") == KOVMathPoint2D{} && circle.Has("radius") && circle.Number("radius") == 1;
        });
        for (const Item& hole : holes) {
            const KOVMathPoint2D centre = hole.Point("centre");
            const auto marked = [&](const Item& centerLine) {
                return centerLine.view == hole.view && centerLine.Point("centre").DistanceTo(centre) < 1e-6;
            };
            // Or by hand, by two chain lines that cross at its centre, in any direction.
            std::vector<KOVMathVector2D> directions;
            // Gathers the distinct directions of the chain lines through the centre. Unlike
            // RunsThrough this allows any angle, and also a line that ends at the centre.
            for (const Item& line : LinesIn(hole.view)) {
                const KOVMathSegment2D segment{line.Point("from"), line.Point("to")};
                const KOVMathVector2D along = (segment.end - segment.start) / segment.Length();
                // The cross product of two unit vectors is near zero when they are parallel,
                // whichever way each points. Lines along (1, 0) and (-1, 0) therefore give one
                // direction, and two pieces of the same axis don't pass for a crossing.
                if (LookOf(line).lineType == KOVLineType::Chain && segment.DistanceTo(centre) < 1e-6 &&
                    std::ranges::none_of(
                        directions, [&](KOVMathVector2D direction) { return std::abs(direction.Cross(along)) < 1e-6; }))
                    directions.push_back(along);
            }
            EXPECT_TRUE(std::ranges::any_of(All("centerLine"), marked) || directions.size() >= 2)
                << testing::PrintToString(hole);
        }
        std::vector<double> across;
        for (const Item& axis : All("axisLine")) {
            // Only upright axes are collected. An empty list in the table thus demands that the
            // example has no upright axis line at all.
            if (axis.Point("from").x == axis.Point("to").x)
                across.push_back(axis.Point("from").x);
        }
        EXPECT_THAT(across, testing::UnorderedElementsAreArray(each.axesAcross));
    }
}

TEST_F(ExampleDrawing, APlacedDetailDrawsNoLineOnAnotherOfItsView)
{
    PlayExample("details");
    const auto segmentOf = [](const Item& line) { return KOVMathSegment2D{line.Point("from"), line.Point("to")}; };
    const auto chain = [](const Item& line) { return LookOf(line).lineType == KOVLineType::Chain; };
    for (const Item& ditto : All("ditto")) {
        // The six numbers of the placement: the first four turn and scale, the last two shift.
        // With 0, 1, -1, 0, 100, 50 the point (10, 0) goes to x = 0 + 0 + 100 and y = 10 + 0 + 50,
        // that is (100, 60).
        std::vector<double> m;
        for (const KOVDescribedValue& number : std::get<KOVDescribedValue::List>(ditto.Field("matrix").value))
            m.push_back(std::get<double>(number.value));
        const auto placed = [&](KOVMathPoint2D p) {
            return KOVMathPoint2D{m[0] * p.x + m[2] * p.y + m[4], m[1] * p.x + m[3] * p.y + m[5]};
        };
        // The lines of a detail are held under the detail's name in its own coordinates. They must
        // be placed by the matrix before they can be compared with the lines of the view that
        // shows it.
        for (const Item& own : LinesIn(ditto.Text("detail"))) {
            const KOVMathSegment2D shown{placed(own.Point("from")), placed(own.Point("to"))};
            for (const Item& line : LinesIn(ditto.view)) {
                // Only pairs of chain lines are judged, and they may cross or touch: it takes a
                // common stretch longer than 1e-6 to fail.
                EXPECT_FALSE(chain(own) && chain(line) && Overlap(shown, segmentOf(line)) > 1e-6)
                    << testing::PrintToString(own) << " on " << testing::PrintToString(line);
            }
        }
    }
}

TEST_F(ExampleDrawing, TheEdgesThatPartOnePieceFromAnotherAreDrawn)
{
    // The web stands on the base, a piece of its own that the fillets join to it.
    PlayExample("weld");
    // The edge is recognised by its exact place, from x = 44 to x = 56 at height 12, whichever end
    // it was drawn from.
    EXPECT_TRUE(std::ranges::any_of(LinesIn("joints"), [](const Item& line) {
        const KOVMathPoint2D from = line.Point("from"), to = line.Point("to");
        return from.y == 12 && to.y == 12 && std::min(from.x, to.x) == 44 && std::max(from.x, to.x) == 56;
    }));

    // The rocker's hub is thicker than its arm: its edge is seen across the arm, right of the hub's axis.
    PlayExample("import");
    EXPECT_TRUE(std::ranges::any_of(All("arc"), [](const Item& arc) {
        const KOVMathPoint2D angles = arc.Point("angles");
        // The angles are in degrees and the edge looked for is at angle 0. An arc from -30 to 30
        // covers 0 and one from 330 to 390 covers 360; both mean the same place, so either will
        // do.
        const auto covers = [&](double angle) { return angles.x < angle && angle < angles.y; };
        return std::abs(arc.Number("radius") - 45) < 1e-6 && (covers(0) || covers(360));
    }));
}

TEST_F(ExampleDrawing, ABalloonsLeaderEndsOnItsOwnPartInADotInsideItOrAnArrowheadOnAnOutlineOfItsOwn)
{
    PlayExample("assembly");
    const std::map<std::string, KOVDrwSymbolType> ends = {{"1", KOVDrwSymbolType::FilledArrow},
                                                          {"2", KOVDrwSymbolType::FilledArrow},
                                                          {"3", KOVDrwSymbolType::Dot},
                                                          {"4", KOVDrwSymbolType::Dot},
                                                          {"5 (2x)", KOVDrwSymbolType::Dot}};
    // Equal numbers are required first, since the loop only checks the balloons it finds and
    // wouldn't notice a missing one. A balloon with a text that the map lacks makes at() throw,
    // which fails the test.
    ASSERT_EQ(All("balloon").size(), ends.size());
    for (const Item& balloon : All("balloon")) {
        SCOPED_TRACE(balloon.Text("text"));
        const KOVIDrwEltWithLeader_var leaders = balloon.object;
        ASSERT_EQ(leaders->GetNbLeader(), 1);
        // Leaders are counted from 1, not from 0.
        const KOVIDrwLeader_var leader = leaders->GetLeader(1);
        EXPECT_EQ(leader->GetSymbolType(), ends.at(balloon.Text("text")));
        const KOVIDrawItem_var element = leader->GetAttachedElement();
        // The leader must be attached to an element, and that element must belong to a product;
        // the first condition guards the second against a null handle.
        EXPECT_TRUE(element && element->GetProduct());
    }
}

namespace {

/// The examples that draw a part and size it as a drawing office would.
constexpr std::array SizedParts{"bracket", "chamfer-thread", "datums", "dimension-types", "flange", "painter"};

// A size in parentheses, such as "(29.86°)", is given for information only. The result is also
// added up as 0 or 1 in the count of auxiliary sizes below.
bool Auxiliary(const Item& dimension)
{
    const std::string text = dimension.Text("text");
    return text.starts_with('(') && text.ends_with(')');
}

KOVDrwDimType TypeOf(const Item& dimension)
{
    return static_cast<KOVDrwDimType>(dimension.Number("type"));
}

} // namespace

TEST_F(ExampleDrawing, AClosedChainGivesOneOfItsSizesAsAnAuxiliaryValue)
{
    for (const char* example : SizedParts) {
        SCOPED_TRACE(example);
        PlayExample(example);
        const std::vector<Item> dimensions = All("dimension");
        for (const Item& system : All("dimensionSystem")) {
            if (static_cast<KOVDimSystemType>(system.Number("type")) != KOVDimSystemType::Chained)
                continue;
            std::vector<Item> chain;
            // The system hands out its members through another interface than the items hold, so
            // both are brought to the base interface before they are compared. This finds the item
            // for each member, with its value and its measured points.
            for (const KOVIDrwDimDimension_var& member : KOVIDrwDimSystem_var(system.object)->GetDimensions())
                std::ranges::copy_if(dimensions, std::back_inserter(chain), [&](const Item& dimension) {
                    return KOVBaseUnknown_var(dimension.object) == KOVBaseUnknown_var(member);
                });
            // The first link is used below for the direction and the kind of the chain, so an
            // empty chain has to stop the test here.
            ASSERT_FALSE(chain.empty());
            double sum = 0;
            for (const Item& link : chain)
                sum += link.Number("value");
            // A chain of lengths closes on the size of its whole span; one of angles about an apex also on the angle
            // that completes the turn.
            const std::vector<KOVMathPoint2D> first = chain.front().Points("line");
            const KOVMathVector2D along = (first[1] - first[0]).Normalized();
            // Projects the measured points on the direction of the first link and gives the lowest
            // and the highest place. Each call needs at least one measured point.
            const auto span = [&](const std::vector<Item>& links) {
                std::vector<double> at;
                for (const Item& link : links)
                    for (const KOVMathPoint2D point : link.Points("measured"))
                        at.push_back(point.AsVector().Dot(along));
                return std::pair{std::ranges::min(at), std::ranges::max(at)};
            };
            const bool angles = chain.front().Has("apex");
            for (const Item& other : dimensions) {
                // Lengths are compared only with lengths and angles only with angles, within the
                // view of the chain, and a link isn't taken for the size that closes its own
                // chain.
                if (other.view != system.view || other.Has("apex") != angles ||
                    std::ranges::any_of(chain, [&](const Item& link) { return link.object == other.object; }))
                    continue;
                const double value = other.Number("value");
                // Links of 20, 30 and 50 are closed by a size of 100 that starts at the same
                // place; the start is compared so that an equal length elsewhere doesn't count.
                // Angles of 90 and 120 about one apex are closed by 210 or by 150, which completes
                // the turn.
                const bool closes =
                    angles ? other.Point("apex").DistanceTo(chain.front().Point("apex")) < 1e-6 &&
                                 (std::abs(value - sum) < 1e-3 || std::abs(value + sum - 360) < 1e-3)
                           : std::abs(value - sum) < 1e-6 && std::abs(span({other}).first - span(chain).first) < 1e-6;
                if (closes) {
                    // Exactly one size of the closed ring must be in parentheses: with none the
                    // chain is overdetermined, and with two a size is missing. With 20, (30), 50
                    // and 100 the count is 1.
                    EXPECT_EQ(std::ranges::count_if(chain, Auxiliary) + Auxiliary(other), 1) << other.Text("text");
                }
            }
        }
    }
}

TEST_F(ExampleDrawing, TheSizeOfEqualHolesCountsThem)
{
    for (const char* example : SizedParts) {
        SCOPED_TRACE(example);
        PlayExample(example);
        std::vector<Item> holes = All("circle");
        std::ranges::move(All("thread"), std::back_inserter(holes));
        for (const Item& dimension : All("dimension")) {
            if (TypeOf(dimension) != KOVDrwDimType::DiameterCenter &&
                TypeOf(dimension) != KOVDrwDimType::DiameterTangent)
                continue;
            // Counts what is really drawn and then asks for that number in the text, the reverse
            // of the test that starts from a written count. Four holes of radius 6 with a value of
            // 12 need a text that starts with "4x "; a single hole needs no count.
            const long alike = std::ranges::count_if(holes, [&](const Item& hole) {
                return hole.view == dimension.view &&
                       std::abs(2 * hole.Number("radius") - dimension.Number("value")) < 1e-6;
            });
            if (alike > 1) {
                // The count comes first, before a sign or a thread's designation.
                EXPECT_TRUE(dimension.Text("text").starts_with(std::to_string(alike) + "x ")) << dimension.Text("text");
            }
        }
    }
}

TEST_F(ExampleDrawing, ARadiusStandsOnAnArc)
{
    for (const char* example : SizedParts) {
        SCOPED_TRACE(example);
        PlayExample(example);
        for (const Item& dimension : All("dimension")) {
            const KOVDrwDimType type = TypeOf(dimension);
            // A cylinder, and an edge seen as a line, are sized by their diameter.
            EXPECT_NE(type, KOVDrwDimType::RadiusCylinder) << dimension.Text("text");
            EXPECT_NE(type, KOVDrwDimType::RadiusEdge) << dimension.Text("text");
            if (type != KOVDrwDimType::RadiusCenter && type != KOVDrwDimType::RadiusTangent)
                continue;
            // The line of a radius dimension begins at the centre of what it measures.
            const KOVMathPoint2D centre = dimension.Points("line").front();
            EXPECT_FALSE(std::ranges::any_of(All("circle"),
                                             [&](const Item& circle) {
                                                 // The value of a radius is compared with the radius
                                                 // directly, not doubled as for a diameter. Arcs are
                                                 // items of another kind, so only a full circle with
                                                 // this centre and size can fail the test.
                                                 return circle.view == dimension.view &&
                                                        circle.Point("centre").DistanceTo(centre) < 1e-6 &&
                                                        std::abs(circle.Number("radius") - dimension.Number("value")) <
                                                            1e-6;
                                             }))
                << dimension.Text("text") << " on a full circle";
        }
    }
}

TEST_F(ExampleDrawing, ASectionIsNamedAndSoIsThePlaneThatCutsIt)
{
    for (const char* example : SizedParts) {
        SCOPED_TRACE(example);
        PlayExample(example);
        const std::vector<Item> texts = All("text");
        // The views are gathered from the elements drawn in them, and the set keeps each name
        // once.
        std::set<std::string> views;
        for (const Item& element : All())
            views.insert(element.view);
        for (const std::string& view : views) {
            if (KOVIView_var(user->FindView(view))->GetViewType() != KOVDrwViewType::Section)
                continue;
            // The section reads "A-A"; the view that it is cut from has an "A" at each end of the plane, by the arrows
            // that look the way that it is seen.
            const auto name = std::ranges::find_if(texts, [&](const Item& text) {
                const std::string letters = text.Text("text");
                // Checking the size first keeps the indices below within the string, so "A-A"
                // passes and shorter texts are turned down without being read.
                return text.view == view && letters.size() == 3 && letters[1] == '-' && letters[0] == letters[2];
            });
            ASSERT_NE(name, texts.end()) << view << " has no name";
            const std::string letter = name->Text("text").substr(0, 1);
            EXPECT_TRUE(std::ranges::any_of(
                views,
                [&](const std::string& other) {
                    const auto in = [&](const Item& element) { return element.view == other; };
                    // Both counts must be exactly two in one and the same view. The arrows are
                    // counted whatever they serve, so a further arrow in the view that is cut
                    // would make this fail.
                    return std::ranges::count_if(
                               texts, [&](const Item& text) { return in(text) && text.Text("text") == letter; }) == 2 &&
                           std::ranges::count_if(All("arrow"), in) == 2;
                }))
                << "no plane cuts " << view;
        }
    }
}

TEST_F(ExampleDrawing, EachSizeAndSymbolIsWrittenOnceAsTheStandardWritesIt)
{
    const struct
    {
        const char* example;
        const char* kind;
        std::string text;
    } cases[] = {
        // A cone is sized by its diameters and its length, and its angle follows from them.
        {"dimension-types", "dimension", "(29.86°)"},
        // A thread is given once, where it is seen as a circle.
        {"chamfer-thread", "dimension", "M10"},
        {"datums", "welding", "a5 ◺"},
        {"painter", "tolerance", "⏥|0.05"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.example);
        PlayExample(each.example);
        // The whole text must match, and exactly once: a second "M10" fails, while a longer text
        // that merely contains it isn't counted.
        EXPECT_EQ(std::ranges::count(Texts(each.kind, "text"), each.text), 1) << each.text;
    }
    // A face's finish is a roughness symbol, not a note that names it.
    PlayExample("painter");
    EXPECT_THAT(All("roughness"), testing::SizeIs(1));
    // Each text of a callout is looked at by itself, so a finish written as a later line of a
    // longer note is found as well.
    for (const Item& callout : All("callout")) {
        for (const KOVDescribedValue& text : std::get<KOVDescribedValue::List>(callout.Field("texts").value)) {
            const std::string written = std::get<KOVUnicodeString>(text.value);
            EXPECT_FALSE(written.starts_with("Flat") || written.starts_with("Ra ")) << written;
        }
    }
}
