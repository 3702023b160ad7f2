/*
 * Decides whether a notification reaches a dialog agent, records that it was valued and by what,
 * and reports this to the nearest state command above it. Offer is the gate: it checks listening,
 * idleness and an existing value before AnalyseNotification may accept. A group passes
 * notifications to its members in the order they were added, and an agent set uses this to behave
 * as a single agent whose output is that of its members.
 */
#include "frame/Agent.h"

#include "frame/Editor.h"
#include "frame/StateCommand.h"
#include "system/Catalog.h"

#include <algorithm>

KOVDialogAgent::KOVDialogAgent(const KOVString& id, AgentBehavior behavior, KOVCommandMode mode)
    : KOVCommand(nullptr, id, mode)
{
    SetBehavior(behavior);
}

void KOVDialogAgent::SetBehavior(AgentBehavior behavior)
{
    using enum AgentBehavior;
    // A new behaviour is added to the old one, except that naming either side of a pair first
    // clears both. An agent with Active and Step that is given Idle ends with Step and Idle.
    for (const AgentBehavior opposites : {Active | Idle, Step | NoStep}) {
        if (HasAny(behavior, opposites))
            _behavior &= ~opposites;
    }
    _behavior |= behavior;
}

void KOVDialogAgent::SetRepeatMode(bool repeats)
{
    _behavior = repeats ? _behavior | AgentBehavior::Repeat : _behavior & ~AgentBehavior::Repeat;
}

void KOVDialogAgent::AcceptOnNotify(KOVCommand* sender, const KOVString& className)
{
    // That no sender was named is stored as a flag of its own, so that matching need not infer it
    // from the stored sender.
    _interests.push_back({sender, !sender, className});
}

void KOVDialogAgent::Accept(KOVCommand*, KOVNotification* notification)
{
    // Both fields are set before the command is told, since it may ask the agent about them at
    // once. Without a notification WasValuedBy is false for any class.
    _valued = true;
    _valuedBy = notification ? notification->GetMetaObject() : nullptr;
    if (KOVStateCommand* command = GetCallingCommand())
        command->OnValued(*this);
}

void KOVDialogAgent::MarkAsLastModified()
{
    if (KOVStateCommand* command = GetCallingCommand())
        command->OnValued(*this);
}

void KOVDialogAgent::InitializeAcquisition()
{
    // What valued the agent last is kept, so WasValuedBy still answers for that valuation after
    // the agent is re-armed.
    _valued = false;
}

bool KOVDialogAgent::WasValuedBy(std::string_view className) const
{
    return _valuedBy && _valuedBy->IsAKindOf(className);
}

void KOVDialogAgent::OnModify()
{
    KOVFrmEditor* editor = GetEditor();
    if (editor && _listening && HasAny(_behavior, AgentBehavior::Preview))
        editor->GetISO()->AddElement(this);
}

KOVStateCommand* KOVDialogAgent::GetCallingCommand() const
{
    // The group that holds the agent goes before its father. The climb passes through agents alone
    // and ends with null at a father that isn't one.
    KOVDialogAgent* above = _container ? _container.Get() : KOVSysDynamicCast<KOVDialogAgent>(GetFather());
    if (auto* command = KOVSysDynamicCast<KOVStateCommand>(above))
        return command;
    return above ? above->GetCallingCommand() : nullptr;
}

KOVFrmEditor* KOVDialogAgent::GetEditor() const
{
    return KOVFrmEditor::GetCurrentEditor();
}

const char* KOVDialogAgent::GetResourceFilename(int) const
{
    return nullptr;
}

std::optional<KOVUnicodeString> KOVDialogAgent::FindResource(const KOVString& key) const
{
    // The levels end at the first null catalog, so they must be numbered without gaps. At a level
    // with catalog `Dialog` and no class, the key `Title` is sought as `Dialog.Title`; the agent's
    // own name is tried last.
    for (int level = 0; const char* catalog = GetResourceFilename(level); ++level) {
        const char* prefix = GetResourceClass(level);
        if (auto text = KOVMsgCatalog::FindMessage(catalog, KOVString(prefix ? prefix : catalog) + "." + key))
            return text;
    }
    return KOVMsgCatalog::FindMessage(GetName(), GetName() + "." + key);
}

KOVNotifPropagationMode KOVDialogAgent::AnalyseNotification(KOVCommand* sender, KOVNotification* notification)
{
    const bool wanted =
        notification && std::any_of(_interests.begin(), _interests.end(), [&](const Interest& interest) {
            return (interest.anySender || (sender && interest.sender.Get() == sender)) &&
                   notification->IsAKindOf(interest.className);
        });
    if (!wanted)
        return KOVNotifPropagationMode::TransmitToFather;
    Accept(sender, notification);
    return KOVNotifPropagationMode::DontTransmit;
}

void KOVDialogAgent::RequestDelayedDestruction()
{
    KOVCommand::RequestDelayedDestruction();
    SetListening(false);
}

void KOVDialogAgent::OnListening(bool) {}

std::function<void()> KOVDialogAgent::SaveValuation()
{
    return [this, valued = _valued, valuedBy = _valuedBy] {
        _valued = valued;
        _valuedBy = valuedBy;
    };
}

bool KOVDialogAgent::Offer(KOVCommand* sender, KOVNotification* notification)
{
    // An agent that has its value turns further notifications away until it is re-armed, unless it
    // has Repeat.
    if (!_listening || HasAny(_behavior, AgentBehavior::Idle) || (_valued && !HasAny(_behavior, AgentBehavior::Repeat)))
        return false;
    return AnalyseNotification(sender, notification) == KOVNotifPropagationMode::DontTransmit;
}

void KOVDialogAgent::SetListening(bool listening)
{
    // An agent that awaits destruction can't be made to listen again.
    listening = listening && !IsDestructionRequested();
    // OnListening hears of real changes only; setting the same state twice has no effect.
    if (std::exchange(_listening, listening) == listening)
        return;
    if (KOVFrmEditor* editor = GetEditor(); editor && !listening)
        editor->GetISO()->RemoveElement(this);
    OnListening(listening);
}

// A value taken from a mouse event makes no step of its own. The groups around the agent must
// agree as well: one with NoStep silences all its members.
bool KOVDialogAgent::MakesUndoStep() const
{
    if (HasAny(_behavior, AgentBehavior::NoUndo | AgentBehavior::NoStep) || WasValuedBy(KOVMouseEvent::ClassName()))
        return false;
    return !_container || _container->MakesUndoStep();
}

void KOVAgentGroup::AddDialogAgent(KOVDialogAgent* agent)
{
    if (!agent)
        return;
    // Adding a member again moves it to the end instead of listing it twice.
    RemoveDialogAgent(agent);
    _agents.emplace_back(agent);
    agent->_container = &_owner;
    // A father given earlier is kept; GetCallingCommand still finds the group, through the
    // container.
    if (!agent->GetFather())
        agent->SetFather(&_owner);
}

void KOVAgentGroup::RemoveDialogAgent(const KOVDialogAgent* agent)
{
    // Entries whose agent is gone are swept out along the way.
    std::erase_if(_agents, [agent](const auto& member) { return !member || member.Get() == agent; });
}

// Returns a copy, so a member's reaction may add or remove agents without disturbing the loop of a
// caller.
std::vector<KOVDialogAgent*> KOVAgentGroup::GetAgents() const
{
    std::vector<KOVDialogAgent*> agents;
    for (const auto& agent : _agents) {
        if (agent)
            agents.push_back(agent.Get());
    }
    return agents;
}

std::vector<KOVDialogAgent*> KOVAgentGroup::OfferToAgents(KOVCommand* sender, KOVNotification* notification,
                                                          bool toAll) const
{
    // Mouse events go to all members. Otherwise the first taker ends the round: if the second of
    // three takes a notification, the third isn't offered it.
    toAll = toAll || KOVSysDynamicCast<KOVMouseEvent>(notification);
    std::vector<KOVDialogAgent*> takers;
    for (KOVDialogAgent* agent : GetAgents()) {
        if ((toAll || takers.empty()) && agent->Offer(sender, notification))
            takers.push_back(agent);
    }
    return takers;
}

KOVAgentSet::KOVAgentSet(const KOVString& id, AgentBehavior behavior)
    : KOVDialogAgent(id, behavior), KOVAgentGroup(static_cast<KOVDialogAgent&>(*this))
{}

void KOVAgentSet::InitializeAcquisition()
{
    KOVDialogAgent::InitializeAcquisition();
    for (KOVDialogAgent* member : GetAgents())
        member->InitializeAcquisition();
}

bool KOVAgentSet::IsOutputSet() const
{
    const std::vector<KOVDialogAgent*> members = GetAgents();
    return std::any_of(members.begin(), members.end(),
                       [](const KOVDialogAgent* member) { return member->IsOutputSet(); });
}

KOVNotifPropagationMode KOVAgentSet::AnalyseNotification(KOVCommand* sender, KOVNotification* notification)
{
    const bool toAll = HasAny(GetBehavior(), AgentBehavior::AllMembers);
    std::vector<KOVDialogAgent*> takers = OfferToAgents(sender, notification, toAll);

    const auto* click = KOVSysDynamicCast<KOVActivate>(notification);
    // With AllMembers, a click on an element that no path agent wants could still pass as a point.
    // When the takers are points alone, they are reset and forgotten, and the click goes on as if
    // nobody had taken it. With no takers the condition holds too, but there is nothing to reset.
    const bool refusedPick = toAll && click && click->pointer.onElement && HoldsPathAgent() &&
                             std::all_of(takers.begin(), takers.end(), KOVSysDynamicCast<KOVPointAgent>);
    if (refusedPick) {
        for (KOVDialogAgent* indication : std::exchange(takers, {})) {
            indication->InitializeAcquisition();
            GetCallingCommand()->ForgetValuation(*indication);
        }
    }
    return takers.empty() ? KOVNotifPropagationMode::TransmitToFather : KOVNotifPropagationMode::DontTransmit;
}

bool KOVAgentSet::HoldsPathAgent() const
{
    std::vector<KOVDialogAgent*> all;
    KOVStateCommand::Flatten(GetAgents(), all);
    return std::any_of(all.begin(), all.end(), KOVSysDynamicCast<KOVPathElementAgent>);
}
