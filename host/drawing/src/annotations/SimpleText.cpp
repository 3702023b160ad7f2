/*
 * Treats a text's string as lines parted by line feeds, so that single lines can be read,
 * replaced, inserted and removed. Each change splits the current string afresh, alters the list
 * and hands the joined result to SetString; no list of lines is stored, so the string stays the
 * one source. A SubText is either a numbered window on a text or a loose string to be inserted
 * into one. The annotation container keeps its font numbers and parameters in its own maps, apart
 * from the texts.
 */
#include "annotations/AnnotationContainer.h"
#include "annotations/Text.h"
#include "drawing/Defaults.h"
#include "system/Dictionary.h"

#include <map>

namespace host {

namespace {

// A plain text is a simple text, which is an annotation, as a dimension is.
const bool derived = KOVDictionary::DeriveLateType("DrwText", "DrwSimpleText") &&
                     KOVDictionary::DeriveLateType("DrwSimpleText", "DrwAnnotation") &&
                     KOVDictionary::DeriveLateType("DrwAnnotation", "DrwAnnotationComponent");

std::vector<KOVUnicodeString> LinesOf(const KOVUnicodeString& text)
{
    std::vector<KOVUnicodeString> lines{{}};
    for (const char character : text) {
        if (character == '\n')
            lines.emplace_back();
        else
            lines.back() += character;
    }
    return lines;
}

KOVUnicodeString Joined(const std::vector<KOVUnicodeString>& lines)
{
    KOVUnicodeString text;
    for (std::size_t i = 0; i < lines.size(); ++i)
        text += (i == 0 ? "" : "\n") + lines[i];
    return text;
}

// A line feed left inside a line would make two of it at the next split and shift the numbers of
// the lines below. "a\nb" becomes "ab".
KOVUnicodeString WithoutLineFeeds(KOVUnicodeString text)
{
    std::erase(text, '\n');
    return text;
}

/// A line of a text, or the string of a line to come.
class SubText final : public KOVIDrwSubText
{
    KOV_HOST_CLASS(SubText, KOVBaseUnknown);

    SubText(KOVHandle<Text> text, int number) : _text(std::move(text)), _number(number) {}
    explicit SubText(KOVUnicodeString string) : _string(std::move(string)) {}

    KOVUnicodeString GetString(Form) const override
    {
        if (!_text)
            return _string;
        const std::vector<KOVUnicodeString> lines = LinesOf(_text->GetString());
        return _number <= static_cast<int>(lines.size()) ? lines[_number - 1] : KOVUnicodeString();
    }

    void SetString(const KOVUnicodeString& string) override
    {
        if (_text)
            _text->SetLine(_number, WithoutLineFeeds(string));
        else
            _string = WithoutLineFeeds(string);
    }

private:
    // Null for a loose string, in which case the number is unused.
    const KOVHandle<Text> _text;
    const int _number = 0;
    KOVUnicodeString _string;
};

/// The drawing's store of annotations.
class AnnotationContainer final : public KOVIContainer,
                                  public KOVIAnnotationFactory,
                                  public KOVIDrwMappingTable,
                                  public KOVIAnnotationStandard
{
    KOV_HOST_CLASS(AnnotationContainer, KOVBaseUnknown);

    KOVResult AnalyseSegments(const KOVUnicodeString& line, KOVDrwLineSegments& segments, int& variable) override
    {
        // The whole line counts as one segment as long as the line, without a variable.
        segments = {};
        segments.count = 1;
        segments.lengths[0] = KOVText::GetLengthInChar(line);
        variable = 0;
        return S_OK;
    }

    int Map(const KOVUnicodeString& font, int version, int style, double ratio, double spacing, bool bold) override
    {
        // The number is worked out before the insertion, so the first font gets 1 and the second
        // 2. A known font keeps its entry, and since none is erased, no number is given twice.
        const auto [entry, added] =
            _fonts.try_emplace({font, version, style, ratio, spacing, bold}, static_cast<int>(_fonts.size()) + 1);
        return entry->second;
    }

    KOVResult SetParameter(const KOVAnnotationParameterRecord& record, int value, int /*occurrence*/) override
    {
        if (record.name.empty())
            return E_INVALIDARG;
        // A later value replaces an earlier one of the same name, whatever the occurrence.
        _parameters[record.name] = value;
        return S_OK;
    }

    std::optional<int> GetParameter(const KOVString& name) const override
    {
        const auto entry = _parameters.find(name);
        return entry == _parameters.end() ? std::nullopt : std::optional(entry->second);
    }

private:
    std::map<std::tuple<KOVUnicodeString, int, int, double, double, bool>, int> _fonts;
    std::map<KOVString, int> _parameters;
};

} // namespace

KOVIContainer_var NewAnnotationContainer()
{
    return KOVMake<AnnotationContainer>();
}

int Text::GetSubTextCount() const
{
    return static_cast<int>(LinesOf(GetString()).size());
}

KOVIDrwSubText_var Text::GetSubText(int number) const
{
    if (number < 1 || number > GetSubTextCount())
        return {};
    // The cast is needed because SubText writes back through its handle.
    return KOVMake<SubText>(KOVHandle<Text>(const_cast<Text*>(this)), number);
}

KOVResult Text::InsertSubText(int before, int after, const KOVIDrwSubText_var& subText)
{
    std::vector<KOVUnicodeString> lines = LinesOf(GetString());
    // The new line takes the number `before`, and the line that had it moves to `after`, so the
    // two must be neighbours. With two lines, 1 and 2 put it first, while 3 and 4 append it.
    if (!subText || after != before + 1 || before < 1 || before > static_cast<int>(lines.size()) + 1)
        return E_INVALIDARG;
    lines.insert(lines.begin() + (before - 1), WithoutLineFeeds(subText->GetString(KOVIDrwSubText::Form::Internal)));
    SetString(Joined(lines));
    return S_OK;
}

KOVResult Text::RemoveSubText(int number)
{
    std::vector<KOVUnicodeString> lines = LinesOf(GetString());
    if (number < 1 || number > static_cast<int>(lines.size()))
        return E_INVALIDARG;
    lines.erase(lines.begin() + (number - 1));
    // Removing the last remaining line leaves an empty string, which still counts as one empty
    // line.
    SetString(lines.empty() ? KOVUnicodeString() : Joined(lines));
    return S_OK;
}

void Text::SetLine(int number, const KOVUnicodeString& line)
{
    std::vector<KOVUnicodeString> lines = LinesOf(GetString());
    // A SubText can outlive its line, so a number out of range changes nothing here.
    if (number < 1 || number > static_cast<int>(lines.size()))
        return;
    lines[number - 1] = line;
    SetString(Joined(lines));
}

} // namespace host

KOVIDrwSubText_var KOVTextFactory::CreateSubText(const KOVISpecObject_var& container, const KOVUnicodeString& text)
{
    return container ? KOVMake<host::SubText>(text) : nullptr;
}

int KOVDrwAnnComponentServices::GetVersionNumber(const KOVBaseUnknown_var& annotation)
{
    return KOVIDrwAnnotation_var(annotation) ? 1 : 0;
}
