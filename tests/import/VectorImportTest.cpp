/*
 * Imports SVG, CGM, HPGL/2 and PostScript files and checks the geometry, text, line styles and
 * messages that result, as well as the file box and the progress panel. Inputs are sample files of
 * the project or short strings written to the fixture's folder, and results are read back from the
 * drawing by kind of item. SVG measures y downwards and the drawing upwards, so expected heights
 * are mirrored against the SVG text. In the loops, Restart clears what the previous import left,
 * and Only depends on that to find a single item.
 */
#include "ImportTest.h"
#include "dialog/FileBox.h"
#include "dialog/User.h"
#include "drawing/Annotation.h"
#include "drawing/TextProperties.h"
#include "system/Log.h"

#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace testing;
using VectorImport = ImportTest;

TEST_F(VectorImport, OneFigureComesOutTheSameFromAllFourFormats)
{
    // figure.pic, in millimetres from the circle's centre.
    constexpr double tolerance = 0.2;
    const KOVMathCurve2D frame = KOVMathPolyline2D{{{-25.4, -25.4}, {76.2, -25.4}, {76.2, 25.4}, {-25.4, 25.4}}, true};
    const KOVMathCurve2D circle = KOVMathArc2D{{0, 0}, 12.7};
    const KOVMathCurve2D arc = KOVMathArc2D{{50.8, 0}, 12.7, 0, KOVHalfPi};
    const KOVMathBox2D lettering{{44, -17.5}, {57.5, -13}};

    for (const std::string extension : {"svg", "cgm", "gl2", "ps"}) {
        SCOPED_TRACE(extension);
        Restart();
        Import(ProjectPath("tests/files/data/figure." + extension));
        // The formats may place the figure at different spots. Moving the circle's centre to the
        // origin brings the geometry to where the expected curves are defined.
        const auto fromCentre = KOVMathTransformation2D::Translation(-Only("circle").Point("centre").AsVector());

        // The plot file holds the letters as strokes; PostScript, the arc as a polyline.
        std::vector<KOVMathCurve2D> curves;
        KOVMathBox2D letters;
        for (const Item& item : All()) {
            const PUXCurve2D_var curve = item.object;
            // Items that aren't curves, such as text, give null and are passed over. A curve that
            // lies wholly in the lettering box is a stroke of a letter, and is kept out of the
            // curves compared below.
            if (curve && lettering.Contains((fromCentre * curve->GetCurve()).BoundingBox()))
                letters.Add((fromCentre * curve->GetCurve()).BoundingBox());
            else if (curve)
                curves.push_back(fromCentre * curve->GetCurve());
        }
        ASSERT_EQ(curves.size(), 3u);
        // Curves are matched by position, so the figure has to arrive in the order frame, circle,
        // arc.
        for (std::size_t index = 0; const KOVMathCurve2D& expected : {frame, circle, arc}) {
            const KOVMathCurve2D& curve = curves[index++];
            // Distances are taken both ways. The first loop finds parts that are missing from the
            // import; the second finds extra ones, such as an arc that runs on to a full circle.
            for (const KOVMathPoint2D point : expected.Tessellate(0.01))
                EXPECT_LT(curve.DistanceTo(point), tolerance);
            for (const KOVMathPoint2D point : curve.Tessellate(0.01))
                EXPECT_LT(expected.DistanceTo(point), tolerance);
        }

        if (extension == "gl2") {
            EXPECT_THAT(letters.Centre(), IsAt(50.8, -15.2, tolerance));
        } else {
            const Item text = Only("text");
            EXPECT_EQ(text.Text("text"), "PLATE");
            EXPECT_TRUE(lettering.Contains(fromCentre * KOVIDrwAnnotation_var(text.object)->GetPosition()));
            EXPECT_NEAR(KOVIDrwAnnotation_var(text.object)->GetAngle(), 0, 1e-6);
            EXPECT_NEAR(KOVIDrwTextProperties_var(text.object)->GetFontSize(), 2.53, 0.01);
        }
        EXPECT_THAT(All("areaFill"), IsEmpty());
        EXPECT_THAT(MessageKeys(), IsEmpty());
    }
}

TEST_F(VectorImport, APageLargerThanTheSheetIsFittedIntoASquareUnlessToldNotTo)
{
    const auto importedLength = [&](int width, int height) {
        Restart();
        // The line runs along the bottom edge of the page. Its start at (0, 0) shows that the
        // lower left corner becomes the origin, whether or not the page is scaled.
        ImportSvg(width, height, "<line y1='100%' x2='100%' y2='100%'/>");
        EXPECT_THAT(Only("line").Point("from"), IsAt(0, 0));
        return Only("line").Point("to").x;
    };
    // The longer side is brought to 297 and the other follows: 1000 by 500 is scaled by 0.297, and
    // 100 by 594 by 0.5, which turns 100 into 50. A page of 420 by 297 keeps its size although 420
    // exceeds 297, so the square is used for scaling but not to decide whether to scale.
    EXPECT_NEAR(importedLength(1000, 500), 297, 1e-6);
    EXPECT_NEAR(importedLength(100, 594), 50, 1e-6);
    EXPECT_NEAR(importedLength(420, 297), 420, 1e-6);
    EXPECT_NEAR(importedLength(200, 100), 200, 1e-6);

    // Declared after the four checks above, because it holds until the end of the test and would
    // change their lengths.
    const Variable keepScale("CGM_IMPORT_SCALEMODE");
    EXPECT_NEAR(importedLength(1000, 500), 1000, 1e-6);
}

TEST_F(VectorImport, ThePictureGoesIntoTheActiveViewWithItsPensAndIsUndoneAsOne)
{
    // The scale and angle are the view's own. Points below are expected in view coordinates,
    // without either, while the angle of the text includes the 30 degrees.
    Play("view front 100 50 scale 2 angle 30");
    ImportSvg(100, 100, R"svg(
        <ellipse cx="50" cy="40" rx="5" ry="20" stroke="#8001ff" stroke-width="0.68" stroke-dasharray="4 1"/>
        <path fill="red" stroke="none" d="M5 5h5v5h-5zM0 0h20v20H0zM30 0h10v10H30z"/>
        <image x="60" y="60" width="30" height="10"/>
        <text x="5" y="90" font-size="10" font-family="Times" font-style="italic" text-anchor="end" fill="blue">A</text>)svg");

    const Item ellipse = Only("ellipse");
    EXPECT_EQ(ellipse.view, "front");
    // The page is 100 high, so cy = 40 becomes y = 60. Adding the radii gives 50 + 5 = 55 and 60 +
    // 20 = 80.
    EXPECT_THAT(PUXCurve2D_var(ellipse.object)->GetCurve().BoundingBox().max, IsAt(55, 80));
    EXPECT_EQ(LookOf(ellipse).color, (KOVColor{0x80, 0x01, 0xFF}));
    EXPECT_EQ(LookOf(ellipse).lineType, KOVLineType::Dashed);
    EXPECT_DOUBLE_EQ(KOVGetMMThickness(*LookOf(ellipse).width), 0.7);
    // The 5 by 5 square lies within the 20 by 20 one and is cut out of it: 400 - 25 = 375. The
    // third square stands apart, with 100.
    EXPECT_THAT(Numbers("areaFill", "area"), ElementsAre(DoubleNear(375, 1e-6), DoubleNear(100, 1e-6)));
    // The image is drawn as the outline of its box. Its range of 60 to 70 in y becomes 30 to 40.
    EXPECT_THAT(Points("line", "from"), ElementsAre(IsAt(60, 30), IsAt(90, 30), IsAt(90, 40), IsAt(60, 40)));

    const Item text = Only("text");
    const KOVDrwTextStyle style = KOVIDrwTextProperties_var(text.object)->GetTextStyle();
    EXPECT_EQ(style.fontName, "Dutch801 BT");
    EXPECT_TRUE(style.italic && !style.bold);
    EXPECT_EQ(style.anchor, KOVDrwAnchorPoint::BaseRight);
    EXPECT_NEAR(KOVIDrwAnnotation_var(text.object)->GetAngle(), KOVToRadians(30), 1e-6);
    EXPECT_EQ(LookOf(text).color, (KOVColor{0, 0, 255}));

    // The view declared by the script has no entry in this list, so a single undo takes back the
    // whole picture and nothing else.
    EXPECT_THAT(UndoTitles(), ElementsAre("Import"));
    Play("undo");
    EXPECT_THAT(All(), IsEmpty());
    Play("redo");
    // One ellipse, two areas, four lines for the image and one text.
    EXPECT_EQ(All().size(), 8u);
}

TEST_F(VectorImport, ASplineFollowsItsBezierCurveWithinATwentiethOfAMillimetre)
{
    // A plain arch, a curve with a cusp at (50, 75), a loop that closes on its start, and a long
    // segment joined to one that is only 2 high. The last three strain a spline that passes
    // through few points.
    const std::vector<KOVMathPoint2D> curves[] = {{{0, 0}, {0, 200}, {280, 200}, {280, 0}},
                                                  {{0, 0}, {100, 100}, {0, 100}, {100, 0}},
                                                  {{50, 50}, {200, 150}, {-100, 150}, {50, 50}},
                                                  {{0, 0}, {100, 1}, {200, 0}, {280, 0}, {281, 0}, {281, 2}, {280, 2}}};
    for (const std::vector<KOVMathPoint2D>& points : curves) {
        std::string data;
        // The first point is appended while data is still empty and is followed by C, which starts
        // the Bezier part of the path. y is mirrored in the page height of 200, so the import
        // brings back the original points.
        for (const KOVMathPoint2D point : points)
            data += std::to_string(point.x) + " " + std::to_string(200 - point.y) + (data.empty() ? "C" : " ");
        SCOPED_TRACE(data);
        Restart();
        ImportSvg(300, 200, "<path d='M" + data + "'/>");

        const KOVMathCurve2D exact = KOVMathSpline2D::FromControlPoints(points);
        const KOVMathCurve2D spline = PUXCurve2D_var(Only("spline").object)->GetCurve();
        for (const KOVMathPoint2D point : exact.Tessellate(0.005))
            EXPECT_LT(spline.DistanceTo(point), 0.05);
        for (const KOVMathPoint2D point : spline.Tessellate(0.005))
            EXPECT_LT(exact.DistanceTo(point), 0.05);
        // Accuracy could be had by adding ever more points, so their number is limited too.
        EXPECT_LT(All("point").size(), 60u);
    }
}

TEST_F(VectorImport, APlotutilsDrawingArrivesWithItsDashedAndDottedLines)
{
    Import(ProjectPath("tests/files/data/dashed.gl2"));
    std::vector<std::pair<double, KOVLineType>> lines;
    // An item without a line type counts as solid. The pairs are then sorted by height, which
    // makes the check independent of the drawing order.
    for (const Item& line : All("line"))
        lines.emplace_back(line.Point("from").y, LookOf(line).lineType.value_or(KOVLineType::Solid));
    std::ranges::sort(lines);
    EXPECT_THAT(lines,
                ElementsAre(Pair(_, KOVLineType::Dashed), Pair(_, KOVLineType::Dotted), Pair(_, KOVLineType::Solid)));
    EXPECT_THAT(KOVLog::Get().messages, IsEmpty());
}

TEST_F(VectorImport, ABadFileGetsOneMessageAndLeavesTheDrawingAlone)
{
    // Some files hold something drawable ahead of the fault, such as the first rect of c.svg or
    // the rectfill of e.ps. None of it may reach the drawing, nor may an undo entry remain: a
    // corrupt file is refused as a whole.
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"a.cgm", "", "a.cgm was not imported: it is empty."},
        {"b.ps", "<svg/>", "b.ps was not imported: it is not a PostScript file."},
        {"c.svg", "<svg><rect width='9' height='9'/><rect wi", "c.svg was not imported: it is cut short."},
        {"c.svg", "<svg>\n<g>\n</svg>", "c.svg was not imported: it is corrupt (line 3)."},
        {"d.gl2", "IN;PD400,400;CI;", "d.gl2 was not imported: it is corrupt (CI)."},
        {"d.gl2", "IN;PD400,4e9;", "d.gl2 was not imported: it is corrupt (PD)."},
        {"h.svg", "<svg width='9' height='9' viewBox='0 0 1e-300 1e-300'><line x2='1'/></svg>",
         "h.svg was not imported: it holds a size too small to be drawn (viewBox)."},
        {"e.ps", "%!\n0 0 9 9 rectfill oops\n", "e.ps was not imported: it is corrupt (undefined in oops)."},
        {"f.dxf", "0", "f.dxf was not imported: this host can't insert DXF or DWG files."},
        {"g.dwg", "0", "g.dwg was not imported: this host can't insert DXF or DWG files."}};
    for (const auto& [name, content, message] : cases) {
        Restart();
        Import(name, content);
        EXPECT_THAT(KOVLog::Get().messages, ElementsAre(Field(&KOVShownMessage::text, message)));
        EXPECT_THAT(All(), IsEmpty()) << name;
        EXPECT_THAT(UndoTitles(), IsEmpty()) << name;
    }
}

TEST_F(VectorImport, WhatIsSkippedIsNamedInOneMessage)
{
    // The two video elements are named once in the message, and the line is drawn without its
    // marker.
    ImportSvg(10, 10,
              "<style>@media (prefers-color-scheme: dark) { line { stroke: white } }</style>"
              "<line x2='5' marker-end='url(#a)'/><video/><video/>");
    EXPECT_THAT(KOVLog::Get().messages,
                ElementsAre(Field(&KOVShownMessage::text,
                                  "picture.svg was imported without: @media rules, marker-end, video.")));
    EXPECT_EQ(All("line").size(), 1u);
}

TEST_F(VectorImport, AMissingFileOrWhatIsNoFileIsReportedAndAnUnknownExtensionImportsNothing)
{
    Import(ProjectPath("tests/import/absent.svg"));
    EXPECT_THAT(MessageKeys(), ElementsAre("ERR_0002"));
    EXPECT_THAT(KOVLog::Get().messages.at(0).text, HasSubstr("absent.svg"));

    const std::filesystem::path pipe =
        std::filesystem::temp_directory_path() / ("tarvelon-" + std::to_string(getpid()));
    // Opening a pipe for reading normally waits for a writer. An import that opened the path
    // before looking at what it is would hang in this loop.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    for (const std::filesystem::path& path : {ProjectPath("tests/import"), pipe, std::filesystem::path("/dev/null")}) {
        Restart();
        Import(path);
        EXPECT_THAT(MessageKeys(), ElementsAre("NotAFile"));
        EXPECT_EQ(KOVLog::Get().messages.at(0).text, path.string() + " is not a regular file: a folder, a device or a "
                                                                     "pipe can't be imported.");
    }
    // The pipe lies outside the fixture's folder, so the destructor wouldn't remove it.
    std::filesystem::remove(pipe);

    // The case of an extension counts: SVG isn't taken for svg, so a valid picture draws nothing.
    Import("upper.SVG", "<svg><rect width='9' height='9'/></svg>");
    EXPECT_THAT(TakeFailedChecks(), ElementsAre(HasSubstr("Unsupported format")));
    EXPECT_THAT(All(), IsEmpty());
}

TEST_F(VectorImport, TheBoxOffersDxfAndDwgOnlyAtAScaleFactorOfOneAndCanBeLeft)
{
    // Starts the command and leaves its box open, so the caller has to close it before going on.
    const auto labels = [&] {
        Play("start KOVImportCmd");
        std::vector<std::string> found;
        for (const auto& filter : dynamic_cast<KOVIWepDialogBox&>(*KOVDlgUser::GetWindows().at(0)).GetFilters())
            found.push_back(filter.label);
        return found;
    };
    EXPECT_THAT(labels(), ElementsAre("kelvo (*.kelvo)", "dwg (*.dwg)", "dxf (*.dxf)", "cgm (*.cgm)", "ps (*.ps)",
                                      "hpgl2 (*.gl2)", "svg (*.svg)"));
    Play("press cancel");
    EXPECT_FALSE(IsRunning() || KOVDlgUser::IsFileBoxOpen());

    // A difference of 1e-7 from 1 is enough to take dwg and dxf off the list.
    Play("set DraftingOptions ScaleFactor 1.0000001");
    EXPECT_THAT(labels(), ElementsAre("kelvo (*.kelvo)", "cgm (*.cgm)", "ps (*.ps)", "hpgl2 (*.gl2)", "svg (*.svg)"));
    Play("escape");
    EXPECT_FALSE(IsRunning() || KOVDlgUser::IsFileBoxOpen());
}

TEST_F(VectorImport, ProgressFollowsTheFileSizeAndAnInterruptedTaskDrawsNothing)
{
    std::string plot = "IN;CI40;CI80;CI120;CI160;CI200;";
    // Blanks bring the plot to 300 bytes, which count as four elements of 75 bytes. The circles
    // thus advance the panel by 25 each, up to 75. The fourth and fifth both report 95, since the
    // value is held there when there are more elements than the size suggests.
    plot.resize(4 * 75, ' ');
    Import("rings.gl2", plot);
    EXPECT_EQ(panel->title, "Importing HPGL/2");
    EXPECT_EQ(panel->object, "Sheet.1");
    EXPECT_THAT(panel->values, ElementsAre(25, 50, 75, 95, 95));

    Restart();
    // Set before the import starts, so the task finds itself interrupted from the outset.
    panel->interrupted = true;
    Import("rings.gl2", plot);
    EXPECT_THAT(All(), IsEmpty());
}

} // namespace
