/*
 * Queues notifications between commands and runs work as transactions that end when nothing is
 * left to do. SendNotification only puts a letter in the queue; a later flush hands it to the
 * sender's listeners, then to the receiver and its fathers, and at last to the command with the
 * focus. Objects given up meanwhile wait in `doomed` until no letter is left. The queue, that list
 * and the transaction flag are shared by the whole process and have no locks, so calls belong on
 * one thread.
 */
#include "frame/Command.h"

#include "Shield.h"
#include "frame/Agent.h"
#include "frame/Editor.h"
#include "frame/Engine.h"
#include "frame/Pointer.h"
#include "system/Check.h"
#include "system/Error.h"
#include "system/Log.h"

#include <deque>

namespace {

// The sender is kept alive until the delivery, but the receiver isn't: if it is gone by then, the
// letter still reaches the listeners and may reach the focus.
struct Letter
{
    KOVHandle<KOVCommand> sender;
    KOVWeak<KOVCommand> receiver;
    KOVHandle<KOVNotification> notification;
};

std::deque<Letter> queue;
std::vector<KOVBaseUnknown_var> doomed;
bool inTransaction = false;

KOVCommand* Focus()
{
    KOVDiaNoEngine* engine = KOVDiaNoEngine::GetNoEngine();
    return engine ? engine->GetFocus() : nullptr;
}

// A command that awaits destruction keeps nothing, so the letter passes it by.
bool Keeps(KOVCommand& receiver, const Letter& letter)
{
    return !receiver.IsDestructionRequested() &&
           receiver.AnalyseNotification(letter.sender.Get(), letter.notification.Get()) ==
               KOVNotifPropagationMode::DontTransmit;
}

void Deliver(const Letter& letter)
{
    letter.sender->CallListeners(letter.notification.Get());
    // Agents are passed over on the way up: those that listen are all reached from the command that has the focus.
    for (KOVHandle<KOVCommand> receiver = letter.receiver.Get(); receiver; receiver = receiver->GetFather()) {
        // The focus is asked for anew at each step, as a handler may have moved it. Its command is
        // left out here because it gets its turn after the climb, and would otherwise be asked
        // twice.
        const bool reachedLater = receiver.Get() == Focus() || KOVSysDynamicCast<KOVDialogAgent>(receiver.Get());
        if (!reachedLater && Keeps(*receiver, letter))
            return;
    }
    // What happens to a handle is not a gesture in the drawing.
    if (KOVSysDynamicCast<KOVPointerNotification>(letter.notification.Get()) &&
        !KOVSysDynamicCast<KOVPointer>(letter.sender.Get()))
        return;
    if (const KOVHandle<KOVCommand> focus = Focus())
        Keeps(*focus, letter);
}

bool DeliverNext()
{
    if (queue.empty())
        return false;
    // Taken off the queue before delivery, so that a flush started by a handler can't deliver it a
    // second time.
    const Letter letter = std::move(queue.front());
    queue.pop_front();
    host::Shielded([&] { Deliver(letter); });
    // A notification sent in answer may have borrowed this one.
    doomed.emplace_back(letter.notification);
    return true;
}

bool DestroyDoomed()
{
    // The list is swapped out first, since a destructor may doom further objects; those go into
    // the next batch.
    std::vector<KOVBaseUnknown_var> batch = std::exchange(doomed, {});
    for (KOVBaseUnknown_var& object : batch)
        object = nullptr;
    // The handles were nulled but not removed, so the size still tells whether there was anything
    // to destroy.
    return !batch.empty();
}

} // namespace

bool host::Shielded(const std::function<void()>& work)
{
    // Stops KOVError alone; other exceptions pass through. Without work the result is true.
    try {
        if (work)
            work();
        return true;
    } catch (const KOVError& error) {
        KOVLog::Get().messages.push_back({error.GetMsgCatalog(), error.GetMsgId(), error.GetNLSMessage()});
        // An error without a catalog text is a fault of the program, not the user's.
        if (error.GetMsgId().empty())
            KOV_FAIL_CHECK(error.what());
        return false;
    }
}

void host::FinishPendingWork()
{
    // The second call is reached only when the queue is empty, so doomed objects outlast the
    // letters that may still refer to them.
    while (DeliverNext() || DestroyDoomed()) {
    }
}

void KOVTransaction::Run(const std::function<void()>& work)
{
    // Nested work joins the running transaction: its errors travel to the outer shield, and the
    // outer flush completes it.
    if (inTransaction) {
        work();
        return;
    }
    // A destructor resets the flag, so an exception that gets past the shield can't leave later
    // work looking nested.
    struct Scope
    {
        Scope() { inTransaction = true; }
        ~Scope() { inTransaction = false; }
    } scope;

    host::Shielded(work);
    Flush();
    // The window shows each gesture's outcome, so the next gesture finds the drawing drawn and indexed.
    if (KOVFrmEditor* editor = KOVFrmEditor::GetCurrentEditor()) {
        host::Shielded([editor] { editor->GetViewer().UpdateScene(); });
        Flush();
    }
    // The flag is still set here, so a transaction started from OnGestureEnd runs as nested work.
    if (KOVDiaNoEngine* engine = KOVDiaNoEngine::GetNoEngine())
        engine->OnGestureEnd();
}

void KOVTransaction::Flush()
{
    KOVDiaNoEngine* const engine = KOVDiaNoEngine::GetNoEngine();
    // After any success the round begins again with Settle. With two letters waiting, the engine
    // settles before each; objects are destroyed once both are delivered, and Proceed gets its
    // turn when the rest is idle.
    while ((engine && engine->Settle()) || DeliverNext() || DestroyDoomed() || (engine && engine->Proceed())) {
    }
}

void KOVCleaner::DeleteOnTransactionEnd(KOVBaseUnknown* object)
{
    // Takes over the caller's reference without adding one, so the caller must own it and must not
    // release it afterwards.
    doomed.push_back(KOVBaseUnknown_var::Adopt(object));
}

KOVCommand::KOVCommand(KOVCommand* father, KOVString name, KOVCommandMode mode)
    : _name(std::move(name)), _mode(mode), _father(father)
{}

KOVStatusChangeRC KOVCommand::Activate(KOVCommand*, KOVNotification*)
{
    return KOVStatusChangeRC::Completed;
}

KOVStatusChangeRC KOVCommand::Desactivate(KOVCommand*, KOVNotification*)
{
    return KOVStatusChangeRC::Completed;
}

KOVStatusChangeRC KOVCommand::Cancel(KOVCommand*, KOVNotification*)
{
    return KOVStatusChangeRC::Completed;
}

void KOVCommand::RequestDelayedDestruction()
{
    // A second request must do nothing: the same reference would be adopted, and so released,
    // twice.
    if (!std::exchange(_destructionRequested, true))
        KOVCleaner::DeleteOnTransactionEnd(this);
}

void KOVCommand::SendNotification(KOVCommand* receiver, KOVNotification* notification)
{
    // A command that is already being destroyed can't be kept until the delivery.
    if (notification && !Lifetime().expired())
        queue.push_back({this, receiver, notification});
}

KOVNotifPropagationMode KOVCommand::AnalyseNotification(KOVCommand*, KOVNotification*)
{
    return KOVNotifPropagationMode::TransmitToFather;
}

KOVCallback KOVCommand::AddAnalyseNotificationCB(KOVCommand* publisher, const KOVString& className, Callback callback)
{
    if (!publisher)
        return 0;
    return publisher->_listeners.AddCallback(
        this, className, [this, publisher, callback = std::move(callback)](KOVNotification* notification, void*) {
            // Between the request and the destruction itself the listener is still registered, but
            // must no longer react.
            if (!_destructionRequested)
                callback(publisher, notification);
        });
}

void KOVCommand::RemoveAnalyseNotificationCB(KOVCommand* publisher, std::string_view className)
{
    if (publisher)
        publisher->_listeners.RemoveCallbacks(this, className);
}

bool KOVCommand::CallListeners(KOVNotification* notification)
{
    return _listeners.DispatchCallbacks(notification);
}

void* KOVCommand::SendCommandSpecificObject(const char*, KOVNotification*)
{
    return nullptr;
}

// Answers from the gesture with the object of the class asked for. For a path that is the front
// one under the pointer; another class, an empty pick or a notification that isn't a gesture gives
// an empty handle.
KOVBaseUnknown_var KOVCommand::SendObject(std::string_view className, KOVNotification* notification)
{
    const auto* gesture = KOVSysDynamicCast<KOVPointerNotification>(notification);
    if (!gesture)
        return {};
    const KOVPointerState& pointer = gesture->pointer;
    if (className == KOV2DIndication::ClassName())
        return KOVMake<KOV2DIndication>(pointer.inActiveView);
    if (className == KOVPathElement::ClassName() && !pointer.paths.empty())
        return pointer.paths.front();
    if (className == KOVViewer::ClassName())
        return pointer.viewer;
    return {};
}
