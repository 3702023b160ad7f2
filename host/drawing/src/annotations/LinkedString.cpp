#include "annotations/LinkedString.h"

#include <algorithm>

namespace host {
namespace {

/// The object replacement character.
constexpr std::string_view Mark = "\xEF\xBF\xBC";

} // namespace

LinkedString LinkedString::Showing(KOVILurParm_var parameter)
{
    LinkedString linked{KOVUnicodeString(parameter ? Mark : "")};
    linked._parameter = std::move(parameter);
    return linked;
}

KOVUnicodeString LinkedString::Shown() const
{
    KOVUnicodeString shown = _saved;
    if (ValueRange())
        shown.replace(shown.find(Mark), Mark.size(), _parameter->Show());
    return shown;
}

KOVTextRange LinkedString::Clamp(KOVTextRange range) const
{
    const int length = KOVText::GetLengthInChar(Shown());
    range.first = std::clamp(range.first, 0, length);
    range.last = std::clamp(range.last, range.first, length);
    return range;
}

KOVTextRange LinkedString::Widen(KOVTextRange range) const
{
    range = Clamp(range);
    const std::optional<KOVTextRange> value = ValueRange();
    const auto cuts = [&](int position) { return value && value->first < position && position < value->last; };
    if (cuts(range.first))
        range.first = value->first;
    if (cuts(range.last))
        range.last = value->last;
    return range;
}

void LinkedString::Replace(KOVTextRange range, const KOVUnicodeString& text)
{
    range = Clamp(range);
    if (Widen(range) != range)
        _saved = Shown();
    if (const std::optional<KOVTextRange> value = ValueRange()) {
        const int surplus = value->last - value->first - 1;
        for (int* position : {&range.first, &range.last}) {
            if (*position >= value->last)
                *position -= surplus;
        }
    }
    _saved = KOVText::SubString(_saved, 0, range.first) + text +
             KOVText::SubString(_saved, range.last, KOVText::GetLengthInChar(_saved));
}

std::optional<KOVTextRange> LinkedString::ValueRange() const
{
    const std::size_t offset = _parameter ? _saved.find(Mark) : KOVUnicodeString::npos;
    if (offset == KOVUnicodeString::npos)
        return std::nullopt;
    const int first = KOVText::GetLengthInChar(std::string_view(_saved).substr(0, offset));
    return KOVTextRange{first, first + KOVText::GetLengthInChar(_parameter->Show())};
}

} // namespace host
