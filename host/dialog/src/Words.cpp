#include "Words.h"

#include <algorithm>

namespace host {

std::string ListWords(const std::vector<std::string>& words)
{
    std::string list = words.empty() ? "nothing" : words.front();
    for (std::size_t i = 1; i < words.size(); ++i)
        list += (i + 1 == words.size() ? " or " : ", ") + words[i];
    return list;
}

std::string Quoted(const std::string& text)
{
    return '"' + text + '"';
}

std::string RefuseValue(const std::string& name, const std::string& value, const std::string& accepted)
{
    return name + " does not take " + Quoted(value) + "; expected " + accepted;
}

std::optional<bool> ReadOnOff(std::string_view word)
{
    if (word == "on" || word == "yes" || word == "1")
        return true;
    if (word == "off" || word == "no" || word == "0")
        return false;
    return std::nullopt;
}

std::optional<int> FindEntry(const std::vector<KOVUnicodeString>& entries, const KOVUnicodeString& value)
{
    if (const auto found = std::find(entries.begin(), entries.end(), value); found != entries.end())
        return static_cast<int>(found - entries.begin());
    const std::optional<int> number = KOVText::ConvertToInt(value);
    return number && *number >= 0 && *number < std::ssize(entries) ? number : std::nullopt;
}

std::string DescribeEntries(const std::vector<KOVUnicodeString>& entries)
{
    std::vector<std::string> words;
    for (const KOVUnicodeString& entry : entries)
        words.push_back(Quoted(entry));
    if (!entries.empty())
        words.emplace_back("the number of one, counted from 0");
    return ListWords(words);
}

} // namespace host
