#pragma once

#include "geometry/Curve.h"
#include "system/Strings.h"

#include <span>
#include <string_view>

class KOV2DBagRep;

namespace host {

/// Draws a symbol in axes whose unit is the symbol's half size.
class SymbolPen
{
public:
    explicit SymbolPen(KOV2DBagRep& bag) : _bag(bag) {}

    void Line(KOVMathPoint2D from, KOVMathPoint2D to) const;
    void Circle(KOVMathPoint2D centre, double radius) const;
    /// The upper half of a circle.
    void HalfCircle(KOVMathPoint2D centre, double radius) const;
    void Polygon(std::vector<KOVMathPoint2D> corners) const;
    /// A line with a filled head at `to`.
    void Arrow(KOVMathPoint2D from, KOVMathPoint2D to) const;

private:
    KOV2DBagRep& _bag;
};

/// A symbol that a text holds as its character, and that is drawn in strokes, as the drafting standards draw it,
/// rather than written.
struct DrawnSymbol
{
    /// The standard's name of the symbol, whose character the text holds.
    std::string_view name;
    void (*draw)(const SymbolPen&);

    /// Into a bag of its own in `bag`, whose axes `placement` leads to those of `bag`; the symbol's centre is at
    /// their origin, and `halfSize` is half its size in them.
    void Draw(KOV2DBagRep& bag, const KOVMathTransformation2D& placement, double halfSize) const;
};

/// The characteristics of geometric tolerances, drawn centred and about as high as their half size twice.
std::span<const DrawnSymbol> ToleranceCharacteristics();
/// The basic symbols of welds, each drawn standing on the reference line, which passes 1 below the centre. Every one
/// is that of a weld on one side of its joint, which is not symmetric.
std::span<const DrawnSymbol> WeldSymbols();

/// The one of the symbols whose character the text is; null for none.
const DrawnSymbol* DrawnSymbolOf(std::span<const DrawnSymbol> symbols, const KOVUnicodeString& text);

} // namespace host
