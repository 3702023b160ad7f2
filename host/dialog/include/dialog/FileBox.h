#pragma once

#include "dialog/Dialog.h"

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

class KOVFileMenuMethods
{
public:
    /// A hidden file box; null without a parent.
    static KOVOwned<KOVIWepDialogBox> CreateCurrentDocEnvDialogBox(KOVDialog* parent, KOVString name)
    {
        return parent ? new KOVIWepDialogBox(parent, std::move(name)) : nullptr;
    }
};
