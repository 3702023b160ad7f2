/*
 * Drives the print generator of a drawing device directly, without importing a file, and checks
 * which elements reach the drawing. The fixture begins a print on the active sheet; a test then
 * calls the generator and reads the resulting items back by kind. Colour, typeface and pen
 * position stay in the generator from one call to the next, so the order of calls within a test
 * matters. The first two tests build their own device, because they check how a print begins.
 */
#include "ImportTest.h"

#include "KOVDrawingDevice.h"
#include "drawing/AreaFill.h"
#include "drawing/TextProperties.h"
#include "files/Font.h"

namespace {

using namespace testing;
using Polygon = std::vector<KOVMathPoint2D>;

/// A sibling library that prints to the device with a reader of its own.
class DrawingDevice : public ImportTest
{
protected:
    // The base class is constructed before _device, which needs its panel. Generator()
    // dereferences what GetGenerator() returns, so the print has to begin before a test uses it.
    DrawingDevice() { _device.Begin({}); }
    KOVPrintGenerator& Generator() const { return *_device.GetGenerator(); }

private:
    KOVDrawingDevice _device{KOVDftEditorToolbox::GetActiveWorkingSheet(), 0, panel.Get()};
};

TEST_F(DrawingDevice, WithoutAViewItDoesNotBegin)
{
    KOVDrawingDevice device{KOVIView_var()};
    EXPECT_FALSE(device.Begin({}));
    // A failed Begin leaves no generator, so its result has to be tested before the generator is
    // used.
    EXPECT_EQ(device.GetGenerator(), nullptr);
    EXPECT_THAT(TakeFailedChecks(),
                ElementsAre(HasSubstr("precond : The target view"), HasSubstr("identify the target view")));
}

TEST_F(DrawingDevice, OnASheetItDrawsIntoTheViewThatIsCurrentWhenThePrintBegins)
{
    const KOVISheet_var sheet = KOVDftEditorToolbox::GetActiveWorkingSheet();
    KOVDrawingDevice device{sheet, 0, nullptr};
    // The current view changes after the device is built and before Begin. The line must land in
    // the background view, so the view can't be settled in the constructor.
    user->Declare([&] { sheet->SetCurrentView(sheet->GetBackgroundView()); });
    ASSERT_TRUE(device.Begin({}));
    device.GetGenerator()->DrvLineTo({5, 0});
    EXPECT_EQ(Only("line").view, "Background View");
}

TEST_F(DrawingDevice, WhatIsTooShortToDrawIsLeftOut)
{
    Generator().DrvLineTo({5, 0});
    // The pen already stands at (5, 0), so this line has no length.
    Generator().DrvLineTo({5, 0});
    // With true, the points are taken in pairs as separate segments: (0, 1) to (1, 1) and (0, 2)
    // to (1, 2). The fifth point has no partner and draws nothing.
    Generator().DrvDrawPolyline(Polygon{{0, 1}, {1, 1}, {0, 2}, {1, 2}, {0, 3}}, true);
    Generator().DrvDrawPolyline({}, false);
    // Three points are one short of a cubic segment.
    Generator().DrvDrawPolyBezier(Polygon{{0, 0}, {1, 1}, {2, 0}});
    // Two control points of order 2 need 2 + 2 = 4 knots, and three are given.
    Generator().DrvDrawNurbs(2, Polygon{{0, 0}, {1, 1}}, std::array{0.f, 0.f, 1.f}, 0, 1, {});
    Generator().DrvDrawBitmap({}, nullptr);
    // The sweep is 5e-8 short of a full turn, close enough to come out as a circle.
    Generator().DrvDrawArcCircle({}, 5, 1, 1 + KOVTwoPi - 5e-8, false);

    EXPECT_THAT(Points("line", "to"), ElementsAre(IsAt(5, 0), IsAt(1, 1), IsAt(1, 2)));
    EXPECT_EQ(All("circle").size(), 1u);
    EXPECT_EQ(All().size(), 4u);
    EXPECT_THAT(panel->values, ElementsAre(1, 2, 4));
}

TEST_F(DrawingDevice, ColoursStartBlackAndIndicesOutsideTheTableAreIgnored)
{
    Generator().DrvLineTo({1, 0});
    Generator().DrvDefineColor(255, 1, 0.5, 0);
    Generator().DrvSelectDrawColor(255);
    // These are the nearest indices outside the table of 0 to 255. Selecting them leaves colour
    // 255 in use, as the second line shows.
    for (const int index : {-1, 256}) {
        Generator().DrvDefineColor(index, 0, 1, 0);
        Generator().DrvSelectDrawColor(index);
        Generator().DrvSelectFillColor(index);
    }
    Generator().DrvLineTo({2, 0});
    Generator().DrvDrawArcCircle({}, 10, 0, KOVTwoPi, true);

    EXPECT_EQ(LookOf(All("line").at(0)).color, KOVColors::Black);
    // Half intensity gives 0.5 * 255 = 127.5, which is cut to 127 and not rounded up.
    EXPECT_EQ(LookOf(All("line").at(1)).color, (KOVColor{255, 127, 0}));
    EXPECT_NEAR(Only("areaFill").Number("area"), 100 * KOVPi, 1);
}

TEST_F(DrawingDevice, BeziersKeepTheirOnCurvePointsAndOnlyTheyCanBeMadeRed)
{
    const Variable debug("DEBUG_SPLINE");
    // Seven points make two cubic segments that share (3, 1). Those at positions 0, 3 and 6 lie on
    // the curve; the others are control points.
    Generator().DrvDrawPolyBezier(Polygon{{0, 0}, {9, 9}, {9, 9}, {3, 1}, {9, 9}, {9, 9}, {6, 0}});
    EXPECT_THAT(Points("point", "at"), ElementsAre(IsAt(0, 0), IsAt(3, 1), IsAt(6, 0)));
    EXPECT_EQ(LookOf(All("point").at(0)).symbol, KOVSymbol::SmallDot);
    EXPECT_EQ(LookOf(Only("spline")).color, KOVColors::Red);

    // DEBUG_SPLINE is still set, so the black colour below shows that sampled curves ignore it.
    Generator().DrvDrawNurbs(2, Polygon{{0, 0}, {8, 0}}, std::array{0.f, 0.f, 1.f, 1.f}, 0, 1, {});
    const Item sampled = All("spline").at(1);
    EXPECT_THAT(sampled.Points("points"), ElementsAre(IsAt(0, 0), IsAt(2, 0), IsAt(4, 0), IsAt(6, 0), IsAt(8, 0)));
    EXPECT_EQ(LookOf(sampled).color, KOVColors::Black);
}

TEST_F(DrawingDevice, ASplineThatTheCallerBuiltThroughTheEndsIsTakenAsItStandsAndNoOther)
{
    const Polygon bezier{{0, 0}, {9, 9}, {9, 9}, {3, 1}, {9, 9}, {9, 9}, {6, 0}};
    // This spline meets the Bezier curve at (0, 0), (3, 1) and (6, 0) but bends differently in
    // between, so the result tells which of the two was used.
    const KOVMathSpline2D offered =
        KOVMathSpline2D::FromControlPoints({{0, 0}, {0, 5}, {3, 6}, {3, 1}, {3, -4}, {6, -4}, {6, 0}});
    const KOVMathSpline2D elsewhere = KOVMathSpline2D::FromControlPoints({{0, 0}, {1, 1}, {2, 2}, {3, 3}});
    for (const KOVMathSpline2D& spline : {offered, elsewhere}) {
        // An offer has to precede the curve it is meant for. The second one ends at (3, 3) and
        // doesn't fit, so that curve is built through the three on-curve points instead.
        Generator().OfferSpline(spline);
        Generator().DrvDrawPolyBezier(bezier);
    }
    const auto curves = All("spline");
    ASSERT_EQ(curves.size(), 2u);
    EXPECT_EQ(PUXCurve2D_var(curves[0].object)->GetCurve(), KOVMathCurve2D(offered));
    EXPECT_EQ(PUXCurve2D_var(curves[1].object)->GetCurve(), KOVMathCurve2D(KOVMathSpline2D({{0, 0}, {3, 1}, {6, 0}})));
}

TEST_F(DrawingDevice, ARationalCurveIsSampledUpToItsLastKnot)
{
    const std::array knots{0.f, 0.f, 0.f, 3.f, 3.f, 3.f};
    // With half-open knot spans the base would be 0 at the last knot and the final sample would be
    // lost. The last span therefore includes its end: 1 at parameter 3, but 0 at 3.01.
    EXPECT_EQ(KOVPrintGenerator::ComputeBSplineBase(2, 3, 3, knots), 1);
    EXPECT_EQ(KOVPrintGenerator::ComputeBSplineBase(2, 3, 3.01, knots), 0);

    // The middle weight of sqrt(0.5) makes the curve a quarter circle of radius 100. With equal
    // weights its midpoint would be (75, 75), about 106 from the origin.
    Generator().DrvDrawNurbs(3, Polygon{{100, 0}, {100, 100}, {0, 100}}, knots, 0, 3,
                             std::array{1.f, std::sqrt(0.5f), 1.f});
    const Polygon points = Only("spline").Points("points");
    ASSERT_EQ(points.size(), 11u);
    EXPECT_THAT(points.back(), IsAt(0, 100));
    for (const KOVMathPoint2D point : points)
        EXPECT_NEAR(point.AsVector().Norm(), 100, 1e-4);
}

TEST_F(DrawingDevice, ARegionJoinsTheAreaOfTheRegionThatEnclosesItWhereverThatIsListed)
{
    const Polygon hole{{2, 2}, {4, 2}, {4, 4}};
    const Polygon strip{{20, 0}, {30, 0}, {30, 1}, {20, 1}};
    const Polygon outer{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    const Polygon otherHole{{6, 6}, {8, 6}, {8, 8}};
    const Polygon overlapping{{8, 8}, {12, 8}, {12, 12}, {8, 12}};
    // The empty and the one-point contours are dropped. The last contour shares the square from
    // (8, 8) to (10, 10) with outer but reaches to (12, 12), so it isn't enclosed and gets an area
    // of its own.
    Generator().DrvFillArea(std::array{Polygon{}, hole, strip, Polygon{{5, 5}}, outer, otherHole, overlapping});

    std::vector<std::vector<Polygon>> areas;
    for (const Item& item : All("areaFill"))
        areas.push_back(KOVIDrwAreaFill_var(item.object)->GetRegion().contours);
    EXPECT_THAT(areas, ElementsAre(ElementsAre(strip), ElementsAre(outer, hole, otherHole), ElementsAre(overlapping)));
}

TEST_F(DrawingDevice, TypefacesAreChosenByWeightAndSlantAndSansSerifIsSubstituted)
{
    using enum KOVPrintTextAttribute;
    const auto written = [&] {
        Generator().DrvDrawText({}, "A");
        return KOVIDrwTextProperties_var(All("text").back().object)->GetTextStyle();
    };
    EXPECT_EQ(written().fontName, "Courier10 BT");

    Generator().DrvSetTextAttribute(Weight, 26);
    Generator().DrvSetTextAttribute(Slant, 372);
    // Code 16 has to stay last: it is still the typeface when written() runs below, where the text
    // comes out as Courier10 BT although the current font is SwissBI.pfb.
    const std::pair<float, const char*> files[] = {{11, "Coure.pfb"}, {12, "CoureBI.pfb"}, {14, "DutchBI.pfb"},
                                                   {15, "SymbP.pfb"}, {22, "SymbP.pfb"},   {16, "SwissBI.pfb"}};
    for (const auto& [code, file] : files) {
        Generator().DrvSetTextAttribute(Typeface, code);
        EXPECT_EQ(Generator().GetCurrentFont()->fileName, file);
    }

    Generator().DrvSetTextAttribute(Height, 10);
    Generator().DrvSetTextAttribute(Alignment, 34);
    Generator().DrvSetTextAttribute(Alignment, 40);
    const KOVDrwTextStyle style = written();
    EXPECT_EQ(style.fontName, "Courier10 BT");
    EXPECT_TRUE(style.bold && style.italic);
    EXPECT_NEAR(style.fontSize, 7.18, 1e-6);
    EXPECT_EQ(style.slant, 12);
    EXPECT_EQ(style.anchor, KOVDrwAnchorPoint::HalfCenter);

    Generator().SetCurrentFont(KOVFont::sGetFont("Simplex.font"));
    EXPECT_EQ(written().fontName, "Simplex");
}

} // namespace
