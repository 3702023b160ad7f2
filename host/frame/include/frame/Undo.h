#pragma once

#include "system/Object.h"

#include <vector>

class KOVDiaNoEngine;

/// One change to one model object.
class KOVModelChange
{
public:
    explicit KOVModelChange(KOVBaseUnknown* subject) : _subject(subject) {}
    virtual ~KOVModelChange() = default;

    /// Exchanges what the object holds with what the change holds: once to undo, once more to redo.
    virtual void Swap() = 0;
    virtual bool IsCreation() const { return false; }
    KOVBaseUnknown* GetSubject() const { return _subject.Get(); }

private:
    KOVBaseUnknown_var _subject;
};

/// Changes in the order in which they were made.
class KOVChangeSet
{
public:
    void Add(std::unique_ptr<KOVModelChange> change) { _changes.push_back(std::move(change)); }
    void Append(KOVChangeSet later);
    void Prepend(KOVChangeSet earlier);
    bool IsEmpty() const { return _changes.empty(); }
    /// Whether all that it touches was both made and deleted within it.
    bool LeavesNoTrace() const;

    void Undo();
    void Redo();

private:
    std::vector<std::unique_ptr<KOVModelChange>> _changes;
};

/// Asks for an undo entry with its titles. It is made with `new`, and belongs to the journal from then on. When no
/// command is running, the entry holds the changes of the current gesture; otherwise it is the command's.
class KOVUndoRequest : public virtual KOVBaseUnknown
{
    KOV_HOST_CLASS(KOVUndoRequest, KOVBaseUnknown);

    /// Whose title the entry bears when a command makes it.
    enum class Flag
    {
        /// The command's.
        CommandTitle = 0,
        /// The request's, whatever the command's.
        OwnTitle = 1
    };

    KOVUndoRequest(KOVUnicodeString undoTitle, KOVUnicodeString redoTitle);
    /// In the journal of the engine, or without one of the current editor.
    KOVUndoRequest(KOVUnicodeString undoTitle, KOVUnicodeString redoTitle, KOVDiaNoEngine* engine, Flag flag);
    /// A request with one title and no work of its own.
    static void Record(const KOVUnicodeString& title);

    const KOVUnicodeString& GetUndoTitle() const { return _undoTitle; }
    const KOVUnicodeString& GetRedoTitle() const { return _redoTitle; }
    Flag GetFlag() const { return _flag; }

    virtual void AfterUndoCommand() {}
    virtual void AfterRedoCommand() {}

private:
    KOVUnicodeString _undoTitle;
    KOVUnicodeString _redoTitle;
    Flag _flag = Flag::CommandTitle;
};

/// The history of one drawing. The model records its changes here; the frame cuts them into entries. Changes for which
/// nobody asks an entry join the next one, or the one being undone.
class KOVUndoJournal
{
public:
    /// While one exists, changes are no part of the history.
    class Suspension
    {
    public:
        explicit Suspension(KOVUndoJournal& journal) : _journal(journal) { ++_journal._suspensions; }
        Suspension(const Suspension&) = delete;
        ~Suspension() { --_journal._suspensions; }

    private:
        KOVUndoJournal& _journal;
    };

    bool IsRecording() const { return _suspensions == 0; }
    void Record(std::unique_ptr<KOVModelChange> change);
    /// Differs after each cut. An object need record its state only once in each period.
    std::uint64_t GetPeriod() const { return _period; }

    /// Oldest first.
    std::vector<KOVUnicodeString> GetUndoTitles() const;
    bool CanUndo() const { return !_done.empty() || !_loose.IsEmpty() || !_open.IsEmpty(); }
    /// The undo requests registered since the last entry was made.
    int GetPendingRequestCount() const { return static_cast<int>(_requests.size()); }
    /// Whether changes were made since the last cut.
    bool HasOpenChanges() const { return !_open.IsEmpty(); }

private:
    friend class KOVDiaNoEngine;
    friend class KOVUndoRequest;

    struct Entry
    {
        KOVUnicodeString title;
        KOVChangeSet changes;
        std::vector<KOVHandle<KOVUndoRequest>> requests;
    };

    KOVChangeSet Cut();
    void SetAside(KOVChangeSet changes);
    /// Makes an entry of the changes, after those set aside. When the changes leave no trace, it is made only if
    /// `setAsideSuffice` and some were set aside.
    void Commit(Entry entry, bool setAsideSuffice = false);
    bool Undo();
    bool Redo();

    KOVChangeSet _open;
    KOVChangeSet _loose;
    std::vector<KOVHandle<KOVUndoRequest>> _requests;
    std::vector<Entry> _done;
    std::vector<Entry> _undone;
    std::uint64_t _period = 1;
    int _suspensions = 0;
};
