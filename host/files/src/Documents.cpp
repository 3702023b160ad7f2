/*
 * Makes documents in two ways: from a type name and a path, or from a stored id, where the ending
 * of the file name chooses between part and product. Both turn down a path that fails
 * ExistUnicodeName, and hand the document the file's name without its folder.
 */
#include "files/Documents.h"

#include "FileAccess.h"
#include "files/Files.h"
#include "system/Catalog.h"

#include <filesystem>

namespace host {
namespace {

class DxfDocument final : public KOVDocument, public KOVIDrwInsertFile
{
public:
    explicit DxfDocument(const KOVUnicodeString& path) : KOVDocument(FileNameOf(path)) {}

    KOVResult InsertFile(const KOVBaseUnknown_var&, const KOVUnicodeString& path, bool, KOVMathPoint2D) override
    {
        KOVLog::Get().Show(KOVMsgCatalog::BuildMessage("KOVFMSaveLoadError", "CannotInsert", {FileNameOf(path)}));
        return E_NOTIMPL;
    }
};

} // namespace
} // namespace host

KOVHandle<KOVDocument> KOVDocument::Create(const KOVString& type, const KOVUnicodeString& path)
{
    if (type != "dxf" || !ExistUnicodeName(path))
        return {};
    return KOVMake<host::DxfDocument>(path);
}

KOVResult KOVDocumentServices::Open(const KOVIDocId_var& id, KOVHandle<KOVDocument>& document)
{
    // Cleared first, so a failed open can't leave the caller holding an earlier document.
    document = nullptr;
    // A null id counts as one without storage, and ends in E_FAIL too.
    const std::optional<KOVDocStorage> storage = id ? id->GetStorage() : std::nullopt;
    if (!storage || storage->type != "File" || !ExistUnicodeName(storage->path))
        return E_FAIL;
    KOVUnicodeString folder;
    KOVUnicodeString name;
    KOVSplitPath(storage->path, folder, name);
    if (name.ends_with(".KOVPart"))
        document = KOVMake<KOVPart>(name);
    else if (name.ends_with(".KOVProduct"))
        document = KOVMake<KOVProduct>(name);
    return document ? S_OK : E_FAIL;
}

// "/a/b.KOVPart" gives "/a" and "b.KOVPart"; a bare name gives an empty folder.
void KOVSplitPath(const KOVUnicodeString& path, KOVUnicodeString& folder, KOVUnicodeString& name)
{
    const std::filesystem::path split(path);
    folder = split.parent_path().string();
    name = split.filename().string();
}
