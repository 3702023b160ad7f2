#pragma once

#include "dialog/Dialog.h"

#include <optional>
#include <vector>

/// Asks for a file, while it is shown. It sends the OK notification once the user has named one, whether or not that
/// exists or passes a filter, and the Cancel notification for its button and its close box. Ending it closes it.
class KOVIWepDialogBox : public KOVDlgDialog
{
    KOV_HOST_CLASS(KOVIWepDialogBox, KOVDlgDialog);

    struct Filter
    {
        KOVUnicodeString label;
        /// Such as "*.jpg;*.jpeg".
        KOVString pattern;
    };

    void SetFilters(std::vector<Filter> filters) { _filters = std::move(filters); }
    const std::vector<Filter>& GetFilters() const { return _filters; }
    const KOVUnicodeString& GetFileName() const { return _fileName; }

protected:
    void PressCloseBox() override { PressButton(KOVDlgButtons::Cancel); }

private:
    friend class KOVDlgUser;
    friend class KOVFileMenuMethods;

    KOVIWepDialogBox(KOVDialog* parent, KOVString name) : KOVDlgDialog(parent, std::move(name), KOVDlgButtons::Cancel)
    {}

    std::vector<Filter> _filters;
    KOVUnicodeString _fileName;
};

/// Where a document is kept: "File", with the file's path.
struct KOVDocStorage
{
    KOVString type;
    KOVUnicodeString path;
};

KOV_HANDLE(KOVIDocId);

/// Names a document that may be opened, without opening it.
class KOVIDocId : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVIDocId);

    /// Nothing for a document that is kept nowhere yet.
    virtual std::optional<KOVDocStorage> GetStorage() const = 0;
};

/// The identifier of the document that a file holds, whether or not the file exists.
KOVIDocId_var KOVMakeFileDocId(const KOVUnicodeString& path);

KOV_HANDLE(KOVIWepDocChooser);

/// Asks the user for a document to open, through a file box that is shown while the chooser lives. Releasing the
/// chooser closes the box.
class KOVIWepDocChooser : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVIWepDocChooser);

    /// The file box, which sends the two notifications below; each query fails once the box has gone.
    virtual KOVResult GetFileCommand(KOVCommand*& command) const = 0;
    virtual KOVResult GetOKNotification(KOVString& className) const = 0;
    virtual KOVResult GetCancelNotification(KOVString& className) const = 0;
    virtual void SetFilters(std::vector<KOVIWepDialogBox::Filter> filters) = 0;
    /// Empty until the user has named a file.
    virtual KOVResult GetDocIds(std::vector<KOVIDocId_var>& ids) const = 0;
};

class KOVFileMenuMethods
{
public:
    /// A hidden file box; null without a parent.
    static KOVOwned<KOVIWepDialogBox> CreateCurrentDocEnvDialogBox(KOVDialog* parent, KOVString name)
    {
        return parent ? new KOVIWepDialogBox(parent, std::move(name)) : nullptr;
    }
    /// Shows a file box for one document to open; E_INVALIDARG without a parent.
    static KOVResult CreateDocChooser(KOVDialog* parent, KOVString name, KOVIWepDocChooser_var& chooser);
};
