/*
 * Gathers the part and product documents shown in the current layout's windows and hands them out
 * by index. The constructor fills the list, and documents opened by id go to its end, so earlier
 * indices hold until Collect starts over. The choice has its own handle beside the list.
 */
#include "KOVCCPDrw3DDocList.h"

#include "frame/Editor.h"

KOVCCPDrw3DDocList::KOVCCPDrw3DDocList()
{
    Collect();
}

int KOVCCPDrw3DDocList::Collect()
{
    _documents.clear();
    // The choice is dropped with the list, since the new list may no longer hold that document.
    _chosen = nullptr;
    KOVFrmLayout* layout = KOVFrmLayout::GetCurrentLayout();
    if (!layout || layout->GetWindowCount() == 0)
        return 1;
    for (const KOVFrmWindow* window : layout->GetWindows()) {
        const KOVHandle<KOVDocument> document = window->GetDocument();
        if (document && (document->IsAKindOf(KOVPart::ClassName()) || document->IsAKindOf(KOVProduct::ClassName())))
            _documents.push_back(document);
    }
    return 1;
}

bool KOVCCPDrw3DDocList::AddFromDocId(const KOVIDocId_var& id)
{
    KOVHandle<KOVDocument> document;
    if (!id || Failed(KOVDocumentServices::Open(id, document)) || !document)
        return false;
    _documents.push_back(std::move(document));
    return true;
}

int KOVCCPDrw3DDocList::Choose(int index)
{
    // std::ssize is signed, so both sides compare as signed numbers. With two documents, 0 and 1
    // pass and 2 is refused.
    if (index < 0 || index >= std::ssize(_documents))
        return 1;
    _chosen = _documents[static_cast<std::size_t>(index)];
    return 0;
}

int KOVCCPDrw3DDocList::GetChosenName(KOVUnicodeString& name) const
{
    if (!_chosen)
        return 1;
    name = _chosen->displayName();
    return 0;
}

int KOVCCPDrw3DDocList::GetCount(unsigned int& count) const
{
    count = static_cast<unsigned int>(_documents.size());
    return 0;
}

int KOVCCPDrw3DDocList::GetName(int index, KOVUnicodeString& name) const
{
    if (index < 0 || index >= std::ssize(_documents) || !_documents[static_cast<std::size_t>(index)])
        return 1;
    name = _documents[static_cast<std::size_t>(index)]->displayName();
    return 0;
}
