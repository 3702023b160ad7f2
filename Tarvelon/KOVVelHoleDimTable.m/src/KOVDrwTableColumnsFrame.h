#pragma once

#include "dialog/Controls.h"
#include "dialog/Lists.h"
#include "drawing/LabelIndex.h"

class KOVDrwReferenceOptionWnd;

/// The part of a table's panel that chooses the columns and their titles: the reference, X, Y, and a third that differs
/// from table to table. Value columns count from 0.
class KOVDrwTableColumnsFrame : public KOVDlgFrame
{
public:
    struct ColumnKind
    {
        /// Of its check button; its editor is "<name>ColumnTitle".
        const char* name;
        /// Of its default title, in the panel's catalog.
        const char* titleKey;
    };

    static constexpr int thirdColumn = 2;

    KOVDrwTableColumnsFrame(KOVDialog* panel, ColumnKind third);

    KOVReferenceType GetReferenceType() const;
    int GetFirstReferenceIndex() const { return _firstReferenceIndex; }
    KOVUnicodeString GetReferenceColumnTitle() const { return _referenceTitle->GetText(); }

    bool IsColumnChecked(int column) const { return _columns.at(column).check->IsChecked(); }
    KOVUnicodeString GetColumnTitle(int column) const { return _columns.at(column).title->GetText(); }
    /// The catalog's titles of the first columns, whatever the user has typed.
    std::vector<KOVUnicodeString> GetDefaultTitles(int columnCount) const;
    void SetColumnSensitivity(int column, bool sensitive);

    /// A further choice, below the columns.
    KOVDlgCheckButton* AddOption(KOVString name);

private:
    struct Column
    {
        KOVDlgCheckButton* check;
        KOVDlgEditor* title;
        const char* titleKey;
    };

    void AddReferenceColumn();
    void AddColumn(ColumnKind kind);
    KOVDlgEditor* AddTitleEditor(KOVString name, const char* titleKey);

    void OnReferenceComboSelect(KOVCommand*, KOVNotification*, void*);
    void OnReferenceOptionPush(KOVCommand*, KOVNotification*, void*);
    void OnReferenceOptionClose(KOVCommand*, KOVNotification*, void*);

    KOVDlgCombo* _referenceCombo = nullptr;
    KOVDlgEditor* _referenceTitle = nullptr;
    KOVDlgPushButton* _referenceOption = nullptr;
    KOVOwned<KOVDrwReferenceOptionWnd> _referenceOptionWindow;
    int _firstReferenceIndex = 1;
    std::vector<Column> _columns;
    int _rowCount = 0;
};
