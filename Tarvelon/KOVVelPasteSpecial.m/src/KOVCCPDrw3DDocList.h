#pragma once

#include "dialog/FileBox.h"
#include "files/Documents.h"

#include <vector>

/// The part and product documents that the user may choose as the drawing's 3D reference: those shown in the windows
/// of the current layout (once for each window), then those opened from files.
class KOVCCPDrw3DDocList
{
public:
    /// Collects the documents of the windows.
    KOVCCPDrw3DDocList();
    virtual ~KOVCCPDrw3DDocList() = default;

    /// Starts the list again from the windows; answers 1.
    int Collect();
    /// Opens the document and appends it; answers whether it was opened and appended.
    bool AddFromDocId(const KOVIDocId_var& id);

    /// Indices count from 0. Answers 0, or 1 when there is no document at that index; the choice is then unchanged.
    int Choose(int index);
    /// Null while none is chosen.
    KOVDocument* GetChosen() const { return _chosen.Get(); }
    /// Answers 0, or 1 when none is chosen.
    int GetChosenName(KOVUnicodeString& name) const;
    int GetCount(unsigned int& count) const;
    /// Answers 0, or 1 when there is no document at that index.
    int GetName(int index, KOVUnicodeString& name) const;

private:
    std::vector<KOVHandle<KOVDocument>> _documents;
    KOVHandle<KOVDocument> _chosen;
};
