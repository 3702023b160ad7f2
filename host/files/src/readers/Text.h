#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace host {

bool IsSpace(char character);
bool IsDigit(char character);
bool IsLetter(char character);
std::string_view Trimmed(std::string_view text);
std::string Lowered(std::string_view text);

/// Files seldom say how their texts are encoded: whatever is not valid UTF-8 is taken as Latin-1. Control characters
/// other than white space are dropped.
std::string ToUtf8(std::string_view bytes);
/// Whether ToUtf8 gives the bytes back as they are.
bool IsPlainUtf8(std::string_view bytes);

/// Reads numbers and words off the front of a text.
class Scanner
{
public:
    explicit Scanner(std::string_view text) : _rest(text) {}

    bool AtEnd() const { return _rest.empty(); }
    /// Zero at the end.
    char Peek() const { return _rest.empty() ? '\0' : _rest.front(); }
    char Take();
    bool Accept(std::string_view prefix);
    std::string_view Rest() const { return _rest; }

    void SkipSpace();
    /// Skips white space and commas.
    void SkipSeparators();
    std::string_view Letters();
    /// The text before the terminator, which is consumed too. Nothing moves when there is no terminator.
    std::optional<std::string_view> Until(char terminator);

    /// The next number after any separators. Throws KOVFileError on one that overflows.
    std::optional<double> Number();
    /// As Number, for formats in which an E after the digits starts the next instruction.
    std::optional<double> PlainNumber();

private:
    std::optional<double> ReadNumber(bool withExponent);

    std::string_view _rest;
};

} // namespace host
