/*
 * Runs one command at a time and turns what it did into undo entries in the journal. Starting a
 * given command just notes it, while starting from a factory ends the running one and launches at
 * once. Proceed moves on by one stage per call: it ends a displaced command, closes a finished run
 * into an entry, launches the waiting command or activates the default one. The Run outlives
 * _running, because its entry is made after the command has ended. Undo and Redo act on the steps
 * of the running command, and on the journal when none runs.
 */
#include "frame/Engine.h"

#include "Shield.h"
#include "frame/Editor.h"
#include "frame/StateCommand.h"
#include "system/Catalog.h"

using host::Shielded;

// One undoable slice of a command. Its changes are those cut from the journal when the step was
// added, and they grow at an undo or redo by what was edited in between.
struct KOVDiaNoEngine::Step
{
    KOVChangeSet changes;
    Callbacks undo;
    Callbacks redo;
};

/// All that one command has done so far.
struct KOVDiaNoEngine::Run
{
    std::vector<Step> done;
    std::vector<Step> undone;
    KOVString catalog;
    std::optional<KOVUnicodeString> title;
    bool revert = false;
    /// Whether the gesture that handed the command over changed the model first, as an edition that remakes what it
    /// edits does. The command's entry then holds those changes even if the command changes nothing itself: left
    /// alone, they would be undone with whatever entry came before.
    bool handedOverChanges = false;
    /// How many of the undo requests that the entry gathers were made before the command began. Taking back what it
    /// did takes back the requests that it made, never those.
    std::size_t requestsBefore = 0;
};

KOVDiaNoEngine::KOVDiaNoEngine(KOVUndoJournal& journal) : _journal(journal) {}

KOVDiaNoEngine::~KOVDiaNoEngine() = default;

KOVDiaNoEngine* KOVDiaNoEngine::GetNoEngine()
{
    KOVFrmEditor* editor = KOVFrmEditor::GetCurrentEditor();
    return editor ? &editor->GetEngine() : nullptr;
}

void KOVDiaNoEngine::Start(KOVCommand* command)
{
    KOVTransaction::Run([&] { _waiting = command; });
}

void KOVDiaNoEngine::Start(const std::function<KOVCommand*()>& factory)
{
    KOVTransaction::Run([&] {
        End(KOVCancelType::Displaced);
        KOVTransaction::Flush();
        SetDefaultActive(false);
        // Earlier edits leave the open changes here, so that the first Cut for the new command
        // finds just its own.
        _journal.SetAside(_journal.Cut());
        Launch(factory());
    });
}

void KOVDiaNoEngine::Launch(KOVCommand* command)
{
    if (!command)
        return;
    _running = command;
    _run = std::make_unique<Run>();
    if (auto* stateCommand = KOVSysDynamicCast<KOVStateCommand>(command)) {
        stateCommand->Begin();
    } else if (!command->IsDestructionRequested()) {
        KOVStateActivateNotification begin(KOVStateActivateNotification::Type::Begin);
        // A plain command that fails to activate is asked to go, which Settle then reads as its
        // end.
        if (!Shielded([&] { command->Activate(nullptr, &begin); }))
            command->RequestDelayedDestruction();
    }
}

void KOVDiaNoEngine::End(KOVCancelType type)
{
    KOVTransaction::Run([&] {
        if (!_running)
            return;
        // Close needs the name and the title at a time when the command may already be destroyed,
        // so both are copied into the run.
        _run->catalog = _running->GetName();
        if (auto* command = KOVSysDynamicCast<KOVStateCommand>(_running.Get())) {
            command->End(type);
            _run->title = command->_undoTitle ? command->_undoTitle : command->FindUndoTitle();
        } else {
            KOVStateCancelNotification cancel(type);
            Shielded([&] { _running->Cancel(nullptr, &cancel); });
        }
        // _running is emptied before the request is made, so whatever the request sets off already
        // finds no command running.
        std::exchange(_running, {})->RequestDelayedDestruction();
        for (const KOVSOKind kind : {KOVSOKind::Prehighlighted, KOVSOKind::Highlighted})
            KOVFrmEditor::GetCurrentEditor()->GetSO(kind).Empty();
    });
}

void KOVDiaNoEngine::SetDefaultCommand(KOVCommand* command)
{
    KOVTransaction::Run([&] {
        SetDefaultActive(false);
        _default = command;
    });
}

void KOVDiaNoEngine::SetDefaultActive(bool active)
{
    // The flag changes even without a default command. Otherwise Proceed would find it unset at
    // each call and report progress without end.
    if (std::exchange(_defaultActive, active) == active || !_default)
        return;
    Shielded([&] { active ? _default->Activate(nullptr, nullptr) : _default->Desactivate(nullptr, nullptr); });
    // Its agents may edit the model as they go, which must not count as part of the command or the undo that follows.
    if (!active)
        host::FinishPendingWork();
}

bool KOVDiaNoEngine::Undo()
{
    bool undone = false;
    KOVTransaction::Run([&] {
        if (!_running) {
            SetDefaultActive(false);
            undone = _journal.Undo();
            return;
        }
        if (_run->done.empty())
            return;
        Step step = std::move(_run->done.back());
        _run->done.pop_back();
        Shielded(step.undo.before);
        // Edits made since the step was recorded, those of the before callback included, join the
        // step. Left in the journal, they would survive the undo of the state they were made in.
        step.changes.Append(_journal.Cut());
        step.changes.Undo();
        // Copied because the step moves to the undone list before the callback runs, and the
        // callback may cause that list to change.
        const std::function<void()> after = step.undo.after;
        _run->undone.push_back(std::move(step));
        after();
        undone = true;
    });
    return undone;
}

bool KOVDiaNoEngine::Redo()
{
    bool redone = false;
    KOVTransaction::Run([&] {
        if (!_running) {
            SetDefaultActive(false);
            redone = _journal.Redo();
            return;
        }
        if (_run->undone.empty())
            return;
        Step step = std::move(_run->undone.back());
        _run->undone.pop_back();
        Shielded(step.redo.before);
        KOVChangeSet sinceUndo = _journal.Cut();
        step.changes.Redo();
        // These edits were made before the redone changes, so they go in front to keep the set in
        // the order of making.
        step.changes.Prepend(std::move(sinceUndo));
        _run->done.push_back(std::move(step));
        _run->done.back().redo.after();
        redone = true;
    });
    return redone;
}

void KOVDiaNoEngine::DeleteAllRedo()
{
    if (_run)
        _run->undone.clear();
}

void KOVDiaNoEngine::AddStep(Callbacks undo, Callbacks redo)
{
    // A new step starts another course of events, in which the steps undone so far no longer fit.
    DeleteAllRedo();
    _run->done.push_back({_journal.Cut(), std::move(undo), std::move(redo)});
}

void KOVDiaNoEngine::RevertAtEnd()
{
    if (_run)
        _run->revert = true;
}

bool KOVDiaNoEngine::Settle()
{
    if (!_running)
        return false;
    auto* command = KOVSysDynamicCast<KOVStateCommand>(_running.Get());
    // A state command makes one piece of progress per call and has ended once its own _running is
    // false. A plain command has no such flag, so its destruction request counts as its end.
    if (command && command->Settle())
        return true;
    const bool ended = command ? !command->_running : _running->IsDestructionRequested();
    if (ended)
        End(KOVCancelType::NormalEnd);
    return ended;
}

bool KOVDiaNoEngine::Proceed()
{
    if (_running) {
        if (_waiting)
            End(KOVCancelType::Displaced);
        return !_running;
    }
    if (_run) {
        Close(std::move(*std::exchange(_run, nullptr)));
    } else if (_waiting) {
        // Set aside before what the default command edits as it stops, so that undo takes them back in the order in
        // which they were made; the command's entry takes them along.
        KOVChangeSet handedOver = _journal.Cut();
        const bool handedOverChanges = !handedOver.LeavesNoTrace();
        _journal.SetAside(std::move(handedOver));
        SetDefaultActive(false);
        _journal.SetAside(_journal.Cut());
        // Counted after the default command has stopped, so requests that it made on the way are
        // not taken for the new command's.
        const std::size_t requestsBefore = _journal._requests.size();
        Launch(_waiting.Release());
        if (_run) {
            _run->handedOverChanges = handedOverChanges;
            _run->requestsBefore = requestsBefore;
        }
    } else if (!_defaultActive) {
        SetDefaultActive(true);
    } else {
        return false;
    }
    return true;
}

void KOVDiaNoEngine::Close(Run run)
{
    // The requests leave the journal even if no entry follows, or they would turn up in the entry
    // of a later command.
    KOVUndoJournal::Entry entry{.requests = std::exchange(_journal._requests, {})};
    for (Step& step : run.done)
        entry.changes.Append(std::move(step.changes));
    entry.changes.Append(_journal.Cut());

    if (run.revert) {
        entry.changes.Undo();
        entry.changes = {};
        // With one request from before and three in all, the two that the command made are
        // dropped. The minimum keeps resize from padding the list with null requests, which the
        // search for a title would dereference.
        entry.requests.resize(std::min(entry.requests.size(), run.requestsBefore));
    }
    if (entry.changes.LeavesNoTrace() && !run.handedOverChanges)
        return;
    // A request that insists on its own title comes first, then the command's title, then the
    // first request's. Failing these, a command named Line gets the text under Line.UndoTitle.
    const auto named = std::ranges::find_if(entry.requests, [](const KOVHandle<KOVUndoRequest>& request) {
        return request->GetFlag() == KOVUndoRequest::Flag::OwnTitle;
    });
    if (named != entry.requests.end())
        entry.title = (*named)->GetUndoTitle();
    else if (run.title)
        entry.title = *run.title;
    else if (!entry.requests.empty())
        entry.title = entry.requests.front()->GetUndoTitle();
    else
        entry.title = KOVMsgCatalog::BuildMessage(run.catalog, run.catalog + ".UndoTitle");
    _journal.Commit(std::move(entry), run.handedOverChanges);
}

void KOVDiaNoEngine::OnGestureEnd()
{
    // While a run is open, its changes and requests stay in the journal for Close to gather.
    if (_run)
        return;
    auto requests = std::exchange(_journal._requests, {});
    if (requests.empty()) {
        _journal.SetAside(_journal.Cut());
        return;
    }
    KOVUnicodeString title = requests.front()->GetUndoTitle();
    _journal.Commit({std::move(title), _journal.Cut(), std::move(requests)});
}
