/*
 * Sorts characters by ASCII ranges, turns bytes of uncertain encoding into UTF-8 and scans numbers
 * and words off the front of a text. SequenceLength alone judges what a valid multi-byte sequence
 * is, and ToUtf8 and IsPlainUtf8 both rest on it, so they agree on which bytes stay as they are.
 * The Scanner copies nothing: its methods shorten one view from the front, and the pieces they
 * give out point into the caller's text.
 */
#include "readers/Text.h"

#include "files/FileError.h"

#include <algorithm>
#include <charconv>

namespace host {
namespace {

/// The length of the multi-byte UTF-8 sequence at the front, or 0 when there is none.
std::size_t SequenceLength(std::string_view bytes)
{
    const auto lead = static_cast<unsigned char>(bytes.front());
    const std::size_t length = lead >= 0xF8 ? 0 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length == 0 || bytes.size() < length)
        return 0;

    // Keeps the payload bits of the lead byte: 5, 4 or 3 of them for a length of 2, 3 or 4. For E2
    // 82 AC the code grows from 0x2 over 0x82 to 0x20AC.
    char32_t code = lead & (0xFF >> (length + 1));
    for (const unsigned char byte : bytes.substr(1, length - 1)) {
        if ((byte & 0xC0) != 0x80)
            return 0;
        code = code << 6 | (byte & 0x3F);
    }
    // Refuses a character written with more bytes than it needs: C0 80 gives 0, which is below the
    // 0x80 that two bytes start at.
    constexpr char32_t leastOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool isCharacter = code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF) && code != 0xFFFE && code != 0xFFFF;
    return isCharacter && code >= leastOfLength[length] ? length : 0;
}

} // namespace

bool IsSpace(char character)
{
    return character == ' ' || character == '\t' || character == '\n' || character == '\r';
}

bool IsDigit(char character)
{
    return character >= '0' && character <= '9';
}

bool IsLetter(char character)
{
    return (character >= 'A' && character <= 'Z') || (character >= 'a' && character <= 'z');
}

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && IsSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

std::string Lowered(std::string_view text)
{
    std::string lowered(text);
    for (char& character : lowered)
        if (character >= 'A' && character <= 'Z')
            character += 'a' - 'A';
    return lowered;
}

std::string ToUtf8(std::string_view bytes)
{
    std::string text;
    text.reserve(bytes.size());
    while (!bytes.empty()) {
        const auto byte = static_cast<unsigned char>(bytes.front());
        // A sequence is tried before Latin-1, so C3 A9 stays whole, while a lone E9 becomes C3 A9.
        // Bytes from 0x80 to 0x9F outside a sequence are dropped.
        const std::size_t length = SequenceLength(bytes);
        if (length > 0)
            text += bytes.substr(0, length);
        else if (byte >= 0xA0)
            text += {static_cast<char>(0xC0 | byte >> 6), static_cast<char>(0x80 | (byte & 0x3F))};
        else if ((byte >= ' ' && byte < 0x7F) || IsSpace(bytes.front()))
            text += bytes.front();
        // After a byte that starts no sequence only that byte is passed, so the next one is judged
        // afresh.
        bytes.remove_prefix(std::max<std::size_t>(length, 1));
    }
    return text;
}

bool IsPlainUtf8(std::string_view bytes)
{
    while (!bytes.empty()) {
        const auto byte = static_cast<unsigned char>(bytes.front());
        std::size_t length = 1;
        if (byte >= 0x80)
            length = SequenceLength(bytes);
        else if (!((byte >= ' ' && byte < 0x7F) || IsSpace(bytes.front())))
            return false;
        if (length == 0)
            return false;
        bytes.remove_prefix(length);
    }
    return true;
}

char Scanner::Take()
{
    const char character = Peek();
    if (!AtEnd())
        _rest.remove_prefix(1);
    return character;
}

bool Scanner::Accept(std::string_view prefix)
{
    if (!_rest.starts_with(prefix))
        return false;
    _rest.remove_prefix(prefix.size());
    return true;
}

void Scanner::SkipSpace()
{
    // Ends at the end of the text too, as the zero that Peek gives there is not white space.
    while (IsSpace(Peek()))
        Take();
}

void Scanner::SkipSeparators()
{
    while (IsSpace(Peek()) || Peek() == ',')
        Take();
}

std::string_view Scanner::Letters()
{
    const std::string_view start = _rest;
    while (IsLetter(Peek()))
        Take();
    return start.substr(0, start.size() - _rest.size());
}

std::optional<std::string_view> Scanner::Until(char terminator)
{
    const std::size_t end = _rest.find(terminator);
    if (end == std::string_view::npos)
        return std::nullopt;
    const std::string_view text = _rest.substr(0, end);
    _rest.remove_prefix(end + 1);
    return text;
}

std::optional<double> Scanner::Number()
{
    return ReadNumber(true);
}

std::optional<double> Scanner::PlainNumber()
{
    return ReadNumber(false);
}

std::optional<double> Scanner::ReadNumber(bool withExponent)
{
    // The separators stay consumed even when no number follows; a sign without a number does not.
    SkipSeparators();
    const bool negative = Peek() == '-';
    const std::string_view digits = _rest.substr(negative || Peek() == '+' ? 1 : 0);
    // from_chars would also take the words "inf" and "nan".
    if (digits.empty() || !(IsDigit(digits.front()) || digits.front() == '.'))
        return std::nullopt;

    double value = 0;
    // The sign is taken off beforehand because from_chars accepts no plus. From "2e3" the general
    // format reads 2000, the fixed one reads 2 and leaves "e3".
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value,
                                              withExponent ? std::chars_format::general : std::chars_format::fixed);
    if (error == std::errc::result_out_of_range)
        throw KOVFileError{KOVFileFault::BadNumber};
    if (error != std::errc())
        return std::nullopt;
    _rest = digits.substr(end - digits.data());
    return negative ? -value : value;
}

} // namespace host
