/*
 * A path agent for 2D commands that filters what can be picked and gives access to the picked
 * paths by index. DecodeNotification can take leaders out of a pointer gesture before the base
 * agent sees it, while PrecheckPath judges single paths by their view and then asks the active
 * document. The methods that take an index go through PathAt, so an index out of range gives an
 * empty result instead of an error.
 */
#include "commands/PathAgent.h"

#include "drawing/ContextSpecific.h"
#include "drawing/EditorToolbox.h"
#include "drawing/Leader.h"

KOV2DBasePathElementAgent::KOV2DBasePathElementAgent(const KOVString& id, std::uint32_t, const char* elementType,
                                                     AgentBehavior behavior)
    : KOVPathElementAgent(id, elementType, behavior)
{}

KOVBaseUnknown_var KOV2DBasePathElementAgent::DecodeNotification(KOVCommand* sender, KOVNotification* notification)
{
    const auto* gesture = KOVSysDynamicCast<KOVPointerNotification>(notification);
    if (!gesture || !HasAny(_snapping, KOVHuxEngBehavior::ThroughLeaders))
        return KOVPathElementAgent::DecodeNotification(sender, notification);

    // The leaders are removed from a copy, so the sender's notification stays unchanged for its
    // other users. The new one lives until the base call returns.
    KOVPointerState pointer = gesture->pointer;
    std::erase_if(pointer.paths, [](const Path& path) { return static_cast<bool>(KOVIDrwLeader_var(path->Leaf())); });
    return KOVPathElementAgent::DecodeNotification(sender, KOVMake<KOVPointerNotification>(std::move(pointer)).Get());
}

KOVPathElementAgent::Path KOV2DBasePathElementAgent::PrecheckPath(KOVPathElement* path)
{
    const KOVIView_var view = ViewOf(path);
    if (!view)
        return {};
    const KOVIHuxPathElementAgentContextSpecific_var document = KOVDftEditorToolbox::GetActiveWorkingForm();
    // Two rules can tie a pick to the active view: a locked background accepts picks only while it
    // is the active view itself, and the document may demand the same of every view.
    const bool mustBeActive = (_backgroundLocked && view->GetViewType() == KOVDrwViewType::Background) ||
                              (document && document->PicksInActiveViewOnly());
    if (mustBeActive && view != KOVDftEditorToolbox::GetActiveWorkingView())
        return {};
    // The document has the last word on a path that passed the view rules; without a document the
    // path is accepted as it is.
    return document ? document->AfterPrecheckPath(*path) : Path(path);
}

KOVBaseUnknown_var KOV2DBasePathElementAgent::GetSelectedFeature(int index) const
{
    const KOVPathElement* path = PathAt(index);
    return path ? path->Leaf() : nullptr;
}

KOVIView_var KOV2DBasePathElementAgent::GetViewFeatureSelection(int index)
{
    return ViewOf(PathAt(index));
}

KOVPathElementAgent::Path KOV2DBasePathElementAgent::GetAssociatedFactoryPath(int index)
{
    KOVPathElement* factoryPath = nullptr;
    if (KOVPathElement* path = PathAt(index))
        RetrieveAssociatedFactoryPath(path, &factoryPath);
    // Adopt takes over the pointer that the retrieval filled in; it is still null when the index
    // was out of range.
    return Path::Adopt(factoryPath);
}

void KOV2DBasePathElementAgent::RemovePathElementFromIndex(int index)
{
    if (!PathAt(index))
        return;
    std::vector<Path> paths = GetValues();
    // Later paths move down by one: after index 1 of three is removed, the former index 2 is found
    // at 1. Callers that remove several should go from the highest index down.
    paths.erase(paths.begin() + index);
    SetValues(std::move(paths));
}

KOVPathElement* KOV2DBasePathElementAgent::PathAt(int index) const
{
    return index >= 0 && index < GetNbElementInSO() ? GetValues()[index].Get() : nullptr;
}

KOVIView_var KOV2DBasePathElementAgent::ViewOf(KOVPathElement* path)
{
    KOVIView* view = nullptr;
    if (path)
        RetrieveView(path, &view);
    return KOVIView_var::Adopt(view);
}
