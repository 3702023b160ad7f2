#pragma once

#include "frame/Command.h"
#include "system/Flags.h"

class KOVFrmEditor;
class KOVStateCommand;

/// The behaviour word of an agent, an agent set or a state command.
enum class AgentBehavior : std::uint64_t
{
    None = 0,
    /// Takes Idle away.
    Active = 0x1,
    /// Accepts nothing.
    Idle = 0x2,
    /// Its valuation is no undo step of its own, and joins the next.
    NoStep = 0x4,
    /// Takes NoStep away.
    Step = 0x8,
    /// Never makes an undo step.
    NoUndo = 0x10,
    /// Goes on accepting while it is valued.
    Repeat = 0x20,
    /// For a command: may be offered for repetition, which this host never does.
    Repeatable = 0x40,
    /// OnModify shows the agent's KOVI2DGeoVisu.
    Preview = 0x200,
    /// For an agent set: a gesture stops at the first member that takes it.
    FirstTaker = 0x800,
    /// For a path agent: highlights what it would accept under the pointer.
    Prehighlight = 0x800,
    /// For an agent set: a gesture is offered to every member.
    AllMembers = 0x1000,
    /// For a path agent: highlights what it has accepted.
    Highlight = 0x1000,
    /// For a hovering agent: a move over a candidate makes it the last modified agent, without setting its output.
    AcceptOnHover = 0x8000,
    /// For a command: has option bars.
    OptionBars = 0x10000,
    /// Its value is a list of paths.
    MultiPick = 0x40000,
    /// Decodes and filters what the pointer moves over, without being valued.
    Hover = 0x800000,
    /// Its value is read as one path, never as a list.
    SinglePath = 0x200000000
};
KOV_FLAGS(AgentBehavior);

/// Names the catalog of a command or agent, in front of those of its base. Stands among the class's members.
#define KOV_RESOURCES(catalog, Base)                                                                                   \
    const char* GetResourceFilename(int level) const override                                                          \
    {                                                                                                                  \
        return level <= 0 ? catalog : Base::GetResourceFilename(level - 1);                                            \
    }                                                                                                                  \
    static_assert(true)

/// Waits for one kind of input while its state is current. Once valued it stays so, and accepts nothing more unless it
/// repeats, until InitializeAcquisition.
class KOVDialogAgent : public KOVCommand
{
    KOV_HOST_CLASS(KOVDialogAgent, KOVCommand);

    explicit KOVDialogAgent(const KOVString& id = {}, AgentBehavior behavior = AgentBehavior::None,
                            KOVCommandMode mode = KOVCommandMode::Undefined);

    /// Adds to the behaviour word; only Active and Step take anything away.
    void SetBehavior(AgentBehavior behavior);
    AgentBehavior GetBehavior() const { return _behavior; }
    void SetRepeatMode(bool repeats);

    /// Is valued by notifications of that class from that sender; a null sender is any.
    void AcceptOnNotify(KOVCommand* sender, const KOVString& className);
    /// Values the agent. The transitions are tried once the current handler has returned.
    virtual void Accept(KOVCommand* from = nullptr, KOVNotification* notification = nullptr);
    virtual void InitializeAcquisition();
    virtual bool IsOutputSet() const { return _valued; }
    /// Whether the notification that last valued it was of that class.
    bool WasValuedBy(std::string_view className) const;

    /// Rebuilds the preview, which shows for as long as the agent listens.
    void OnModify();

    /// Whether it belongs to the current state of a running command.
    bool IsListening() const { return _listening; }
    KOVStateCommand* GetCallingCommand() const;
    KOVFrmEditor* GetEditor() const;

    void SetResourceID(KOVString id) { _resourceId = std::move(id); }
    /// The agent's name unless it was set.
    const KOVString& GetResourceID() const { return _resourceId.empty() ? GetName() : _resourceId; }
    /// The catalogs of this agent, the most derived class's at level 0; null past the last. See KOV_RESOURCES.
    virtual const char* GetResourceFilename(int level) const;
    /// What the keys of that catalog start with: its own name, unless overridden.
    virtual const char* GetResourceClass(int level) const { return GetResourceFilename(level); }
    virtual bool IsOtherResourceFile(int /*level*/) const { return false; }
    /// The text "CLASS.key" of the first catalog that has it, the catalog named like the agent being the last.
    std::optional<KOVUnicodeString> FindResource(const KOVString& key) const;

    /// Answers DontTransmit when the agent takes the notification.
    KOVNotifPropagationMode AnalyseNotification(KOVCommand* sender, KOVNotification* notification) override;
    void RequestDelayedDestruction() override;

protected:
    /// Tells the calling command that the agent is the last modified one, without valuing it.
    void MarkAsLastModified();

    /// Called when the agent begins or ceases to listen.
    virtual void OnListening(bool listening);
    /// The agents that listen whenever this one does.
    virtual std::vector<KOVDialogAgent*> GetMembers() const { return {}; }
    /// What puts the valuation back as it is now, for undo and redo.
    virtual std::function<void()> SaveValuation();

private:
    friend class KOVAgentGroup;
    friend class KOVAgentSet;
    friend class KOVStateCommand;

    struct Interest
    {
        KOVWeak<KOVCommand> sender;
        bool anySender;
        KOVString className;
    };

    bool Offer(KOVCommand* sender, KOVNotification* notification);
    void SetListening(bool listening);
    bool MakesUndoStep() const;

    AgentBehavior _behavior = AgentBehavior::None;
    KOVString _resourceId;
    std::vector<Interest> _interests;
    /// The set or the state command that it was last added to.
    KOVWeak<KOVDialogAgent> _container;
    const KOVMetaClass* _valuedBy = nullptr;
    bool _valued = false;
    bool _listening = false;
};

/// The agents of a state or of a set, in the order in which a gesture is offered to them. It does not own them.
class KOVAgentGroup
{
public:
    /// A null agent is passed over.
    void AddDialogAgent(KOVDialogAgent* agent);
    void RemoveDialogAgent(const KOVDialogAgent* agent);
    std::vector<KOVDialogAgent*> GetAgents() const;

protected:
    explicit KOVAgentGroup(KOVDialogAgent& container) : _owner(container) {}

    /// A move of the pointer always reaches every agent, so that each can follow it. Answers the agents that took it.
    std::vector<KOVDialogAgent*> OfferToAgents(KOVCommand* sender, KOVNotification* notification, bool toAll) const;

private:
    KOVDialogAgent& _owner;
    std::vector<KOVWeak<KOVDialogAgent>> _agents;
};

/// Several agents as one. It is valued while any member is.
///
/// With AllMembers, an indication beside path agents gives the place of their pick, or a click in empty space: a click
/// on an element that none of them accepts values nothing.
class KOVAgentSet : public KOVDialogAgent, public KOVAgentGroup
{
    KOV_HOST_CLASS(KOVAgentSet, KOVDialogAgent);

    explicit KOVAgentSet(const KOVString& id, AgentBehavior behavior = AgentBehavior::FirstTaker);

    void InitializeAcquisition() override;
    bool IsOutputSet() const override;
    KOVNotifPropagationMode AnalyseNotification(KOVCommand* sender, KOVNotification* notification) override;

protected:
    std::vector<KOVDialogAgent*> GetMembers() const override { return GetAgents(); }

private:
    bool HoldsPathAgent() const;
};
