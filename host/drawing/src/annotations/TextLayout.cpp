/*
 * Turns a text and its style into letters, a text box and a frame, all in axes whose origin is the
 * anchor point. The constructor does the work: it shapes the letters, measures them, puts the
 * frame round them, and then shifts all three by the same vector. Draw only adds the stored
 * results to a bag, under the placement.
 */
#include "annotations/TextLayout.h"

#include "visualisation/Representation.h"

#include <algorithm>

namespace host {
namespace {

// As shares of the font size.
constexpr double FrameMargin = 0.4;
constexpr double UnderlineDrop = 0.2;

/// An anchor point's number, taken apart.
struct AnchorParts
{
    enum Row
    {
        Top,
        Middle,
        Bottom
    };

    // The last digit, 1 to 9, runs down the columns from the left: 6 gives place 5, so column 1
    // and row 2, the bottom centre. Numbers below 1 and a last digit of 0 count as 1, which keeps
    // column and row within 0 to 2.
    explicit AnchorParts(KOVDrwAnchorPoint anchor)
    {
        const int number = std::max(static_cast<int>(anchor), 1);
        const int place = std::max(number % 10, 1) - 1;
        column = place / 3;
        row = Row(place % 3);
        onFrame = number > KOVDrwFrameAnchorOffset;
        onFirstLine = !onFrame && anchor >= KOVDrwAnchorPoint::HalfLeft;
    }

    /// From the left.
    int column;
    Row row;
    bool onFrame;
    bool onFirstLine;
};

KOVTextShape ShapeOf(const KOVUnicodeString& text, const KOVDrwTextStyle& style)
{
    // Only the column matters here, as it justifies the lines among themselves. The row is dealt
    // with by Locate.
    constexpr KOVTextAnchor justifications[] = {KOVTextAnchor::TopLeft, KOVTextAnchor::TopCenter,
                                                KOVTextAnchor::TopRight};
    KOVTextShape shape{.text = text,
                       .height = style.fontSize,
                       .anchor = justifications[AnchorParts(style.anchor).column],
                       .widthFactor = style.widthRatio,
                       .bold = style.bold,
                       .italic = style.italic || style.slant != 0};

    // The viewer can't space letters, so they are widened to fill the same room.
    double spaced = 0;
    for (const KOVTextShape::Line& line : shape.Lines()) {
        const int gaps = std::max(KOVText::GetLengthInChar(line.text) - 1, 0);
        spaced = std::max(spaced, KOVTextWidth(line.text, shape.height) * style.widthRatio +
                                      gaps * style.spacing * shape.height);
    }
    // Without spacing, or where a width isn't positive, the style's own ratio stays; this also
    // keeps the division from zero.
    if (const double natural = KOVTextWidth(text, shape.height); style.spacing != 0 && natural > 0 && spaced > 0)
        shape.widthFactor = spaced / natural;
    return shape;
}

/// A fixed frame keeps its size while its text fits in it, as any text that Autofit has sized does; one that the text
/// outgrows is drawn as a free frame of its shape, since a frame never strikes through its text.
KOVMathBox2D FrameAround(const KOVMathBox2D& text, const KOVDrwTextStyle& style)
{
    const double margin = FrameMargin * style.fontSize;
    const KOVMathBox2D padded = text.Inflated(margin);
    const double size = style.frameSize;
    // The copy has a free frame, whose case returns at once, so the call nests one deep.
    const auto grown = [&](KOVDrwFrameType free) {
        KOVDrwTextStyle freeStyle = style;
        freeStyle.frame = free;
        return FrameAround(text, freeStyle);
    };
    switch (style.frame) {
    case KOVDrwFrameType::Square:
        return KOVMathBox2D::Around(text.Centre(), std::max(padded.Width(), padded.Height()) / 2);
    case KOVDrwFrameType::Circle:
        // Half the diagonal reaches the corners of the text box: a box of 6 by 8 gets a radius of
        // 5 plus the margin.
        return KOVMathBox2D::Around(text.Centre(), text.Diagonal() / 2 + margin);
    case KOVDrwFrameType::FixedSquare:
        // The bare text is compared, without the margin, so a text 20 wide still fits a size of
        // 10.
        return std::max(text.Width(), text.Height()) / 2 > size ? grown(KOVDrwFrameType::Square)
                                                                : KOVMathBox2D::Around(text.Centre(), size);
    case KOVDrwFrameType::FixedCircle:
        return text.Diagonal() / 2 > size ? grown(KOVDrwFrameType::Circle) : KOVMathBox2D::Around(text.Centre(), size);
    default:
        // No frame also ends here, so the outline of an unframed text is its box with the margin.
        // The remaining fixed frames keep their width, and take their height from the text.
        if (!KOVIsFixedFrame(style.frame) || text.Width() / 2 > size)
            return padded;
        const KOVMathVector2D half{size, padded.Height() / 2};
        return {text.Centre() - half, text.Centre() + half};
    }
}

} // namespace

TextLayout::TextLayout(const KOVUnicodeString& text, const KOVDrwTextStyle& style,
                       const KOVMathTransformation2D& placement)
    : _shape(ShapeOf(text, style)), _textBox(_shape.LocalBox()), _framed(style.frame != KOVDrwFrameType::None),
      _underlined(style.underlined)
{
    // Lifts the bottom of the box to the last baseline, so that the frame is centred on the
    // letters without their descenders.
    _textBox.min.y += KOVFontMetrics::Descent * style.fontSize;
    _outline = {placement, FrameAround(_textBox, style),
                style.frame == KOVDrwFrameType::Circle || style.frame == KOVDrwFrameType::FixedCircle};

    // Locate reads the text box and the outline, so the shift has to be found before either is
    // moved.
    const auto toAnchor = KOVMathTransformation2D::Translation(-Locate(style.anchor).AsVector());
    _shape.position = toAnchor * _shape.position;
    _textBox = toAnchor * _textBox;
    _outline.box = toAnchor * _outline.box;
}

KOVMathPoint2D TextLayout::Locate(KOVDrwAnchorPoint anchor) const
{
    const AnchorParts parts(anchor);
    KOVMathBox2D box = parts.onFrame ? _outline.box : _textBox;
    if (parts.onFirstLine)
        box.min.y = box.max.y - _shape.height;
    else if (!parts.onFrame && parts.row == AnchorParts::Bottom)
        box.min.y -= KOVFontMetrics::Descent * _shape.height;
    // Column and row are 0, 1 or 2, and half of that is the share of the box to go from its left
    // and from its top.
    return {box.min.x + box.Width() * parts.column / 2, box.max.y - box.Height() * static_cast<int>(parts.row) / 2};
}

void TextLayout::Draw(KOV2DBagRep& bag) const
{
    auto& body = bag.Add<KOV2DBagRep>();
    body.SetMatrix(_outline.placement);
    if (!_shape.text.empty())
        body.Add<KOV2DTextRep>(_shape);
    if (_framed)
        body.Add<KOV2DCurveRep>(_outline.Curve());
    if (_underlined) {
        // At a font size of 5 the line runs 1 below the last baseline, across the whole text box.
        const double y = _textBox.min.y - UnderlineDrop * _shape.height;
        body.Add<KOV2DLineRep>(KOVMathPoint2D{_textBox.min.x, y}, KOVMathPoint2D{_textBox.max.x, y});
    }
}

} // namespace host
