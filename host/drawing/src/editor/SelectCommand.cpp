/*
 * Turns pointer notifications into changes of the selection, and keeps a manipulation agent for
 * each selected element that can be moved. The two halves meet only through the selection: clicks,
 * grabs and traps change it, and the callback set in Activate notes what came and removes the
 * agents of what went. New agents wait in _toArm, or in the single flag _armAll, until the viewer
 * runs ArmAgents before its next look. The move mode decides which kind of agent is asked for, so
 * changing it drops them all and arms again.
 */
#include "editor/SelectCommand.h"

#include "drawing/Editing.h"
#include "frame/Undo.h"
#include "system/Catalog.h"

#include <algorithm>
#include <unordered_set>

namespace host {

namespace {

/// Below this, elements waiting for an agent are never too many to keep.
constexpr std::size_t minimumToArm = 64;

/// A ditto is selected and moved as a whole, never what it shows.
KOVSO::Path BestPath(const KOVPointerState& pointer)
{
    // Of the paths under the pointer only the front one counts; over empty space the result is
    // null.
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
    // The path is searched for an element that can be edited, which need not be the leaf, and the
    // whole path is handed to it.
    if (const KOVIEdit_var edition = path ? path->FindElement<KOVIEdit>() : nullptr)
        edition->Activate(path.Get());
}

} // namespace

SelectCommand::SelectCommand(KOVCSO& selection, KOVViewer& viewer)
    : KOVCommand(nullptr, "Select"), _selection(selection), _viewer(viewer)
{}

KOVStatusChangeRC SelectCommand::Activate(KOVCommand* from, KOVNotification* notification)
{
    _selectionCallback = _selection.AddCallback(this, KOVSOChanged::ClassName(), [this](KOVNotification* event, void*) {
        const auto& change = *KOVSysDynamicCast<KOVSOChanged>(event);
        // While _armAll is set there is nothing to note, since the whole selection will be walked
        // anyway.
        if (change.added && !_armAll) {
            _toArm.push_back(change.path->Leaf());
            // Elements that come and go while nobody looks would pile up: all of the selection is armed instead.
            if (_toArm.size() > 2 * static_cast<std::size_t>(_selection.GetSize()) + minimumToArm) {
                // With 10 elements selected the limit is 2 * 10 + 64 = 84, so the 85th waiting
                // entry switches to _armAll.
                _toArm.clear();
                _armAll = true;
            }
        }
        if (change.added)
            ArmLater();
        else
            RemoveAgent(change.path->Leaf());
        if (_selection.GetSize() == 0) {
            // Nothing waits for an agent any more: what left is let go of now, not at the next look.
            _toArm.clear();
            // Only once the last agent is gone too, so that no agent made for turning is left
            // while the mode says Translate.
            if (_agents.empty())
                _mode = MoveMode::Translate;
        }
    });
    // Elements selected before the callback was registered were never noted, so the first arming
    // has to walk the whole selection.
    _armAll = true;
    if (_selection.GetSize() > 0)
        ArmLater();
    return KOVCommand::Activate(from, notification);
}

KOVStatusChangeRC SelectCommand::Desactivate(KOVCommand* from, KOVNotification* notification)
{
    // The callback becomes 0, which is how ArmAgents recognises a request that comes due after
    // deactivation. _armingAsked is left alone: if the command is activated again before the next
    // look, the pending request serves it.
    _selection.RemoveCallback(std::exchange(_selectionCallback, 0));
    _agents.clear();
    _agentList->clear();
    _toArm.clear();
    _armAll = false;
    return KOVCommand::Desactivate(from, notification);
}

void SelectCommand::ArmLater()
{
    if (std::exchange(_armingAsked, true))
        return;
    // Only a weak reference is kept, because the command may be gone by the time the viewer is
    // looked at.
    _viewer.BeforeNextLook([self = KOVWeak<SelectCommand>(this)] {
        if (self)
            KOVTransaction::Run([&] { self->ArmAgents(); });
    });
}

void SelectCommand::ArmAgents()
{
    // Cleared before anything else, so that a change of the selection during arming can ask for
    // another round.
    _armingAsked = false;
    if (!_selectionCallback)
        return;
    if (std::exchange(_armAll, false)) {
        _toArm.clear();
        for (const KOVSO::Path& path : _selection) {
            // Elements that already have an agent keep it; only the missing ones are made.
            if (const KOVBaseUnknown_var element = path->Leaf(); !_agents.contains(element.Impl()))
                AddAgent(element);
        }
        return;
    }
    // An element selected again after it left takes the place of its last selection, as its agent would have.
    std::unordered_set<const KOVBaseUnknown*> seen;
    std::vector<KOVBaseUnknown_var> inOrder;
    // Walking backwards keeps the last occurrence of each element, and the second backward walk
    // restores the order. From A, B, A, C the first walk collects C, A, B, and the agents are then
    // made for B, A, C.
    for (auto element = _toArm.rbegin(); element != _toArm.rend(); ++element) {
        if (seen.insert(element->Impl()).second)
            inOrder.push_back(*element);
    }
    _toArm.clear();
    for (auto element = inOrder.rbegin(); element != inOrder.rend(); ++element) {
        // An element may have left the selection while it waited; it is dropped here and not when
        // it leaves, which spares a search through _toArm.
        if (_selection.Contains(element->Get()) && !_agents.contains(element->Impl()))
            AddAgent(*element);
    }
}

KOVNotifPropagationMode SelectCommand::AnalyseNotification(KOVCommand*, KOVNotification* notification)
{
    // What is handled here stops here. Anything else goes on to the father, including a context
    // notification that carries no menu.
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
    // An element that cannot be turned gets a translating agent even in Rotate mode, and one that
    // offers neither gets none.
    KOVCommand* agent = _mode == MoveMode::Rotate ? movable->Rotate() : nullptr;
    if (!agent)
        agent = movable->Translate();
    if (!agent)
        return;
    // The map owns the agent: erasing the entry lets it go.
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
        // All manipulator agents share one list, so it is cleared or weeded in place and never
        // replaced; a new list would leave the existing agents with the old one.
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

// A press on a handle belongs to its agent and must not change the selection. Elsewhere, a click
// on nothing empties the selection unless Control is held, and a Control click on a selected
// element takes it out.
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
    // Grabbing an element that is already selected leaves the selection as it is, so that several
    // elements can be dragged together.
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
        // The item has this command as father, and its callback carries the mode that it stands
        // for.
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
        // The owned agent ends with each test, and the search stops at the first element that
        // offers one.
        const KOVOwned<KOVCommand> agent = movable.IsAlive() ? movable->Rotate() : nullptr;
        return agent.Get() != nullptr;
    });
    if (turnable)
        offer("Rotate", MoveMode::Rotate);
}

void SelectCommand::SetMoveMode(MoveMode mode)
{
    // Choosing the current mode again keeps the agents. A real change drops them all, as each was
    // made for the old mode, and the next look arms the whole selection.
    if (std::exchange(_mode, mode) == mode)
        return;
    _agents.clear();
    _agentList->clear();
    _toArm.clear();
    _armAll = true;
    if (_selection.GetSize() > 0)
        ArmLater();
}

} // namespace host
