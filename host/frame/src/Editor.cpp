/*
 * Holds what the editor shares with the rest of the program: the overlay of shown objects, the
 * list of dialog agents, the windows of the layout, three selection sets and a pointer to the
 * editor built last. Each selection set reports its changes to the editor, which asks all three
 * sets again before it highlights or unhighlights the element. Closing ends the running command
 * first, then empties the sets, and announces the closing last.
 */
#include "frame/Editor.h"

#include "visualisation/GeoVisu.h"

namespace {

KOVFrmEditor* currentEditor = nullptr;

constexpr KOVSOKind allSets[] = {KOVSOKind::Prehighlighted, KOVSOKind::Highlighted, KOVSOKind::Current};

} // namespace

void KOVISO::AddElement(KOVBaseUnknown* object)
{
    const KOVHandle<KOVI2DGeoVisu> visu = object;
    // Dropping the old entry first makes a second add of the same object a refresh: its former
    // representation leaves the viewer before a new one is asked for. An object without the
    // GeoVisu interface is therefore removed and not shown again.
    RemoveElement(object);
    if (!visu)
        return;
    if (const KOVHandle<KOVExtIVisu> cache = visu)
        cache->DropRep();
    const KOVHandle<KOVRep> rep = visu->GiveRep();
    if (rep)
        _viewer.AddRep(rep, KOVViewer::Layer::Overlay);
    _shown[object->GetImpl()] = {object, rep};
}

void KOVISO::RemoveElement(const KOVBaseUnknown* object)
{
    // extract takes the entry out of the map but keeps it alive here, so the representation still
    // exists while the viewer lets go of it.
    if (const auto shown = _shown.extract(object ? object->GetImpl() : nullptr); shown && shown.mapped().rep)
        _viewer.RemoveRep(shown.mapped().rep.Get());
}

void KOVSDO::AddElement(KOVDialogAgent* agent)
{
    RemoveElement(agent);
    _agents.emplace_back(agent);
}

void KOVSDO::RemoveElement(const KOVDialogAgent* agent)
{
    // Entries that have become empty are swept out as well, whichever agent was asked for.
    std::erase_if(_agents, [agent](const auto& member) { return !member || member.Get() == agent; });
}

std::vector<KOVDialogAgent*> KOVSDO::GetElements() const
{
    std::vector<KOVDialogAgent*> agents;
    for (const auto& agent : _agents) {
        // An agent that waits for its destruction stays in the list but is not handed out.
        if (agent && !agent->IsDestructionRequested())
            agents.push_back(agent.Get());
    }
    return agents;
}

KOVFrmWindow::KOVFrmWindow() : _viewer(KOVMake<KOVViewer>()) {}

KOVFrmWindow::KOVFrmWindow(KOVBaseUnknown_var document) : _document(std::move(document)) {}

std::vector<KOVFrmWindow*> KOVFrmLayout::GetWindows()
{
    std::vector<KOVFrmWindow*> windows{&_window};
    for (const KOVHandle<KOVFrmWindow>& window : _others)
        windows.push_back(window.Get());
    return windows;
}

KOVFrmWindow& KOVFrmLayout::OpenWindow(KOVBaseUnknown_var document)
{
    return *_others.emplace_back(KOVMake<KOVFrmWindow>(std::move(document)));
}

KOVFrmLayout* KOVFrmLayout::GetCurrentLayout()
{
    return currentEditor ? &currentEditor->GetLayout() : nullptr;
}

KOVFrmEditor::KOVFrmEditor()
{
    currentEditor = this;
    for (const KOVSOKind kind : allSets) {
        GetSO(kind).AddCallback(this, KOVSOChanged::ClassName(), [this](KOVNotification* change, void*) {
            UpdateHighlight(*KOVSysDynamicCast<KOVSOChanged>(change));
        });
    }
}

KOVFrmEditor::~KOVFrmEditor()
{
    if (currentEditor == this)
        currentEditor = nullptr;
}

KOVFrmEditor* KOVFrmEditor::GetCurrentEditor()
{
    return currentEditor;
}

void KOVFrmEditor::Close()
{
    _engine.SetDefaultCommand(nullptr);
    _engine.End(KOVCancelType::Escape);
    for (const KOVSOKind kind : allSets)
        GetSO(kind).Empty();
    KOVEditorClosing closing;
    _layout.GetCallbackManager()->DispatchCallbacks(&closing);
}

KOVSO& KOVFrmEditor::GetSO(KOVSOKind kind)
{
    if (kind == KOVSOKind::Current)
        return _current;
    return kind == KOVSOKind::Highlighted ? _highlighted : _prehighlighted;
}

void KOVFrmEditor::UnsetRepeatedCommand()
{
    if (auto* command = KOVSysDynamicCast<KOVDialogAgent>(_engine.GetRunningCommand()))
        command->SetRepeatMode(false);
}

void KOVFrmEditor::UpdateHighlight(const KOVSOChanged& change)
{
    // The direction of the change is not enough: an element that leaves Highlighted while it is
    // still in Current must stay highlighted. The set sends its notification after it has dropped
    // the element, so Contains already gives the new answer.
    KOVBaseUnknown* element = change.path->Leaf().Impl();
    if (_current.Contains(element) || _highlighted.Contains(element) || _prehighlighted.Contains(element))
        GetViewer().Highlight(element);
    else
        GetViewer().Unhighlight(element);
}
