/*
 * Keeps the named setting repositories in one map for the whole process, filled from the default
 * resources on first use. Values are stored as an integer, a number or text, and a read succeeds
 * only when the stored type suits the one asked for. A write stores the value and then notifies
 * the subscribers, if a callback manager was ever asked for. The preference repositories are thin
 * wrappers that forward to these and answer with result codes.
 */
#include "system/Settings.h"

#include "system/Environment.h"

#include <fstream>
#include <iomanip>
#include <memory>
#include <sstream>

namespace {

using Repositories = std::map<KOVString, KOVSettingRepository>;

// A line holds a repository, a key and a value, which needs quotes only if it contains spaces.
// Lines with fewer words are skipped, and a later line for the same key wins.
void WriteDefaults(Repositories& repositories)
{
    for (const KOVString& path : KOVFindResources("defaults.settings")) {
        std::ifstream file(path);
        for (std::string line; std::getline(file, line);) {
            std::istringstream words(line);
            std::string repository, key, value;
            if (words >> repository >> key >> std::quoted(value) && !repository.starts_with('#'))
                repositories[repository].WriteSetting(key, KOVSettingRepository::ParseValue(value));
        }
    }
}

Repositories& TheRepositories()
{
    // The defaults go into a local map, because calling TheRepositories from its own initializer
    // would enter the static a second time.
    static Repositories repositories = [] {
        Repositories defaults;
        WriteDefaults(defaults);
        return defaults;
    }();
    return repositories;
}

} // namespace

KOVSettingRepository* KOVSettingRepository::GetRepository(const KOVString& name)
{
    // An unknown name makes a new, empty repository; only an empty name gives null.
    return name.empty() ? nullptr : &TheRepositories()[name];
}

void KOVSettingRepository::ResetAll()
{
    // Emptied in place: callers may keep a repository's address.
    for (auto& repository : TheRepositories())
        repository.second = {};
    // A repository that the defaults don't name stays in the map without values.
    WriteDefaults(TheRepositories());
}

KOVSettingRepository::Value KOVSettingRepository::ParseValue(std::string_view text)
{
    // Integers are tried first, since every integer would also pass as a number. "2" gives the
    // integer 2, "2.0" and "3000000000", which overflows an int, give doubles, and "inf" stays
    // text.
    if (const std::optional<int> integer = KOVText::ConvertToInt(text))
        return *integer;
    if (const std::optional<double> number = KOVText::ConvertToNum(text))
        return *number;
    return KOVUnicodeString(text);
}

template <class T>
bool KOVSettingRepository::Read(const KOVString& key, T& value) const
{
    const auto found = _values.find(key);
    // A value of another type counts as missing, and the caller's variable then keeps what it had,
    // so it can be set to a fallback beforehand.
    const T* stored = found == _values.end() ? nullptr : std::get_if<T>(&found->second);
    if (stored)
        value = *stored;
    return stored != nullptr;
}

bool KOVSettingRepository::ReadSetting(const KOVString& key, int& value) const
{
    return Read(key, value);
}

bool KOVSettingRepository::ReadSetting(const KOVString& key, double& value) const
{
    // A default written as "2" is stored as an integer, yet must be readable as 2.0. The reverse
    // is not offered: a stored 2.0 can't be read as an int.
    int integer = 0;
    if (!Read(key, integer))
        return Read(key, value);
    value = integer;
    return true;
}

bool KOVSettingRepository::ReadSetting(const KOVString& key, KOVUnicodeString& value) const
{
    return Read(key, value);
}

void KOVSettingRepository::WriteSetting(const KOVString& key, Value value)
{
    // Stored before the dispatch, so that handlers already read the new value. Subscribers are
    // told even when the value is the same as before.
    _values[key] = std::move(value);
    if (_callbacks) {
        // Held, so that a subscriber may reset the repositories from its handler.
        const KOVHandle<KOVCallbackManager> callbacks = _callbacks;
        callbacks->DispatchCallbacks(KOVMake<KOVRepositoryModified>().Get(), this);
    }
}

KOVCallbackManager& KOVSettingRepository::GetCallbackManager()
{
    if (!_callbacks)
        _callbacks = KOVMake<KOVCallbackManager>();
    return *_callbacks;
}

std::optional<KOVSettingRepository::Value> KOVSettingRepository::GetSavedValue(const KOVString& key) const
{
    // WriteSetting changes _values only, so a value just written does not appear here by itself.
    const auto found = _saved.find(key);
    return found == _saved.end() ? std::nullopt : std::optional(found->second);
}

void KOVSaveSetting(const KOVString& repository, const KOVString& key, KOVSettingRepository::Value value)
{
    if (KOVSettingRepository* settings = KOVSettingRepository::GetRepository(repository)) {
        settings->WriteSetting(key, std::move(value));
        settings->SaveRepository();
    }
}

KOVSysPreferenceRepository* KOVSysPreferenceRepository::GetPreferenceRepository(const KOVString& name)
{
    KOVSettingRepository* settings = KOVSettingRepository::GetRepository(name);
    if (!settings)
        return nullptr;
    // The setting repositories keep their addresses for good, and so do these.
    static std::map<KOVString, std::unique_ptr<KOVSysPreferenceRepository>> preferences;
    std::unique_ptr<KOVSysPreferenceRepository>& found = preferences[name];
    if (!found)
        found.reset(new KOVSysPreferenceRepository(*settings));
    return found.get();
}

bool KOVSysPreferenceRepository::ReadSetting(const KOVString& key, int* values, int count) const
{
    // One setting is one value: only the first element is filled, and the rest of a longer array
    // is left alone.
    return values && count >= 1 && _settings.ReadSetting(key, values[0]);
}

bool KOVSysPreferenceRepository::ReadSetting(const KOVString& key, double* values, int count) const
{
    return values && count >= 1 && _settings.ReadSetting(key, values[0]);
}

KOVResult KOVSysPreferenceRepository::WriteSetting(const KOVString& key, const int* values, int count)
{
    // Refused before anything is written, so a failed call leaves the setting unchanged and
    // notifies nobody.
    if (!values || count != 1)
        return E_INVALIDARG;
    _settings.WriteSetting(key, values[0]);
    return S_OK;
}

KOVResult KOVSysPreferenceRepository::WriteSetting(const KOVString& key, const double* values, int count)
{
    if (!values || count != 1)
        return E_INVALIDARG;
    _settings.WriteSetting(key, values[0]);
    return S_OK;
}

KOVResult KOVSysPreferenceRepository::SaveRepository(const char* name)
{
    // Only a null name is accepted; any other, even an empty one, is refused and nothing is saved.
    if (name)
        return E_INVALIDARG;
    _settings.SaveRepository();
    return S_OK;
}
