#include "files/Documents.h"

#include "FileAccess.h"
#include "files/Files.h"
#include "system/Catalog.h"

namespace host {
namespace {

class DxfDocument final : public KOVDocument, public KOVIDrwInsertFile
{
public:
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
    return KOVMake<host::DxfDocument>();
}
