#include "dialog/Controls.h"

#include "Words.h"
#include "dialog/Lists.h"

#include <algorithm>

using namespace host;

void KOVDlgPushButton::Press()
{
    auto* box = KOVSysDynamicCast<KOVDlgIconBox>(GetParent());
    if (!box)
        return NotifyFather<KOVDlgPushBActivateNotification>();
    const std::vector<KOVDialog*> buttons = box->GetChildren();
    box->SetSelect(static_cast<int>(std::find(buttons.begin(), buttons.end(), this) - buttons.begin()), true);
}

void KOVDlgToggle::SetState(bool checked, bool notify)
{
    _checked = checked;
    if (notify)
        NotifyFather<KOVDlgToggleModifyNotification>();
}

KOVRefusal KOVDlgToggle::Enter(const KOVUnicodeString& value)
{
    const std::optional<bool> checked = ReadOnOff(value);
    if (!checked)
        return RefuseValue(GetName(), value, "on or off");
    if (*checked != _checked)
        Press();
    return {};
}

void KOVDlgRadio::SetState(bool checked, bool notify)
{
    for (KOVDlgRadio* other : GetGroup()) {
        if (checked && other != this && other->IsChecked())
            other->KOVDlgToggle::SetState(false, notify);
    }
    KOVDlgToggle::SetState(checked, notify);
}

KOVRefusal KOVDlgRadio::Enter(const KOVUnicodeString& value)
{
    if (ReadOnOff(value) != true)
        return RefuseValue(GetName(), value, "on");
    return KOVDlgToggle::Enter(value);
}

std::vector<KOVDlgRadio*> KOVDlgRadio::GetGroup() const
{
    std::vector<KOVDlgRadio*> group;
    bool reached = false;
    for (KOVDialog* sibling : GetParent() ? GetParent()->GetChildren() : std::vector<KOVDialog*>{}) {
        reached = reached || sibling == this;
        if (auto* radio = KOVSysDynamicCast<KOVDlgRadio>(sibling))
            group.push_back(radio);
        else if (KOVSysDynamicCast<KOVDlgSeparator>(sibling) && reached)
            break;
        else if (KOVSysDynamicCast<KOVDlgSeparator>(sibling))
            group.clear();
    }
    return group;
}

void KOVDlgSpinner::SetMinMaxStep(double minimum, double maximum, double step)
{
    _minimum = minimum;
    _maximum = std::max(minimum, maximum);
    _step = step;
}

void KOVDlgSpinner::SetValue(double value, bool notify)
{
    _value = value;
    if (notify)
        NotifyFather<KOVDlgSpinnerModifyNotification>();
}

KOVRefusal KOVDlgSpinner::Enter(const KOVUnicodeString& value)
{
    double wanted = _value + (value == "up" ? _step : -_step);
    if (value != "up" && value != "down") {
        const std::optional<double> typed = KOVText::ConvertToNum(value);
        wanted = typed.value_or(0) * GetUnitSize();
        // A bound that is typed must not be lost to the rounding of its conversion.
        const double slack = 1e-9 * GetUnitSize();
        if (!typed || wanted < _minimum - slack || wanted > _maximum + slack) {
            const auto shown = [this](double bound) { return KOVText::BuildTrimmed(bound / GetUnitSize(), 6); };
            return RefuseValue(GetName(), value,
                               "a number from " + shown(_minimum) + " to " + shown(_maximum) + ", up or down");
        }
    }
    SetValue(std::clamp(wanted, _minimum, _maximum), true);
    return {};
}

std::vector<KOVUnicodeString> KOVDlgSpinner::GetSampleEntries() const
{
    std::vector<KOVUnicodeString> samples{"up", "down"};
    for (const double sample : {-20.0, 0.0, 2.5, 45.0}) {
        if (sample * GetUnitSize() >= _minimum && sample * GetUnitSize() <= _maximum)
            samples.push_back(KOVText::BuildTrimmed(sample, 1));
    }
    return samples;
}
