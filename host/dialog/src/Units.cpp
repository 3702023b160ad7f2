#include "dialog/Units.h"

#include "dialog/Controls.h"
#include "geometry/Math.h"
#include "system/Settings.h"

namespace {

struct UnitRow
{
    KOVUnit unit;
    std::string_view symbol;
    /// How many of it make a metre or a radian.
    double perMKS;
};

constexpr UnitRow lengthUnits[] = {{KOVUnit::Millimetre, "mm", 1000},
                                   {KOVUnit::Centimetre, "cm", 100},
                                   {KOVUnit::Metre, "m", 1},
                                   {KOVUnit::Inch, "in", 1000 / 25.4},
                                   {KOVUnit::Foot, "ft", 1000 / 304.8}};

double PerMKS(KOVUnit unit)
{
    for (const UnitRow& row : lengthUnits) {
        if (row.unit == unit)
            return row.perMKS;
    }
    return KOVToDegrees(1);
}

void SetRange(KOVDlgSpinner& spinner, KOVUnit unit, double minimum, double maximum, double step)
{
    spinner.SetMinMaxStep(minimum / PerMKS(unit), maximum / PerMKS(unit), step / PerMKS(unit));
}

} // namespace

KOVUnit KOVPemFrameToolbox::GetLengthUnit()
{
    const auto symbol = KOVReadSetting<KOVUnicodeString>(KOVDraftingOptions, "LengthUnit", {});
    for (const UnitRow& row : lengthUnits) {
        if (row.symbol == symbol)
            return row.unit;
    }
    return KOVUnit::Millimetre;
}

double KOVPemFrameToolbox::ConvertUnitToMKS(KOVUnit unit, double value)
{
    return value / PerMKS(unit);
}

double KOVPemFrameToolbox::ConvertMKSToUnit(KOVUnit unit, double value)
{
    return value * PerMKS(unit);
}

void KOVPemFrameToolbox::SetLengthUnitToDlgControl(KOVDlgControl& control)
{
    control.SetUnitSize(ConvertUnitToMKS(GetLengthUnit(), 1));
}

void KOVPemFrameToolbox::SetAngleUnitToDlgControl(KOVDlgControl& control)
{
    control.SetUnitSize(ConvertUnitToMKS(KOVUnit::Degree, 1));
}

void KOVPemFrameToolbox::SetLengthMinMaxStep(KOVDlgSpinner& spinner, double minimum, double maximum, double step)
{
    SetRange(spinner, KOVUnit::Millimetre, minimum, maximum, step);
}

void KOVPemFrameToolbox::SetAngleMinMaxStep(KOVDlgSpinner& spinner, double minimum, double maximum, double step)
{
    SetRange(spinner, KOVUnit::Degree, minimum, maximum, step);
}
