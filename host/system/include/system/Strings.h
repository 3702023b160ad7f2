#pragma once

#include <optional>
#include <string>
#include <string_view>

/// A name or a key.
using KOVString = std::string;
/// A text that the user reads or types, in UTF-8.
using KOVUnicodeString = std::string;

/// Texts by character, and numbers as text. Nothing here depends on the locale.
namespace KOVText {

std::u32string Decode(std::string_view text);
KOVUnicodeString Encode(std::u32string_view characters);
bool IsValid(std::string_view text);
int GetLengthInChar(std::string_view text);
/// Characters count from 0; the range is clamped to the text.
KOVUnicodeString SubString(std::string_view text, int first, int count);
/// Without the spaces at either end.
KOVUnicodeString Trimmed(std::string_view text);

KOVUnicodeString BuildFromNum(int value);
/// With exactly that many decimals.
KOVUnicodeString BuildFromNum(double value, int decimals);
/// With at most that many decimals: no trailing zeros, and never "-0".
KOVUnicodeString BuildTrimmed(double value, int decimals);

/// The whole text as a finite number.
std::optional<double> ConvertToNum(std::string_view text);
/// The whole text as an integer that fits.
std::optional<int> ConvertToInt(std::string_view text);

} // namespace KOVText
