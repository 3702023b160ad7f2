/*
 * Keeps what the elements of a CGM picture have set so far and answers in millimetres, colours and
 * pens what that means for drawing. Apply hands an element's parameters to three switches, which
 * store values much as the file gave them: optional sizes, colour indices, a width beside its
 * mode. The const methods combine them on demand, so an element that arrives later, such as a new
 * extent or colour table entry, changes their next answer. Precisions are state too: an element is
 * decoded with those in force when it comes, so elements must be applied in file order.
 */
#include "readers/CgmState.h"

#include <algorithm>

namespace host::cgm {
namespace {

/// In millimetres: the longer side given to a picture that states no scale.
constexpr double AbstractSize = 297;
/// In millimetres: what a scaled width multiplies.
constexpr double NominalWidth = 0.25;

template <class T, std::size_t N>
T Choice(const T (&table)[N], int index, T otherwise)
{
    // The sign is tested before the cast, which would turn -1 into a huge index.
    return index >= 0 && static_cast<std::size_t>(index) < N ? table[index] : otherwise;
}

WidthMode ReadWidthMode(Parameters& parameters)
{
    const int mode = parameters.Enumeration();
    // PenOf uses the mode as an index into its four units, so a number outside 0 to 3 must not get
    // through.
    if (mode < 0 || mode > static_cast<int>(WidthMode::Millimetres))
        parameters.Refuse();
    return static_cast<WidthMode>(mode);
}

void ReadWidth(Parameters& parameters, Outline& outline)
{
    // The mode in force now decides how the number is encoded: a coordinate when absolute, a real
    // otherwise.
    outline.width = outline.widthMode == WidthMode::Absolute ? parameters.Vdc() : parameters.Real();
}

KOVPrintAlignment ReadAlignment(Parameters& parameters)
{
    constexpr Across sides[] = {Across::Left, Across::Left, Across::Center, Across::Right};
    constexpr Up levels[] = {Up::Base, Up::Top, Up::Top, Up::Half, Up::Base, Up::Bottom};
    // The horizontal choice stands first in the data, and a variable of its own fixes the order of
    // the two reads. Numbers 2 and 3, for example, give Center and Half.
    const Across across = Choice(sides, parameters.Enumeration(), Across::Left);
    return Alignment(across, Choice(levels, parameters.Enumeration(), Up::Base));
}

} // namespace

void State::Apply(const Element& element)
{
    // The three methods share one reader, but their switches have no kind in common, so at most
    // one of them consumes the parameters.
    Parameters parameters(element, precisions);
    ApplyDescriptor(element.kind, parameters);
    ApplyAttribute(element.kind, parameters);
    ApplyTextAttribute(element.kind, parameters);
}

void State::ApplyDescriptor(Kind kind, Parameters& parameters)
{
    const auto components = [&] {
        const auto next = [&] { return static_cast<double>(parameters.Unsigned(precisions.colour)); };
        // Braces evaluate their entries from left to right, which keeps the components in the
        // order of the file.
        return std::array{next(), next(), next()};
    };
    switch (kind) {
    case Kind::VdcType:
        precisions.vdcIsReal = parameters.Enumeration() == 1;
        break;
    case Kind::IntegerPrecision:
        precisions.integer = parameters.IntegerSize();
        break;
    case Kind::RealPrecision:
        precisions.real = parameters.Format();
        break;
    case Kind::IndexPrecision:
        precisions.index = parameters.IntegerSize();
        break;
    case Kind::ColourPrecision:
        precisions.colour = parameters.IntegerSize();
        break;
    case Kind::ColourIndexPrecision:
        precisions.colourIndex = parameters.IntegerSize();
        break;
    case Kind::VdcIntegerPrecision:
        precisions.vdcInteger = parameters.IntegerSize();
        break;
    case Kind::VdcRealPrecision:
        precisions.vdcReal = parameters.Format();
        break;
    case Kind::ColourValueExtent:
        _black = components();
        _white = components();
        break;
    // A factor counts as a double when exactly eight bytes follow the mode, else as a float. A
    // mode other than 1 drops the factor, and ToMillimetres then fits the picture to AbstractSize.
    case Kind::ScalingMode:
        // The factor is a floating-point number even where other reals are fixed.
        if (parameters.Enumeration() == 1)
            _millimetresPerUnit = std::abs(parameters.Real({true, parameters.BytesLeft() == 8 ? 8 : 4}));
        else
            _millimetresPerUnit.reset();
        break;
    case Kind::ColourSelectionMode:
        _colorsAreDirect = parameters.Enumeration() == 1;
        break;
    case Kind::LineWidthMode:
        line.widthMode = ReadWidthMode(parameters);
        break;
    case Kind::EdgeWidthMode:
        edge.widthMode = ReadWidthMode(parameters);
        break;
    case Kind::VdcExtent:
        _extent = {parameters.Point(), parameters.Point()};
        // A flat extent has no usable page, and one that is a single point would make
        // ToMillimetres divide by zero.
        if (_extent->start.x == _extent->end.x || _extent->start.y == _extent->end.y)
            parameters.Refuse();
        break;
    default:
        break;
    }
}

void State::ApplyAttribute(Kind kind, Parameters& parameters)
{
    switch (kind) {
    case Kind::LineType:
    case Kind::EdgeType:
        (kind == Kind::LineType ? line : edge).type = parameters.Index();
        break;
    case Kind::LineWidth:
    case Kind::EdgeWidth:
        ReadWidth(parameters, kind == Kind::LineWidth ? line : edge);
        break;
    case Kind::LineColour:
    case Kind::EdgeColour:
        (kind == Kind::LineColour ? line : edge).color = ReadColor(parameters);
        break;
    case Kind::EdgeVisibility:
        edgeIsVisible = parameters.Enumeration() == 1;
        break;
    case Kind::InteriorStyle:
        interior = static_cast<Interior>(parameters.Enumeration());
        break;
    case Kind::FillColour:
        fillColor = ReadColor(parameters);
        break;
    case Kind::ColourTable:
        // One start index serves a run of colours: index 5 followed by three colours sets entries
        // 5, 6 and 7 and leaves the others as they were.
        for (std::uint64_t index = parameters.Unsigned(precisions.colourIndex); !parameters.AtEnd(); ++index)
            _colorTable[index] = ReadDirectColor(parameters);
        break;
    default:
        break;
    }
}

void State::ApplyTextAttribute(Kind kind, Parameters& parameters)
{
    switch (kind) {
    case Kind::FontList:
        for (_fonts.clear(); !parameters.AtEnd();)
            ChooseFont(_fonts.emplace_back(), parameters.String());
        break;
    case Kind::TextFontIndex:
        _fontIndex = parameters.Index();
        break;
    case Kind::CharacterExpansion:
        _expansion = parameters.Real();
        break;
    case Kind::TextColour:
        _textColor = ReadColor(parameters);
        break;
    case Kind::CharacterHeight:
        _characterHeight = parameters.Vdc();
        break;
    case Kind::CharacterOrientation:
        // The up vector comes first; a drawing's texts stand square on their baseline.
        parameters.Vector();
        _baseline = parameters.Vector();
        break;
    case Kind::TextAlignment:
        _alignment = ReadAlignment(parameters);
        break;
    default:
        break;
    }
}

KOVColor State::ReadDirectColor(Parameters& parameters) const
{
    double fractions[3];
    for (std::size_t component = 0; component < 3; ++component) {
        // Without a value extent, white is the largest number that fits the precision, which is in
        // bytes: 255 for one byte, 65535 for two. With black at 0, a byte of 51 then gives the
        // fraction 0.2.
        const double white = _white ? (*_white)[component] : std::exp2(8 * precisions.colour) - 1;
        const auto value = static_cast<double>(parameters.Unsigned(precisions.colour));
        fractions[component] = (value - _black[component]) / (white - _black[component]);
    }
    return ColorFromFractions(fractions[0], fractions[1], fractions[2]);
}

ColorChoice State::ReadColor(Parameters& parameters) const
{
    if (_colorsAreDirect)
        return ReadDirectColor(parameters);
    return parameters.Unsigned(precisions.colourIndex);
}

KOVColor State::ColorOf(const ColorChoice& choice) const
{
    if (const KOVColor* direct = std::get_if<KOVColor>(&choice))
        return *direct;
    const auto found = _colorTable.find(std::get<std::uint64_t>(choice));
    // The table starts with index 0 alone, so index 1, the initial choice for lines, edges, fills
    // and texts, gives a default KOVColor until the file defines it.
    return found == _colorTable.end() ? KOVColor{} : found->second;
}

KOVMathSegment2D State::Extent() const
{
    // Until the file states an extent, it follows the coordinate type: the unit square for reals,
    // 0 to 32767 for integers.
    const double side = precisions.vdcIsReal ? 1 : 32767;
    return _extent.value_or(KOVMathSegment2D{{0, 0}, {side, side}});
}

KOVMathTransformation2D State::ToMillimetres() const
{
    // The extent's first corner is the lower left, whichever way the numbers run.
    const KOVMathVector2D span = Extent().end - Extent().start;
    // An extent of 1000 by 500 without a stated scale gets 297 / 1000 = 0.297 mm per unit, hence a
    // page of 297 by 148.5 mm. Copying the sign of the span mirrors an axis that runs backwards,
    // so the page's far corner stays positive.
    const double scale = _millimetresPerUnit.value_or(AbstractSize / std::max(std::abs(span.x), std::abs(span.y)));
    return KOVMathTransformation2D{{std::copysign(scale, span.x), 0}, {0, std::copysign(scale, span.y)}} *
           KOVMathTransformation2D::Translation(-Extent().start.AsVector());
}

KOVMathBox2D State::Page() const
{
    return {{0, 0}, ToMillimetres() * Extent().end};
}

Pen State::PenOf(const Outline& outline) const
{
    using enum KOVPrintLineAttribute;
    constexpr KOVPrintLineAttribute styles[] = {Solid, Solid, Dashed, Dotted, DotDashed, Phantom};
    // In the order of WidthMode, which indexes it. A scaled width of 2 gives 0.5 mm; a fractional
    // one of 0.001 on a page 297 mm wide gives 0.297 mm.
    const double units[] = {ToMillimetres().Scale(), NominalWidth, Page().Width(), 1};
    const double width =
        outline.width ? std::abs(*outline.width) * units[static_cast<int>(outline.widthMode)] : NominalWidth;
    return {ColorOf(outline.color), width, Choice(styles, outline.type, Dashed)};
}

Text State::NewText() const
{
    // Font indices count from 1. An index outside the list falls back to a plain Text.
    const bool isListed = _fontIndex >= 1 && static_cast<std::size_t>(_fontIndex) <= _fonts.size();
    Text text = isListed ? _fonts[_fontIndex - 1] : Text{};
    text.alignment = _alignment;
    text.color = ColorOf(_textColor);
    return text;
}

KOVMathTransformation2D State::FontBodyAt(KOVMathPoint2D position) const
{
    const KOVMathTransformation2D toMillimetres = ToMillimetres();
    // Without a height, capitals get a hundredth of the page's longer side, 2.97 mm on a page of
    // 297 mm.
    const double capital = _characterHeight ? std::abs(*_characterHeight) * toMillimetres.Scale()
                                            : std::max(Page().Width(), Page().Height()) / 100;
    // The baseline passes through the same transformation as the points, so a mirrored axis turns
    // the text with it. The expansion is applied before the rotation and so stretches along the
    // text's own line.
    const double angle = _baseline ? (toMillimetres * *_baseline).Angle() : 0;
    return KOVMathTransformation2D::Placement(toMillimetres * position, angle, capital / CapitalHeight) *
           KOVMathTransformation2D{{_expansion, 0}, {0, 1}};
}

} // namespace host::cgm
