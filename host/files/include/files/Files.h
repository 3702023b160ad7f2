#pragma once

#include "system/Strings.h"

#include <cstdint>
#include <vector>

struct KOVFileInfo
{
    std::uintmax_t size = 0;
};

/// The absolute form of a file name, whether or not the file exists. Nothing when the name can't be resolved.
std::optional<KOVUnicodeString> KOVGetRealPath(const KOVUnicodeString& name);
/// Whether the path names a file; a folder is not one.
bool ExistUnicodeName(const KOVUnicodeString& path);
/// Whether the path names something other than a regular file: a folder, a device or a pipe.
bool ExistsButIsNoFile(const KOVUnicodeString& path);
/// What follows the last point of the file's name, in the case in which it is written.
KOVUnicodeString GetFileExtensionName(const KOVUnicodeString& path);
std::optional<KOVFileInfo> KOVGetFileInfo(const KOVUnicodeString& path);

/// A failure to open or save a document, as the user is told of it.
class KOVSaveLoadError
{
public:
    KOVSaveLoadError(KOVString key, KOVString catalog) : _key(std::move(key)), _catalog(std::move(catalog)) {}

    void SetNLSParameters(std::vector<KOVUnicodeString> parameters) { _parameters = std::move(parameters); }
    KOVUnicodeString GetNLSMessage() const;

private:
    KOVString _key;
    KOVString _catalog;
    std::vector<KOVUnicodeString> _parameters;
};
