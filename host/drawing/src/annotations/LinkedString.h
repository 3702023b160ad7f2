#pragma once

#include "drawing/Text.h"

namespace host {

/// A string in which one mark may stand for the value of a parameter. Ranges are positions in what is shown.
class LinkedString
{
public:
    LinkedString() = default;
    explicit LinkedString(KOVUnicodeString text) : _saved(std::move(text)) {}
    static LinkedString Showing(KOVILurParm_var parameter);

    KOVUnicodeString Shown() const;
    const KOVUnicodeString& Saved() const { return _saved; }
    /// The parameter is remembered, so that a string with its mark links it again.
    void SetSaved(KOVUnicodeString saved) { _saved = std::move(saved); }
    /// Empty when the string does not show it.
    KOVILurParm_var GetParameter() const { return ValueRange() ? _parameter : nullptr; }

    KOVTextRange Clamp(KOVTextRange range) const;
    /// The least range within the string that holds this one and does not cut the parameter's value.
    KOVTextRange Widen(KOVTextRange range) const;
    /// A value that the range cuts becomes plain text.
    void Replace(KOVTextRange range, const KOVUnicodeString& text);

private:
    std::optional<KOVTextRange> ValueRange() const;

    KOVUnicodeString _saved;
    KOVILurParm_var _parameter;
};

} // namespace host
