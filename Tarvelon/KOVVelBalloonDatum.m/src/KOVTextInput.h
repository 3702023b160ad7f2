#pragma once

#include "drawing/Text.h"

/// What the user did in an editor, as one operation on the text behind it.
struct KOVTextInput
{
    enum class Kind
    {
        Nothing,
        Deletion,
        Replacement
    };

    /// Compares the editor's text and selection with the text as it was and its current range, all in positions.
    static KOVTextInput Deduce(const KOVUnicodeString& newText, KOVTextRange selection, const KOVUnicodeString& oldText,
                               KOVTextRange current);

    Kind kind = Kind::Nothing;
    /// For a deletion the characters, from 1. For a replacement the positions, unless they are the current range.
    std::optional<KOVTextRange> range;
    KOVUnicodeString newPart;
    /// What is selected afterwards.
    KOVTextRange selection;
};
