/*
 * Draws the symbols of tolerances and welds from lines, circles and filled arrow heads. Each table
 * entry pairs a symbol's name with a function that strokes it through a SymbolPen, in axes centred
 * on the symbol where 1 is half its size. DrawnSymbol::Draw puts these strokes in a bag of their
 * own, whose matrix brings them to size and place. Callers get the tables as spans and can look up
 * an entry by the character that stands for its name.
 */
#include "annotations/DrawnSymbols.h"

#include "drawing/EngineeringSymbols.h"
#include "visualisation/Representation.h"

#include <algorithm>

namespace host {

void SymbolPen::Line(KOVMathPoint2D from, KOVMathPoint2D to) const
{
    _bag.Add<KOV2DLineRep>(from, to);
}

void SymbolPen::Circle(KOVMathPoint2D centre, double radius) const
{
    _bag.Add<KOV2DCurveRep>(KOVMathArc2D{centre, radius});
}

void SymbolPen::HalfCircle(KOVMathPoint2D centre, double radius) const
{
    // The upper half, from angle 0 to pi, left open below.
    _bag.Add<KOV2DCurveRep>(KOVMathArc2D{centre, radius, 0, KOVPi});
}

void SymbolPen::Polygon(std::vector<KOVMathPoint2D> corners) const
{
    // The flag closes the outline, so callers don't repeat the first corner.
    _bag.Add<KOV2DCurveRep>(KOVMathPolyline2D{std::move(corners), true});
}

void SymbolPen::Arrow(KOVMathPoint2D from, KOVMathPoint2D to) const
{
    constexpr double headLength = 0.45;
    constexpr double headHalfWidth = 0.16;
    const KOVMathDirection2D along = to - from;
    const KOVMathVector2D across{-along.y, along.x};
    // The shaft ends where the head begins, and the tip lies exactly on the end point. The head is
    // measured in symbol units: at a half size of 2, it is 0.9 long.
    const KOVMathPoint2D base = to - along * headLength;
    Line(from, base);
    _bag.Add<KOV2DPolygonRep>(KOV2DPolygonRep::Ring{to, base + across * headHalfWidth, base - across * headHalfWidth});
}

void DrawnSymbol::Draw(KOV2DBagRep& bag, const KOVMathTransformation2D& placement, double halfSize) const
{
    auto& symbol = bag.Add<KOV2DBagRep>();
    // Scaling applies first, then the placement. With a half size of 2.5, the point {1, 1} lands
    // 2.5 right of and 2.5 above the symbol's centre, before the placement turns or moves it.
    symbol.SetMatrix(placement * KOVMathTransformation2D::Scaling(halfSize));
    draw(SymbolPen(symbol));
}

namespace {

/// Slanted at 60 degrees, as the lines of the symbols of cylindricity and parallelism are.
KOVMathPoint2D Slant(KOVMathPoint2D through, double along)
{
    // A negative length runs down the same slanted line, so a pair such as -1 and 1 has its middle
    // at the given point.
    return through + KOVMathVector2D::Polar(KOVPi / 3, along);
}

/// By their names, in the order in which the tolerance panel offers them.
const DrawnSymbol Characteristics[] = {
    {"<STRAIGHTNESS>",
     [](const SymbolPen& pen) {
         pen.Line({-1, 0}, {1, 0});
     }},
    {"<FLATNESS>",
     [](const SymbolPen& pen) {
         // The short sides rise 0.9 over 0.52, which is also a slant of about 60 degrees.
         pen.Polygon({{-1, -0.45}, {0.48, -0.45}, {1, 0.45}, {-0.48, 0.45}});
     }},
    {"<CIRCULARITY>", [](const SymbolPen& pen) { pen.Circle({}, 0.8); }},
    {"<CYLINDRICITY>",
     [](const SymbolPen& pen) {
         pen.Circle({}, 0.55);
         for (const double side : {-0.55, 0.55}) {
             // The radius at -30 degrees is perpendicular to a line at 60, so both lines just
             // touch the circle. The negative side gives the opposite point.
             const KOVMathPoint2D tangent = KOVMathPoint2D{} + KOVMathVector2D::Polar(-KOVPi / 6, side);
             pen.Line(Slant(tangent, -1), Slant(tangent, 1));
         }
     }},
    {"<LINEPROFILE>",
     [](const SymbolPen& pen) {
         // The centre is lowered so that the arc, from -0.4 up to 0.5, sits near the middle.
         pen.HalfCircle({0, -0.4}, 0.9);
     }},
    {"<SURFACEPROFILE>",
     [](const SymbolPen& pen) {
         pen.HalfCircle({0, -0.4}, 0.9);
         pen.Line({-0.9, -0.4}, {0.9, -0.4});
     }},
    {"<PARALLELISM>",
     [](const SymbolPen& pen) {
         for (const double x : {-0.35, 0.35})
             pen.Line(Slant({x, 0}, -0.95), Slant({x, 0}, 0.95));
     }},
    {"<PERPENDICULAR>",
     [](const SymbolPen& pen) {
         pen.Line({-0.9, -0.8}, {0.9, -0.8});
         pen.Line({0, -0.8}, {0, 0.9});
     }},
    {"<ANGULARITY>",
     [](const SymbolPen& pen) {
         pen.Line({-0.9, -0.6}, {0.9, -0.6});
         pen.Line({-0.9, -0.6}, KOVMathPoint2D{-0.9, -0.6} + KOVMathVector2D::Polar(KOVPi / 6, 1.9));
     }},
    {"<POSITION>",
     [](const SymbolPen& pen) {
         pen.Circle({}, 0.55);
         pen.Line({-1, 0}, {1, 0});
         pen.Line({0, -1}, {0, 1});
     }},
    {"<CONCENTRICITY>",
     [](const SymbolPen& pen) {
         pen.Circle({}, 0.85);
         pen.Circle({}, 0.45);
     }},
    {"<SYMMETRY>",
     [](const SymbolPen& pen) {
         pen.Line({-0.55, 0.55}, {0.55, 0.55});
         pen.Line({-1, 0}, {1, 0});
         pen.Line({-0.55, -0.55}, {0.55, -0.55});
     }},
    {"<CIRCULARRUNOUT>",
     [](const SymbolPen& pen) {
         pen.Arrow({-0.7, -0.7}, {0.7, 0.7});
     }},
    {"<TOTALRUNOUT>",
     [](const SymbolPen& pen) {
         // Reaches 1.15 to either side, beyond the square from -1 to 1 that the other symbols keep
         // to. The line joins the tails of the two arrows.
         pen.Line({-1.15, -0.65}, {-0.15, -0.65});
         pen.Arrow({-1.15, -0.65}, {0.15, 0.65});
         pen.Arrow({-0.15, -0.65}, {1.15, 0.65});
     }},
};

// WeldText takes the first entry whose character occurs in its text, so the order here settles
// which one wins.
const DrawnSymbol Welds[] = {
    // A right triangle, its upright leg on the left, its other leg on the reference line.
    {"<FILLETWELD>",
     [](const SymbolPen& pen) {
         // The lower leg lies at -1 because WeldText centres the symbol half a font size above the
         // reference line and draws it at that half size, which brings the leg down to 0.
         pen.Polygon({{-1, -1}, {1, -1}, {-1, 1}});
     }},
};

} // namespace

std::span<const DrawnSymbol> ToleranceCharacteristics()
{
    return Characteristics;
}

std::span<const DrawnSymbol> WeldSymbols()
{
    return Welds;
}

const DrawnSymbol* DrawnSymbolOf(std::span<const DrawnSymbol> symbols, const KOVUnicodeString& text)
{
    // The whole text must equal the character; one that merely contains it is not found.
    const auto found = std::ranges::find_if(
        symbols, [&](const DrawnSymbol& symbol) { return KOVDrwNamedSymbolCharacter(symbol.name) == text; });
    // Points into the caller's table, so it lasts as long as that table does.
    return found == symbols.end() ? nullptr : &*found;
}

} // namespace host
