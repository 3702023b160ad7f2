/*
 * Lays out a tolerance's rows and compartments once, in the constructor, and draws them from the
 * stored boxes. Rows are stacked downwards and compartments run to the right, starting from the
 * origin; then everything is shifted so that the centre of the whole becomes the origin. Each
 * compartment is drawn as its box with a symbol, words or nothing in it.
 */
#include "annotations/ToleranceFrame.h"

#include "annotations/DrawnSymbols.h"
#include "annotations/TextLayout.h"
#include "visualisation/Representation.h"

#include <utility>

namespace host {
namespace {

// As shares of the font size: a frame's row is twice as high as its letters, and a symbol about as high as they are.
constexpr double RowHeight = 2;
constexpr double TextMargin = 0.5;
constexpr double SymbolHalfSize = 0.6;

// Empty pieces are kept, so "a||b" gives three and an empty text gives one. An empty piece thus
// becomes an empty square compartment.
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

// The words are centred on the compartment's middle, and the tolerance's own frame style must not
// draw a second frame round each of them.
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
            Compartment compartment{{}, KOVText::Trimmed(piece), nullptr};
            // Only the first piece of each row is looked up as a characteristic; the same
            // character further along is set as text.
            if (std::exchange(first, false))
                compartment.characteristic = DrawnSymbolOf(ToleranceCharacteristics(), compartment.text);
            double width = height;
            if (!compartment.characteristic && !compartment.text.empty()) {
                const double letters = TextLayout(compartment.text, _style, {}).GetTextBox().Width();
                // At a font size of 4 a row is 8 high: letters 10 wide need 10 + 2 * 0.5 * 4 = 14,
                // while letters 3 wide would need 7 and get the square's 8.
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
    // The compartments and the outline must move by the same vector, or the outline would no
    // longer surround them.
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
            // The body already carries the placement, so the symbol needs just the way to its
            // compartment.
            compartment.characteristic->Draw(body, toCentre, SymbolHalfSize * _style.fontSize);
        } else if (!compartment.text.empty()) {
            // TextLayout adds a bag with its own matrix, so it gets the full placement and the
            // outer bag. Inside the body the placement would apply twice.
            TextLayout(compartment.text, _style, _outline.placement * toCentre).Draw(bag);
        }
    }
}

} // namespace host
