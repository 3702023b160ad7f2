#pragma once

#include "annotations/DrawnSymbols.h"
#include "annotations/Outline.h"
#include "drawing/TextProperties.h"

class KOV2DBagRep;

namespace host {

/// A geometric tolerance's frame, set from its text: each line is a row of compartments, which "|" separates, side by
/// side. A first compartment that holds only a characteristic's character, such as "⌖" for position, is a square with
/// that characteristic's symbol drawn in it; the others hold their words, the tolerance and then each datum. Its own
/// axes are in millimetres of the sheet, and stand at the centre of the frame.
class ToleranceFrame
{
public:
    /// `placement` leads from those axes to the view.
    ToleranceFrame(const KOVUnicodeString& text, const KOVDrwTextStyle& style,
                   const KOVMathTransformation2D& placement);

    /// Round all the rows.
    const Outline& GetOutline() const { return _outline; }
    /// Adds each compartment's box and what it holds to a bag that is in the view's coordinates.
    void Draw(KOV2DBagRep& bag) const;

private:
    struct Compartment
    {
        KOVMathBox2D box;
        KOVUnicodeString text;
        /// For a characteristic's compartment.
        const DrawnSymbol* characteristic = nullptr;
    };

    KOVDrwTextStyle _style;
    std::vector<Compartment> _compartments;
    Outline _outline;
};

} // namespace host
