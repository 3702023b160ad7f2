/*
 * Lines up a selection of lengths or angles. Align gathers the live dimensions that fit the first
 * one and puts all their lines through one reference point; then, as style and offsets ask, it
 * stacks the lines, aligns the stacked values and parts cumulated values with funnels. The order
 * matters, because stacking and value alignment read the layout that the placing before them has
 * left. The functions at the end read the stored preferences for a line-up.
 */
#include "dimensions/LineUp.h"

#include "drawing/EditorToolbox.h"
#include "system/Settings.h"

#include <algorithm>

namespace host::dimensions {
namespace {

const Span* SpanOf(const Dimension& dimension)
{
    return std::get_if<Span>(&dimension.Shown().measure.figure);
}

const Sector* SectorOf(const Dimension& dimension)
{
    return std::get_if<Sector>(&dimension.Shown().measure.figure);
}

// A mixed pair is refused, and so is any pair with a radius or a curve length, whose figures are
// neither Span nor Sector.
bool CanLineUp(const Dimension& a, const Dimension& b)
{
    if (SpanOf(a) && SpanOf(b))
        return SpanOf(a)->direction.IsParallel(SpanOf(b)->direction, Negligible);
    return SectorOf(a) && SectorOf(b) && SectorOf(a)->apex.IsNear(SectorOf(b)->apex, Negligible);
}

void Stack(Dimensions dimensions, const Dimension& base, KOVDimSides offsets)
{
    // Offsets are millimetres of the sheet, hence the unit. The first spaces lengths, the second
    // angles.
    const Vector step = Outward(base) * (SectorOf(base) ? offsets.second : offsets.first) * base.Shown().paper.unit;
    Point level = base.Shown().layout.track.Middle().origin;
    // Stable, so that the base, which Shortest takes as the first of equals, stays in front and
    // keeps its line. With an offset of 10 and a unit of 1, three lines end up 0, 10 and 20
    // outwards.
    std::ranges::stable_sort(dimensions, {}, &Dimension::GetMeasuredValue);
    for (Dimension* dimension : dimensions) {
        dimension->PlaceLine(level);
        level += step;
    }
}

} // namespace

Direction Outward(const Dimension& dimension)
{
    const Figure& shown = dimension.Shown();
    const KOVMathLine2D middle = shown.layout.track.Middle();
    const Segment& foot = shown.measure.feet[0];
    // An arc's inner side is its centre, a straight line's the middle of the first foot. A point
    // on the line itself decides nothing, and the perpendicular is kept as it is.
    const Point inside = shown.layout.track.Centre().value_or(KOVMidpoint(foot.start, foot.end));
    return middle.direction.Perpendicular() * (middle.SignedDistanceTo(inside) > Negligible ? -1 : 1);
}

Dimension& Shortest(const Dimensions& dimensions)
{
    return *std::ranges::min(dimensions, {}, &Dimension::GetMeasuredValue);
}

void PartWithFunnels(Dimensions dimensions)
{
    if (dimensions.empty() || !SpanOf(*dimensions.front()))
        return;
    const Direction forwards = SpanOf(*dimensions.front())->direction;
    // Each place is pushed on from the one before it, so the values must come in ascending order.
    std::ranges::stable_sort(dimensions, {}, &Dimension::GetMeasuredValue);

    // The place of the last value on either side of the origin, in millimetres of the sheet.
    std::array<double, 2> taken{};
    for (Dimension* dimension : dimensions) {
        const Figure& shown = dimension->Shown();
        if (!SpanOf(*dimension) || shown.paper.cumulTextReference != KOVDimCumulTextReference::ExtensionLine)
            continue;
        constexpr double Pitch = 1.4;
        const double own = shown.measure.value / shown.paper.unit;
        double& last = taken[SpanOf(*dimension)->direction.Dot(forwards) < 0];
        // Zero means that this side has no value yet. With a text height of 3.5 the pitch is 4.9:
        // values 10, 12 and 20 take places 10, 14.9 and 20, so only the second gets a funnel, 2.9
        // wide.
        last = last == 0 ? own : std::max(own, last + Pitch * shown.caption.height);

        FunnelData funnel;
        funnel.side = FunnelData::Side::Second;
        funnel.width = last - own;
        funnel.angle = 30;
        funnel.height = 1;
        dimension->SetFunnel(last > own ? std::optional(funnel) : std::nullopt);
    }
}

} // namespace host::dimensions

bool KOVHuxLineUpEngine::Align()
{
    using namespace host::dimensions;

    Dimensions dimensions;
    // The first live dimension is taken whatever its figure, and decides which of the others fit.
    // Those that don't are left untouched.
    for (const KOVIDrwDimDimension_var& handle : _dimensions)
        if (Dimension* dimension = Dimension::From(handle); dimension && handle.IsAlive())
            if (dimensions.empty() || CanLineUp(*dimensions.front(), *dimension))
                dimensions.push_back(dimension);
    if (dimensions.empty() || (!_reference && !(_style & OnFirstDimension)))
        return false;

    // Zero offsets ask for one common line, which follows the first dimension; a stack grows from
    // the shortest.
    const bool stacked = _offsets != KOVDimSides{};
    Dimension& base = stacked ? Shortest(dimensions) : *dimensions.front();
    const Point reference = _reference.value_or(base.Shown().through);
    for (Dimension* dimension : dimensions) {
        dimension->PlaceLine(reference);
        if (_style & RestoreValues || (_style & AlignCumulatedValues && dimension->IsCumulated()))
            dimension->RestoreValuePosition();
    }

    if (stacked)
        Stack(dimensions, base, _offsets);
    if (stacked && _style & AlignStackedValues)
        for (Dimension* dimension : dimensions)
            dimension->Move(base.Shown().layout.valueAnchor, KOVDimMove::Value, true);
    if (_style & AutomaticFunnels && base.IsCumulated())
        PartWithFunnels(dimensions);
    return true;
}

// The fallback of both offsets, for lengths and for angles.
constexpr double DefaultOffset = 10;

bool KOVHuxSettingsToolbox::ReadLineUpCumulValue()
{
    return KOVReadSetting(KOVDraftingOptions, "DrwLineUpCumulVal", 0) != 0;
}

bool KOVHuxSettingsToolbox::ReadLineUpStackValue()
{
    return KOVReadSetting(KOVDraftingOptions, "DrwLineUpStackVal", 0) != 0;
}

bool KOVHuxSettingsToolbox::ReadLineUpAutoFunnel()
{
    return KOVReadSetting(KOVDraftingOptions, "DrwLineUpAutoFunnel", 1) != 0;
}

double KOVHuxSettingsToolbox::ReadLineUpOffsetLength()
{
    return KOVReadSetting(KOVDraftingOptions, "DrwLineUpOffsetLength", DefaultOffset);
}

double KOVHuxSettingsToolbox::ReadLineUpOffsetAngle()
{
    return KOVReadSetting(KOVDraftingOptions, "DrwLineUpOffsetAngle", DefaultOffset);
}
