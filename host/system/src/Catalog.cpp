/*
 * Turns a catalog name and a key into a text for the user. The first request for a catalog reads
 * its .msg resources into a map that is kept from then on, so later edits to the files are not
 * seen. BuildMessage fills in the parameters and remembers the result, which lets Identify trace a
 * bare text back to its catalog and key. The maps and the recent messages are static data, shared
 * by all callers without a lock.
 */
#include "system/Catalog.h"

#include "system/Check.h"
#include "system/Environment.h"

#include <algorithm>
#include <deque>
#include <fstream>
#include <unordered_map>

namespace {

using Catalog = std::unordered_map<KOVString, KOVUnicodeString>;

// A backslash before n gives a line break; before another character it is dropped, and a lone one
// at the end stays.
KOVUnicodeString Unescape(std::string_view quoted)
{
    KOVUnicodeString text;
    for (std::size_t i = 0; i < quoted.size(); ++i) {
        if (quoted[i] == '\\' && i + 1 < quoted.size())
            text += quoted[++i] == 'n' ? '\n' : quoted[i];
        else
            text += quoted[i];
    }
    return text;
}

void ReadInto(Catalog& catalog, const KOVString& path)
{
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
        const std::size_t key = line.find_first_not_of(" \t\r");
        if (key == line.npos || line.compare(key, 2, "//") == 0)
            continue;
        const std::size_t equals = line.find('=');
        const std::size_t open = line.find('"');
        const std::size_t close = line.rfind('"');
        // A missing '=' or quote is npos, the largest value, and so fails this chain as well. The
        // text runs to the line's last quote, so quotes inside it need no backslash.
        if (!KOV_CHECK_TEXT(key < equals && equals < open && open < close, line.c_str()))
            continue;
        const std::size_t keyEnd = line.find_last_not_of(" \t", equals - 1) + 1;
        // A key met again replaces the earlier text, so the last file in the sorted order of
        // KOVFindResources wins.
        catalog[line.substr(key, keyEnd - key)] = Unescape(std::string_view(line).substr(open + 1, close - open - 1));
    }
}

const Catalog& Load(const KOVString& name)
{
    static std::unordered_map<KOVString, Catalog> catalogs;
    const auto [entry, isNew] = catalogs.try_emplace(name);
    // A catalog without files stays as an empty map, so the folders are searched once per name.
    if (isNew) {
        for (const KOVString& path : KOVFindResources(name + ".msg"))
            ReadInto(entry->second, path);
    }
    return entry->second;
}

KOVUnicodeString Substitute(std::string_view pattern, const std::vector<KOVUnicodeString>& parameters)
{
    KOVUnicodeString text;
    while (!pattern.empty()) {
        // With two parameters, "/p2" gives '2' - '1' = 1, the second one. "/p0" wraps to a huge
        // index and, like "/p3", is left as written.
        const std::size_t index =
            pattern.size() > 2 && pattern.starts_with("/p") ? pattern[2] - '1' : parameters.size();
        const bool isParameter = index < parameters.size();
        text += isParameter ? std::string_view(parameters[index]) : pattern.substr(0, 1);
        // Inserted text is never scanned again, so a parameter may itself contain "/p1".
        pattern.remove_prefix(isParameter ? 3 : 1);
    }
    return text;
}

/// A message box is given a bare text, always one built a moment before.
std::deque<KOVShownMessage>& RecentMessages()
{
    static std::deque<KOVShownMessage> recent;
    return recent;
}

void Remember(KOVShownMessage message)
{
    constexpr std::size_t capacity = 64;
    RecentMessages().push_front(std::move(message));
    if (RecentMessages().size() > capacity)
        RecentMessages().pop_back();
}

} // namespace

KOVUnicodeString KOVMsgCatalog::BuildMessage(const KOVString& catalog, const KOVString& key,
                                             const std::vector<KOVUnicodeString>& parameters,
                                             const KOVUnicodeString& defaultText)
{
    const std::optional<KOVUnicodeString> pattern = FindMessage(catalog, key);
    // A default text counts as an answer; only a message with neither is listed as missing, once
    // per catalog and key.
    if (!pattern && defaultText.empty()) {
        std::vector<std::string>& missing = KOVLog::Get().missingTexts;
        const std::string entry = catalog + ": " + key;
        if (std::find(missing.begin(), missing.end(), entry) == missing.end())
            missing.push_back(entry);
    }
    KOVUnicodeString text = Substitute(pattern.value_or(defaultText), parameters);
    Remember({catalog, key, text});
    return text;
}

std::optional<KOVUnicodeString> KOVMsgCatalog::FindMessage(const KOVString& catalog, const KOVString& key)
{
    const Catalog& texts = Load(catalog);
    const auto found = texts.find(key);
    return found == texts.end() ? std::nullopt : std::optional(found->second);
}

KOVShownMessage KOVMsgCatalog::Identify(const KOVUnicodeString& text)
{
    // The newest comes first, so of two keys that gave the same text the later one is answered.
    for (const KOVShownMessage& message : RecentMessages()) {
        if (message.text == text)
            return message;
    }
    return {.text = text};
}
