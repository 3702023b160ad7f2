#include "support/DrawingTest.h"
#include "visualisation/GeoVisu.h"

namespace {

std::vector<std::string> ExampleNames()
{
    std::vector<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator(ProjectPath("examples"))) {
        if (file.path().extension() == ".replay")
            names.push_back(file.path().stem());
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::string TestName(const testing::TestParamInfo<std::string>& example)
{
    std::string name = example.param;
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
}

class Example : public DrawingTest, public testing::WithParamInterface<std::string>
{};

class ExampleDrawing : public DrawingTest
{
protected:
    void PlayExample(const std::string& name)
    {
        Restart();
        replay::PlayFile(*user, ProjectPath("examples") / (name + ".replay"));
    }

    std::vector<Item> LinesIn(const std::string& view) const
    {
        std::vector<Item> lines = All("line");
        std::erase_if(lines, [&](const Item& line) { return line.view != view; });
        return lines;
    }
};

struct Look
{
    KOVLineType lineType = KOVLineType::Solid;
    int thickness = 0;
};

Look LookOf(const Item& line)
{
    Look look;
    const KOVILineicGraphicProperties_var properties = line.object;
    EXPECT_TRUE(properties && Succeeded(properties->GetLineType(look.lineType)) &&
                Succeeded(properties->GetThickness(look.thickness)));
    return look;
}

/// Whether the line runs through the point along x or, when `vertical`, along y.
bool RunsThrough(const Item& line, KOVMathPoint2D point, bool vertical)
{
    const KOVMathPoint2D from = line.Point("from");
    const KOVMathPoint2D to = line.Point("to");
    const auto along = [&](KOVMathPoint2D end) { return vertical ? end.y : end.x; };
    const auto across = [&](KOVMathPoint2D end) { return vertical ? end.x : end.y; };
    return across(from) == across(point) && across(to) == across(point) &&
           std::min(along(from), along(to)) < along(point) && along(point) < std::max(along(from), along(to));
}

} // namespace

TEST_P(Example, RunsToItsEndWithoutAMessage)
{
    replay::PlayFile(*user, ProjectPath("examples") / (GetParam() + ".replay"));

    EXPECT_THAT(MessageKeys(), testing::IsEmpty());
    EXPECT_FALSE(IsRunning());
    EXPECT_THAT(replay::Picture(*user), testing::HasSubstr("<path"));
}

INSTANTIATE_TEST_SUITE_P(All, Example, testing::ValuesIn(ExampleNames()), TestName);

TEST_F(ExampleDrawing, SideViewsDrawTheirHiddenEdgesThinAndDashedWithinTheOutline)
{
    const struct
    {
        const char* example;
        std::vector<double> hiddenLevels;
    } cases[] = {{"views", {15, 35}}, {"chamfer-thread", {25, 25.8, 34.2, 35}}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.example);
        PlayExample(each.example);
        double low = std::numeric_limits<double>::max();
        double high = std::numeric_limits<double>::lowest();
        std::vector<Item> hidden;
        for (const Item& line : LinesIn("side")) {
            const Look look = LookOf(line);
            if (look.lineType == KOVLineType::Solid) {
                for (const KOVMathPoint2D end : {line.Point("from"), line.Point("to")}) {
                    low = std::min(low, end.x);
                    high = std::max(high, end.x);
                }
            } else if (look.lineType == KOVLineType::Dashed)
                hidden.push_back(line);
        }
        std::vector<double> levels;
        for (const Item& line : hidden) {
            levels.push_back(line.Point("from").y);
            EXPECT_EQ(line.Point("to").y, levels.back());
            EXPECT_EQ(LookOf(line).thickness, KOVThickness::Thin);
            for (const KOVMathPoint2D end : {line.Point("from"), line.Point("to")}) {
                EXPECT_GE(end.x, low - 1e-6);
                EXPECT_LE(end.x, high + 1e-6);
            }
        }
        std::ranges::sort(levels);
        EXPECT_THAT(levels, testing::Pointwise(testing::DoubleNear(1e-6), each.hiddenLevels));
    }
}

TEST_F(ExampleDrawing, TheConstrainedWedgeStaysClosed)
{
    PlayExample("constraints");

    const std::vector<Item> outline = {Named("base"), Named("side"), Named("top"), Named("left")};
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const KOVMathPoint2D corner = outline[i].Point("to");
        EXPECT_THAT(outline[(i + 1) % outline.size()].Point("from"), IsAt(corner.x, corner.y)) << i;
    }
    // The three that bind two of its elements; the center line is tied to its circle alone.
    EXPECT_EQ(std::ranges::count_if(All("constraint"),
                                    [](const Item& item) {
                                        return item.view == "sketch" &&
                                               std::get<KOVDescribedValue::List>(item.Field("legs").value).size() == 2;
                                    }),
              3);
}

TEST_F(ExampleDrawing, EveryHoleHasItsCenterLines)
{
    for (const char* example : {"chamfer-thread", "constraints", "dimension-types", "feature-dimensions", "painter"}) {
        SCOPED_TRACE(example);
        PlayExample(example);
        for (const Item& circle : All("circle")) {
            const KOVMathPoint2D centre = circle.Point("centre");
            const auto marked = [&](const Item& centerLine) {
                return centerLine.view == circle.view && centerLine.Point("centre").DistanceTo(centre) < 1e-6;
            };
            // Or drawn by hand, as chain lines crossing at its centre.
            const auto chainThrough = [&](bool vertical) {
                return std::ranges::any_of(LinesIn(circle.view), [&](const Item& line) {
                    return LookOf(line).lineType == KOVLineType::Chain && RunsThrough(line, centre, vertical);
                });
            };
            EXPECT_TRUE(std::ranges::any_of(All("centerLine"), marked) || (chainThrough(false) && chainThrough(true)))
                << testing::PrintToString(circle);
        }
    }
}
