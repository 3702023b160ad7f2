#pragma once

#include "readers/CgmElements.h"
#include "readers/ImageBuilder.h"

#include <map>
#include <variant>

namespace host::cgm {

/// An index into the colour table, which may change after it is chosen, or a colour.
using ColorChoice = std::variant<std::uint64_t, KOVColor>;

enum class WidthMode
{
    Absolute,
    Scaled,
    Fractional,
    Millimetres
};

enum class Interior
{
    Hollow,
    Solid,
    Pattern,
    Hatch,
    Empty
};

/// The attributes of lines, or those of edges.
struct Outline
{
    ColorChoice color = std::uint64_t{1};
    int type = 1;
    WidthMode widthMode = WidthMode::Scaled;
    std::optional<double> width;
};

/// All that the descriptor, control and attribute elements have set so far.
class State
{
public:
    /// Elements that set nothing that a drawing holds are passed over.
    void Apply(const Element& element);

    KOVMathBox2D Page() const;
    KOVMathTransformation2D ToMillimetres() const;
    KOVColor ColorOf(const ColorChoice& choice) const;
    Pen PenOf(const Outline& outline) const;
    /// A text with the current attributes, still without characters.
    Text NewText() const;
    /// The body of the font at a position, in millimetres.
    KOVMathTransformation2D FontBodyAt(KOVMathPoint2D position) const;

    Precisions precisions;
    Outline line;
    Outline edge;
    bool edgeIsVisible = false;
    Interior interior = Interior::Hollow;
    ColorChoice fillColor = std::uint64_t{1};

private:
    void ApplyDescriptor(Kind kind, Parameters& parameters);
    void ApplyAttribute(Kind kind, Parameters& parameters);
    void ApplyTextAttribute(Kind kind, Parameters& parameters);
    KOVColor ReadDirectColor(Parameters& parameters) const;
    ColorChoice ReadColor(Parameters& parameters) const;
    KOVMathSegment2D Extent() const;

    std::optional<KOVMathSegment2D> _extent;
    std::optional<double> _millimetresPerUnit;

    bool _colorsAreDirect = false;
    std::array<double, 3> _black{0, 0, 0};
    std::optional<std::array<double, 3>> _white;
    std::map<std::uint64_t, KOVColor> _colorTable{{0, KOVColors::White}};

    /// Texts without characters, as the font list describes them.
    std::vector<Text> _fonts;
    int _fontIndex = 1;
    ColorChoice _textColor = std::uint64_t{1};
    std::optional<double> _characterHeight;
    double _expansion = 1;
    std::optional<KOVMathVector2D> _baseline;
    KOVPrintAlignment _alignment = KOVPrintAlignment::LeftBase;
};

} // namespace host::cgm
