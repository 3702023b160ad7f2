/*
 * Reads small SVG documents and checks the geometry, page size, pens, fonts, skipped features and
 * faults that come back. Read wraps a body in a page where one user unit is a millimetre; tests of
 * the page itself or of whole files call KOVReadSvg directly. SVG counts y downwards and the image
 * counts it upwards, so an expected y is 100 minus the one in the markup. The last test also
 * measures heap use through HeapPeakOf, and checks just the faults where the heap can't be
 * watched.
 */
#include "HeapPeak.h"
#include "Images.h"

namespace {

using testing::ElementsAre;

/// A page of 100 x 100 mm in millimetres, stroked and not filled.
KOVVectorImage Read(const std::string& body)
{
    // Both sizes come to 100 mm and the view box has 100 units each way, so the scale is 1
    // although the units of the two attributes differ.
    return KOVReadSvg(R"(<svg width="100mm" height="10cm" viewBox="0 0 100 100" stroke="black" fill="none">)" + body +
                      "</svg>");
}

// Transforms apply from right to left. In the skewY case the point 10,0 is skewed to 10,10, moved
// to 10,15 and turned about 10,10 to 10,5, which is 10,95 with y up. In the nested svg a square
// view box in a 40 x 20 frame is scaled by 20 and centred, so the line runs from 10 + 10 = 20 to
// 40. Where two elements share an id, use takes the first, and a use of an unknown id draws
// nothing.
TEST(Svg, ShapesArriveAsWhatTheyAreWithYUp)
{
    // A lone ry='8' also sets rx to 8, and ry is then cut to half the height, which gives r8x5. A
    // quadratic curve becomes a cubic one with its control points two thirds of the way to the old
    // one: 3,3 gives 2,2 and so 2,98. Arc flags may stand without separators, so "10-10 10" is
    // large, not swept, then the end point -10 10. Radii of 1 that can't span 20 units grow to 10.
    // The fill of 22 is a 4 x 4 square plus a half disc of radius 2, 16 + 6.28, rounded.
    const std::pair<const char*, const char*> cases[] = {
        {"<line x1='10' y1='10' x2='50%' y2='1e1'/>", "line 10,90 50,90"},
        {"<rect x='10' y='10' width='20' height='30'/>", "polygon 10,90 30,90 30,60 10,60"},
        {"<rect width='20' height='10' ry='8'/>",
         "ellipse 8,95 r8x5 8,100 0,95; line 8,100 12,100; ellipse 12,95 r8x5 20,95 12,100; "
         "ellipse 12,95 r8x5 12,90 20,95; line 12,90 8,90; ellipse 8,95 r8x5 0,95 8,90"},
        {"<circle cx='20' cy='30' r='5'/><circle r='0'/>", "circle 20,70 r5"},
        {"<ellipse cx='20' cy='30' rx='5' ry='8'/>", "ellipse 20,70 r8x5"},
        {"<polyline points='0,0 10,0 10,10'/><polygon points='0 0,10 0,10 10'/>",
         "polyline 0,100 10,100 10,90; polygon 0,100 10,100 10,90"},
        {"<path d='m10 10 10-5h.5.5v5z l0 20 M0 0H5V5'/>",
         "polygon 10,90 20,95 20.5,95 21,95 21,90; line 10,90 10,70; polyline 0,100 5,100 5,95"},
        {"<path d='M0 0C0 10 10 10 10 0s10-10 10 0'/>", "bezier 0,100 0,90 10,90 10,100 10,110 20,110 20,100"},
        {"<path d='M0 0Q3 3 6 0T12 0'/>", "bezier 0,100 2,98 4,98 6,100 8,102 10,102 12,100"},
        {"<path d='M20 10A10 10 0 0 1 10 20'/>", "arc 10,90 r10 270..360"},
        {"<path d='M20 10A10 10 0 0 0 10 20'/>", "arc 20,80 r10 90..180"},
        {"<path d='M20 10a10 10 0 10-10 10'/>", "arc 10,90 r10 0..270"},
        {"<path d='M20 10a10 10 0 11-10 10'/>", "arc 20,80 r10 180..450"},
        {"<path d='M0 50A1 1 0 0 1 20 50A1 1 0 0 1 0 50'/>", "circle 10,50 r10"},
        {"<path d='M50 40A10 5 90 0 1 55 50'/>", "ellipse 50,50 r10x5 55,50 50,60"},
        {"<path fill='red' stroke='none' d='M0 0H20V20H0zM5 5h5v5h-5z'/>", "fill 400 25"},
        {"<path fill='red' stroke='none' d='M0 0H4V4A2 2 0 0 1 0 4z'/>", "fill 22"},
        {"<image x='10' y='10' width='20' height='10' href='/etc/passwd'/>", "bitmap 10,80 30,90"},
        {"<g transform='translate(10,20) rotate(90)'><line transform='scale(2)' x2='5'/></g>", "line 10,80 10,70"},
        {"<line x2='10' transform='rotate(180 10 10) matrix(1 0 0 1 0 5) skewY(45)'/>", "line 20,85 10,95"},
        {"<circle r='5' transform='scale(2 1)'/>", "ellipse 0,100 r10x5"},
        {"<svg x='10' width='40' height='20' viewBox='0 0 1 1'><line x2='1'/></svg>", "line 20,100 40,100"},
        {"<defs><circle id='c' r='1'/></defs><use href='#c' x='5'/><use xlink:href='#c' y='5'/>",
         "circle 5,100 r1; circle 0,95 r1"},
        {"<symbol id='s' viewBox='0 0 1 1'><line x2='1'/></symbol><use href='#s' width='8' height='8'/>",
         "line 0,100 8,100"},
        {"<circle id='c' r='1'/><g id='b'/><circle id='c' r='2'/><use href='#c' x='5'/><use href='#d'/>",
         "circle 0,100 r1; circle 0,100 r2; circle 5,100 r1"},
        {"<line x2='1'/><g display='none'><line x2='2'/></g><line x2='3' visibility='hidden'/>", "line 0,100 1,100"},
        {"<g stroke='none'><circle r='1' fill='rgba(0, 0, 0, 0)'/><circle r='1' fill='#f000'/>"
         "<rect width='2' height='2' fill='rgb(9,0,0)'/><rect width='3' height='3' fill='#ff0000'/></g>",
         "fill 4; fill 9"},
        {"<text x='5' y='20' font-size='4' transform='rotate(-90 5 20)'> A &amp;\n<tspan>B</tspan>!<tspan x='5' "
         "dy='6'>C</tspan></text>",
         "'A & B!' 5,80 h4 90; 'C' 11,80 h4 90"}};
    // A body serves as the label of its own failure, since the loop gives the cases no other name.
    for (const auto& [body, shapes] : cases)
        EXPECT_EQ(Shapes(Read(body)), shapes) << body;
}

TEST(Svg, ThePageComesFromItsSizeOrItsViewBoxOrItsContents)
{
    // A size without a unit counts in pixels, 96 to the inch, so a view box of 96 x 192 is 25.4 x
    // 50.8 mm. A width of 10 mm with a 1 x 3 view box makes the height 30. With neither size nor
    // view box, the line's extent of 96 x 48 sets the page.
    const std::tuple<const char*, double, double> cases[] = {{"width='2in' height='72pt'", 50.8, 25.4},
                                                             {"viewBox='5 5 96 192'", 25.4, 50.8},
                                                             {"width='10mm' height='100%' viewBox='0 0 1 3'", 10, 30},
                                                             {"", 25.4, 12.7}};
    for (const auto& [size, width, height] : cases) {
        const KOVVectorImage image =
            KOVReadSvg(std::string("<svg ") + size + "><line stroke='red' x2='96' y2='48'/></svg>");
        EXPECT_NEAR(image.width, width, 1e-9) << size;
        EXPECT_NEAR(image.height, height, 1e-9) << size;
    }
}

TEST(Svg, StyleOutranksStyleSheetsWhichOutrankAttributes)
{
    // The group's scale of 2 doubles the widths: 0.25 becomes 0.5 and the 0.5 of the third line
    // becomes 1. That line matches both rules, and line.axis wins its dashes because an element
    // with a class outranks a class alone. Its colour comes from the style attribute, which
    // outranks both rules.
    const auto strokes = All<KOVVectorImage::Stroke>(Read(R"svg(
        <style>/* pens */ .hidden, #x { stroke: #0f0; stroke-dasharray: 4 1 } line.axis { stroke-dasharray: 8,1,1,1 }</style>
        <g color="navy" stroke-width="0.25" transform="scale(2)">
          <line x2="1" stroke="currentColor"/>
          <line x2="1" stroke="red" class="hidden"/>
          <line x2="1" class="axis hidden" style="stroke: rgb(100%, 0, 128); stroke-width: 0.5"/>
        </g>)svg"));
    ASSERT_EQ(strokes.size(), 3u);
    EXPECT_EQ(strokes[0].pen.color, (KOVColor{0, 0, 128}));
    EXPECT_NEAR(strokes[0].pen.width, 0.5, 1e-9);
    EXPECT_EQ(strokes[1].pen.color, (KOVColor{0, 255, 0}));
    EXPECT_EQ(strokes[1].pen.style, KOVPrintLineAttribute::Dashed);
    EXPECT_EQ(strokes[2].pen.color, (KOVColor{255, 0, 128}));
    EXPECT_EQ(strokes[2].pen.style, KOVPrintLineAttribute::DotDashed);
    EXPECT_NEAR(strokes[2].pen.width, 1, 1e-9);
}

TEST(Svg, TheRulesOfASelectorApplyInTheOrderOfTheSheets)
{
    // The second line stays red although a later rule paints lines blue, since a class outranks an
    // element name. On the fourth line line.d outranks .d in the same way. The width is 3
    // throughout, because the second sheet repeats the selector of the first. Properties that
    // aren't known must not spoil the rule they stand in.
    const auto strokes = All<KOVVectorImage::Stroke>(Read(R"svg(
        <style>line { stroke: red; font: 3px serif; stroke-width: 2 } .a { stroke: red } line { stroke: blue }
          .a, .b, .a { stroke-dasharray: 12 3; unknown: 1 } .c { unknown: 1 } .c, .d { stroke: green }</style>
        <style>line { stroke-width: 3 } .b { stroke: lime } line.d { stroke: aqua }</style>
        <line x2="1"/><line x2="1" class="a"/><line x2="1" class="b c"/><line x2="1" class="d"/>)svg"));
    ASSERT_EQ(strokes.size(), 4u);
    const std::pair<KOVColor, KOVPrintLineAttribute> pens[] = {{{0, 0, 255}, KOVPrintLineAttribute::Solid},
                                                               {{255, 0, 0}, KOVPrintLineAttribute::Dashed},
                                                               {{0, 128, 0}, KOVPrintLineAttribute::Dashed},
                                                               {{0, 255, 255}, KOVPrintLineAttribute::Solid}};
    for (std::size_t index = 0; index < strokes.size(); ++index) {
        EXPECT_EQ(strokes[index].pen.color, pens[index].first) << index;
        EXPECT_EQ(strokes[index].pen.style, pens[index].second) << index;
        EXPECT_NEAR(strokes[index].pen.width, 3, 1e-9) << index;
    }
}

TEST(Svg, TheFontShorthandSetsEveryPropertyOfTheFont)
{
    using enum KOVPrintTypeface;
    // The shorthand also resets what it doesn't mention, so the third case loses its bold and
    // takes 5 over the earlier font-size. A longhand after the shorthand still counts, as the
    // italic of the fourth case shows. A percentage refers to the inherited size: 150 % of the
    // group's 4 is 6. Lengths are turned into user units at 96 to the inch, whatever the scale of
    // the page, so 2mm is 2 * 96 / 25.4.
    const std::tuple<const char*, double, bool, bool, KOVPrintTypeface> cases[] = {
        {"style=\"font: italic bold 12px/1.2 'Courier New', monospace\"", 12, true, true, Courier},
        {"font='oblique 600 condensed 2mm / 3 serif'", 2 * 96 / 25.4, true, true, Dutch},
        {"font-weight='bold' style='font-size: 3px; font: 5px serif'", 5, false, false, Dutch},
        {"style='font: 5px serif; font-style: italic'", 5, false, true, Dutch},
        {"font-size='4' style='font: 150% sans-serif'", 6, false, false, Swiss}};
    for (const auto& [font, height, bold, italic, typeface] : cases) {
        const KOVVectorImage image = Read(std::string("<g font-size='4'><text fill='black' ") + font + ">A</text></g>");
        const KOVVectorImage::Text text = All<KOVVectorImage::Text>(image).at(0);
        EXPECT_NEAR(text.height, height, 1e-9) << font;
        EXPECT_EQ(text.bold, bold) << font;
        EXPECT_EQ(text.italic, italic) << font;
        EXPECT_EQ(text.typeface, typeface) << font;
        EXPECT_THAT(image.skipped, ElementsAre()) << font;
    }
    // A system font keyword names no size or family, so the shorthand is reported as skipped and
    // the font-size attribute stays in force.
    const KOVVectorImage systemFont = Read("<text font-size='4' font='caption'>A</text>");
    EXPECT_NEAR(All<KOVVectorImage::Text>(systemFont).at(0).height, 4, 1e-9);
    EXPECT_THAT(systemFont.skipped, ElementsAre("font"));
}

TEST(Svg, NothingOutsideTheFileIsFollowedAndWhatIsSkippedIsNamed)
{
    // The entity is not expanded but arrives as the characters that were typed, and the paths in
    // the markup lead to no reading. An unsupported property in a style attribute is named just
    // like an unsupported attribute or element.
    const KOVVectorImage image = KOVReadSvg(R"svg(<!DOCTYPE svg [<!ENTITY secret SYSTEM "file:///etc/passwd">]>
        <svg><text clip-path="url(#c)">&secret;</text><use href="other.svg#a"/><foreignObject/>
        <g style="transform: scale(2)"/></svg>)svg");
    EXPECT_EQ(All<KOVVectorImage::Text>(image).at(0).characters, "&secret;");
    EXPECT_THAT(image.skipped, ElementsAre("clip-path", "foreignObject", "transform", "use other.svg#a"));
}

TEST(Svg, SkippedRulesAndUsesAreNamedWholeAndSayWhy)
{
    // The rule for line after the two at-rules must still apply, which shows that a skipped block
    // ends at its own closing brace and not at that of a block nested in it. The line is drawn
    // once, as a use inside the element it refers to is left out. A long selector is cut short in
    // the report with an ellipsis.
    const KOVVectorImage image = Read(R"svg(<style>@import url(print.css);
        @media (prefers-color-scheme: dark) { line { stroke: white } @page { margin: 0 } }
        line { stroke-width: 2 } g.first .second .third .fourth .fifth { stroke: red }</style>
        <g id='a'><line x2='1'/><use href='#a'/></g><use id='b' href='#b'/>)svg");
    const auto strokes = All<KOVVectorImage::Stroke>(image);
    ASSERT_EQ(strokes.size(), 1u);
    EXPECT_EQ(strokes[0].pen.color, (KOVColor{0, 0, 0}));
    EXPECT_NEAR(strokes[0].pen.width, 2, 1e-9);
    EXPECT_THAT(image.skipped, ElementsAre("@import rules", "@media rules", "g.first .second .third .fourth\u2026",
                                           "use #a, which refers to itself", "use #b, which refers to itself"));
}

TEST(Svg, BadContentIsRefused)
{
    // 300 groups around one line, more than the 200 levels under the root that the XML reader
    // accepts.
    std::string nested = "<line x2='1'/>";
    for (int level = 0; level < 300; ++level)
        nested = "<g>" + nested + "</g>";
    // Each group uses the one before it twice, so the last stands for 2^39 copies of the first
    // while the file stays small. No group holds a shape, so the refusal can't depend on counting
    // what is drawn.
    std::string doubling = "<g id='0' a='" + std::string(10'000, 'a') + "'/>";
    for (int level = 1; level < 40; ++level) {
        const std::string use = "<use href='#" + std::to_string(level - 1) + "'/>";
        doubling += "<g id='" + std::to_string(level) + "'>" + use + use + "</g>";
    }

    // One path of 100 large curves, repeated by 300 uses, comes to more than 30,000 curves to draw
    // from a short file.
    std::string curves = "<path id='c' d='M0 0";
    for (int span = 0; span < 100; ++span)
        curves += "c0 1e6 1e6 1e6 1e6 0";
    curves += "'/>";
    for (int copy = 0; copy < 300; ++copy)
        curves += "<use href='#c'/>";

    // A million groups and the svg around them make one element more than a document may have.
    std::string crowded;
    for (int element = 0; element < 1'000'000; ++element)
        crowded += "<g/>";

    using enum KOVFileFault;
    // Each number in the 1e200 case is valid by itself, but their product overflows a double, so
    // results have to be checked as well as input. Numbers after Z and a lone x after L are
    // corrupt, since neither makes a complete command.
    const std::pair<std::string, KOVFileFault> cases[] = {{"", NothingToDraw},
                                                          {"<g><line></g><g/>", Corrupt},
                                                          {"<path d='M0 0L5'/>", Corrupt},
                                                          {"<path d='M0 0Z 5 5'/>", Corrupt},
                                                          {"<line x2='1' transform='spin(3)'/>", Corrupt},
                                                          {"<line x2='NaN'/>", BadNumber},
                                                          {"<line x2='1e999'/>", BadNumber},
                                                          {"<circle r='1e200' transform='scale(1e200)'/>", BadNumber},
                                                          {"<svg viewBox='0 0 1e-300 1e-300'/>", TooSmall},
                                                          {nested, TooComplex},
                                                          {curves, TooComplex},
                                                          {doubling, TooComplex},
                                                          {crowded, TooComplex}};
    // The label is cut to 60 characters because some of the bodies run to megabytes.
    for (const auto& [body, fault] : cases)
        EXPECT_EQ(FaultOf([&] { Read(body); }), fault) << body.substr(0, 60);
}

TEST(Svg, ARefusedFileCostsAtMostFourTimesItsBytes)
{
    // Elements as small as they come, each with something to decode, and an element of many attributes.
    const auto repeated = [](std::string_view piece, int count) {
        std::string pieces;
        for (int index = 0; index < count; ++index)
            pieces += piece;
        return pieces;
    };
    // The attribute names are all different, so nothing can be saved by storing a name once.
    std::string attributes = "<g";
    for (int index = 0; index < 1'000'000; ++index)
        attributes += " a" + std::to_string(index) + "='1'";
    attributes += "><line x1='NaN'/></g>";
    // A style sheet of many selectors, one of many selectors that share a rule of every property that is read, and
    // elements of many ids.
    std::string selectors = "<style>";
    for (int index = 0; index < 300'000; ++index)
        selectors += "s" + std::to_string(index) + ",";
    // The last selector has no comma and closes a list of 300,001.
    selectors += "s{fill:red}</style><line x1='NaN'/>";
    const std::string everything = "fill:red;stroke:blue;color:red;stroke-width:2;font-size:3px;font-family:a;"
                                   "font-weight:bold;font-style:italic;text-anchor:middle;dominant-baseline:middle;"
                                   "visibility:visible;display:inline;opacity:1;stroke-dasharray:1 2;fill-opacity:1;"
                                   "stroke-opacity:1";
    // 50,001 selectors share one block of 16 declarations. A copy for each selector would come to
    // some 800,000 declarations, far beyond the bound.
    std::string shared = "<style>";
    for (int index = 0; index < 50'000; ++index)
        shared += "s" + std::to_string(index) + ",";
    shared += "s{" + everything + "}</style><line x1='NaN'/>";
    std::string ids = "<line x1='NaN'/>";
    for (int index = 0; index < 999'990; ++index)
        ids += "<g id='" + std::to_string(index) + "'/>";

    using enum KOVFileFault;
    const std::pair<std::string, KOVFileFault> cases[] = {
        {"<line x1='NaN'/>" + repeated("<g/>\r", 999'990), BadNumber},
        {"<line x1='NaN'/>" + repeated("<g a='&amp;'/>", 999'990), BadNumber},
        {repeated("<g/>\r\n", 1'000'001), TooComplex},
        {attributes, BadNumber},
        {selectors, BadNumber},
        {shared, BadNumber},
        {ids, BadNumber}};
    for (const auto& [body, fault] : cases) {
        // Built before the measurement starts, so the file's own bytes don't count towards the
        // peak. The bound below is therefore 3 times the size, which makes 4 with the file itself.
        const std::string bytes = "<svg>" + body + "</svg>";
        std::optional<KOVFileFault> refused;
        // The fault is stored outside the measured work because HeapPeakOf returns just the
        // number.
        const auto peak = HeapPeakOf([&] { refused = FaultOf([&] { KOVReadSvg(bytes); }); });
        EXPECT_EQ(refused, fault) << body.substr(0, 60);
        if (peak) {
            // Beside the bytes themselves.
            EXPECT_LE(static_cast<double>(*peak), 3.0 * static_cast<double>(bytes.size())) << body.substr(0, 60);
        }
    }
}

} // namespace
