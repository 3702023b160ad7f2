#pragma once

#include "KOVCCPDrw3DDocList.h"

#include "dialog/Lists.h"

#include <memory>

/// Lets the user designate the 3D document (a part or a product) that the drawing refers to: one of those open in the
/// windows of the layout, or one chosen from a file. The document selected is stored in the active drawing at once;
/// OK keeps it, Cancel puts back what the drawing held when the panel opened. The panel ends itself.
class KOVCCPDrw3DDoc : public KOVFrmDialog
{
    KOV_CLASS(KOVCCPDrw3DDoc, KOVFrmDialog);
    KOV_RESOURCES("KOVCCPDrw3DDoc", KOVFrmDialog);

    /// Shown at once. With `skipBuild` 1 it has no widgets and no list.
    KOVCCPDrw3DDoc(KOVDialog* parent, KOVString name, int skipBuild = 0);
    ~KOVCCPDrw3DDoc() override;

    virtual void Build();
    virtual void InitDocumentList();
    virtual void BrowseFile();
    virtual void ReleaseFileChooser();
    virtual void OnOK(KOVCommand*, KOVNotification*, void*);
    virtual void OnCancel(KOVCommand*, KOVNotification*, void*);
    virtual void OnFileChosen(KOVCommand*, KOVNotification*, void*);
    virtual void OnFileChooserCancel(KOVCommand*, KOVNotification*, void*);
    virtual void FillDocumentList();
    virtual void OnDocumentSelect(KOVCommand*, KOVNotification*, void*);
    virtual void OnBrowse(KOVCommand*, KOVNotification*, void*);
    virtual void StoreReference();

private:
    /// A line at the end for a display name or a path: the file's name, then its folder.
    void AppendLine(const KOVUnicodeString& text);

    std::unique_ptr<KOVCCPDrw3DDocList> _documents;
    KOVIWepDocChooser_var _chooser;
    KOVDlgMultiList* _list = nullptr;
    int _lastSelected = -1;
    /// What the drawing referred to when the panel opened, and whether the panel has changed it since.
    KOVBaseUnknown_var _referenceAtOpening;
    bool _referenceChanged = false;
};
