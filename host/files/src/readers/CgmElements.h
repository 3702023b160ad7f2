#pragma once

#include "geometry/Math.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace host::cgm {

/// An element's class and its number in that class, as one value.
constexpr int Code(int elementClass, int id)
{
    return elementClass << 7 | id;
}

enum class Kind
{
    BeginMetafile = Code(0, 1),
    EndMetafile = Code(0, 2),
    BeginPicture = Code(0, 3),
    EndPicture = Code(0, 5),
    BeginFigure = Code(0, 8),
    EndFigure = Code(0, 9),

    VdcType = Code(1, 3),
    IntegerPrecision = Code(1, 4),
    RealPrecision = Code(1, 5),
    IndexPrecision = Code(1, 6),
    ColourPrecision = Code(1, 7),
    ColourIndexPrecision = Code(1, 8),
    ColourValueExtent = Code(1, 10),
    DefaultsReplacement = Code(1, 12),
    FontList = Code(1, 13),
    ColourModel = Code(1, 19),

    ScalingMode = Code(2, 1),
    ColourSelectionMode = Code(2, 2),
    LineWidthMode = Code(2, 3),
    EdgeWidthMode = Code(2, 5),
    VdcExtent = Code(2, 6),

    VdcIntegerPrecision = Code(3, 1),
    VdcRealPrecision = Code(3, 2),
    NewRegion = Code(3, 10),

    Polyline = Code(4, 1),
    DisjointPolyline,
    Polymarker,
    Text,
    RestrictedText,
    AppendText,
    Polygon,
    PolygonSet,
    CellArray,
    GeneralizedPrimitive,
    Rectangle,
    Circle,
    Arc3Point,
    Arc3PointClose,
    ArcCentre,
    ArcCentreClose,
    Ellipse,
    EllipticalArc,
    EllipticalArcClose,
    ArcCentreReversed,
    ConnectingEdge,
    HyperbolicArc,
    ParabolicArc,
    BSpline,
    RationalBSpline,
    Polybezier,
    Polysymbol,
    BitonalTile,
    Tile,

    LineType = Code(5, 2),
    LineWidth = Code(5, 3),
    LineColour = Code(5, 4),
    TextFontIndex = Code(5, 10),
    CharacterExpansion = Code(5, 12),
    TextColour = Code(5, 14),
    CharacterHeight = Code(5, 15),
    CharacterOrientation = Code(5, 16),
    TextAlignment = Code(5, 18),
    InteriorStyle = Code(5, 22),
    FillColour = Code(5, 23),
    EdgeType = Code(5, 27),
    EdgeWidth = Code(5, 28),
    EdgeColour = Code(5, 29),
    EdgeVisibility = Code(5, 30),
    ColourTable = Code(5, 34),

    CopySegment = Code(8, 1)
};

struct Element
{
    Kind kind;
    std::string parameters;

    bool IsPrimitive() const { return static_cast<int>(kind) >> 7 == 4; }
    /// Such as "element 4/12".
    std::string Name() const;
};

/// Takes one element, with all its partitions, off the front of the bytes. Throws KOVFileError when they end first.
Element TakeElement(std::string_view& bytes);

struct RealFormat
{
    bool floating = false;
    int bytes = 4;
};

/// How the file holds its numbers. Sizes are in bytes.
struct Precisions
{
    int integer = 2;
    int index = 2;
    int colour = 1;
    int colourIndex = 1;
    RealFormat real;
    bool vdcIsReal = false;
    int vdcInteger = 2;
    RealFormat vdcReal;
};

/// Reads an element's parameters in order. Reading past their end, or a number that is not finite, throws KOVFileError.
class Parameters
{
public:
    Parameters(const Element& element, const Precisions& precisions)
        : _element(element), _precisions(precisions), _rest(element.parameters)
    {}

    bool AtEnd() const { return _rest.empty(); }
    std::size_t BytesLeft() const { return _rest.size(); }
    [[noreturn]] void Refuse() const;

    std::uint64_t Unsigned(int bytes);
    int Signed(int bytes);
    int Enumeration() { return Signed(2); }
    int Integer() { return Signed(_precisions.integer); }
    int Index() { return Signed(_precisions.index); }
    double Real() { return Real(_precisions.real); }
    double Real(RealFormat format);
    double Vdc();
    KOVMathPoint2D Point() { return {Vdc(), Vdc()}; }
    KOVMathVector2D Vector() { return {Vdc(), Vdc()}; }
    /// All that remain.
    std::vector<KOVMathPoint2D> Points();
    std::string String();

    /// A precision, which the file states in bits.
    int IntegerSize();
    RealFormat Format();

private:
    std::string_view Take(std::size_t count);

    const Element& _element;
    const Precisions& _precisions;
    std::string_view _rest;
};

} // namespace host::cgm
