#pragma once

#include "frame/Agent.h"

class KOVDiaNoEngine;
class KOVPathElementAgent;

/// The guard of a transition. An empty one always holds; &&, || and ! combine them, and short-circuit.
class KOVStateCondition
{
public:
    KOVStateCondition() = default;
    explicit KOVStateCondition(std::function<bool()> test) : _test(std::move(test)) {}

    bool IsUnconditional() const { return !_test; }
    bool Holds() const { return !_test || _test(); }

    friend KOVStateCondition operator&&(const KOVStateCondition& first, const KOVStateCondition& second);
    friend KOVStateCondition operator||(const KOVStateCondition& first, const KOVStateCondition& second);
    friend KOVStateCondition operator!(const KOVStateCondition& condition);

private:
    std::function<bool()> _test;
};

/// What a transition does, with what is called around the undo and the redo of its step:
/// `Action(&Cmd::Show).AfterUndo(Action(&Cmd::Hide)).AfterRedo(Action(&Cmd::Show))`.
class KOVDiaAction
{
public:
    KOVDiaAction() = default;
    explicit KOVDiaAction(std::function<void()> work) : _work(std::move(work)) {}

    /// Makes no undo step: its changes join the next one.
    KOVDiaAction DeclareNoUndo() const;
    KOVDiaAction BeforeUndo(const KOVDiaAction& callback) const { return With(&KOVDiaAction::_beforeUndo, callback); }
    KOVDiaAction AfterUndo(const KOVDiaAction& callback) const { return With(&KOVDiaAction::_afterUndo, callback); }
    KOVDiaAction BeforeRedo(const KOVDiaAction& callback) const { return With(&KOVDiaAction::_beforeRedo, callback); }
    KOVDiaAction AfterRedo(const KOVDiaAction& callback) const { return With(&KOVDiaAction::_afterRedo, callback); }
    /// Both, in this order, whatever the first answers.
    KOVDiaAction Then(const KOVDiaAction& next) const;

private:
    friend class KOVStateCommand;
    using Work = std::function<void()>;

    KOVDiaAction With(Work KOVDiaAction::*slot, const KOVDiaAction& callback) const;

    Work _work, _beforeUndo, _afterUndo, _beforeRedo, _afterRedo;
    bool _undoable = true;
};

/// A state of a command: the agents that listen while it is current. Its enter and leave actions run whenever the
/// command changes state, by undo and redo too, but not on a transition to itself.
class KOVDialogState : public KOVAgentGroup
{
public:
    const KOVString& GetName() const { return _name; }
    void SetEnterAction(KOVDiaAction action) { _enter = std::move(action); }
    void SetLeaveAction(KOVDiaAction action) { _leave = std::move(action); }
    /// Replaces the prompt, which is otherwise the command's resource "STATE.Message".
    void SetMessage(KOVUnicodeString message) { _message = std::move(message); }

private:
    friend class KOVStateCommand;

    struct Transition
    {
        KOVDialogState* target;
        KOVStateCondition condition;
        KOVDiaAction action;
    };

    KOVDialogState(KOVDialogAgent& command, KOVString name) : KOVAgentGroup(command), _name(std::move(name)) {}

    KOVString _name;
    std::optional<KOVUnicodeString> _message;
    KOVDiaAction _enter;
    KOVDiaAction _leave;
    std::vector<Transition> _transitions;
};

/// A command that is a graph of states. The frame runs the graph, whatever Activate and Cancel do.
///
/// The transitions of the current state are tried, in declared order, each time its agents have been valued. On
/// entering a state only an unconditional one is taken, unless the state has no agents.
///
/// It can be the agent of another command: it then runs while it listens, makes no undo steps of its own, is valued
/// when it ends, and starts afresh once re-armed. It is cancelled after its father, with the same type.
class KOVStateCommand : public KOVDialogAgent
{
    KOV_HOST_CLASS(KOVStateCommand, KOVDialogAgent);

    explicit KOVStateCommand(const KOVString& name, AgentBehavior behavior = AgentBehavior::None,
                             KOVCommandMode mode = KOVCommandMode::Exclusive);
    ~KOVStateCommand() override;

    /// Runs once, before the first activation.
    virtual void BuildGraph() {}

    KOVDialogState* GetCurrentState() const { return _current; }
    /// What the current state asks of the user.
    KOVUnicodeString GetPrompt() const;

    /// The title of the command's undo entry; unless set, its resource "Creation.UndoTitle" when it creates,
    /// "Modif.UndoTitle" when it edits, or "UndoTitle": whichever its catalogs hold, in that order.
    void SetUndoTitle(KOVUnicodeString title) { _undoTitle = std::move(title); }
    /// Reverts all that the command has done once it has ended.
    void ExecuteUndoAtEnd();

    KOVNotifPropagationMode AnalyseNotification(KOVCommand* sender, KOVNotification* notification) override;

protected:
    static constexpr KOVDialogState* EndOfCommand = nullptr;

    /// Made at the first call.
    KOVDialogState* GetInitialState(const KOVString& name);
    KOVDialogState* AddDialogState(const KOVString& name);
    /// It is taken when its condition holds, whatever its action answers or raises.
    void AddTransition(KOVDialogState* from, KOVDialogState* to, KOVStateCondition condition = {},
                       KOVDiaAction action = {});

    /// The agent is valued from the current selection before the command is activated.
    void AddCSOClient(KOVPathElementAgent* agent);
    /// Puts the agent on the editor's palette, until it is removed or destroyed.
    void AddSDOElement(KOVDialogAgent* agent);

    using KOVDialogAgent::IsOutputSet;
    static KOVStateCondition IsOutputSet(KOVDialogAgent* agent);
    /// The agent, or one of its members, is among those whose valuation is being answered; when a class is named, it
    /// was valued by a notification of that class.
    KOVStateCondition IsLastModifiedAgentCondition(KOVDialogAgent* agent, KOVString notificationClass = {});

    template <class Self>
    KOVStateCondition Condition(bool (Self::*method)(void*), void* data = nullptr)
    {
        return KOVStateCondition([self = static_cast<Self*>(this), method, data] { return (self->*method)(data); });
    }
    template <class Self>
    KOVDiaAction Action(bool (Self::*method)(void*), void* data = nullptr)
    {
        return KOVDiaAction([self = static_cast<Self*>(this), method, data] { (self->*method)(data); });
    }
    template <class Self>
    std::function<bool(KOVDialogAgent*)> Filter(bool (Self::*method)(KOVDialogAgent*, void*), void* data = nullptr)
    {
        return [self = static_cast<Self*>(this), method, data](KOVDialogAgent* agent) {
            return (self->*method)(agent, data);
        };
    }

    void OnListening(bool listening) override;

private:
    friend class KOVDialogAgent;
    friend class KOVAgentSet;
    friend class KOVDiaNoEngine;

    using Agents = std::vector<KOVWeak<KOVDialogAgent>>;

    void Begin();
    void End(KOVCancelType type);
    /// Takes the transitions that are due, here and in the sub-commands; answers whether anything happened.
    bool Settle();
    bool SettleSubCommands();
    void TryTransitions(bool onlyUnconditional);
    void Take(const KOVDialogState::Transition& transition);
    void RecordStep(KOVDialogState* from, const KOVDiaAction& action, std::function<void()> agentsBefore);
    void LeaveState();
    void EnterState(KOVDialogState* state);
    std::optional<KOVUnicodeString> FindUndoTitle() const;
    void GoTo(KOVDialogState* state);
    void UpdateListeners();
    void ValueSelectionClients();
    void OnValued(KOVDialogAgent& agent);
    void ForgetValuation(const KOVDialogAgent& agent);
    std::function<void()> SaveAgents() const;
    static void Flatten(const std::vector<KOVDialogAgent*>& agents, std::vector<KOVDialogAgent*>& all);

    std::vector<std::unique_ptr<KOVDialogState>> _states;
    KOVDialogState* _initial = nullptr;
    KOVDialogState* _current = nullptr;
    std::vector<KOVWeak<KOVPathElementAgent>> _selectionClients;
    Agents _listeners;
    /// Valued since the transitions were last tried.
    Agents _newlyValued;
    /// Those for which the transitions are being tried.
    Agents _triggers;
    std::optional<KOVUnicodeString> _undoTitle;
    bool _built = false;
    bool _running = false;
    bool _justEntered = false;
};
