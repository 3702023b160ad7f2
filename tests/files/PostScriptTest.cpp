/*
 * Runs small PostScript programs through the reader and checks the shapes, pens, texts and skipped
 * operators it reports, as well as how it refuses programs that reach for files, never end or find
 * no interpreter. Read wraps each program with a header and a millimetre scale and passes on a
 * time limit, which is generous unless a test shortens it.
 */
#include "Images.h"

#include <cstdlib>
#include <filesystem>

namespace {

using namespace std::chrono_literals;

/// A program whose user units are millimetres.
KOVVectorImage Read(const std::string& program, std::chrono::milliseconds timeLimit = 60s)
{
    // PostScript units are 1/72 inch, so 72 / 25.4 of them make a millimetre.
    return KOVReadPostScript("%!PS\n72 25.4 div dup scale " + program + "\n", timeLimit);
}

TEST(PostScript, WhatIsPaintedArrivesAsShapes)
{
    // The scale is set again after setpagedevice because that operator resets the transformation.
    // The page is 288 / 72 = 4 inches wide, hence 101.6 mm. The arc drawn clockwise from 200 to 30
    // is reported anticlockwise as 30..200, and what the program prints must not mix with the
    // shapes.
    const KOVVectorImage image = Read(R"ps(
        << /PageSize [288 144] >> setpagedevice 72 25.4 div dup scale
        /hole { newpath 5 0 360 arc stroke } bind def
        1 0 0 setrgbcolor 0.5 setlinewidth [4 1] 0 setdash 10 10 hole
        40 10 8 200 30 arcn stroke
        0 0 moveto 0 10 20 10 10 0 curveto stroke
        10 10 20 5 rectfill [0 0 4 4] rectstroke (noise) print
        gsave 50 20 translate 20 10 scale 2 1 8 [2 0 0 1 0 0] {<00ff>} image grestore
        0 0 100 100 rectclip
        /Times-Bold 4 selectfont 5 30 moveto 90 rotate (Hi) show
        showpage 0 0 9 9 rectfill showpage)ps");

    EXPECT_EQ(Shapes(image), "circle 10,10 r5; arc 40,10 r8 30..200; bezier 0,0 0,10 20,10 10,0; fill 100; "
                             "polygon 0,0 4,0 4,4 0,4; bitmap 50,20 70,30; 'Hi' 5,30 h4 90");
    EXPECT_NEAR(image.width, 101.6, 1e-6);
    const KOVVectorImage::Pen pen = All<KOVVectorImage::Stroke>(image).at(0).pen;
    EXPECT_EQ(pen.color, (KOVColor{255, 0, 0}));
    EXPECT_NEAR(pen.width, 0.5, 1e-4);
    EXPECT_EQ(pen.style, KOVPrintLineAttribute::Dashed);
    const KOVVectorImage::Text text = All<KOVVectorImage::Text>(image).at(0);
    EXPECT_TRUE(text.bold && text.typeface == KOVPrintTypeface::Dutch);
    EXPECT_THAT(image.skipped, testing::ElementsAre("pages after the first", "rectclip"));
}

TEST(PostScript, TextsAreReadThroughTheirFontsEncoding)
{
    // An octal escape takes three digits, so \35130 is the character \351 followed by "30".
    const KOVVectorImage image = Read(R"ps(
        0 0 moveto /Times-Roman 4 selectfont (\35130 \261 \256t) show /Symbol 4 selectfont (a\260) show)ps");
    EXPECT_THAT(All<KOVVectorImage::Text>(image),
                testing::ElementsAre(testing::Field(&KOVVectorImage::Text::characters, "Ø30 – ﬁt"),
                                     testing::Field(&KOVVectorImage::Text::characters, "α°")));
}

TEST(PostScript, OnlyWhatReachesThePageIsImportedAndAllOfIt)
{
    // Each prelude does something that must leave no mark: it redefines stroke, paints on a null
    // device, runs a glyph procedure just to measure it, or fails inside stopped. The line drawn
    // afterwards must be the whole result.
    const char* const preludes[] = {
        "true setglobal 1 dict begin /stroke /stroke load def false setglobal",
        "gsave nulldevice 0 0 5 5 rectfill grestore",
        "/Triangles << /FontType 3 /FontMatrix matrix /FontBBox [0 0 1 1] /Encoding StandardEncoding /BuildChar "
        "{ pop pop 1 0 setcharwidth 0 0 moveto 1 0 lineto 0 1 lineto fill } >> definefont setfont (A) stringwidth",
        "{ 5 glyphshow } stopped clear"};
    for (const std::string prelude : preludes)
        EXPECT_EQ(Shapes(Read(prelude + " 0 0 moveto 10 0 lineto stroke")), "line 0,0 10,0") << prelude;
}

TEST(PostScript, AProgramCannotTouchFilesOrRunForEver)
{
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "tarvelon-sandbox-probe";
    // The rectangle is painted first, so the fault comes from the file operator and not from an
    // empty page. Below, remove returns false when there was nothing to delete, which shows that
    // no file was created.
    EXPECT_EQ(FaultOf([&] { Read("0 0 9 9 rectfill (" + file.string() + ") (w) file"); }), KOVFileFault::Corrupt);
    EXPECT_FALSE(std::filesystem::remove(file));
    EXPECT_EQ(FaultOf([] { Read("{} loop", 300ms); }), KOVFileFault::TimedOut);
}

TEST(PostScript, AMissingInterpreterIsSaidToBeMissing)
{
    // Copied into a string because setenv may invalidate the pointer that getenv returns. The old
    // value has to be put back for the tests that run later in the same process.
    const std::string path = std::getenv("PATH");
    setenv("PATH", "/nowhere", 1);
    EXPECT_EQ(FaultOf([] { Read("0 0 9 9 rectfill"); }), KOVFileFault::GhostscriptMissing);
    setenv("PATH", path.c_str(), 1);
}

} // namespace
