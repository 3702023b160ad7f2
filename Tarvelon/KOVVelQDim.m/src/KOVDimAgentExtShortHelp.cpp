/*
 * Finds the tooltip for the point under the mouse: the name of a handle or, failing that, the
 * deviations of the fits in the dimension's value. ReadShortHelpData has to run first and again
 * whenever the tolerance changes, because DescribeToleranceAt takes the fits, the format label and
 * the precision from the members it fills, not from the dimension. When tooltips are also written
 * into the drawing, WriteOnce keeps a text from being added twice.
 */
#include "KOVDimAgentExt.h"
#include "KOVDimServices.h"
#include "drawing/AnnotationFactory.h"
#include "drawing/DimensionServices.h"
#include "drawing/EditorToolbox.h"
#include "drawing/Text.h"
#include "system/Environment.h"

namespace {

/// A recorded test can't see a tooltip, so under these two variables each is also written into the drawing.
const bool writesTooltips = KOVGetEnv("PVN_QLT_IN") && KOVGetEnv("KOVShortHelpQLTReplay");

const char* NameOf(KOVDimBaseUnit unit)
{
    switch (unit) {
    case KOVDimBaseUnit::Millimetre:
        return "mm";
    case KOVDimBaseUnit::Inch:
        return "inch";
    case KOVDimBaseUnit::Degree:
        return "deg";
    case KOVDimBaseUnit::Radian:
        return "rad";
    case KOVDimBaseUnit::Grade:
        return "grade";
    default:
        return "";
    }
}

int DecimalsOf(double precision)
{
    constexpr int usual = 2;
    constexpr double most = std::numeric_limits<double>::digits10;
    // A logarithm needs a finite number above zero; anything else gets the usual two decimals.
    if (!std::isfinite(precision) || precision <= 0)
        return usual;
    // Adding 0.5 before the floor rounds the exponent to the nearest whole one: 0.001 gives -3 and
    // so 3 decimals, 0.005 gives -2.3, then -2 and so 2 decimals. The cap is the 15 digits that a
    // double can hold.
    return static_cast<int>(std::min(std::abs(std::floor(std::log10(precision) + 0.5)), most));
}

/// Keeps its sign even when it is rounded to nothing.
KOVUnicodeString WriteDeviation(double deviation, KOVDimBaseUnit unit, int decimals)
{
    const double value = KOVDrwPropertiesServices::ConvertToBaseUnit(deviation, unit);
    const bool negligible = std::abs(value) < GetDrwTolerance(KOVDrwTolerance::AngleInRadians);
    // The sign comes from the unrounded value and is written apart from the digits, which are
    // those of the absolute value. Only a value within the tolerance counts as 0 and loses its
    // minus.
    return (value < 0 && !negligible ? "-" : "") + KOVText::BuildFromNum(negligible ? 0 : std::abs(value), decimals) +
           " " + NameOf(unit);
}

KOVUnicodeString DescribeFit(const KOVUnicodeString& fit, double nominal, KOVDimBaseUnit unit, int decimals)
{
    const auto deviations = KOVDrwPropertiesServices::GetToleranceNumFromAlpha(nominal, fit);
    // Not every name has deviations for every nominal size, so the fit is then still listed, with
    // "n/a" in their place.
    if (!deviations)
        return fit + " : n/a";
    return fit + " : " + WriteDeviation(deviations->upper, unit, decimals) + " / " +
           WriteDeviation(deviations->lower, unit, decimals);
}

bool HoldsText(const KOVIView_var& view, const KOVUnicodeString& wanted)
{
    return view && std::ranges::any_of(view->GetElements(), [&](const KOVIDrwText_var& text) {
               return text && text->GetString() == wanted;
           });
}

void WriteOnce(const KOVUnicodeString& tooltip, const KOVIView_var& dimensionView)
{
    const KOVIView_var activeView = KOVDftEditorToolbox::GetActiveWorkingView();
    const KOVIDrwAnnotationFactory_var factory = activeView;
    // The new text goes into the active view, which need not be the dimension's own, so both are
    // searched first. Otherwise each further hover would add the same text again.
    if (factory && !HoldsText(dimensionView, tooltip) && !HoldsText(activeView, tooltip))
        KOVRokVisuEventsToolbox::DispatchModify(factory->CreateText({0, 0}, tooltip));
}

} // namespace

void KOVDimAgentExt::ReadShortHelpData()
{
    const KOVIDrwDimValueComponent_var face = GetDimensionFaceComponent();
    const std::optional<KOVDimTolerance> tolerance = face ? face->GetTolerance() : std::nullopt;
    const bool hasFits = tolerance && KOVDrwPropertiesServices::GetToleranceTypeFromLabel(tolerance->label) ==
                                          KOVDimToleranceType::Alphanumerical;
    // Both are emptied when the tolerance is not given by fits, so that those read earlier don't
    // linger in the tooltip.
    _toleranceUpper = hasFits ? tolerance->upperText : "";
    _toleranceLower = hasFits ? tolerance->lowerText : "";
    // Without a tolerance the old label and precision stay, but they are read only when there is a
    // fit to describe.
    if (tolerance) {
        const KOVDimFormat format = face->GetFormat();
        _formatLabel = format.label;
        _valuePrecision = format.precision;
    }
}

void KOVDimAgentExt::RepShortHelpCB(KOVRepShortHelp& shortHelp)
{
    const KOVViewer& viewer = *shortHelp.pointer.viewer;
    const KOVMathPoint2D point = viewer.PixelToModel(viewer.GetMousePosition());
    KOVUnicodeString tooltip = DescribeHandleAt(point);
    if (tooltip.empty())
        tooltip = DescribeToleranceAt(point);
    if (tooltip.empty())
        return;
    shortHelp.ShowShortHelp(tooltip);
    if (writesTooltips)
        WriteOnce(tooltip, _view);
}

KOVUnicodeString KOVDimAgentExt::DescribeHandleAt(KOVMathPoint2D point)
{
    struct Help
    {
        KOVDimStyle style;
        KOVWeak<KOVVisuHandle> PreviewLdc::*handle;
        const char* key;
    };
    // The order counts where handles overlap, as the first one that contains the point gives the
    // text. The table holds pointers to members, so one static copy serves every agent and the
    // handle is looked up in the current `_preview`.
    static constexpr Help helps[] = {
        {KOVDimStyle::ValueHandle, &PreviewLdc::value, "MoveValueHdl"},
        {KOVDimStyle::LineHandle, &PreviewLdc::line, "MoveDimLineHdl"},
        {KOVDimStyle::SecondaryPartHandle, &PreviewLdc::secondaryPart, "Move2dPartHdl"},
        {KOVDimStyle::LeaderHandle, &PreviewLdc::leader, "MoveDimLeaderHdl"},
    };
    for (const Help& help : helps) {
        const KOVRep* const rep =
            _preview && HasStyle(help.style) ? GiveHandleRep((_preview->dimension.*help.handle).Get()) : nullptr;
        if (rep && rep->GetBoundingElement().Contains(point))
            return KOVDimServices::Text(help.key);
    }
    return {};
}

/// One line for each fit, when the point is on the value.
KOVUnicodeString KOVDimAgentExt::DescribeToleranceAt(KOVMathPoint2D point) const
{
    const KOVIDrwDimDimension_var dimension = GetDimension();
    if ((_toleranceUpper.empty() && _toleranceLower.empty()) || !dimension.IsAlive())
        return {};
    KOVMathBox2D frame;
    if (const auto corners = KOVDrwDimDimensionGraphicServices::GetTextBox(dimension)) {
        // The corners come in view coordinates and the point is on the sheet. With no text box the
        // frame gets no corners, and is taken to contain no point.
        for (const KOVMathPoint2D corner : *corners)
            frame.Add(ConvertViewToSheet(corner));
    }
    if (!frame.Contains(point))
        return {};

    // The fit belongs to the full size: a half dimension that measures 10 is looked up with a
    // nominal size of 20.
    const double nominal = dimension->GetValue()->GetMeasuredValue() * (dimension->IsHalfDimension() ? 2 : 1);
    const KOVDimBaseUnit unit = KOVDrwPropertiesServices::GetBaseUnitFromLabel(_formatLabel);
    KOVUnicodeString tooltip;
    for (const KOVUnicodeString& fit : {_toleranceUpper, _toleranceLower}) {
        // The line break is put only between two fits, so a lower fit alone does not start with an
        // empty line.
        if (!fit.empty())
            tooltip += (tooltip.empty() ? "" : "\n") + DescribeFit(fit, nominal, unit, DecimalsOf(_valuePrecision));
    }
    return tooltip;
}
