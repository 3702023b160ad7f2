/*
 * Feeds short plotter programs to the HP-GL reader and compares what comes out with expected
 * shapes, pens, skipped instructions or faults. Geometry is compared as text through Shapes, while
 * pens and fill colours are read from the primitives that All picks out. Read puts a millimetre
 * scale before the instructions; tests that call KOVReadHpgl directly work in plotter units, 40 to
 * the millimetre.
 */
#include "Images.h"

namespace {

/// A plot whose user units are millimetres.
KOVVectorImage Read(const std::string& instructions)
{
    // IP spans 4000 plotter units, which are 100 mm, and SC maps 0 to 100 onto them, so one user
    // unit is 1 mm.
    return KOVReadHpgl("IN;SP1;IP0,0,4000,4000;SC0,100,0,100;" + instructions);
}

TEST(Hpgl, InstructionsDrawTheirShapes)
{
    // Expected values are in millimetres whatever scale a case sets. SC0,10,0,10,1 on a 200 x 100
    // mm area keeps both axes alike at 10 mm a unit and centres the rest, so x starts at 50.
    // SC10,80,0,80,2 gives an origin and 80 plotter units to a user unit, so x 20 lands at (20 -
    // 10) * 2 = 20. Arcs are reported anticlockwise: the one drawn from 90 by -45 reads 45..90.
    const std::pair<const char*, const char*> cases[] = {
        {"PU10,10;PD20,10;PR0,5;PU5,0PD5 0;", "polyline 10,10 20,10 20,15; line 25,15 30,15"},
        {"pa10,10ci5ea20,30;", "circle 10,10 r5; polygon 10,10 20,10 20,30 10,30"},
        {"PA10,10;RR10,20;EP;", "fill 200; polygon 10,10 20,10 20,30 10,30"},
        {"PA20,10;PD;AA10,10,90;PR0,5;", "arc 10,10 r10 0..90; line 10,20 10,25"},
        {"PA20,10;AR-10,0,90;PD;AR0,-10,-45;", "arc 10,10 r10 45..90"},
        {"PA0,0;PD;AT10,10,20,0;", "arc 10,0 r10 0..180"},
        {"PA10,10;EW5,0,90;", "line 10,10 15,10; arc 10,10 r5 0..90; line 10,15 10,10"},
        {"PA10,10;PD;BR0,10,10,10,10,0;", "bezier 10,10 10,20 20,20 20,10"},
        {"PM0;PD20,0,20,20,0,20;PM1;PU5,5;PD10,5,10,10,5,10;PM2;FP;", "fill 400 25"},
        {"PM0;PD20,0,20,20;PM2;EP;", "polygon 0,0 20,0 20,20"},
        {"PE<=\xD3\xD3\xE7\xBF\xBF\xC4;", "polyline 10,10 30,10 30,8"},
        {"PE7>a<=G`G`_s;", "line 10,10 10,15"},
        {"PA10,10;SC;PD800,400;", "line 10,10 20,10"},
        {"IP0,0,8000,4000;SC0,10,0,10,1;PA0,0;PD10,10;", "line 50,0 150,100"},
        {"SC10,80,0,80,2;PA10,0;PD20,5;", "line 0,0 20,10"},
        {"PA-10,-10;PD0,0;", "line 0,0 10,10"},
        {"DT*;PA10,20;SI0.3,0.359;DI0,1;LBA;B\r\nC*", "'A;B' 10,20 h5 90; 'C' 17.18,20 h5 90"},
        {"PD5,0;SP0;PD9,9;", "line 0,0 5,0"},
        {"PD10,10;PU;SP0", "line 0,0 10,10"},
        {"PD10,10\nPU", "line 0,0 10,10"}};
    for (const auto& [instructions, shapes] : cases)
        EXPECT_EQ(Shapes(Read(instructions)), shapes) << instructions;
}

TEST(Hpgl, PensKeepTheirColoursAndWidths)
{
    // PW0.7,2 widens pen 2 alone, so the first stroke keeps the width of 0.35.
    const auto strokes = All<KOVVectorImage::Stroke>(Read("PW0.7,2;PC3,10,20,30;PD1,0;SP2;LT2;PD2,0;SP3;LT;PD3,0;"));
    ASSERT_EQ(strokes.size(), 3u);
    EXPECT_EQ(strokes[0].pen.width, 0.35);
    EXPECT_EQ(strokes[1].pen.width, 0.7);
    EXPECT_EQ(strokes[1].pen.color, (KOVColor{255, 0, 0}));
    EXPECT_EQ(strokes[1].pen.style, KOVPrintLineAttribute::Dashed);
    EXPECT_EQ(strokes[2].pen.color, (KOVColor{10, 20, 30}));
    EXPECT_EQ(strokes[2].pen.style, KOVPrintLineAttribute::Solid);
}

TEST(Hpgl, LineTypesThatTheFileDefinesKeepTheirDashes)
{
    // The scaling points are 141.4 mm apart, so that a pattern of 4 % is 5.66 mm long.
    const auto strokes = All<KOVVectorImage::Stroke>(Read(
        "UL8,50,50;LT8;PD1,0;UL8,10,90;LT8;PD2,0;UL8,20,10,5,10,5,10,5,35;LT8;PD3,0;UL8,50,50;LT8,1,1;PD4,0;UL8;LT8;"
        "PD5,0;UL8,50,50;DF;LT8;PD6,0;"));
    using enum KOVPrintLineAttribute;
    std::vector<KOVPrintLineAttribute> styles;
    for (const KOVVectorImage::Stroke& stroke : strokes)
        styles.push_back(stroke.pen.style);
    EXPECT_THAT(styles, testing::ElementsAre(Dashed, Dotted, Phantom, Dotted, Phantom, Phantom));
}

TEST(Hpgl, APlotutilsDrawingKeepsItsDashedAndDottedLines)
{
    const auto strokes = All<KOVVectorImage::Stroke>(KOVReadHpgl(BytesOf("dashed.gl2")));
    ASSERT_EQ(strokes.size(), 3u);
    EXPECT_EQ(strokes[0].pen.style, KOVPrintLineAttribute::Dashed);
    EXPECT_EQ(strokes[1].pen.style, KOVPrintLineAttribute::Dotted);
    EXPECT_EQ(strokes[2].pen.style, KOVPrintLineAttribute::Solid);
}

TEST(Hpgl, APrinterJobAroundThePlotIsPassedOverAndWhatIsSkippedIsNamed)
{
    // The literal is split after \x1B because the E that follows would be taken for another
    // hexadecimal digit.
    const KOVVectorImage image = KOVReadHpgl("\x1B%-12345X@PJL JOB\n\x1B"
                                             "E\x1B%0BIN;CO\"a;b\";IW0,0,9,9;PD40,0;PG;PD80,0;\x1B%0A");
    EXPECT_EQ(Shapes(image), "line 0,0 1,0");
    EXPECT_THAT(image.skipped, testing::ElementsAre("IW", "pages after the first"));
}

TEST(Hpgl, BadContentIsRefused)
{
    using enum KOVFileFault;
    // The terminator decides between two faults: PD5,5,6 may still go on and is truncated, whereas
    // PD5,5,6; is complete with an odd coordinate and is corrupt.
    const std::pair<const char*, KOVFileFault> cases[] = {
        {"PU5,5;", NothingToDraw},      {"PD5,5,6", Truncated},      {"PD5,5P", Truncated},
        {"PD5,5;P", Truncated},         {"LBnever ends", Truncated}, {"PM0;PD5,5;", Truncated},
        {"PD5,5,6;", Corrupt},          {"PD5,1e9;", Corrupt},       {"CI;", Corrupt},
        {"PD5,5;{}", Corrupt},          {"PE\xD3;", Corrupt},        {"SC0,0,0,0;PD5,5;", BadNumber},
        {"PD99999999999,0;", BadNumber}};
    for (const auto& [instructions, fault] : cases)
        EXPECT_EQ(FaultOf([&] { Read(instructions); }), fault) << instructions;
}

TEST(Hpgl, AShadedFillIsPaleAndAHatchedOneIsLeftOut)
{
    // The hatched 400 x 400 rectangle gives no fill, so the first one is 200 x 200 plotter units,
    // 5 x 5 mm or 25. Its 20 % shading leaves 80 % of 255, which is 204.
    const KOVVectorImage image = KOVReadHpgl("IN;FT3,40,45;RA400,400;FT10,20;RA200,200;FT;RA40,40;");
    EXPECT_EQ(Shapes(image), "fill 25; fill 1");
    EXPECT_EQ(All<KOVVectorImage::Fill>(image).at(0).color, (KOVColor{204, 204, 204}));
    EXPECT_THAT(image.skipped, testing::ElementsAre("FT"));
}

} // namespace
