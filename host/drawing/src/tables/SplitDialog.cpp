/*
 * Builds the dialog for splitting a table and turns its widgets into split options. Build() has to
 * come first, since the other methods use the widgets it creates. The widgets hold lengths in MKS
 * units and the options hold millimetres, so values are converted in both directions. Cancelling
 * or closing puts the defaults back.
 */
#include "dialog/Units.h"
#include "drawing/TableSplitDialog.h"

#include <algorithm>
#include <cmath>

namespace {

// A double, because std::clamp() needs its bounds to have the same type as the spinner's value.
constexpr double mostRows = 100000;
constexpr double greatestLength = 10000;

KOVDlgCombo* AddCombo(KOVDialog* panel, const KOVString& name, std::initializer_list<const char*> lines)
{
    auto* combo = new KOVDrwMemCombo(panel, name);
    for (const char* line : lines)
        combo->SetLine(panel->GetResourceValueFromKey(name + "." + line));
    return combo;
}

KOVDlgSpinner* AddLength(KOVDialog* panel, KOVString name, double least)
{
    auto* spinner = new KOVDrwMemSpinner(panel, std::move(name));
    KOVPemFrameToolbox::SetLengthUnitToDlgControl(*spinner);
    KOVPemFrameToolbox::SetLengthMinMaxStep(*spinner, least, greatestLength, 10);
    return spinner;
}

} // namespace

void KOVHuxTableSplitDlg::Build()
{
    // The order of the lines must match the values of KOVAnnSplitOptions::Limit, since the
    // selected index is cast to that type and back. The same holds for the arrangement below.
    _limit = AddCombo(this, "Limit", {"Rows", "Height"});
    _maxRows = new KOVDrwMemSpinner(this, "MaxRows");
    _maxRows->SetMinMaxStep(1, mostRows, 1);
    _maxHeight = AddLength(this, "MaxHeight", 1);
    _arrangement = AddCombo(this, "Arrangement", {"SideBySide", "OneBelowAnother"});
    _distance = AddLength(this, "Distance", 0);
    _duplicateHeader = new KOVDrwMemCheckButton(this, "DuplicateHeader");
    Arrange({{_limit, _maxRows, _maxHeight}, {_arrangement, _distance}, {_duplicateHeader}});
    // Writes to all the widgets, so it has to follow their creation.
    Revert();

    AddAnalyseNotificationCB(_limit, KOVDlgCombo::GetComboSelectNotification(),
                             [this](KOVCommand*, KOVNotification*) { UpdateSensitivity(); });
    // Entries that were given up don't linger: the dialog shows the defaults when it is used
    // again.
    for (const char* refusal : {GetDiaCANCELNotification(), GetWindCloseNotification()})
        AddAnalyseNotificationCB(this, refusal, [this](KOVCommand*, KOVNotification*) { Revert(); });
}

void KOVHuxTableSplitDlg::ResetWidgets()
{
    // The default values are taken from the options type itself, so a change there reaches the
    // dialog without an edit here.
    const KOVAnnSplitOptions defaults;
    _limit->SetSelect(static_cast<int>(defaults.limit));
    _maxRows->SetValue(defaults.maxRows);
    // A height of 250 millimetres is set as 0.25 metres.
    _maxHeight->SetValue(KOVPemFrameToolbox::ConvertUnitToMKS(KOVUnit::Millimetre, defaults.maxHeight));
    _arrangement->SetSelect(static_cast<int>(defaults.arrangement));
    _distance->SetValue(KOVPemFrameToolbox::ConvertUnitToMKS(KOVUnit::Millimetre, defaults.distance));
    _duplicateHeader->SetState(defaults.duplicatesHeader);
}

KOVResult KOVHuxTableSplitDlg::GetSplitOption(KOVAnnSplitOptions& options) const
{
    // The widgets don't exist before Build(), and this one is tested on behalf of all.
    if (!_limit)
        return E_UNEXPECTED;
    options.limit = static_cast<KOVAnnSplitOptions::Limit>(_limit->GetSelect());
    // Limited before the cast, because converting a double that doesn't fit an int is undefined.
    // 250000 becomes 100000, and a fraction is cut off.
    options.maxRows = static_cast<int>(std::clamp(_maxRows->GetValue(), 0.0, mostRows));
    options.maxHeight = KOVPemFrameToolbox::ConvertMKSToUnit(KOVUnit::Millimetre, _maxHeight->GetValue());
    options.arrangement = static_cast<KOVAnnSplitOptions::Arrangement>(_arrangement->GetSelect());
    options.distance = KOVPemFrameToolbox::ConvertMKSToUnit(KOVUnit::Millimetre, _distance->GetValue());
    options.duplicatesHeader = _duplicateHeader->IsChecked();
    return S_OK;
}

void KOVHuxTableSplitDlg::Revert()
{
    ResetWidgets();
    InitForCreation(false);
    // Comes after the reset because it reads the selected limit.
    UpdateSensitivity();
}

void KOVHuxTableSplitDlg::UpdateSensitivity()
{
    const bool byRows = _limit->GetSelect() == static_cast<int>(KOVAnnSplitOptions::Limit::Rows);
    // Exactly one of the two limits can be edited at a time; the other keeps its value.
    _maxRows->SetSensitivity(byRows);
    _maxHeight->SetSensitivity(!byRows);
}
