#include "dialog/FileBox.h"

namespace {

class FileDocId final : public KOVIDocId
{
    KOV_HOST_CLASS(FileDocId, KOVBaseUnknown);

    explicit FileDocId(KOVUnicodeString path) : _path(std::move(path)) {}

    std::optional<KOVDocStorage> GetStorage() const override { return KOVDocStorage{"File", _path}; }

private:
    KOVUnicodeString _path;
};

class DocChooser final : public KOVIWepDocChooser
{
    KOV_HOST_CLASS(DocChooser, KOVBaseUnknown);

    explicit DocChooser(KOVOwned<KOVIWepDialogBox> box) : _box(std::move(box)) {}

    KOVResult GetFileCommand(KOVCommand*& command) const override
    {
        command = _box.Get();
        return command ? S_OK : E_FAIL;
    }
    KOVResult GetOKNotification(KOVString& className) const override
    {
        className = KOVDlgDialog::GetDiaOKNotification();
        return _box ? S_OK : E_FAIL;
    }
    KOVResult GetCancelNotification(KOVString& className) const override
    {
        className = KOVDlgDialog::GetDiaCANCELNotification();
        return _box ? S_OK : E_FAIL;
    }
    void SetFilters(std::vector<KOVIWepDialogBox::Filter> filters) override
    {
        if (_box)
            _box->SetFilters(std::move(filters));
    }
    KOVResult GetDocIds(std::vector<KOVIDocId_var>& ids) const override
    {
        ids.clear();
        if (!_box)
            return E_FAIL;
        if (!_box->GetFileName().empty())
            ids.push_back(KOVMakeFileDocId(_box->GetFileName()));
        return S_OK;
    }

private:
    KOVOwned<KOVIWepDialogBox> _box;
};

} // namespace

KOVIDocId_var KOVMakeFileDocId(const KOVUnicodeString& path)
{
    return KOVMake<FileDocId>(path);
}

KOVResult KOVFileMenuMethods::CreateDocChooser(KOVDialog* parent, KOVString name, KOVIWepDocChooser_var& chooser)
{
    chooser = nullptr;
    KOVOwned<KOVIWepDialogBox> box = CreateCurrentDocEnvDialogBox(parent, std::move(name));
    if (!box)
        return E_INVALIDARG;
    box->SetVisibility(true);
    chooser = KOVMake<DocChooser>(std::move(box));
    return S_OK;
}
