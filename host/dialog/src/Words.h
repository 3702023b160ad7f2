#pragma once

#include "system/Strings.h"

#include <vector>

namespace host {

/// "a, b or c"; "nothing" when there are none.
std::string ListWords(const std::vector<std::string>& words);
std::string Quoted(const std::string& text);
/// What a refusal says of a value, and of those that would be taken.
std::string RefuseValue(const std::string& name, const std::string& value, const std::string& accepted);

/// "on", "yes" or "1"; "off", "no" or "0".
std::optional<bool> ReadOnOff(std::string_view word);
/// The entry with that text, or else with that number.
std::optional<int> FindEntry(const std::vector<KOVUnicodeString>& entries, const KOVUnicodeString& value);
std::string DescribeEntries(const std::vector<KOVUnicodeString>& entries);

} // namespace host
