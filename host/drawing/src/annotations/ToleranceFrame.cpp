#include "annotations/ToleranceFrame.h"

#include "annotations/TextLayout.h"
#include "drawing/EngineeringSymbols.h"
#include "visualisation/Representation.h"

#include <utility>

namespace host {
namespace {

// As shares of the font size: a frame's row is twice as high as its letters, and a symbol about as high as they are.
constexpr double RowHeight = 2;
constexpr double TextMargin = 0.5;
constexpr double SymbolHalfSize = 0.6;

/// Draws a characteristic's symbol in axes whose unit is the symbol's half size, at the centre of its compartment.
class SymbolPen
{
public:
    explicit SymbolPen(KOV2DBagRep& bag) : _bag(bag) {}

    void Line(KOVMathPoint2D from, KOVMathPoint2D to) const { _bag.Add<KOV2DLineRep>(from, to); }
    void Circle(KOVMathPoint2D centre, double radius) const { _bag.Add<KOV2DCurveRep>(KOVMathArc2D{centre, radius}); }
    /// The upper half of a circle.
    void HalfCircle(KOVMathPoint2D centre, double radius) const
    {
        _bag.Add<KOV2DCurveRep>(KOVMathArc2D{centre, radius, 0, KOVPi});
    }
    void Polygon(std::vector<KOVMathPoint2D> corners) const
    {
        _bag.Add<KOV2DCurveRep>(KOVMathPolyline2D{std::move(corners), true});
    }
    /// A line with a filled head at `to`.
    void Arrow(KOVMathPoint2D from, KOVMathPoint2D to) const
    {
        constexpr double headLength = 0.45;
        constexpr double headHalfWidth = 0.16;
        const KOVMathDirection2D along = to - from;
        const KOVMathVector2D across{-along.y, along.x};
        const KOVMathPoint2D base = to - along * headLength;
        Line(from, base);
        _bag.Add<KOV2DPolygonRep>(
            KOV2DPolygonRep::Ring{to, base + across * headHalfWidth, base - across * headHalfWidth});
    }

private:
    KOV2DBagRep& _bag;
};

/// Slanted at 60 degrees, as the lines of the symbols of cylindricity and parallelism are.
KOVMathPoint2D Slant(KOVMathPoint2D through, double along)
{
    return through + KOVMathVector2D::Polar(KOVPi / 3, along);
}

struct Characteristic
{
    /// The standard's name of its symbol, whose character the text holds.
    std::string_view name;
    void (*draw)(const SymbolPen&);
};

/// The characteristics by their symbols' names, each drawn as the drafting standards draw it.
const Characteristic Characteristics[] = {
    {"<STRAIGHTNESS>",
     [](const SymbolPen& pen) {
         pen.Line({-1, 0}, {1, 0});
     }},
    {"<FLATNESS>",
     [](const SymbolPen& pen) {
         pen.Polygon({{-1, -0.45}, {0.48, -0.45}, {1, 0.45}, {-0.48, 0.45}});
     }},
    {"<CIRCULARITY>", [](const SymbolPen& pen) { pen.Circle({}, 0.8); }},
    {"<CYLINDRICITY>",
     [](const SymbolPen& pen) {
         pen.Circle({}, 0.55);
         for (const double side : {-0.55, 0.55}) {
             const KOVMathPoint2D tangent = KOVMathPoint2D{} + KOVMathVector2D::Polar(-KOVPi / 6, side);
             pen.Line(Slant(tangent, -1), Slant(tangent, 1));
         }
     }},
    {"<LINEPROFILE>",
     [](const SymbolPen& pen) {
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
         pen.Line({-1.15, -0.65}, {-0.15, -0.65});
         pen.Arrow({-1.15, -0.65}, {0.15, 0.65});
         pen.Arrow({-0.15, -0.65}, {1.15, 0.65});
     }},
};

std::optional<std::size_t> CharacteristicOf(const KOVUnicodeString& text)
{
    for (std::size_t index = 0; index < std::size(Characteristics); ++index) {
        if (KOVDrwNamedSymbolCharacter(Characteristics[index].name) == text)
            return index;
    }
    return std::nullopt;
}

std::vector<KOVUnicodeString> Split(const KOVUnicodeString& text, char separator)
{
    std::vector<KOVUnicodeString> pieces;
    std::size_t start = 0;
    for (std::size_t end = text.find(separator); end != KOVUnicodeString::npos; end = text.find(separator, start)) {
        pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

KOVDrwTextStyle InCompartment(KOVDrwTextStyle style)
{
    style.anchor = KOVDrwAnchorPoint::MiddleCenter;
    style.frame = KOVDrwFrameType::None;
    return style;
}

} // namespace

ToleranceFrame::ToleranceFrame(const KOVUnicodeString& text, const KOVDrwTextStyle& style,
                               const KOVMathTransformation2D& placement)
    : _style(InCompartment(style))
{
    const double height = RowHeight * _style.fontSize;
    KOVMathBox2D all;
    double top = 0;
    for (const KOVUnicodeString& row : Split(text, '\n')) {
        double left = 0;
        bool first = true;
        for (const KOVUnicodeString& piece : Split(row, '|')) {
            Compartment compartment{{}, KOVText::Trimmed(piece), std::nullopt};
            if (std::exchange(first, false))
                compartment.characteristic = CharacteristicOf(compartment.text);
            double width = height;
            if (!compartment.characteristic && !compartment.text.empty()) {
                const double letters = TextLayout(compartment.text, _style, {}).GetTextBox().Width();
                width = std::max(height, letters + 2 * TextMargin * _style.fontSize);
            }
            compartment.box = {{left, top - height}, {left + width, top}};
            all.Add(compartment.box);
            _compartments.push_back(std::move(compartment));
            left += width;
        }
        top -= height;
    }

    const KOVMathVector2D toCentre = -all.Centre().AsVector();
    for (Compartment& compartment : _compartments)
        compartment.box = KOVMathTransformation2D::Translation(toCentre) * compartment.box;
    _outline = {placement, KOVMathTransformation2D::Translation(toCentre) * all};
}

void ToleranceFrame::Draw(KOV2DBagRep& bag) const
{
    auto& body = bag.Add<KOV2DBagRep>();
    body.SetMatrix(_outline.placement);
    for (const Compartment& compartment : _compartments) {
        const auto corners = compartment.box.Corners();
        body.Add<KOV2DCurveRep>(KOVMathPolyline2D{{corners.begin(), corners.end()}, true});
        const auto toCentre = KOVMathTransformation2D::Translation(compartment.box.Centre().AsVector());
        if (compartment.characteristic) {
            auto& symbol = body.Add<KOV2DBagRep>();
            symbol.SetMatrix(toCentre * KOVMathTransformation2D::Scaling(SymbolHalfSize * _style.fontSize));
            Characteristics[*compartment.characteristic].draw(SymbolPen(symbol));
        } else if (!compartment.text.empty()) {
            TextLayout(compartment.text, _style, _outline.placement * toCentre).Draw(bag);
        }
    }
}

} // namespace host
