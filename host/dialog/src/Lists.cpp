#include "dialog/Lists.h"

#include "Words.h"

#include <algorithm>

using namespace host;

KOVDlgCombo::KOVDlgCombo(KOVDialog* parent, KOVString name, Kind kind) : KOVDialog(parent, std::move(name)), _kind(kind)
{}

void KOVDlgCombo::SetLine(KOVUnicodeString text, int line)
{
    if (line >= 0 && line < GetLineCount())
        _lines[line] = std::move(text);
    else
        _lines.push_back(std::move(text));
}

KOVUnicodeString KOVDlgCombo::GetLine(int line) const
{
    return line >= 0 && line < GetLineCount() ? _lines[line] : KOVUnicodeString();
}

void KOVDlgCombo::ClearLine()
{
    _lines.clear();
    ClearSelect();
}

void KOVDlgCombo::SetSelect(int line, bool notify)
{
    _selected = std::max(line, -1);
    _field.reset();
    if (notify)
        NotifyFather<KOVDlgComboSelectNotification>();
}

void KOVDlgCombo::SetField(KOVUnicodeString text)
{
    ClearSelect();
    _field = std::move(text);
}

KOVRefusal KOVDlgCombo::Enter(const KOVUnicodeString& value)
{
    const std::optional<int> line = FindEntry(_lines, value);
    if (_kind == Kind::Entry && (!line || _lines[*line] != value))
        SetField(value);
    else if (line)
        SetSelect(*line, true);
    else
        return RefuseValue(GetName(), value, DescribeEntries(_lines));
    return {};
}

std::vector<KOVUnicodeString> KOVDlgCombo::GetSampleEntries() const
{
    std::vector<KOVUnicodeString> samples = _lines;
    if (_kind == Kind::Entry)
        samples.insert(samples.end(), {"", "4x "});
    return samples;
}

void KOVDlgIconBox::SetSelect(int entry, bool notify)
{
    _selected = std::max(entry, -1);
    if (notify)
        NotifyFather<KOVDlgIconBoxSelectNotification>();
}

KOVRefusal KOVDlgIconBox::Enter(const KOVUnicodeString& value)
{
    std::vector<KOVUnicodeString> names;
    for (const KOVDialog* button : GetChildren())
        names.push_back(button->GetName());
    const std::optional<int> entry = FindEntry(names, value);
    const std::vector<KOVUnicodeString> usable = GetSampleEntries();
    if (!entry || std::find(usable.begin(), usable.end(), names[*entry]) == usable.end())
        return RefuseValue(GetName(), value, DescribeEntries(usable));
    SetSelect(*entry, true);
    return {};
}

std::vector<KOVUnicodeString> KOVDlgIconBox::GetSampleEntries() const
{
    std::vector<KOVUnicodeString> names;
    for (const KOVDialog* button : GetChildren()) {
        if (button->GetVisibility() && button->GetSensitivity())
            names.push_back(button->GetName());
    }
    return names;
}

KOVDlgMultiList::KOVDlgMultiList(KOVDialog* parent, KOVString name, Selects selects)
    : KOVDialog(parent, std::move(name)), _selects(selects)
{}

int KOVDlgMultiList::AppendLine(std::vector<Item> items)
{
    _lines.push_back({std::move(items)});
    return GetLineCount() - 1;
}

void KOVDlgMultiList::SetColumnItem(int column, int line, Item item)
{
    if (!HasLine(line) || column < 0)
        return;
    std::vector<Item>& items = _lines[line].items;
    items.resize(std::max<std::size_t>(items.size(), column + 1));
    items[column] = std::move(item);
}

KOVDlgMultiList::Item KOVDlgMultiList::GetColumnItem(int column, int line) const
{
    const bool exists = HasLine(line) && column >= 0 && column < std::ssize(_lines[line].items);
    return exists ? _lines[line].items[column] : Item{};
}

void KOVDlgMultiList::SetSelect(int line, bool notify)
{
    if (!HasLine(line))
        return;
    if (_selects == Selects::OneLine)
        ClearSelect();
    _lines[line].selected = true;
    if (notify)
        NotifyFather<KOVDlgListSelectNotification>();
}

int KOVDlgMultiList::GetSelect() const
{
    const auto found = std::find_if(_lines.begin(), _lines.end(), [](const Line& line) { return line.selected; });
    return found == _lines.end() ? -1 : static_cast<int>(found - _lines.begin());
}

void KOVDlgMultiList::ClearSelect()
{
    for (Line& line : _lines)
        line.selected = false;
}

void KOVDlgMultiList::Press()
{
    NotifyFather<KOVDlgListActivateNotification>();
}

KOVRefusal KOVDlgMultiList::Enter(const KOVUnicodeString& value)
{
    const std::vector<KOVUnicodeString> texts = GetSampleEntries();
    const std::optional<int> line = FindEntry(texts, value);
    if (!line)
        return RefuseValue(GetName(), value, DescribeEntries(texts));
    ClearSelect();
    SetSelect(*line, true);
    return {};
}

std::vector<KOVUnicodeString> KOVDlgMultiList::GetSampleEntries() const
{
    std::vector<KOVUnicodeString> texts;
    for (const Line& line : _lines)
        texts.push_back(GetShownText(line));
    return texts;
}

KOVUnicodeString KOVDlgMultiList::GetShownText(const Line& line) const
{
    for (std::size_t column = 0; column < line.items.size(); ++column) {
        const bool shown = column >= _columns.size() || _columns[column].shown;
        if (shown && !line.items[column].text.empty())
            return line.items[column].text;
    }
    return {};
}
