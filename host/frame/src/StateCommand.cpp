/*
 * Runs a command as a graph of states, whose agents take input and whose transitions lead on when
 * their conditions hold. Input reaches the agents of the current state through
 * AnalyseNotification; OnValued notes the agents that got a value, and a later Settle tries the
 * transitions with those agents as triggers. A state command can itself be an agent of another,
 * and is then settled before the transitions of its container. Building the graph, conditions and
 * actions run inside Shielded, so an error in them does not break off the bookkeeping here.
 */
#include "frame/StateCommand.h"

#include "Shield.h"
#include "frame/Editor.h"
#include "system/Check.h"

#include <algorithm>

using host::Shielded;

namespace {

bool Holds(const std::vector<KOVWeak<KOVDialogAgent>>& agents, const KOVDialogAgent* wanted)
{
    return std::any_of(agents.begin(), agents.end(), [wanted](const auto& agent) { return agent.Get() == wanted; });
}

} // namespace

KOVStateCommand::KOVStateCommand(const KOVString& name, AgentBehavior behavior, KOVCommandMode mode)
    : KOVDialogAgent(name, behavior, mode)
{}

KOVStateCommand::~KOVStateCommand() = default;

KOVUnicodeString KOVStateCommand::GetPrompt() const
{
    if (!_current)
        return {};
    // A message set on the state wins over the resource; for a state named Start that is the text
    // under Start.Message, and without one the prompt is empty.
    return _current->_message ? *_current->_message : FindResource(_current->GetName() + ".Message").value_or("");
}

void KOVStateCommand::ExecuteUndoAtEnd()
{
    if (KOVDiaNoEngine* engine = KOVDiaNoEngine::GetNoEngine())
        engine->RevertAtEnd();
}

KOVDialogState* KOVStateCommand::GetInitialState(const KOVString& name)
{
    // The first call creates the state. Later calls return the same one, whatever name they pass.
    if (!_initial)
        _initial = AddDialogState(name);
    return _initial;
}

KOVDialogState* KOVStateCommand::AddDialogState(const KOVString& name)
{
    return _states.emplace_back(new KOVDialogState(*this, name)).get();
}

void KOVStateCommand::AddTransition(KOVDialogState* from, KOVDialogState* to, KOVStateCondition condition,
                                    KOVDiaAction action)
{
    if (KOV_CHECK_POINTER(from))
        from->_transitions.push_back({to, std::move(condition), std::move(action)});
}

void KOVStateCommand::AddCSOClient(KOVPathElementAgent* agent)
{
    _selectionClients.emplace_back(agent);
}

void KOVStateCommand::AddSDOElement(KOVDialogAgent* agent)
{
    if (KOVFrmEditor* editor = GetEditor())
        editor->GetSDO()->AddElement(agent);
}

KOVStateCondition KOVStateCommand::IsOutputSet(KOVDialogAgent* agent)
{
    // The agent is captured weakly, so once it is gone the condition no longer holds.
    return KOVStateCondition([agent = KOVWeak(agent)] { return agent && agent->IsOutputSet(); });
}

KOVStateCondition KOVStateCommand::IsLastModifiedAgentCondition(KOVDialogAgent* agent, KOVString notificationClass)
{
    return KOVStateCondition([this, agent = KOVWeak(agent), notificationClass = std::move(notificationClass)] {
        // Members count as the agent itself, however deep they are nested, so a value given to a
        // member satisfies a condition on its group. _triggers is filled just while Settle tries
        // the transitions; at other times the condition is false.
        std::vector<KOVDialogAgent*> candidates;
        if (agent)
            Flatten({agent.Get()}, candidates);
        return std::any_of(candidates.begin(), candidates.end(), [&](const KOVDialogAgent* candidate) {
            return Holds(_triggers, candidate) &&
                   (notificationClass.empty() || candidate->WasValuedBy(notificationClass));
        });
    });
}

KOVNotifPropagationMode KOVStateCommand::AnalyseNotification(KOVCommand* sender, KOVNotification* notification)
{
    if (!_running || !_current)
        return KOVNotifPropagationMode::TransmitToFather;
    // The state's agents may have changed since the last update, and one that was added must be
    // able to take this notification.
    UpdateListeners();
    return _current->OfferToAgents(sender, notification, false).empty() ? KOVNotifPropagationMode::TransmitToFather
                                                                        : KOVNotifPropagationMode::DontTransmit;
}

void KOVStateCommand::OnListening(bool listening)
{
    if (!_running)
        return;
    UpdateListeners();
    KOVStateActivateNotification resume(KOVStateActivateNotification::Type::Resume);
    Shielded([&] { listening ? Activate(GetFather(), &resume) : Desactivate(GetFather(), nullptr); });
}

void KOVStateCommand::Begin()
{
    _running = true;
    // The mark is set before the graph is built, so BuildGraph runs once in the life of the
    // command, even if it fails. A sub-command that begins again reuses its states.
    if (!IsDestructionRequested() && !std::exchange(_built, true) && !Shielded([this] { BuildGraph(); }))
        RequestDelayedDestruction();
    if (IsDestructionRequested() || !_initial)
        return;

    // Set before the selection is offered, because OnValued discards a value as long as there is
    // no current state.
    _current = _initial;
    Shielded([this] { ValueSelectionClients(); });
    KOVStateActivateNotification begin(KOVStateActivateNotification::Type::Begin);
    Shielded([&] { Activate(GetFather(), &begin); });
    EnterState(_initial);
}

void KOVStateCommand::End(KOVCancelType type)
{
    // The flag falls first, so an End that is reached again from the callbacks below returns at
    // once.
    if (!std::exchange(_running, false))
        return;
    _newlyValued.clear();
    // With _running false no agent is wanted, so this switches off all that were listening.
    UpdateListeners();

    std::vector<KOVDialogAgent*> agents;
    for (const auto& state : _states)
        Flatten(state->GetAgents(), agents);
    // Weak copies, since Cancel may destroy agents. They come from all states, so a sub-command
    // still running in another state is ended too.
    const Agents survivors(agents.begin(), agents.end());

    KOVStateCancelNotification cancel(type);
    Shielded([&] { Cancel(GetFather(), &cancel); });
    for (const auto& agent : survivors) {
        if (auto* subCommand = KOVSysDynamicCast<KOVStateCommand>(agent.Get()))
            subCommand->End(type);
    }
    _current = nullptr;
}

bool KOVStateCommand::Settle()
{
    if (!_running)
        return false;
    // There is no current state if the graph has no initial one, and then nothing could ever lead
    // on.
    if (!_current || IsDestructionRequested()) {
        End(KOVCancelType::NormalEnd);
        return true;
    }
    if (SettleSubCommands())
        return true;
    const bool entered = std::exchange(_justEntered, false);
    if (_newlyValued.empty() && !entered)
        return false;

    // Taken out before the transitions are tried, so a value that arrives during an action waits
    // for the next call.
    _triggers = std::exchange(_newlyValued, {});
    // After an entry without a new value, a state with agents tries its unconditional transitions
    // alone, as the others wait for input. A state without agents can get no input, so all its
    // conditions are tried.
    TryTransitions(_triggers.empty() && !_current->GetAgents().empty());
    _triggers.clear();
    return true;
}

bool KOVStateCommand::SettleSubCommands()
{
    // The listeners from before the update are included, so that a sub-command just taken out of
    // the state is still found.
    Agents subCommands = _listeners;
    UpdateListeners();
    for (const auto& state : _states) {
        std::vector<KOVDialogAgent*> agents;
        Flatten(state->GetAgents(), agents);
        subCommands.insert(subCommands.end(), agents.begin(), agents.end());
    }
    // One that is dropped while it waits in another state, or that has just been removed, is not settled below.
    for (const auto& agent : subCommands) {
        auto* dropped = KOVSysDynamicCast<KOVStateCommand>(agent.Get());
        if (dropped && dropped->IsDestructionRequested() && !Holds(_listeners, dropped))
            dropped->End(KOVCancelType::NormalEnd);
    }

    // Goes over a copy, because a sub-command that begins or settles may change _listeners.
    for (const auto& listener : Agents(_listeners)) {
        auto* subCommand = KOVSysDynamicCast<KOVStateCommand>(listener.Get());
        if (!subCommand)
            continue;
        // A sub-command that has delivered its output is not begun again until that output is
        // reset.
        if (!subCommand->_running && !subCommand->IsOutputSet() && subCommand->IsListening()) {
            subCommand->Begin();
            return true;
        }
        if (subCommand->Settle()) {
            // Settle may have ended the sub-command just now, and its result is accepted at that
            // point, not at each advance.
            if (!subCommand->_running)
                subCommand->Accept();
            return true;
        }
    }
    return false;
}

void KOVStateCommand::TryTransitions(bool onlyUnconditional)
{
    // By index, and by copy: a condition or an action may add transitions.
    for (std::size_t i = 0; i < _current->_transitions.size() && !IsDestructionRequested(); ++i) {
        const KOVStateCondition condition = _current->_transitions[i].condition;
        if (onlyUnconditional && !condition.IsUnconditional())
            continue;
        bool holds = false;
        if (!Shielded([&] { holds = condition.Holds(); })) {
            // The input was refused with a message; the agents must be able to take the next one.
            for (const auto& trigger : _triggers) {
                if (trigger)
                    trigger->InitializeAcquisition();
            }
            return;
        }
        // The first transition that holds is taken, so those added earlier have precedence.
        if (holds) {
            Take(KOVDialogState::Transition(_current->_transitions[i]));
            return;
        }
    }
}

void KOVStateCommand::Take(const KOVDialogState::Transition& transition)
{
    KOVDialogState* const from = _current;
    // A transition without a target ends the command and leaves nothing to step back to. A command
    // inside another records no steps of its own.
    const bool isStep = transition.target && transition.action._undoable && !_container &&
                        std::any_of(_triggers.begin(), _triggers.end(),
                                    [](const auto& agent) { return agent && agent->MakesUndoStep(); });
    // Saved before the leave action and the transition's action run, as either may change what the
    // agents hold.
    std::function<void()> agentsBefore = isStep ? SaveAgents() : nullptr;

    // A transition back to the same state neither leaves nor enters it. As _justEntered stays
    // unset, an unconditional one does not go round forever.
    if (transition.target != from)
        LeaveState();
    Shielded(transition.action._work);
    if (!transition.target || IsDestructionRequested()) {
        End(KOVCancelType::NormalEnd);
        return;
    }
    if (transition.target != from)
        EnterState(transition.target);
    // Recorded after the entry, so that edits made by the enter action belong to the step and are
    // undone with it.
    if (isStep)
        RecordStep(from, transition.action, std::move(agentsBefore));
}

void KOVStateCommand::RecordStep(KOVDialogState* from, const KOVDiaAction& action, std::function<void()> agentsBefore)
{
    // Where a redo leads is known only at the undo: transitions without a step may follow this one.
    const auto forward = std::make_shared<std::function<void()>>();
    const auto undone = [this, from, action, forward, restore = std::move(agentsBefore), triggers = _triggers] {
        *forward = [this, to = _current, restoreLater = SaveAgents()] {
            restoreLater();
            GoTo(to);
        };
        restore();
        // The agents that set off the step are made ready to take input again, after the restore,
        // which would otherwise have the last word.
        for (const auto& trigger : triggers) {
            if (trigger)
                trigger->InitializeAcquisition();
        }
        GoTo(from);
        Shielded(action._afterUndo);
    };
    const auto redone = [forward, action] {
        (*forward)();
        Shielded(action._afterRedo);
    };
    if (KOVDiaNoEngine* engine = KOVDiaNoEngine::GetNoEngine())
        engine->AddStep({action._beforeUndo, undone}, {action._beforeRedo, redone});
}

void KOVStateCommand::LeaveState()
{
    Shielded(_current->_leave._work);
}

void KOVStateCommand::EnterState(KOVDialogState* state)
{
    _current = state;
    _justEntered = true;
    UpdateListeners();
    Shielded(state->_enter._work);
}

void KOVStateCommand::GoTo(KOVDialogState* state)
{
    if (state == _current)
        return;
    LeaveState();
    EnterState(state);
    // Entering sets the flag, but after an undo or redo an unconditional transition would at once
    // lead away from the state just restored.
    _justEntered = false;
}

void KOVStateCommand::UpdateListeners()
{
    std::vector<KOVDialogAgent*> wanted;
    // A command inside another wants its agents just while it is being listened to itself.
    if (_running && _current && (!_container || IsListening()))
        Flatten(_current->GetAgents(), wanted);
    // The new list is in place before the old agents are told, so an agent in both lists is not
    // switched off in between.
    for (const auto& agent : std::exchange(_listeners, Agents(wanted.begin(), wanted.end()))) {
        if (agent && !Holds(_listeners, agent.Get()))
            agent->SetListening(false);
    }
    for (KOVDialogAgent* agent : wanted)
        agent->SetListening(true);
}

void KOVStateCommand::ValueSelectionClients()
{
    KOVFrmEditor* editor = GetEditor();
    if (!editor)
        return;
    for (const auto& client : _selectionClients) {
        // The clients are asked in the order in which they were added, and the first to accept the
        // selection ends the search.
        if (client && client->AcceptPaths(editor->GetCSO()->GetElements()))
            return;
    }
}

void KOVStateCommand::OnValued(KOVDialogAgent& agent)
{
    // An agent valued several times before the next Settle is noted once.
    if (_running && _current && !Holds(_newlyValued, &agent))
        _newlyValued.emplace_back(&agent);
}

void KOVStateCommand::ForgetValuation(const KOVDialogAgent& agent)
{
    std::erase_if(_newlyValued, [&](const auto& valued) { return valued.Get() == &agent; });
}

std::function<void()> KOVStateCommand::SaveAgents() const
{
    std::vector<KOVDialogAgent*> agents;
    // All states are covered, not just the current one, since the command may have moved through
    // several by the time the values are restored.
    for (const auto& state : _states)
        Flatten(state->GetAgents(), agents);
    std::vector<std::pair<KOVWeak<KOVDialogAgent>, std::function<void()>>> saved;
    for (KOVDialogAgent* agent : agents)
        saved.emplace_back(agent, agent->SaveValuation());
    return [saved = std::move(saved)] {
        for (const auto& [agent, restore] : saved) {
            // The saved function can outlast the agents, and one that is gone is passed over.
            if (agent)
                restore();
        }
    };
}

void KOVStateCommand::Flatten(const std::vector<KOVDialogAgent*>& agents, std::vector<KOVDialogAgent*>& all)
{
    for (KOVDialogAgent* agent : agents) {
        // An agent comes before its members, so the saved values are restored in that order too.
        all.push_back(agent);
        Flatten(agent->GetMembers(), all);
    }
}

std::optional<KOVUnicodeString> KOVStateCommand::FindUndoTitle() const
{
    // The first key with a text wins: a command that has both a Creation and a Modif title gets
    // the Creation one.
    for (const char* key : {"Creation.UndoTitle", "Modif.UndoTitle", "UndoTitle"}) {
        if (std::optional<KOVUnicodeString> title = FindResource(key))
            return title;
    }
    return std::nullopt;
}
