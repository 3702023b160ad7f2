#pragma once

#include "frame/Command.h"
#include "frame/Undo.h"

/// Runs the commands of an editor, one at a time, and keeps their undo steps.
class KOVDiaNoEngine
{
public:
    explicit KOVDiaNoEngine(KOVUndoJournal& journal);
    ~KOVDiaNoEngine();

    /// The current editor's, or null.
    static KOVDiaNoEngine* GetNoEngine();

    /// Takes over a new command. It starts when the queue is next empty, displacing the one that runs. When none
    /// runs, what the gesture changed before is undone with the command.
    void Start(KOVCommand* command);
    /// Displaces the running command first, so that the new one's constructor finds things as that one left them.
    void Start(const std::function<KOVCommand*()>& factory);
    void End(KOVCancelType type);
    KOVCommand* GetRunningCommand() const { return _running.Get(); }

    /// Takes over the command that gets the gestures while no other runs. It is activated and deactivated accordingly.
    void SetDefaultCommand(KOVCommand* command);
    /// The running command, or else the default one.
    KOVCommand* GetFocus() const { return _running ? _running.Get() : _default.Get(); }

    /// One step of the running command; when none runs, one entry of the history. False when there is none.
    bool Undo();
    bool Redo();
    /// Forgets the steps that the running command could redo.
    void DeleteAllRedo();
    /// Takes back all that the running command changed, once it ends, and records nothing of it.
    void RevertAtEnd();

private:
    friend class KOVStateCommand;
    friend class KOVTransaction;
    friend class KOVUndoRequest;

    /// What a command does around the model's part of undoing or redoing one of its steps.
    struct Callbacks
    {
        std::function<void()> before;
        std::function<void()> after;
    };
    struct Step;
    struct Run;

    void AddStep(Callbacks undo, Callbacks redo);

    bool Settle();
    /// With the queue empty and nothing left to destroy: closes an ended run, starts a waiting command.
    bool Proceed();
    void OnGestureEnd();
    void Launch(KOVCommand* command);
    void Close(Run run);
    void SetDefaultActive(bool active);

    KOVUndoJournal& _journal;
    KOVHandle<KOVCommand> _running;
    /// Outlasts its command until that is destroyed, since a destructor may still edit the model.
    std::unique_ptr<Run> _run;
    KOVOwned<KOVCommand> _default;
    bool _defaultActive = false;
    KOVOwned<KOVCommand> _waiting;
};
