#pragma once

#include "dimensions/Caption.h"
#include "dimensions/Track.h"
#include "drawing/Dimension.h"
#include "visualisation/Text.h"

namespace host::dimensions {

/// How a dimension looks. Sizes are millimetres of the sheet.
struct Appearance
{
    KOVDimLineRepresentation representation = KOVDimLineRepresentation::Regular;
    KOVDimSymbol symbol = KOVDimSymbol::FilledArrow;
    KOVDimSymbolOrientation symbolOrientation = KOVDimSymbolOrientation::Automatic;
    KOVDimSymbolCount symbolCount = KOVDimSymbolCount::Two;
    KOVDimExtendToCenter extendToCenter = KOVDimExtendToCenter::Standard;
    /// Of a line in two parts, beyond its second end.
    double knee = 10;
    /// In degrees.
    double leaderAngle = 60;
    double leaderLength = 12;
    std::optional<KOVDimForeshortening> foreshortening;
    KOVDimSides overruns{2, 2};
    KOVDimSides blankings{1, 1};
    std::optional<FunnelData> funnel;
    KOVDimValueLayout value;
    bool half = false;
    bool cumulated = false;
    std::optional<KOVDimClipping> clipping;
    std::vector<KOVDimInterruption> interruptions;
    KOVDftChamferRepresentation chamferSymbols = KOVDftChamferRepresentation::OneSymbol;

    bool operator==(const Appearance&) const = default;
};

/// The sheet as a view's coordinates see it.
struct Paper
{
    /// The length of one millimetre.
    double unit = 1;
    Direction horizontal;
    KOVDimCumulTextReference cumulTextReference = KOVDimCumulTextReference::ExtensionLine;

    bool operator==(const Paper&) const = default;
};

struct ExtensionLine
{
    KOVExtensionLineForm form = KOVExtensionLineForm::None;
    Point blankingPoint;
    /// As if there were no funnel.
    Point overrunPoint;
    Direction direction;
};

/// Something to draw, and what a pick on it means.
struct Stroke
{
    std::vector<Point> points;
    KOVDimPickCode part = KOVDimPickCode::DimensionLine;
    bool filled = false;
};

/// Where everything of a dimension is, in its view.
struct Layout
{
    Track track;
    KOVDimPoints points{};
    KOVDimPoints measuredPoints{};
    std::array<ExtensionLine, 2> extensionLines;
    /// Where the secondary part or the leader starts, its knee, and its end.
    KOVDimPoints leader{};

    /// The abscissa of a value that has not been shifted.
    double defaultAbscissa = 0;
    Point valueAnchor;
    KOVDimValueCarrier carrier;
    Direction reading;
    std::array<Point, 4> textBox{};
    Point defaultValuePosition;

    std::vector<Stroke> strokes;
    std::vector<KOVTextShape> texts;

    Point ValuePosition() const { return KOVMidpoint(textBox[0], textBox[1]); }
};

Layout LayOut(KOVDrwDimType type, const Measure& measure, Point through, const Appearance& appearance,
              const Caption& caption, const Paper& paper);
/// Leaves out of the strokes what the clipping and the interruptions take away.
void CutStrokes(Layout& layout, const Appearance& appearance);
/// Whether the gap would take away some of its extension line as the layout draws it.
bool Interrupts(const Layout& layout, const KOVDimInterruption& gap);

constexpr bool HasLeader(KOVDimLineRepresentation representation)
{
    return representation == KOVDimLineRepresentation::LeaderOnePart ||
           representation == KOVDimLineRepresentation::LeaderTwoParts;
}

constexpr bool ExtendsToCenter(KOVDrwDimType type, KOVDimExtendToCenter mode)
{
    return mode == KOVDimExtendToCenter::Standard ? type != KOVDrwDimType::Fillet
                                                  : mode == KOVDimExtendToCenter::TillCenter;
}

} // namespace host::dimensions
