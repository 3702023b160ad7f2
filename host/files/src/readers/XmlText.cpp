/*
 * Turns the bytes of an XML document into UTF-8 and finds the names, attributes and text in them.
 * The scanning functions compare single bytes with ASCII characters, so UTF-16 or UTF-32 has to go
 * through ConvertedToUtf8 before any of them sees it. NextAttribute hands out views into the text
 * it is given, still raw, and these last only as long as that text. A raw value that IsVerbatim
 * passes can be used where it stands; any other goes through AppendDecoded, which makes a copy.
 * Nothing is kept between calls but a constant table.
 */
#include "readers/XmlText.h"

#include "readers/Text.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace host::xml {
namespace {

/// What each byte may be in a name, looked up once: a name is gone through for every attribute that is asked for.
enum NameRole : unsigned char
{
    // Has to stay first, with the value zero: the table below starts zeroed, and the bytes it
    // doesn't set keep this role.
    NotInName,
    InName,
    StartsName
};

constexpr std::array<NameRole, 256> NameRoles = [] {
    std::array<NameRole, 256> roles{};
    for (int byte = 0; byte < 256; ++byte) {
        const bool isLetter = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z');
        // Every byte from 0x80 up counts as a letter, so a multi-byte character is never split,
        // nor is it checked against the characters that XML allows in names.
        if (isLetter || byte == '_' || byte == ':' || byte >= 0x80)
            roles[static_cast<std::size_t>(byte)] = StartsName;
        else if ((byte >= '0' && byte <= '9') || byte == '-' || byte == '.')
            roles[static_cast<std::size_t>(byte)] = InName;
    }
    return roles;
}();

NameRole RoleOf(char character)
{
    // A plain char may be signed: without the cast, a byte such as 0xC3 would give an index
    // outside the table.
    return NameRoles[static_cast<unsigned char>(character)];
}

// Writes the code as one to four UTF-8 bytes, the first of which tells how many there are, with
// six bits in each that follows. 0x20AC becomes E2 82 AC.
void AppendCharacter(std::uint32_t code, std::string& text)
{
    // As far as the code goes, whatever it is: ToUtf8 takes what isn't a character for Latin-1 afterwards.
    const auto byte = [&](std::uint32_t value) { text += static_cast<char>(value & 0xFF); };
    if (code < 0x80) {
        byte(code);
    } else if (code < 0x800) {
        byte(0xC0 | code >> 6);
        byte(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        byte(0xE0 | code >> 12);
        byte(0x80 | (code >> 6 & 0x3F));
        byte(0x80 | (code & 0x3F));
    } else {
        byte(0xF0 | code >> 18);
        byte(0x80 | (code >> 12 & 0x3F));
        byte(0x80 | (code >> 6 & 0x3F));
        byte(0x80 | (code & 0x3F));
    }
}

/// The length of the reference at the front, which starts with '&', once its character is appended; 0 when it is
/// none of the five named ones or the number of a character, and then stands as it is.
std::size_t AppendReference(std::string_view rest, std::string& text)
{
    constexpr std::pair<std::string_view, char> named[] = {
        {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
    // The names include their semicolon, so "&amp" without one matches nothing here.
    for (const auto& [reference, character] : named) {
        if (rest.starts_with(reference)) {
            text += character;
            return reference.size();
        }
    }
    if (!rest.starts_with("&#"))
        return 0;
    // Only a small x marks hexadecimal. In "&#X41;" the X is then met as a decimal digit, and the
    // reference is refused.
    const bool hexadecimal = rest.starts_with("&#x");
    std::size_t at = hexadecimal ? 3 : 2;
    const std::size_t digitsStart = at;
    std::uint32_t code = 0;
    for (; at < rest.size() && rest[at] != ';'; ++at) {
        const char digit = rest[at];
        // Setting this bit makes 'A' to 'F' small and leaves 'a' to 'f' alone, so one range test
        // serves both.
        const auto lower = static_cast<char>(digit | ' ');
        // Past the last character the code only has to stay too large.
        if (code > 0x10FFFF)
            code = 0x110000;
        if (host::IsDigit(digit))
            code = code * (hexadecimal ? 16 : 10) + static_cast<std::uint32_t>(digit - '0');
        else if (hexadecimal && lower >= 'a' && lower <= 'f')
            code = code * 16 + static_cast<std::uint32_t>(lower - 'a' + 10);
        else
            return 0;
    }
    // A reference to what is no character, or to a code too large to be one, also stands as it is.
    const bool isCharacter =
        code != 0 && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF) && code != 0xFFFE && code != 0xFFFF;
    // The text is still untouched here, so a refusal leaves nothing behind. "&#x41;" passes with
    // the code 4 * 16 + 1 = 65 and the semicolon at 5: 'A' is appended and the length is 6.
    if (at == rest.size() || at == digitsStart || !isCharacter)
        return 0;
    AppendCharacter(code, text);
    return at + 1;
}

char16_t Unit16(std::string_view bytes, std::size_t at, bool bigEndian)
{
    const auto first = static_cast<unsigned char>(bytes[at]);
    const auto second = static_cast<unsigned char>(bytes[at + 1]);
    return static_cast<char16_t>(bigEndian ? first << 8 | second : second << 8 | first);
}

std::string FromUtf16(std::string_view bytes, bool bigEndian)
{
    std::string text;
    text.reserve(bytes.size());
    // An odd byte at the end is left out. A byte order mark is converted like any character, so
    // the text then starts with EF BB BF.
    for (std::size_t at = 0; at + 1 < bytes.size(); at += 2) {
        const char16_t lead = Unit16(bytes, at, bigEndian);
        if (lead < 0xD800 || lead >= 0xE000) {
            AppendCharacter(lead, text);
        } else if (lead < 0xDC00 && at + 3 < bytes.size()) {
            // A surrogate without its pair is dropped.
            const char16_t trail = Unit16(bytes, at + 2, bigEndian);
            if (trail >= 0xDC00 && trail < 0xE000) {
                // Each half carries ten bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200 =
                // 0x1F600. The extra step skips the second half; without a valid one, the unit
                // after the lead is read again in its own right.
                AppendCharacter(0x10000 + ((lead & 0x3FFu) << 10) + (trail & 0x3FFu), text);
                at += 2;
            }
        }
    }
    return text;
}

std::string FromUtf32(std::string_view bytes, bool bigEndian)
{
    std::string text;
    text.reserve(bytes.size() / 2);
    for (std::size_t at = 0; at + 3 < bytes.size(); at += 4) {
        std::uint32_t code = 0;
        for (int index = 0; index < 4; ++index)
            code |= std::uint32_t{static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(index)])}
                    << (bigEndian ? 24 - 8 * index : 8 * index);
        AppendCharacter(code, text);
    }
    return text;
}

std::string FromLatin1(std::string_view bytes)
{
    std::string text;
    text.reserve(bytes.size());
    // A Latin-1 byte is its own character code, so E9 becomes C3 A9.
    for (const char byte : bytes)
        AppendCharacter(static_cast<unsigned char>(byte), text);
    return text;
}

/// The encoding that the declaration names, in lower case; empty when there is none. The declaration is taken as
/// well-formed: the first "en" after its name starts the encoding.
std::string DeclaredEncoding(std::string_view bytes)
{
    if (!bytes.starts_with("<?xml") || bytes.size() < 6 || !host::IsSpace(bytes[5]))
        return {};
    // A '?' before the "en" means that the declaration may have ended already, and what was found
    // belongs to the document.
    const std::size_t name = bytes.find("en", 6);
    if (name == std::string_view::npos || bytes.substr(6, name - 6).find('?') != std::string_view::npos ||
        !bytes.substr(name).starts_with("encoding"))
        return {};
    std::size_t at = SpaceEnd(bytes, name + 8);
    if (At(bytes, at) != '=')
        return {};
    at = SpaceEnd(bytes, at + 1);
    // Whatever isn't a double quote is held against the single one. Past the end, At gives zero,
    // which is neither, so a declaration cut short names no encoding.
    const char quote = At(bytes, at) == '"' ? '"' : '\'';
    if (At(bytes, at) != quote)
        return {};
    const std::size_t end = NameEnd(bytes, at + 1);
    return At(bytes, end) == quote ? host::Lowered(bytes.substr(at + 1, end - at - 1)) : std::string();
}

} // namespace

bool IsNameStart(char character)
{
    return RoleOf(character) == StartsName;
}

char At(std::string_view text, std::size_t at)
{
    return at < text.size() ? text[at] : '\0';
}

std::size_t NameEnd(std::string_view text, std::size_t from)
{
    // The first byte isn't held to StartsName: "1a" is passed over whole, and `from` comes back
    // unchanged when no name byte is there.
    while (from < text.size() && RoleOf(text[from]) != NotInName)
        ++from;
    return from;
}

std::size_t SpaceEnd(std::string_view text, std::size_t from)
{
    while (from < text.size() && (text[from] == ' ' || text[from] == '\n' || text[from] == '\t' || text[from] == '\r'))
        ++from;
    return from;
}

std::optional<std::pair<std::string_view, std::string_view>> NextAttribute(std::string_view& rest)
{
    const std::size_t start = SpaceEnd(rest, 0);
    if (start == rest.size() || rest[start] == '/' || rest[start] == '>')
        return std::nullopt;
    const std::size_t nameEnd = NameEnd(rest, start);
    // Steps over the '=' with white space on either side. In ` a = "b"/>` the name ends at 2, the
    // quotes are at 5 and 7, the value is "b" and "/>" remains. Nothing is checked for being
    // found, which is why the tag has to be well-formed.
    const std::size_t quote = SpaceEnd(rest, SpaceEnd(rest, nameEnd) + 1);
    const std::size_t close = rest.find(rest[quote], quote + 1);
    const std::pair attribute{rest.substr(start, nameEnd - start), rest.substr(quote + 1, close - quote - 1)};
    rest.remove_prefix(close + 1);
    return attribute;
}

bool IsVerbatim(std::string_view raw, bool inAttribute)
{
    // These have to be the same characters that AppendDecoded stops at, or a value that needs
    // decoding would be taken raw.
    return raw.find_first_of(inAttribute ? "&\r\n\t" : "&\r") == std::string_view::npos && host::IsPlainUtf8(raw);
}

// `raw` must not point into `piece`, which is emptied first. What a reference gives is not looked
// at again: "&amp;lt;" becomes "&lt;", and "&#10;" in an attribute stays a line feed where a raw
// one becomes a space.
void AppendDecoded(std::string_view raw, bool inAttribute, std::string& piece, std::string& text)
{
    piece.clear();
    while (!raw.empty()) {
        const std::size_t special = raw.find_first_of(inAttribute ? "&\r\n\t" : "&\r");
        piece += raw.substr(0, special);
        if (special == std::string_view::npos)
            break;
        raw.remove_prefix(special);
        std::size_t length = 1;
        if (raw.front() == '&') {
            length = AppendReference(raw, piece);
            if (length == 0) {
                piece += '&';
                length = 1;
            }
        } else {
            piece += inAttribute ? ' ' : '\n';
            // Both bytes make one end of line, so they give a single line feed or space, not two.
            if (raw.starts_with("\r\n"))
                length = 2;
        }
        raw.remove_prefix(length);
    }
    text += host::ToUtf8(piece);
}

std::optional<std::string> ConvertedToUtf8(std::string_view bytes)
{
    const auto starts = [&](std::initializer_list<unsigned char> prefix) {
        return bytes.size() >= prefix.size() &&
               std::equal(prefix.begin(), prefix.end(), bytes.begin(), [](unsigned char expected, char byte) {
                   return expected == static_cast<unsigned char>(byte);
               });
    };
    // The four-byte forms come first: the little-endian UTF-32 mark FF FE 00 00 begins with the
    // UTF-16 mark FF FE, and would be taken for it.
    if (starts({0, 0, 0xFE, 0xFF}) || starts({0, 0, 0, '<'}))
        return FromUtf32(bytes, true);
    if (starts({0xFF, 0xFE, 0, 0}) || starts({'<', 0, 0, 0}))
        return FromUtf32(bytes, false);
    if (starts({0xFE, 0xFF}) || starts({0, '<'}))
        return FromUtf16(bytes, true);
    if (starts({0xFF, 0xFE}) || starts({'<', 0}))
        return FromUtf16(bytes, false);
    const std::string encoding = DeclaredEncoding(bytes);
    // In ASCII, Latin-1 is UTF-8 already, and the file is not copied.
    if ((encoding == "iso-8859-1" || encoding == "latin1") &&
        !std::ranges::all_of(bytes, [](char byte) { return static_cast<unsigned char>(byte) < 0x80; }))
        return FromLatin1(bytes);
    return std::nullopt;
}

} // namespace host::xml
