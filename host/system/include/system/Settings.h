#pragma once

#include "system/Notification.h"
#include "system/Result.h"
#include "system/Strings.h"

#include <map>
#include <variant>

/// Sent by a repository after each write, with the repository as its data.
KOV_HOST_NOTIFICATION(KOVRepositoryModified, KOVNotification);

/// Named user options. They start from the resource "defaults.settings" and last until ResetAll.
class KOVSettingRepository
{
public:
    using Value = std::variant<int, double, KOVUnicodeString>;

    /// Makes the repository if there is none of that name; null for an empty name.
    static KOVSettingRepository* GetRepository(const KOVString& name);
    static void ResetAll();
    /// "1" is an integer, "1.0" a double, anything else a text.
    static Value ParseValue(std::string_view text);

    /// Leaves the variable as it is, and answers false, unless the key has a value of its kind. An integer can be read
    /// as a double.
    bool ReadSetting(const KOVString& key, int& value) const;
    bool ReadSetting(const KOVString& key, double& value) const;
    bool ReadSetting(const KOVString& key, KOVUnicodeString& value) const;
    /// Tells the repository's subscribers, if there are any.
    void WriteSetting(const KOVString& key, Value value);
    /// Where to subscribe to KOVRepositoryModified. A reset of all repositories ends the subscriptions.
    KOVCallbackManager& GetCallbackManager();

    void SaveRepository() { _saved = _values; }
    /// The key's value when the repository was last saved.
    std::optional<Value> GetSavedValue(const KOVString& key) const;

private:
    template <class T>
    bool Read(const KOVString& key, T& value) const;

    std::map<KOVString, Value> _values;
    std::map<KOVString, Value> _saved;
    KOVHandle<KOVCallbackManager> _callbacks;
};

/// The user's preferences of one kind, kept in the setting repository of the same name: what a script's `set` writes
/// there, they read.
class KOVSysPreferenceRepository
{
public:
    /// Null for an empty name.
    static KOVSysPreferenceRepository* GetPreferenceRepository(const KOVString& name);

    /// The first `count` values of the key, which holds one: each answers whether it read them, and leaves them as they
    /// are otherwise (see KOVSettingRepository::ReadSetting).
    bool ReadSetting(const KOVString& key, int* values, int count = 1) const;
    bool ReadSetting(const KOVString& key, double* values, int count = 1) const;
    /// Writes the first value; fails for a count other than 1.
    KOVResult WriteSetting(const KOVString& key, const int* values, int count = 1);
    KOVResult WriteSetting(const KOVString& key, const double* values, int count = 1);
    /// Saves under its own name; another name is refused.
    KOVResult SaveRepository(const char* name = nullptr);

private:
    explicit KOVSysPreferenceRepository(KOVSettingRepository& settings) : _settings(settings) {}

    KOVSettingRepository& _settings;
};

/// A setting's value, or the default.
template <class T>
T KOVReadSetting(const KOVString& repository, const KOVString& key, T value)
{
    if (const KOVSettingRepository* settings = KOVSettingRepository::GetRepository(repository))
        settings->ReadSetting(key, value);
    return value;
}

/// Writes a setting and saves its repository at once.
void KOVSaveSetting(const KOVString& repository, const KOVString& key, KOVSettingRepository::Value value);

inline constexpr const char* KOVDraftingOptions = "DraftingOptions";
inline constexpr const char* KOVDraftingSession = "DraftingSession";
