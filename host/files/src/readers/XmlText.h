#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

/// The characters of XML: names, white space, references, ends of line and encodings.
namespace host::xml {

/// Whether a name can start with it: a letter, '_', ':' or a byte of a multi-byte character.
bool IsNameStart(char character);

/// The character there, or zero past the end.
char At(std::string_view text, std::size_t at);

/// Where the name that starts at `from` ends.
std::size_t NameEnd(std::string_view text, std::size_t from);

/// Where the white space that starts at `from` ends.
std::size_t SpaceEnd(std::string_view text, std::size_t from);

/// The name and the raw value of the next attribute in `rest`, the rest of a start tag that the reader has found
/// well-formed, and `rest` from just after it; nothing at the tag's end.
std::optional<std::pair<std::string_view, std::string_view>> NextAttribute(std::string_view& rest);

/// Whether the text stands in the bytes as the reader gives it: no reference, no end of line to convert, and, in an
/// attribute, no white space to make a space.
bool IsVerbatim(std::string_view raw, bool inAttribute);

/// Character data as the reader gives it: references decoded, each end of line a line feed or, in an attribute, each
/// white space a space. Appended to `text`, through `piece`.
void AppendDecoded(std::string_view raw, bool inAttribute, std::string& piece, std::string& text);

/// The text in UTF-8, when the bytes are in another encoding: one that a byte order mark or the first characters
/// show, or Latin-1 when the declaration names it. Nothing for UTF-8.
std::optional<std::string> ConvertedToUtf8(std::string_view bytes);

} // namespace host::xml
