#pragma once

#include "dialog/Dialog.h"

// Lines and entries count from 0, and -1 is none. The user names one by its text, or else by that number.

/// A choice among lines. None is selected until the program or the user selects one.
class KOVDlgCombo : public KOVDialog
{
    KOV_HOST_CLASS(KOVDlgCombo, KOVDialog);

    KOV_DLG_NOTIFICATION(ComboSelect);

    enum class Kind
    {
        DropDown,
        /// Its field takes any text.
        Entry
    };

    KOVDlgCombo(KOVDialog* parent, KOVString name, Kind kind = Kind::DropDown);

    /// Replaces a line; line -1, or one past the last, is appended.
    void SetLine(KOVUnicodeString text, int line = -1);
    /// Empty for a line that is not there.
    KOVUnicodeString GetLine(int line) const;
    const std::vector<KOVUnicodeString>& GetLines() const { return _lines; }
    int GetLineCount() const { return static_cast<int>(_lines.size()); }
    /// Removes every line, and the selection.
    void ClearLine();

    /// The line may be added later.
    void SetSelect(int line, bool notify = false);
    int GetSelect() const { return _selected < GetLineCount() ? _selected : -1; }
    void ClearSelect() { SetSelect(-1); }

    void SetField(KOVUnicodeString text);
    /// What was typed or set, or else the selected line.
    KOVUnicodeString GetField() const { return _field.value_or(GetLine(_selected)); }

protected:
    KOVRefusal Enter(const KOVUnicodeString& value) override;
    std::vector<KOVUnicodeString> GetSampleEntries() const override;

private:
    Kind _kind;
    std::vector<KOVUnicodeString> _lines;
    int _selected = -1;
    std::optional<KOVUnicodeString> _field;
};

/// A choice among its children, which are push buttons. Each choice, even of the selected one, is one notification.
class KOVDlgIconBox : public KOVDialog
{
    KOV_HOST_CLASS(KOVDlgIconBox, KOVDialog);

    KOV_DLG_NOTIFICATION(IconBoxSelect);

    using KOVDialog::KOVDialog;

    /// The button may be added later. The first is selected to begin with. With `notify`, the selection notification
    /// goes out as a user's choice does: queued, so that it reaches callbacks added later in the same handler.
    void SetSelect(int entry, bool notify = false);
    int GetSelect() const { return _selected < GetChildCount() ? _selected : -1; }

protected:
    KOVRefusal Enter(const KOVUnicodeString& value) override;
    std::vector<KOVUnicodeString> GetSampleEntries() const override;

private:
    int _selected = 0;
};

/// Lines of several columns. The user's click selects one line alone; a press is a double click on it.
class KOVDlgMultiList : public KOVDialog
{
    KOV_HOST_CLASS(KOVDlgMultiList, KOVDialog);

    KOV_DLG_NOTIFICATION(ListSelect);
    KOV_DLG_NOTIFICATION(ListActivate);

    enum class Selects
    {
        OneLine,
        ManyLines
    };

    struct Item
    {
        KOVUnicodeString text;
        KOVString icon;
    };

    struct Column
    {
        KOVUnicodeString title;
        int textWidth = 0;
        bool shown = true;
    };

    KOVDlgMultiList(KOVDialog* parent, KOVString name, Selects selects = Selects::OneLine);

    void SetColumns(std::vector<Column> columns) { _columns = std::move(columns); }
    const std::vector<Column>& GetColumns() const { return _columns; }

    /// Answers the new line's number.
    int AppendLine(std::vector<Item> items);
    /// A line that is not there is ignored, and reads as empty.
    void SetColumnItem(int column, int line, Item item);
    Item GetColumnItem(int column, int line) const;
    int GetLineCount() const { return static_cast<int>(_lines.size()); }
    /// Removes every line.
    void ClearLine() { _lines.clear(); }

    /// In a list that selects many lines, adds to the selection.
    void SetSelect(int line, bool notify = false);
    bool IsSelect(int line) const { return HasLine(line) && _lines[line].selected; }
    /// The first selected line.
    int GetSelect() const;
    void ClearSelect();

protected:
    bool IsPressable() const override { return GetSelect() >= 0; }
    void Press() override;
    KOVRefusal Enter(const KOVUnicodeString& value) override;
    std::vector<KOVUnicodeString> GetSampleEntries() const override;

private:
    struct Line
    {
        std::vector<Item> items;
        bool selected = false;
    };

    bool HasLine(int line) const { return line >= 0 && line < GetLineCount(); }
    KOVUnicodeString GetShownText(const Line& line) const;

    Selects _selects;
    std::vector<Column> _columns;
    std::vector<Line> _lines;
};

/// A list of one column.
class KOVDlgSelectorList : public KOVDlgMultiList
{
    KOV_HOST_CLASS(KOVDlgSelectorList, KOVDlgMultiList);

    using KOVDlgMultiList::KOVDlgMultiList;

    int AppendLine(KOVUnicodeString text) { return KOVDlgMultiList::AppendLine({{std::move(text)}}); }
    KOVUnicodeString GetLine(int line) const { return GetColumnItem(0, line).text; }
};
