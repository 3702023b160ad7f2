/*
 * Shows a handle's representation in the viewer and keeps a table, shared by all handles, of the
 * elements they cover. The table holds plain pointers, so a handle must leave it before it dies;
 * Withdraw sees to that at the destruction request and again in the destructor.
 */
#include "frame/Handle.h"

#include "frame/Editor.h"

#include <unordered_map>

namespace {

std::unordered_map<const KOVBaseUnknown*, std::vector<KOVVisuHandle*>> coveringHandles;

} // namespace

KOVVisuHandle::KOVVisuHandle(KOVCommand* father, const KOVString& name, ManipulationStyle style)
    : KOVManipulator(father, name, style)
{
    if (KOVFrmEditor* editor = KOVFrmEditor::GetCurrentEditor())
        _viewer = &editor->GetViewer();
}

KOVVisuHandle::~KOVVisuHandle()
{
    Withdraw();
}

KOVVisuHandle* KOVVisuHandle::FindCovering(const KOVBaseUnknown* element)
{
    const auto found = element ? coveringHandles.find(element->GetImpl()) : coveringHandles.end();
    // The handle that covered the element last wins. The list has a last entry, because Withdraw
    // erases a list as soon as it is empty.
    return found == coveringHandles.end() ? nullptr : found->second.back();
}

void KOVVisuHandle::CoverElement(KOVBaseUnknown* element)
{
    if (!element || IsDestructionRequested())
        return;
    _covered.emplace_back(element);
    coveringHandles[element->GetImpl()].push_back(this);
}

void KOVVisuHandle::SetNewHandleRepresentation(const KOVHandle<KOVRep>& rep, bool pickable)
{
    if (!_viewer || IsDestructionRequested())
        return;
    _viewer->RemoveRep(_rep.Get());
    _rep = rep;
    if (!rep)
        return;
    rep->SetManipulator(this);
    rep->SetPickable(pickable);
    _viewer->AddRep(rep, KOVViewer::Layer::Overlay);
}

void KOVVisuHandle::RequestDelayedDestruction()
{
    Withdraw();
    KOVManipulator::RequestDelayedDestruction();
}

void KOVVisuHandle::Withdraw()
{
    if (_viewer)
        _viewer->RemoveRep(_rep.Get());
    _rep = nullptr;
    for (const KOVBaseUnknown_var& element : std::exchange(_covered, {})) {
        // An element covered twice comes up twice. If no other handle covers it, the second lookup
        // creates an empty list, which is erased again below.
        std::vector<KOVVisuHandle*>& handles = coveringHandles[element.Impl()];
        std::erase(handles, this);
        if (handles.empty())
            coveringHandles.erase(element.Impl());
    }
}
