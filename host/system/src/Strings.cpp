/*
 * Converts between UTF-8 and code points, and between text and numbers. One table of sequence
 * forms drives both directions, so TakeCharacter and Encode agree on what is well formed. Decode
 * and Encode never fail but put the replacement character where something is malformed; IsValid is
 * the way to find out. Number parsing takes the whole text or nothing, and ignores the locale.
 */
#include "system/Strings.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

constexpr char32_t replacementCharacter = 0xFFFD;
constexpr unsigned continuationMark = 0x80;
constexpr unsigned continuationPayload = 0x3F;
constexpr int bitsPerContinuation = 6;

/// The forms of a UTF-8 sequence, by number of continuation bytes.
struct Form
{
    // The fixed high bits of the lead byte; `payload` masks its remaining bits, and `least` is the
    // smallest code that needs this form.
    unsigned mark;
    unsigned payload;
    char32_t least;
};
constexpr Form forms[] = {{0x00, 0x7F, 0}, {0xC0, 0x1F, 0x80}, {0xE0, 0x0F, 0x800}, {0xF0, 0x07, 0x10000}};

bool IsCharacter(char32_t code)
{
    return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

/// Takes the first character off the text; takes one byte and answers nothing when the sequence is malformed.
std::optional<char32_t> TakeCharacter(std::string_view& text)
{
    const unsigned lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // A form that needs more bytes than are left is not tried, so a truncated sequence is
    // malformed.
    for (std::size_t tail = 0; tail < std::size(forms) && tail <= text.size(); ++tail) {
        if ((lead & ~forms[tail].payload) != forms[tail].mark)
            continue;
        // For the bytes C3 A9 the lead gives 3, and 3 shifted by 6 bits with 0x29 added gives
        // 0xE9.
        char32_t code = lead & forms[tail].payload;
        for (const unsigned char byte : text.substr(0, tail)) {
            if ((byte & ~continuationPayload) != continuationMark)
                return std::nullopt;
            code = code << bitsPerContinuation | (byte & continuationPayload);
        }
        // Refuses overlong forms, such as C0 AF, which would give 0x2F, below the least 0x80 of
        // two bytes.
        if (code < forms[tail].least || !IsCharacter(code))
            return std::nullopt;
        // Dropped only on success: E2 82 41 gives two malformed bytes and then the letter A, which
        // is not swallowed.
        text.remove_prefix(tail);
        return code;
    }
    return std::nullopt;
}

template <class Number>
std::optional<Number> Parse(std::string_view text)
{
    // std::from_chars takes no plus sign. "+-5" keeps its plus and so fails, instead of passing as
    // -5.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    Number value{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Also refuses trailing characters, as in "12mm", values out of range, and the "inf" and "nan"
    // that std::from_chars accepts.
    if (error != std::errc() || stop != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace

namespace KOVText {

std::u32string Decode(std::string_view text)
{
    std::u32string characters;
    while (!text.empty())
        characters += TakeCharacter(text).value_or(replacementCharacter);
    return characters;
}

KOVUnicodeString Encode(std::u32string_view characters)
{
    KOVUnicodeString text;
    for (char32_t code : characters) {
        if (!IsCharacter(code))
            code = replacementCharacter;
        int tail = std::size(forms) - 1;
        // Ends at the latest at the first form, whose least is 0.
        while (code < forms[tail].least)
            --tail;
        // 0x20AC has a tail of 2: the lead is E0 with 2, so E2, and the loop adds 82 and AC.
        text += static_cast<char>(forms[tail].mark | code >> (tail * bitsPerContinuation));
        while (tail-- > 0)
            text += static_cast<char>(continuationMark | (code >> (tail * bitsPerContinuation) & continuationPayload));
    }
    return text;
}

bool IsValid(std::string_view text)
{
    while (!text.empty()) {
        if (!TakeCharacter(text))
            return false;
    }
    return true;
}

int GetLengthInChar(std::string_view text)
{
    return static_cast<int>(Decode(text).size());
}

KOVUnicodeString Trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(' ');
    // Text without anything but spaces is handled apart, because substr throws when it starts at
    // npos.
    return first == text.npos ? KOVUnicodeString()
                              : KOVUnicodeString(text.substr(first, text.find_last_not_of(' ') + 1 - first));
}

KOVUnicodeString SubString(std::string_view text, int first, int count)
{
    const std::u32string characters = Decode(text);
    // Positions count characters, not bytes. A negative first becomes 0 without shortening the
    // count: -1 and 2 on "abcd" give "ab".
    return Encode(characters.substr(std::clamp(first, 0, static_cast<int>(characters.size())), std::max(count, 0)));
}

KOVUnicodeString BuildFromNum(int value)
{
    return std::to_string(value);
}

KOVUnicodeString BuildFromNum(double value, int decimals)
{
    constexpr int mostDecimals = 30;
    // Room for the longest result: a sign, 309 digits, the point and 30 decimals make 341 of the
    // 342 places.
    char buffer[std::numeric_limits<double>::max_exponent10 + mostDecimals + 4];
    const auto result =
        std::to_chars(buffer, std::end(buffer), value, std::chars_format::fixed, std::clamp(decimals, 0, mostDecimals));
    return {buffer, result.ptr};
}

KOVUnicodeString BuildTrimmed(double value, int decimals)
{
    KOVUnicodeString text = BuildFromNum(value, decimals);
    // Without a point the zeros are significant: "100" must not become "1".
    if (text.find('.') != text.npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.')
            text.pop_back();
    }
    // -0.001 with two decimals is "-0.00", which the trimming leaves as "-0".
    return text == "-0" ? "0" : text;
}

std::optional<double> ConvertToNum(std::string_view text)
{
    return Parse<double>(text);
}

std::optional<int> ConvertToInt(std::string_view text)
{
    return Parse<int>(text);
}

} // namespace KOVText
