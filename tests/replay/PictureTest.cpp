/*
 * Draws a few hand-built shapes as SVG text and looks for exact fragments in it. PictureOf puts
 * the shapes into a fresh viewer and draws them on a page 200 wide and 100 high. Sheet y points up
 * and SVG y down, so a sheet point (x, y) is expected at (x, 100 - y). What lies in a bag goes
 * through the bag's matrix first, so the expected numbers follow from placement, scale and that
 * flip.
 */
#include "Picture.h"
#include "visualisation/Viewer.h"

#include <gmock/gmock.h>

#include <iterator>
#include <numeric>
#include <sstream>

namespace {

using testing::HasSubstr;
using testing::Not;

std::string PictureOf(std::initializer_list<KOVHandle<KOVRep>> reps)
{
    KOVViewer viewer;
    for (const KOVHandle<KOVRep>& rep : reps)
        viewer.AddRep(rep);
    return DrawPicture(viewer, 200, 100);
}

TEST(Picture, AScaledViewKeepsItsLineWidthsAndYPointsUp)
{
    const auto view = KOVMake<KOV2DBagRep>();
    // With scale 4 at (10, 20), the line's end (5, 2.5) lands at (30, 30) on the sheet and so at y
    // 70 in the picture. The arc runs from (18, 80) to (10, 72) with radius 2 * 4 = 8. The line
    // width alone is not multiplied.
    view->SetMatrix(KOVMathTransformation2D::Placement({10, 20}, 0, 4));
    view->Add<KOV2DLineRep>(KOVMathPoint2D{0, 0}, KOVMathPoint2D{5, 2.5},
                            KOVGraphicAttributeSet{.thickness = KOVThickness::Thick});
    view->Add<KOV2DCurveRep>(KOVMathArc2D{{0, 0}, 2, 0, KOVHalfPi});

    const std::string picture = PictureOf({view});
    EXPECT_THAT(picture, HasSubstr(R"(d="M10 80L30 70" stroke="#000000" stroke-width="0.5")"));
    EXPECT_THAT(picture, HasSubstr(R"(d="M18 80A8 8 0 0 0 10 72")"));
}

TEST(Picture, NoTextCanBreakTheXml)
{
    // The markup characters are escaped; the control byte and the lone 0xFF, which is not valid
    // UTF-8, become one U+FFFD each.
    EXPECT_THAT(PictureOf({KOVMake<KOV2DTextRep>(KOVTextShape{"</text>&\x01\xFF Ø"})}),
                HasSubstr(">&lt;/text&gt;&amp;\uFFFD\uFFFD Ø</text>"));
}

TEST(Picture, AnImageLiesBehindWhatWasDrawnBeforeIt)
{
    const auto image = std::make_shared<KOVEncodedImage>(KOVEncodedImage{"image/png", "\x89PNG", ""});
    const std::string picture = PictureOf({KOVMake<KOV2DLineRep>(KOVMathPoint2D{0, 0}, KOVMathPoint2D{5, 5}),
                                           KOVMake<KOV2DImageRep>(image, KOVMathBox2D{{0, 0}, {10, 10}})});
    EXPECT_THAT(picture, HasSubstr("data:image/png;base64,iVBORw==\""));
    EXPECT_LT(picture.find("<image"), picture.find("<path"));
}

TEST(Picture, AClippedViewShowsOnlyWhatLiesInsideItsPolygon)
{
    const auto view = KOVMake<KOV2DBagRep>();
    view->SetMatrix(KOVMathTransformation2D::Placement({10, 20}, 0, 2));
    view->SetClip(KOVMathRegion2D{{{{0, 0}, {10, 0}, {10, 5}, {0, 5}}}});
    view->Add<KOV2DLineRep>(KOVMathPoint2D{-10, 2.5}, KOVMathPoint2D{20, 2.5});
    // EDGE starts inside the polygon and is drawn in the clip group; FAR starts at x 30, beyond
    // the polygon's right side at 10, and is left out.
    view->Add<KOV2DTextRep>(KOVTextShape{"EDGE", {8, 4}});
    view->Add<KOV2DTextRep>(KOVTextShape{"FAR", {30, 4}});
    const auto free = KOVMake<KOV2DLineRep>(KOVMathPoint2D{0, 50}, KOVMathPoint2D{100, 50});

    const std::string picture = PictureOf({view, free});
    EXPECT_THAT(picture,
                HasSubstr(R"(<clipPath id="clip1"><path d="M10 80L30 80L30 70L10 70Z" clip-rule="evenodd"/>)"));
    // The line is cut at the outline, and what crosses it is clipped by the renderer.
    EXPECT_THAT(picture, HasSubstr(R"svg(<g clip-path="url(#clip1)"><path d="M10 75L30 75")svg"));
    EXPECT_THAT(picture, HasSubstr(R"svg(<g clip-path="url(#clip1)"><text)svg"));
    EXPECT_THAT(picture, Not(HasSubstr(">FAR<")));
    // The newline before the path shows that the free line stands outside the clip group.
    EXPECT_THAT(picture, HasSubstr("\n<path d=\"M0 50L100 50\""));
}

TEST(Picture, ADashedLineBeginsAndEndsOnADashAndAClosedOneOnAWholePattern)
{
    const KOVGraphicAttributeSet hidden{.lineType = KOVLineType::Dashed}, chain{.lineType = KOVLineType::Chain};
    // A hole's hidden line, an extension of a center line, and a hidden circle.
    const std::tuple<KOVHandle<KOVRep>, double, bool> cases[] = {
        {KOVMake<KOV2DLineRep>(KOVMathPoint2D{0, 0}, KOVMathPoint2D{20, 0}, hidden), 20, false},
        {KOVMake<KOV2DLineRep>(KOVMathPoint2D{0, 0}, KOVMathPoint2D{3, 4}, chain), 5, false},
        {KOVMake<KOV2DCurveRep>(KOVMathArc2D{{50, 50}, 30}, hidden), 2 * KOVPi * 30, true}};
    for (const auto& [rep, length, closed] : cases) {
        SCOPED_TRACE(length);
        const std::string picture = PictureOf({rep});
        const std::string::size_type start = picture.find("stroke-dasharray=\"");
        ASSERT_NE(start, std::string::npos);
        // 18 is the length of the attribute text searched for, so the numbers start right behind
        // the opening quote.
        std::istringstream numbers(picture.substr(start + 18, picture.find('"', start + 18) - start - 18));
        std::vector<double> pattern{std::istream_iterator<double>(numbers), std::istream_iterator<double>()};
        ASSERT_FALSE(pattern.empty());
        const double period = std::accumulate(pattern.begin(), pattern.end(), 0.0);
        // An open line holds whole patterns plus one more first dash: a pattern of 2 and 1 on a
        // length of 20 gives (20 - 2) / 3 = 6. A closed line has no end to finish, so its whole
        // length is divided.
        const double patterns = (length - (closed ? 0 : pattern.front())) / period;
        EXPECT_NEAR(patterns, std::round(patterns), 0.01);
        // Zero patterns would pass the check above, so at least one is asked for.
        EXPECT_GE(std::round(patterns), 1);
    }
}

} // namespace
