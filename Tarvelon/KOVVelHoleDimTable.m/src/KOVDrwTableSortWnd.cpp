/*
 * Turns the user's choices into signed column numbers. Build creates the criteria, FillCombos
 * offers the table's columns in each, and OnClose clears the old keys and lets ReadCriteria gather
 * new ones. The window hides itself if that works or if there is nothing to sort by; otherwise it
 * stays open and a message is shown.
 */
#include "KOVDrwTableSortWnd.h"

#include "dialog/MessageBoxes.h"

#include <algorithm>

namespace {

constexpr int mostCriteria = 8;
/// The columns follow it, so that a line's number is its column's.
constexpr int noneLine = 0;

} // namespace

KOVDrwTableSortWnd::KOVDrwTableSortWnd(KOVDialog* parent) : KOVFrmDialog(parent, ClassName(), KOVDlgButtons::Close) {}

void KOVDrwTableSortWnd::Build(int criterionCount)
{
    // ReadCriteria uses the first criterion without testing for it, so there must be one: a count
    // of 0 becomes 1, and 12 becomes 8.
    for (int left = std::clamp(criterionCount, 1, mostCriteria); left > 0; --left)
        AddCriterion();
    for (const char* closing : {GetWindCloseNotification(), GetDiaCLOSENotification()})
        AddAnalyseNotificationCB(this, closing, &KOVDrwTableSortWnd::OnClose);
}

void KOVDrwTableSortWnd::AddCriterion()
{
    // Each criterion adds two children to the window, a title and a frame, so the next one starts
    // two rows further down.
    const int row = GetChildCount();
    auto* title = new KOVDrwPropertiesTitle(this, "sortTitle");
    title->SetTitle(GetResourceValueFromKey(_criteria.empty() ? "SORT_BY" : "THEN_BY"));
    title->SetGridConstraints({.row = row});

    auto* frame = new KOVDlgFrame(this, "sortFrame");
    frame->SetGridConstraints({.row = row + 1});
    auto* combo = new KOVDlgCombo(frame, "sortCombo");
    auto* ascending = new KOVDlgRadioButton(frame, "radioAsc");
    ascending->SetTitle(GetResourceValueFromKey("ASCENDING"));
    ascending->SetState(true);
    auto* descending = new KOVDlgRadioButton(frame, "radioDes");
    descending->SetTitle(GetResourceValueFromKey("DESCENDING"));
    auto* space = new KOVDlgLabel(frame, "labelSpace");
    space->SetTitle("   ");
    Arrange({{combo, space, ascending}, {nullptr, nullptr, descending}});

    AddAnalyseNotificationCB(combo, combo->GetComboSelectNotification(), &KOVDrwTableSortWnd::OnComboSelect);
    _criteria.push_back({combo, ascending});
}

void KOVDrwTableSortWnd::FillCombos(const std::vector<KOVUnicodeString>& columnTitles)
{
    for (const Criterion& criterion : _criteria) {
        criterion.combo->ClearLine();
        criterion.combo->SetLine(GetResourceValueFromKey("NONE"));
        for (const KOVUnicodeString& title : columnTitles)
            criterion.combo->SetLine(title);
    }
}

bool KOVDrwTableSortWnd::ReadCriteria()
{
    // The first criterion must name a column, while later ones may stay blank.
    if (_criteria.front().combo->GetSelect() <= noneLine)
        return false;
    for (const auto& [combo, ascending] : _criteria) {
        const int column = combo->GetSelect();
        if (column <= noneLine)
            continue;
        // The sign is ignored, so column 2 can't be used twice, even in opposite directions.
        // Column 3 descending and then column 1 ascending give the keys -3 and 1.
        if (std::any_of(_keys.begin(), _keys.end(), [column](int key) { return std::abs(key) == column; }))
            return false;
        _keys.push_back(ascending->IsChecked() ? column : -column);
    }
    return true;
}

void KOVDrwTableSortWnd::OnComboSelect(KOVCommand* sender, KOVNotification*, void*)
{
    auto* combo = KOVSysDynamicCast<KOVDlgCombo>(sender);
    if (!combo)
        return;
    if (combo->GetSelect() == noneLine)
        combo->ClearSelect();
    _everSelected = true;
}

void KOVDrwTableSortWnd::OnClose(KOVCommand*, KOVNotification*, void*)
{
    EmptySortKeys();
    // If no combo was ever used, or the combos hold nothing but NONE, the window closes and leaves
    // no keys.
    const bool sorts = _everSelected && _criteria.front().combo->GetLineCount() > noneLine + 1;
    if (!sorts || ReadCriteria())
        SetVisibility(false);
    else
        KOVDlgNotify::Show("Information", KOVDlgNotify::Kind::Information, GetResourceValueFromKey("WrongSortCriteria"),
                           GetResourceValueFromKey("Title"));
}
