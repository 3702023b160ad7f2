#include "KOVTextInput.h"

KOVTextInput KOVTextInput::Deduce(const KOVUnicodeString& newText, KOVTextRange selection,
                                  const KOVUnicodeString& oldText, KOVTextRange current)
{
    const auto [caret, caretEnd] = selection;
    const auto [start, end] = current;
    const int growth = KOVText::GetLengthInChar(newText) - KOVText::GetLengthInChar(oldText);
    const auto typed = [&](int from, int count, std::optional<KOVTextRange> over = {}) {
        return KOVTextInput{Kind::Replacement, over, KOVText::SubString(newText, from, std::max(count, 0)), selection};
    };

    if ((caret < start && caretEnd < end && growth != 0) || (caret == start && caretEnd <= end && growth < 0))
        return {Kind::Deletion, KOVTextRange{caretEnd + 1, caretEnd - growth}, {}, selection};

    const bool isCaret = caret == caretEnd;
    if (start != end)
        return isCaret && caret > start ? typed(start, caret - start) : KOVTextInput{};

    if (isCaret && caret > start && growth == 0)
        return typed(start, caret - start, KOVTextRange{end, caret});
    if (caret > start && caretEnd > end)
        return typed(start, growth);
    if (!isCaret || caret != start)
        return {};

    // Some editors report the change before they move the caret, or after the panel has heard of the move.
    if (growth > 0) {
        KOVTextInput insertion = typed(start, growth);
        insertion.selection = {caret + 1, caret + 1};
        return insertion;
    }
    if (caret >= 1 && KOVText::SubString(newText, caret - 1, 1) != KOVText::SubString(oldText, caret - 1, 1))
        return typed(caret - 1, 1, KOVTextRange{caret - 1, caret});
    return {};
}
