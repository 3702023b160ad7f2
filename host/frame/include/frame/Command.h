#pragma once

#include "system/Notification.h"

enum class KOVCommandMode
{
    /// Runs by itself, in place of the command that was running.
    Exclusive = 0,
    /// Serves another command.
    Undefined = 3
};

enum class KOVStatusChangeRC
{
    Completed = 0,
    Aborted = 1
};

enum class KOVNotifPropagationMode
{
    TransmitToFather = 0,
    DontTransmit = 1
};

/// Anything that takes part in an interaction: a command, an agent, a control, a handle. It is made with `new`, and
/// ended by RequestDelayedDestruction (see KOVOwned), never deleted.
class KOVCommand : public KOVEventSubscriber
{
    KOV_HOST_CLASS(KOVCommand, KOVEventSubscriber);

    using Callback = std::function<void(KOVCommand* sender, KOVNotification* notification)>;

    explicit KOVCommand(KOVCommand* father = nullptr, KOVString name = {},
                        KOVCommandMode mode = KOVCommandMode::Undefined);
    KOVCommand(const KOVCommand&) = delete;
    KOVCommand& operator=(const KOVCommand&) = delete;

    const KOVString& GetName() const { return _name; }
    void SetName(KOVString name) { _name = std::move(name); }
    KOVCommandMode GetStartMode() const { return _mode; }
    /// Null once the father is gone. A father does not own its children.
    KOVCommand* GetFather() const { return _father.Get(); }
    void SetFather(KOVCommand* father) { _father = father; }

    virtual KOVStatusChangeRC Activate(KOVCommand* from, KOVNotification* notification);
    virtual KOVStatusChangeRC Desactivate(KOVCommand* from, KOVNotification* notification);
    /// Runs at every end of a command that was started, with a KOVStateCancelNotification.
    virtual KOVStatusChangeRC Cancel(KOVCommand* from, KOVNotification* notification);

    /// Gives up the maker's reference when the notification queue is next empty. May be asked twice, and at any time.
    /// A running command ends first, as if normally.
    virtual void RequestDelayedDestruction();
    bool IsDestructionRequested() const { return _destructionRequested; }

    /// Queues the notification. It goes to the callbacks on this command; then, until one keeps it, to the receiver and
    /// its fathers, and last to the agents of the running command.
    void SendNotification(KOVCommand* receiver, KOVNotification* notification);
    /// Makes a notification, sends it to the father, and leaves its deletion to the end of the transaction.
    template <class Notification, class... Arguments>
    void NotifyFather(Arguments&&... arguments)
    {
        SendNotification(GetFather(), KOVMake<Notification>(std::forward<Arguments>(arguments)...).Get());
    }
    virtual KOVNotifPropagationMode AnalyseNotification(KOVCommand* sender, KOVNotification* notification);

    /// Listens to what the publisher sends of that class and its subclasses, until either command is ended.
    KOVCallback AddAnalyseNotificationCB(KOVCommand* publisher, const KOVString& className, Callback callback);
    template <class Self>
    KOVCallback AddAnalyseNotificationCB(KOVCommand* publisher, const KOVString& className,
                                         void (Self::*method)(KOVCommand*, KOVNotification*, void*),
                                         void* data = nullptr)
    {
        return AddAnalyseNotificationCB(
            publisher, className,
            [self = static_cast<Self*>(this), method, data](KOVCommand* sender, KOVNotification* notification) {
                (self->*method)(sender, notification, data);
            });
    }
    /// Every callback of this command under that class name, or under any when it is empty.
    void RemoveAnalyseNotificationCB(KOVCommand* publisher, std::string_view className = {});
    /// Calls the callbacks on this command at once; answers whether there were any.
    bool CallListeners(KOVNotification* notification);

    /// Answers a query at once; null when it is unknown. The name and the notification may be null.
    virtual void* SendCommandSpecificObject(const char* name, KOVNotification* notification);

    /// What a notification of the pointer brings: its KOV2DIndication, its KOVPathElement or its KOVViewer.
    virtual KOVBaseUnknown_var SendObject(std::string_view className, KOVNotification* notification);
    template <class T>
    KOVHandle<T> SendObject(KOVNotification* notification)
    {
        return SendObject(T::ClassName(), notification);
    }

private:
    KOVString _name;
    KOVCommandMode _mode;
    KOVWeak<KOVCommand> _father;
    KOVCallbackManager _listeners;
    bool _destructionRequested = false;
};

/// Owns a command, agent or panel: asks for its delayed destruction when it is replaced or goes out of scope. Reads as
/// a plain pointer, which is null once the command has gone by itself.
template <class T>
class KOVOwned
{
public:
    KOVOwned() = default;
    KOVOwned(std::nullptr_t) {}
    KOVOwned(T* command) : _typed(command), _command(command) {}
    KOVOwned(KOVOwned&& other) noexcept : _typed(other._typed), _command(std::exchange(other._command, {})) {}
    KOVOwned& operator=(KOVOwned other) noexcept
    {
        std::swap(_typed, other._typed);
        std::swap(_command, other._command);
        return *this;
    }
    ~KOVOwned()
    {
        if (KOVCommand* command = _command.Get())
            command->RequestDelayedDestruction();
    }

    T* Get() const { return _command ? _typed : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const
    {
        if (!_command)
            KOVThrowEmptyHandle();
        return _typed;
    }
    T& operator*() const { return *operator->(); }

    /// Stops owning it.
    T* Release() { return std::exchange(_command, {}) ? _typed : nullptr; }

private:
    T* _typed = nullptr;
    KOVWeak<KOVCommand> _command;
};

class KOVCleaner
{
public:
    /// Takes over the maker's reference, and gives it up when the notification queue is next empty.
    static void DeleteOnTransactionEnd(KOVBaseUnknown* object);
};

/// One gesture of the user. It is opened by the host, never by a command.
class KOVTransaction
{
public:
    /// Does the work, shows a host error that unwinds from it, and settles all that it set off. Inside another
    /// transaction it only does the work.
    static void Run(const std::function<void()>& work);
    /// Between the stages of one gesture: delivers what is queued, then destroys what waits for it.
    static void Flush();
};

class KOVStateActivateNotification : public KOVNotification
{
    KOV_HOST_CLASS(KOVStateActivateNotification, KOVNotification);

    enum class Type
    {
        Begin = 0,
        /// A sub-command whose father has come back to its state.
        Resume = 1
    };

    explicit KOVStateActivateNotification(Type type) : _type(type) {}
    Type GetType() const { return _type; }

private:
    Type _type;
};

enum class KOVCancelType
{
    NormalEnd = 0,
    Escape = 1,
    Displaced = 2
};

class KOVStateCancelNotification : public KOVNotification
{
    KOV_HOST_CLASS(KOVStateCancelNotification, KOVNotification);

    explicit KOVStateCancelNotification(KOVCancelType type) : _type(type) {}
    KOVCancelType GetType() const { return _type; }

private:
    KOVCancelType _type;
};
