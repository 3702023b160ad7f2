#pragma once

#include "annotations/Outline.h"
#include "drawing/TextProperties.h"
#include "visualisation/Text.h"

class KOV2DBagRep;

namespace host {

/// A text set in its style. Its own axes are in millimetres of the sheet, and stand at its anchor point.
class TextLayout
{
public:
    /// `placement` leads from those axes to the view.
    TextLayout(const KOVUnicodeString& text, const KOVDrwTextStyle& style, const KOVMathTransformation2D& placement);

    /// From the last baseline to the top of the capitals.
    const KOVMathBox2D& GetTextBox() const { return _textBox; }
    const Outline& GetOutline() const { return _outline; }

    /// Adds the letters and the frame to a bag that is in the view's coordinates.
    void Draw(KOV2DBagRep& bag) const;

private:
    KOVMathPoint2D Locate(KOVDrwAnchorPoint anchor) const;

    KOVTextShape _shape;
    KOVMathBox2D _textBox;
    Outline _outline;
    bool _framed;
    bool _underlined;
};

} // namespace host
