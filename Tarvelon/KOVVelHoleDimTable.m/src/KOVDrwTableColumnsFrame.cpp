/*
 * Lays out one grid row per column and keeps the controls of each value column together in
 * _columns, where they are found by index. _rowCount is the next free row: the header takes 0, the
 * reference 1, X, Y and the third column 2 to 4, and further options go from 5 on. The reference
 * naming enables or disables its title and its button, which opens a window for the first label;
 * the index is taken over when that window closes.
 */
#include "KOVDrwTableColumnsFrame.h"

#include "KOVDrwReferenceOptionWnd.h"
#include "system/Catalog.h"
#include "system/Check.h"

namespace {

constexpr int fieldWidth = 8;

enum GridColumn
{
    Choices,
    Options,
    Space,
    Titles
};

} // namespace

KOVDrwTableColumnsFrame::KOVDrwTableColumnsFrame(KOVDialog* panel, ColumnKind third)
    : KOVDlgFrame(panel, "ColumnsFrame")
{
    Arrange(
        {{new KOVDlgLabel(this, "Column"), nullptr, new KOVDlgLabel(this, "     "), new KOVDlgLabel(this, "Title2")}});
    ++_rowCount;
    AddReferenceColumn();
    for (const ColumnKind& kind : {{"X", "XTITLE"}, {"Y", "YTITLE"}, third})
        AddColumn(kind);
}

KOVReferenceType KOVDrwTableColumnsFrame::GetReferenceType() const
{
    return static_cast<KOVReferenceType>(_referenceCombo->GetSelect());
}

std::vector<KOVUnicodeString> KOVDrwTableColumnsFrame::GetDefaultTitles(int columnCount) const
{
    std::vector<KOVUnicodeString> titles;
    // The at() call throws when more titles are asked for than there are value columns, of which
    // the constructor adds three.
    for (int column = 0; column < columnCount; ++column)
        titles.push_back(GetResourceValueFromKey(_columns.at(column).titleKey));
    return titles;
}

void KOVDrwTableColumnsFrame::SetColumnSensitivity(int column, bool sensitive)
{
    _columns.at(column).check->SetSensitivity(sensitive);
    _columns.at(column).title->SetSensitivity(sensitive);
}

KOVDlgCheckButton* KOVDrwTableColumnsFrame::AddOption(KOVString name)
{
    auto* check = new KOVDlgCheckButton(this, std::move(name));
    check->SetState(true);
    // The row is used and then advanced, so the next control added starts on a new one.
    check->SetGridConstraints({_rowCount++, Choices});
    return check;
}

void KOVDrwTableColumnsFrame::AddReferenceColumn()
{
    _referenceCombo = new KOVDlgCombo(this, "ReferenceCombo");
    // In the order of KOVReferenceType.
    for (const char* key :
         {"ReferenceComboUpperCase", "ReferenceComboLowerCase", "ReferenceComboIndex", "ReferenceComboNone"})
        _referenceCombo->SetLine(KOVMsgCatalog::BuildMessage("KOVDrwCoordDimTableWnd", key));
    _referenceCombo->SetSelect(static_cast<int>(KOVReferenceType::UpperCase));
    _referenceCombo->SetVisibleTextWidth(fieldWidth);
    _referenceCombo->SetGridConstraints({_rowCount, Choices});

    _referenceOption = new KOVDlgPushButton(this, "_ReferenceOption");
    _referenceOption->SetGridConstraints({_rowCount, Options});
    _referenceTitle = AddTitleEditor("ReferenceColumnTitle", "REF");
    ++_rowCount;

    AddAnalyseNotificationCB(_referenceCombo, KOVDlgCombo::GetComboSelectNotification(),
                             &KOVDrwTableColumnsFrame::OnReferenceComboSelect);
    AddAnalyseNotificationCB(_referenceOption, KOVDlgPushButton::GetPushBActivateNotification(),
                             &KOVDrwTableColumnsFrame::OnReferenceOptionPush);
}

void KOVDrwTableColumnsFrame::AddColumn(ColumnKind kind)
{
    // The editor has to come first: AddTitleEditor uses the current row without advancing, and
    // AddOption then puts the check box on that same row and moves on.
    KOVDlgEditor* title = AddTitleEditor(KOVString(kind.name) + "ColumnTitle", kind.titleKey);
    KOVDlgCheckButton* check = AddOption(kind.name);
    // Both pointers are captured by value, as the locals are gone when the user clicks.
    AddAnalyseNotificationCB(check, KOVDlgCheckButton::GetChkBModifyNotification(),
                             [=](KOVCommand*, KOVNotification*) { title->SetSensitivity(check->IsChecked()); });
    // Only the pointer to the key is stored, so the caller must pass a string that outlives the
    // frame, such as a literal.
    _columns.push_back({check, title, kind.titleKey});
}

KOVDlgEditor* KOVDrwTableColumnsFrame::AddTitleEditor(KOVString name, const char* titleKey)
{
    auto* editor = new KOVDlgEditor(this, std::move(name));
    editor->SetText(GetResourceValueFromKey(titleKey));
    editor->SetVisibleTextWidth(fieldWidth);
    editor->SetGridConstraints({_rowCount, Titles});
    return editor;
}

void KOVDrwTableColumnsFrame::OnReferenceComboSelect(KOVCommand*, KOVNotification*, void*)
{
    const bool named = GetReferenceType() != KOVReferenceType::None;
    _referenceTitle->SetSensitivity(named);
    _referenceOption->SetSensitivity(named);
}

void KOVDrwTableColumnsFrame::OnReferenceOptionPush(KOVCommand*, KOVNotification*, void*)
{
    if (!KOV_CHECK(GetReferenceType() != KOVReferenceType::None))
        return;
    // Closing lets go of the window, so the next push builds a new one with the naming chosen by
    // then and the remembered index. While one is still held, the button just shows it again.
    if (!_referenceOptionWindow) {
        _referenceOptionWindow = new KOVDrwReferenceOptionWnd(KOVMainWindow());
        _referenceOptionWindow->SetFather(GetWindow());
        _referenceOptionWindow->Build(GetReferenceType());
        _referenceOptionWindow->SetFirstIndex(_firstReferenceIndex);
        for (const char* closing : {KOVDlgWindow::GetWindCloseNotification(), KOVDlgDialog::GetDiaCLOSENotification()})
            AddAnalyseNotificationCB(_referenceOptionWindow, closing, &KOVDrwTableColumnsFrame::OnReferenceOptionClose);
    }
    _referenceOptionWindow->SetVisibility(true);
}

void KOVDrwTableColumnsFrame::OnReferenceOptionClose(KOVCommand*, KOVNotification*, void*)
{
    _referenceOptionWindow->SetVisibility(false);
    // The index must be read before the pointer is cleared, since it comes from the window's own
    // editor.
    _firstReferenceIndex = _referenceOptionWindow->GetFirstIndex();
    _referenceOptionWindow = nullptr;
}
