/*
 * Answers questions about paths with the file system calls that report through an error code, so a
 * refused or missing path gives an empty or false result, and turns a load or save error into
 * catalogue text.
 */
#include "files/Files.h"

#include "files/FileError.h"
#include "system/Catalog.h"

#include <filesystem>

std::optional<KOVUnicodeString> KOVGetRealPath(const KOVUnicodeString& name)
{
    // Links are not followed: the name that the user chose, not its target's, says what kind of file it is.
    std::error_code error;
    const std::filesystem::path path = std::filesystem::absolute(name, error);
    return error ? std::nullopt : std::optional(path.string());
}

bool ExistUnicodeName(const KOVUnicodeString& path)
{
    // A path counts as existing when its size can be read, so this test and KOVGetFileInfo can't
    // disagree.
    return KOVGetFileInfo(path).has_value();
}

bool ExistsButIsNoFile(const KOVUnicodeString& path)
{
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    // A path that is missing and one whose status can't be read both give false.
    return !error && std::filesystem::exists(status) && !std::filesystem::is_regular_file(status);
}

KOVUnicodeString GetFileExtensionName(const KOVUnicodeString& path)
{
    const std::string extension = std::filesystem::path(path).extension();
    // The dot goes and the case stays: "plan.GL2" gives "GL2", and ".svg", a name with no stem,
    // gives nothing.
    return extension.empty() ? extension : extension.substr(1);
}

std::optional<KOVFileInfo> KOVGetFileInfo(const KOVUnicodeString& path)
{
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    return error ? std::nullopt : std::optional(KOVFileInfo{size});
}

KOVUnicodeString KOVSaveLoadError::GetNLSMessage() const
{
    return KOVMsgCatalog::BuildMessage(_catalog, _key, _parameters);
}
