/*
 * Builds two dialog frames for editing a dimension, one for the funnel of its extension line and
 * one for the layout, format, dual value and fake text of its value. Both work in the same cycle:
 * the constructor adds a row for each control, Init copies the dimension into the controls, and
 * Apply copies the controls back. Choices travel as list indexes cast to and from enumerators,
 * while lengths and angles pass through Show and Read, because the spinners hold MKS values. In
 * the value frame Init has to run before Apply, since it fills the unit list that Apply indexes.
 */
#include "drawing/DimensionFrames.h"

#include "dialog/Lists.h"
#include "dialog/Units.h"
#include "drawing/DimensionServices.h"
#include "drawing/DimensionValue.h"

namespace {

constexpr double longest = 1000;

/// A new row of the frame: the control, with the label "NAMELabel" before it.
template <class Control>
Control* AddRow(KOVDialog& frame, const KOVString& name)
{
    // Each row adds two children, so half the count is the next free row: with four children
    // present the new row is 2. It has to be read before the label is created, and a child added
    // to the frame by other means would upset the count.
    const int row = frame.GetChildCount() / 2;
    (new KOVDlgLabel(&frame, name + "Label"))->SetGridConstraints({row, 0});
    auto* const control = new Control(&frame, name);
    control->SetGridConstraints({row, 1});
    return control;
}

void AddLines(KOVDlgCombo& combo, const std::vector<KOVString>& keys)
{
    // The resource key joins the name of the control and the entry, such as "FunnelKind.Outward",
    // so renaming a control also changes the texts it looks up.
    for (const KOVString& key : keys)
        combo.SetLine(combo.GetResourceValueFromKey(combo.GetName() + "." + key));
}

// The position of a key becomes the selection index, which Init and Apply cast to and from an
// enumerator, so the keys must stay in the order of the enumerators.
KOVDlgCombo* AddChoice(KOVDialog& frame, const KOVString& name, const std::vector<KOVString>& keys)
{
    auto* const combo = AddRow<KOVDlgCombo>(frame, name);
    AddLines(*combo, keys);
    return combo;
}

KOVDlgSpinner* AddLength(KOVDialog& frame, const KOVString& name, double least)
{
    auto* const spinner = AddRow<KOVDlgSpinner>(frame, name);
    KOVPemFrameToolbox::SetLengthUnitToDlgControl(*spinner);
    KOVPemFrameToolbox::SetLengthMinMaxStep(*spinner, least, longest, 1);
    return spinner;
}

KOVDlgSpinner* AddAngle(KOVDialog& frame, const KOVString& name, double least, double most)
{
    auto* const spinner = AddRow<KOVDlgSpinner>(frame, name);
    KOVPemFrameToolbox::SetAngleUnitToDlgControl(*spinner);
    KOVPemFrameToolbox::SetAngleMinMaxStep(*spinner, least, most, 5);
    return spinner;
}

void Show(KOVDlgSpinner& spinner, KOVUnit unit, double value)
{
    // 25 millimetres are stored as 0.025. Read makes the opposite conversion, and a control must
    // be given the same unit in both.
    spinner.SetValue(KOVPemFrameToolbox::ConvertUnitToMKS(unit, value));
}

double Read(const KOVDlgSpinner& spinner, KOVUnit unit)
{
    return KOVPemFrameToolbox::ConvertMKSToUnit(unit, spinner.GetValue());
}

KOVIDrwDimExtensionLineLinear_var ExtensionLinesOf(const KOVIDrwDimDimension_var& dimension)
{
    return dimension ? dimension->GetExtensionLine() : nullptr;
}

} // namespace

// The rows follow the order in which the class declares these members, because C++ initialises
// them in that order whatever is written here and AddRow takes the next free row.
KOVDrwDimFrameFunnel::KOVDrwDimFrameFunnel(KOVDialog* parent, KOVString name)
    : KOVDlgFrame(parent, std::move(name)), _height(AddLength(*this, "FunnelHeight", 0)),
      _angle(AddAngle(*this, "FunnelAngle", 0, 85)), _width(AddLength(*this, "FunnelWidth", 0)),
      _kind(AddChoice(*this, "FunnelKind", {"Outward", "Inward"})),
      _side(AddChoice(*this, "FunnelSide", {"First", "Second", "Both"}))
{}

void KOVDrwDimFrameFunnel::Init(const KOVIDrwDimDimension_var& dimension, bool half)
{
    const KOVIDrwDimExtensionLineLinear_var lines = ExtensionLinesOf(dimension);
    // A missing dimension, extension line or funnel ends in a default FunnelData, so the controls
    // are filled in each case.
    const FunnelData funnel = (lines ? lines->GetFunnel() : std::nullopt).value_or(FunnelData{});
    Show(*_height, KOVUnit::Millimetre, funnel.height);
    Show(*_angle, KOVUnit::Degree, funnel.angle);
    Show(*_width, KOVUnit::Millimetre, funnel.width);
    _kind->SetSelect(static_cast<int>(funnel.kind));
    // A half dimension is fixed to the second side, and the choice is locked so that Apply reads
    // Second back.
    _side->SetSelect(static_cast<int>(half ? FunnelData::Side::Second : funnel.side));
    _side->SetSensitivity(!half);
}

void KOVDrwDimFrameFunnel::Apply(const KOVIDrwDimDimension_var& dimension)
{
    const FunnelData funnel{FunnelData::Kind(_kind->GetSelect()), FunnelData::Side(_side->GetSelect()),
                            Read(*_height, KOVUnit::Millimetre), Read(*_angle, KOVUnit::Degree),
                            Read(*_width, KOVUnit::Millimetre)};
    const KOVIDrwDimExtensionLineLinear_var lines = ExtensionLinesOf(dimension);
    // An empty optional differs from any value, so a line that has no funnel yet gets one even
    // when the controls still show the defaults.
    _changed = lines && lines->GetFunnel() != funnel;
    if (_changed)
        lines->SetFunnel(funnel);
}

KOVDrwDimFrameValueFormat::KOVDrwDimFrameValueFormat(KOVDialog* parent, KOVString name)
    : KOVDlgFrame(parent, std::move(name)), _reference(AddChoice(*this, "ValueReference", {"DimensionLine", "Sheet"})),
      _orientation(AddChoice(*this, "ValueOrientation", {"Parallel", "Perpendicular", "FixedAngle"})),
      _angle(AddAngle(*this, "ValueAngle", -180, 180)), _gap(AddLength(*this, "ValueGap", -longest)),
      _unit(AddRow<KOVDlgCombo>(*this, "ValueUnit")), _precision(AddRow<KOVDlgSpinner>(*this, "ValuePrecision")),
      _dual(AddChoice(*this, "DualValue", {"None", "Below", "SideBySide"})),
      _fake(AddRow<KOVDlgEditor>(*this, "FakeValue"))
{
    _precision->SetMinMaxStep(1e-6, 1, 0.01);
}

void KOVDrwDimFrameValueFormat::Init(const KOVIDrwDimDimension_var& dimension)
{
    using namespace KOVDimFormatLabel;
    // The list depends on the kind of dimension, so it is kept in a member: Apply needs the same
    // list to turn the selected index back into a label.
    _units = IsAngleDim(dimension) ? std::vector<KOVString>{Degree, Radian, Grade}
                                   : std::vector<KOVString>{Millimetre, Inch};
    _unit->ClearLine();
    AddLines(*_unit, _units);
    if (!dimension)
        return;

    const KOVIDrwDimValue_var value = dimension->GetValue();
    const KOVDimValueLayout layout = value->GetLayout();
    _reference->SetSelect(static_cast<int>(layout.reference));
    _orientation->SetSelect(static_cast<int>(layout.orientation));
    Show(*_angle, KOVUnit::Degree, layout.angle);
    Show(*_gap, KOVUnit::Millimetre, layout.gap);

    const KOVDimFormat format = value->GetFaceComponent()->GetFormat();
    const auto unit = std::ranges::find(_units, format.label);
    // A label that is not in the list selects the first unit, and Apply will then write that unit.
    _unit->SetSelect(unit == _units.end() ? 0 : static_cast<int>(unit - _units.begin()));
    _precision->SetValue(format.precision);
    _dual->SetSelect(value->GetDualValue() ? static_cast<int>(value->GetDualValue()->mode) : 0);
    _fake->LoadText(value->GetFakeValue().value_or(KOVDimFakeValue{}).main);
}

void KOVDrwDimFrameValueFormat::Apply(const KOVIDrwDimDimension_var& dimension) const
{
    // A negative selection has no matching enumerator, so nothing is written then.
    if (!dimension || _reference->GetSelect() < 0)
        return;
    const KOVIDrwDimValue_var value = dimension->GetValue();
    // The present layout is read first and only the four edited fields are replaced, so anything
    // else it holds survives. The format below is treated the same way.
    KOVDimValueLayout layout = value->GetLayout();
    layout.reference = KOVDimValueLayout::Reference(_reference->GetSelect());
    layout.orientation = KOVDimValueLayout::Orientation(_orientation->GetSelect());
    layout.angle = Read(*_angle, KOVUnit::Degree);
    layout.gap = Read(*_gap, KOVUnit::Millimetre);
    value->SetLayout(layout);

    KOVDimFormat format = value->GetFaceComponent()->GetFormat();
    format.label = _units.at(_unit->GetSelect());
    format.precision = _precision->GetValue();
    value->GetFaceComponent()->SetFormat(format);

    KOVDimDualValue dual = value->GetDualValue().value_or(KOVDimDualValue{});
    dual.mode = KOVDimDualValue::Mode(_dual->GetSelect());
    // Index 0 is "None" and removes the dual value altogether; any other index keeps its remaining
    // settings and changes the mode.
    value->SetDualValue(_dual->GetSelect() > 0 ? std::optional(dual) : std::nullopt);

    KOVDimFakeValue fake = value->GetFakeValue().value_or(KOVDimFakeValue{});
    fake.main = _fake->GetText();
    // Clearing the text removes the fake value instead of storing an empty one.
    value->SetFakeValue(fake.main.empty() ? std::nullopt : std::optional(fake));
}
