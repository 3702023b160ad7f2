#include "editor/SelectCommand.h"

#include "drawing/Editing.h"
#include "frame/Undo.h"
#include "system/Catalog.h"

#include <algorithm>

namespace host {

namespace {

/// A ditto is selected and moved as a whole, never what it shows.
KOVSO::Path BestPath(const KOVPointerState& pointer)
{
    return pointer.paths.empty() ? nullptr : KOVPathToInstance(pointer.paths.front());
}

std::vector<KOVSO::Path> ToInstances(std::vector<KOVSO::Path> paths)
{
    for (KOVSO::Path& path : paths)
        path = KOVPathToInstance(path);
    return paths;
}

bool ExtendsSelection(const KOVPointerState& pointer)
{
    return HasAny(pointer.modifiers, KOVModifiers::Control);
}

void Edit(const KOVPointerState& pointer)
{
    const KOVSO::Path path = BestPath(pointer);
    if (const KOVIEdit_var edition = path ? path->FindElement<KOVIEdit>() : nullptr)
        edition->Activate(path.Get());
}

} // namespace

SelectCommand::SelectCommand(KOVCSO& selection) : KOVCommand(nullptr, "Select"), _selection(selection) {}

KOVStatusChangeRC SelectCommand::Activate(KOVCommand* from, KOVNotification* notification)
{
    _selectionCallback = _selection.AddCallback(this, KOVSOChanged::ClassName(), [this](KOVNotification* event, void*) {
        const auto& change = *KOVSysDynamicCast<KOVSOChanged>(event);
        if (change.added)
            AddAgent(change.path->Leaf());
        else
            RemoveAgent(change.path->Leaf());
        if (_agents.empty() && _selection.GetSize() == 0)
            _mode = MoveMode::Translate;
    });
    for (const KOVSO::Path& path : _selection)
        AddAgent(path->Leaf());
    return KOVCommand::Activate(from, notification);
}

KOVStatusChangeRC SelectCommand::Desactivate(KOVCommand* from, KOVNotification* notification)
{
    _selection.RemoveCallback(std::exchange(_selectionCallback, 0));
    _agents.clear();
    _agentList->clear();
    return KOVCommand::Desactivate(from, notification);
}

KOVNotifPropagationMode SelectCommand::AnalyseNotification(KOVCommand*, KOVNotification* notification)
{
    if (const auto* move = KOVSysDynamicCast<KOVMouseEvent>(notification))
        _overHandle = static_cast<bool>(move->pointer.manipulator);
    else if (const auto* click = KOVSysDynamicCast<KOVActivate>(notification))
        Click(click->pointer);
    else if (const auto* doubleClick = KOVSysDynamicCast<KOVEdit>(notification))
        Edit(doubleClick->pointer);
    else if (const auto* grab = KOVSysDynamicCast<KOVGrab>(notification))
        Grab(grab->pointer);
    else if (const auto* drag = KOVSysDynamicCast<KOVDrag>(notification))
        Select(ToInstances(drag->Trap()), drag->pointer);
    else if (const auto* context = KOVSysDynamicCast<KOVContext>(notification); context && context->GetContextualMenu())
        OfferMoveModes(*context->GetContextualMenu());
    else
        return KOVNotifPropagationMode::TransmitToFather;
    return KOVNotifPropagationMode::DontTransmit;
}

void SelectCommand::AddAgent(const KOVBaseUnknown_var& element)
{
    const KOVIEditMove2D_var movable = element;
    if (!movable.IsAlive())
        return;
    KOVCommand* agent = _mode == MoveMode::Rotate ? movable->Rotate() : nullptr;
    if (!agent)
        agent = movable->Translate();
    if (!agent)
        return;
    _agents[element.Impl()] = agent;
    agent->SetFather(this);
    AddAnalyseNotificationCB(agent, KOVEndDirectManipulation::ClassName(), [](KOVCommand* sender, KOVNotification*) {
        // Titled, as any drag of handles, by the agent whose handles were dragged when it names its drags.
        const KOVString named = sender ? sender->IsA() : KOVString();
        const bool ownTitle = !named.empty() && KOVMsgCatalog::FindMessage(named, "Move.UndoTitle");
        KOVUndoRequest::Record(
            KOVMsgCatalog::BuildMessage(ownTitle ? named : KOVManipulatorAgent::ClassName(), "Move.UndoTitle"));
    });
    if (auto* manipulator = KOVSysDynamicCast<KOVManipulatorAgent>(agent)) {
        _agentList->emplace_back(manipulator);
        manipulator->SetAgentList(_agentList);
    }
}

void SelectCommand::RemoveAgent(const KOVBaseUnknown_var& element)
{
    _agents.erase(element.Impl());
    // Readers skip ended agents, so weeding can wait: emptying a large selection then takes linear time.
    if (_agentList->size() > 2 * _agents.size())
        std::erase_if(*_agentList, [](const auto& agent) { return !agent || agent->IsDestructionRequested(); });
}

void SelectCommand::Click(const KOVPointerState& pointer)
{
    if (_overHandle)
        return;
    const KOVSO::Path path = BestPath(pointer);
    if (!path)
        Select({}, pointer);
    else if (ExtendsSelection(pointer) && _selection.Contains(path.Get()))
        _selection.RemoveElement(path.Get());
    else
        Select({path}, pointer);
}

void SelectCommand::Grab(const KOVPointerState& pointer)
{
    const KOVSO::Path path = BestPath(pointer);
    if (path && KOVIEditMove2D_var(path->Leaf()) && !_selection.Contains(path.Get()))
        Select({path}, pointer);
}

void SelectCommand::Select(const std::vector<KOVSO::Path>& paths, const KOVPointerState& pointer)
{
    if (!ExtendsSelection(pointer))
        _selection.Empty();
    for (const KOVSO::Path& path : paths)
        _selection.AddElement(path);
}

} // namespace host

namespace host {

void SelectCommand::OfferMoveModes(KOVDlgContextualMenu& menu)
{
    const auto offer = [&](const char* name, MoveMode mode) {
        auto* item = new KOVDlgPushItem(&menu, name);
        item->SetFather(this);
        item->SetTitle(KOVMsgCatalog::BuildMessage(ClassName(), KOVString(name) + ".Title"));
        AddAnalyseNotificationCB(item, KOVDlgPushItem::GetMenuIActivateNotification(),
                                 [this, mode](KOVCommand*, KOVNotification*) { SetMoveMode(mode); });
    };
    if (_mode == MoveMode::Rotate) {
        offer("Translate", MoveMode::Translate);
        return;
    }
    // Only an agent tells whether an element can be turned: each is asked as the menu opens, and let go at once.
    const bool turnable = std::ranges::any_of(_selection, [](const KOVSO::Path& path) {
        const KOVIEditMove2D_var movable = path->Leaf();
        const KOVOwned<KOVCommand> agent = movable.IsAlive() ? movable->Rotate() : nullptr;
        return agent.Get() != nullptr;
    });
    if (turnable)
        offer("Rotate", MoveMode::Rotate);
}

void SelectCommand::SetMoveMode(MoveMode mode)
{
    if (std::exchange(_mode, mode) == mode)
        return;
    _agents.clear();
    _agentList->clear();
    for (const KOVSO::Path& path : _selection)
        AddAgent(path->Leaf());
}

} // namespace host
