#include "Words.h"
#include "dialog/Controls.h"

#include <algorithm>

using namespace host;

KOVDlgEditor::KOVDlgEditor(KOVDialog* parent, KOVString name, Kind kind)
    : KOVDlgControl(parent, std::move(name)), _kind(kind)
{}

void KOVDlgEditor::SetText(const KOVUnicodeString& text, bool notify)
{
    const bool changes = text != _text;
    LoadText(text);
    if (changes)
        ReportInput();
    if (notify)
        NotifyFather<KOVDlgEditModifyNotification>();
}

void KOVDlgEditor::SetLine(const KOVUnicodeString& text, int line)
{
    if (_kind != Kind::MultiLine || (line < 0 && _text.empty()))
        return LoadText(text);

    std::size_t start = line < 0 ? _text.npos : 0;
    for (int passed = 0; passed < line && start != _text.npos; ++passed) {
        const std::size_t feed = _text.find('\n', start);
        start = feed == _text.npos ? feed : feed + 1;
    }
    if (start == _text.npos)
        LoadText(_text + '\n' + text);
    else
        LoadText(KOVUnicodeString(_text).replace(start, _text.find('\n', start) - start, text));
}

void KOVDlgEditor::LoadText(const KOVUnicodeString& text)
{
    _text = text;
    _selection = {};
    if (_kind == Kind::Number)
        _value = KOVText::ConvertToNum(text).value_or(0) * GetUnitSize();
}

void KOVDlgEditor::SetValue(double value, bool notify)
{
    SetText(KOVText::BuildTrimmed(value / GetUnitSize(), 6), notify);
    _value = value;
}

void KOVDlgEditor::SetRange(double minimum, double maximum)
{
    _minimum = minimum;
    _maximum = maximum;
}

void KOVDlgEditor::SetSelection(int start, int end)
{
    const int length = KOVText::GetLengthInChar(_text);
    _selection.start = std::clamp(start, 0, length);
    _selection.end = std::clamp(end, _selection.start, length);
}

KOVRefusal KOVDlgEditor::Enter(const KOVUnicodeString& value)
{
    if (_kind == Kind::Number) {
        const std::optional<double> typed = KOVText::ConvertToNum(value);
        if (!typed)
            return RefuseValue(GetName(), value, "a number");
        if (*typed < _minimum || *typed > _maximum) {
            const auto shown = [](double bound) { return KOVText::BuildTrimmed(bound, 6); };
            return RefuseValue(GetName(), value, "a number from " + shown(_minimum) + " to " + shown(_maximum));
        }
        SetText(value, true);
        return {};
    }
    Select(0, KOVText::GetLengthInChar(_text));
    Type(value.empty() ? "\b" : value);
    return {};
}

std::vector<KOVUnicodeString> KOVDlgEditor::GetSampleEntries() const
{
    if (_kind == Kind::Number)
        return {"0", "1", "-2.5"};
    return {"", "B", "12", "Ø8 H7"};
}

void KOVDlgEditor::Select(int start, int end)
{
    NotifyFather<KOVDlgEditFocusInNotification>();
    SetSelection(start, end);
    NotifyFather<KOVDlgEditSelectionChangeNotification>();
    KOVTransaction::Flush();
}

void KOVDlgEditor::Type(const KOVUnicodeString& keys)
{
    for (const char32_t key : KOVText::Decode(keys)) {
        if (IsDestructionRequested())
            return;
        TypeKey(key);
        KOVTransaction::Flush();
    }
    NotifyFather<KOVDlgEditModifyNotification>();
}

void KOVDlgEditor::TypeKey(char32_t key)
{
    const bool erases = key == U'\b';
    const int start = erases && _selection.start == _selection.end ? _selection.start - 1 : _selection.start;
    constexpr char32_t LastSingleByte = 0x7f;
    if (start < 0 || (key == U'\n' && _kind != Kind::MultiLine) || (!_wideCharacters && key > LastSingleByte))
        return;

    const int typed = erases ? 0 : 1;
    const std::u32string characters = KOVText::Decode(_text).replace(start, _selection.end - start, typed, key);
    const KOVUnicodeString text = KOVText::Encode(characters);
    if ((!erases && _maxLength && std::ssize(characters) > *_maxLength) || (_verify && !_verify(text)))
        return;
    LoadText(text);
    SetSelection(start + typed, start + typed);
    ReportInput();
}

void KOVDlgEditor::ReportInput()
{
    // The callback may replace both itself and the text.
    if (const InputCallback callback = _onInput)
        callback(KOVUnicodeString(_text));
}
